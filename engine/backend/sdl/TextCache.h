#pragma once
// Labels as textures: each (font, size, colour, text, wrap width) is rendered once through
// SDL_ttf and reused while it is drawn. Alpha is applied when drawing, so a label that fades
// keeps one texture. A missing or broken font gives one engine error and the bundled font
// stands in; with no font at all, labels are not drawn and the game goes on.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/backend/sdl/SdlHandles.h"

namespace motor::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text, no font)
    int w = 0, h = 0;
};

class TextCache {
public:
    // The font used when a label names none, or when the one it names cannot be opened.
    static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `font` is a path under content/ (empty: the default font). With a `wrapWidth`, a text
    // wider than it breaks into lines aligned by `align` (0 left, 1 centre, 2 right).
    TextTexture get(std::string_view font, int size, std::uint32_t rgb, std::string_view text, int wrapWidth = 0, int align = 0);
    void endFrame();

    std::size_t size() const { return m_entries.size(); }
    std::size_t renders() const { return m_renders; }

private:
    struct Key {
        std::string font;
        std::string text;
        int size = 0;
        std::uint32_t rgb = 0;
        int wrap = 0;
        int align = 0;
    };
    struct KeyView {
        std::string_view font, text;
        int size = 0;
        std::uint32_t rgb = 0;
        int wrap = 0;
        int align = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.font, k.text, k.size, k.rgb, k.wrap, k.align}); }
    };
    struct KeyEq {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.font, k.text, k.size, k.rgb, k.wrap, k.align}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a), y = view(b);
            return x.size == y.size && x.rgb == y.rgb && x.wrap == y.wrap && x.align == y.align && x.text == y.text &&
                   x.font == y.font;
        }
    };
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    struct FontKey {
        std::string path;
        int size = 0;
        bool operator==(const FontKey&) const = default;
    };
    struct FontKeyHash {
        std::size_t operator()(const FontKey& k) const {
            return std::hash<std::string>{}(k.path) ^ (static_cast<std::size_t>(k.size) << 1);
        }
    };

    TTF_Font* font(std::string_view path, int size);
    TTF_Font* open(const std::string& path, int size);

    SDL_Renderer* m_renderer;
    bool m_ttfReady = false;
    std::unordered_map<Key, Entry, KeyHash, KeyEq> m_entries;
    std::unordered_map<FontKey, FontPtr, FontKeyHash> m_fonts;  // null entry: could not open
    std::unordered_set<std::string> m_reportedFonts;
    std::uint64_t m_frame = 0;
    std::size_t m_renders = 0;
};

}  // namespace motor::sdl
