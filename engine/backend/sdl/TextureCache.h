#pragma once
// Images as textures, each made once: an SVG is rasterised at the pixel size it is drawn
// (sharp at any screen size), a PNG is loaded at its own size and scaled by the renderer.
// A missing or broken file gives one engine error naming it and a magenta square, and the
// game goes on.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"

namespace motor::sdl {

struct TextureView {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // the texture's own size in pixels
    bool placeholder = false;
    // Where the picture lets nothing behind it show (its pixels, and each one's neighbours too,
    // which smooth scaling blends in); empty when no large part is.
    SDL_Rect solid{0, 0, 0, 0};
};

// An image a frame is about to draw, for prefetch.
struct ImageRequest {
    std::string_view path;
    int w = 0, h = 0;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `path` (under content/) drawn at w x h pixels; never empty.
    TextureView get(std::string_view path, int w, int h);
    // Makes every missing texture of a frame at once, decoding the pictures on worker threads
    // (a new scene's first frame rasterises dozens of SVGs). What is cached costs a lookup.
    void prefetch(const std::vector<ImageRequest>& requests);
    // Frees textures no frame has drawn for a while (the sizes of a finished animation).
    void endFrame();

    std::size_t size() const { return m_entries.size(); }
    std::size_t rasterisations() const { return m_rasterisations; }
    // Called with the first decoded surface of each picture (alpha masks for hit tests); on a
    // worker thread when prefetch decoded it, so it must be safe to call from any thread.
    void setOnFirstDecode(std::function<void(std::string_view path, SDL_Surface& surface)> fn) {
        m_onFirstDecode = std::move(fn);
    }

    // Sizes are rounded to a ladder (about 9% apart) once an image has been drawn at many
    // sizes: a pulsing button then reuses a few textures instead of rasterising every frame.
    static constexpr int kExactSizesPerImage = 4;
    static int ladderSize(int pixels);
    // The solid part of a picture (see TextureView::solid). Pictures rasterised at a size that
    // cuts their last row or column are solid but for it.
    static SDL_Rect solidPart(const SDL_Surface& surface);

private:
    struct Key {
        std::string path;
        int w = 0, h = 0;
    };
    struct KeyView {
        std::string_view path;
        int w = 0, h = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.path, k.w, k.h}); }
    };
    struct KeyEq {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.path, k.w, k.h}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a), y = view(b);
            return x.w == y.w && x.h == y.h && x.path == y.path;
        }
    };
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
        SDL_Rect solid{0, 0, 0, 0};
    };
    struct PathInfo {
        int sizes = 0;  // distinct sizes rasterised so far
        bool vector = false;
        bool failed = false;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    PathInfo& infoFor(std::string_view path);
    // The cache key for a picture drawn at w x h (SVG sizes adjusted; PNG at its own size).
    KeyView keyFor(std::string_view path, const PathInfo& info, int w, int h) const;
    TextureView placeholderView() const { return {m_placeholder.get(), 16, 16, true}; }
    // Reads a picture into a surface; safe on any thread.
    static SurfacePtr decode(const std::string& file, bool vector, int w, int h, std::string& why);
    // What a worker already worked out from a decoded surface, so the main thread only makes
    // the texture.
    struct Measured {
        SDL_Rect solid{0, 0, 0, 0};
        bool firstDecodeSeen = false;  // m_onFirstDecode has had it
    };
    // The texture of a decoded surface (main thread); null, with why, when none can be made.
    TexturePtr makeTexture(SDL_Surface* surface, std::string& why) const;
    // Caches a picture's texture; the placeholder, and the picture's one error, without one.
    // `surface` is what it was made from, read unless `measured` has it all.
    TextureView insert(const KeyView& key, PathInfo& info, TexturePtr texture, SDL_Surface* surface, std::string why,
                       const Measured* measured = nullptr);

    SDL_Renderer* m_renderer;
    TexturePtr m_placeholder;
    std::unordered_map<Key, Entry, KeyHash, KeyEq> m_entries;
    std::unordered_map<std::string, PathInfo, StringHash, std::equal_to<>> m_paths;
    std::uint64_t m_frame = 0;
    std::size_t m_rasterisations = 0;
    std::function<void(std::string_view, SDL_Surface&)> m_onFirstDecode;
};

}  // namespace motor::sdl
