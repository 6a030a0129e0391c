#pragma once
// Carries out a frame's draw list on an SDL renderer: images from the texture cache (tinted,
// rotated, flipped, partly shown for fills), labels from the text cache, plain rectangles.
#include <vector>

#include "engine/backend/DrawList.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"

namespace motor::sdl {

class DrawExecutor {
public:
    explicit DrawExecutor(SDL_Renderer* renderer);

    void draw(const DrawList& list);
    // Lets the caches free what has not been drawn for a while; once per frame.
    void endFrame();

    // Leaves undrawn what a later large solid picture hides (the frame looks the same). On by
    // default on a GPU renderer; SDL's software one samples pieces of a picture unsmoothed, so
    // there a scaled picture would look different cut up.
    void setHideCovered(bool hide) { m_hideCovered = hide; }

    TextureCache& textures() { return m_textures; }
    TextCache& texts() { return m_texts; }

private:
    static int rasterWidth(const DrawCommand& c);
    static int rasterHeight(const DrawCommand& c);
    // An upright, unflipped, wholly shown picture at full alpha: one that can hide what is
    // behind it, or be drawn in pieces.
    static bool plain(const DrawCommand& c);
    // Where a picture lands on screen, turned or not (a box around it).
    static SDL_FRect bounds(const DrawCommand& c);
    // A picture that lands wholly outside the screen (nothing of it would show).
    static bool offScreen(const DrawCommand& c, const SDL_Rect& screen);
    // A picture wholly inside a later backdrop's place, so it is made after the others.
    bool heldBack(const std::vector<DrawCommand>& commands, std::size_t index) const;
    // A picture wholly under the solid part of a later backdrop already made.
    bool hidden(const std::vector<DrawCommand>& commands, std::size_t index);
    // The whole pixels a plain picture covers solidly on screen; empty if none.
    static SDL_Rect solidOnScreen(const DrawCommand& c, const TextureView& t);
    // Notes the frame's large solid pictures, which hide the parts of earlier ones below them.
    void findCovers(const DrawList& list);
    void drawSprite(const DrawCommand& c, std::size_t index);
    // Draws the parts of a plain picture outside `cover` (which it overlaps); false when all of it is hidden.
    bool drawAround(const DrawCommand& c, const TextureView& t, const SDL_Rect& src, const SDL_Rect& cover);
    void drawRadial(const DrawCommand& c, const TextureView& t, const SDL_FRect& src);
    void drawText(const DrawCommand& c);
    void drawSolid(const DrawCommand& c);
    void drawDot(const DrawCommand& c);
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const DrawCommand& c);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    TextCache m_texts;
    TexturePtr m_dot;                      // a white disc with a soft edge, tinted per particle
    std::vector<SDL_Vertex> m_vertices;    // radial fills, kept between frames
    std::vector<ImageRequest> m_requests;  // the frame's pictures, for prefetch
    std::vector<bool> m_shown;             // per command: drawn this frame (in sight, not faded out)
    struct Backdrop {
        std::size_t index;  // a plain picture over a quarter of the screen or more
        bool heldBack;      // itself inside a later one's place
    };
    std::vector<Backdrop> m_backdrops;
    std::vector<std::size_t> m_heldBack;  // pictures made once the backdrops are
    struct Cover {
        std::size_t index;  // in the draw list
        SDL_Rect rect;      // on screen
    };
    // Software renderers pay for every pixel drawn: a full-screen wall behind the kitchen's
    // picture is drawn only where it shows. Kept between frames.
    std::vector<Cover> m_covers;
    bool m_hideCovered = false;
};

// 0..1 colour channel to a byte, rounded and clamped.
Uint8 colourByte(float channel);

}  // namespace motor::sdl
