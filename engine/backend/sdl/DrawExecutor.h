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

    TextureCache& textures() { return m_textures; }
    TextCache& texts() { return m_texts; }

private:
    static int rasterWidth(const DrawCommand& c);
    static int rasterHeight(const DrawCommand& c);
    void drawSprite(const DrawCommand& c);
    void drawRadial(const DrawCommand& c, const TextureView& t, const SDL_FRect& src);
    void drawText(const DrawCommand& c);
    void drawSolid(const DrawCommand& c);
    void drawDot(const DrawCommand& c);
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const DrawCommand& c);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    TextCache m_texts;
    TexturePtr m_dot;  // a white disc with a soft edge, tinted per particle
    std::vector<SDL_Vertex> m_vertices;  // radial fills, kept between frames
    std::vector<ImageRequest> m_requests;  // the frame's pictures, for prefetch
};

// 0..1 colour channel to a byte, rounded and clamped.
Uint8 colourByte(float channel);

}  // namespace motor::sdl
