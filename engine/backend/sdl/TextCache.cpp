/*
 * Turns label text into textures and keeps them for reuse. get() looks a label up by a key of
 * borrowed strings; on a miss it finds a font through font() and open(), renders, uploads and
 * stores the result, even an empty one. Hits and misses stamp the entry with m_frame, the counter
 * endFrame() hands to the sweep.
 */
#include "engine/backend/sdl/TextCache.h"

#include "engine/backend/sdl/CacheSweep.h"

#include <algorithm>

#include "engine/backend/ContentFile.h"
#include "engine/core/Log.h"

namespace motor::sdl {
namespace {
constexpr std::uint64_t kEvictAfterFrames = 300;  // a clock's old readings go within seconds
constexpr std::uint64_t kSweepEveryFrames = 60;
}  // namespace

// align is left out: labels that differ only in it share a hash, and KeyEq tells them apart.
std::size_t TextCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.font));
    mix(static_cast<std::size_t>(k.size));
    mix(k.rgb);
    mix(static_cast<std::size_t>(k.wrap));
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!m_ttfReady) Log::error(std::string("text: the font library could not start (") + TTF_GetError() + ")");
}

TextCache::~TextCache() {
    // Fonts must be closed while SDL_ttf still runs; the member destructors would come only after
    // TTF_Quit().
    m_entries.clear();
    m_fonts.clear();
    if (m_ttfReady) TTF_Quit();
}

// try_emplace stores a null font before anything is loaded, so a path and size that failed once
// gives null from then on without another try. Errors go by path alone: a missing font asked for
// at sizes 12 and 20 is logged once.
TTF_Font* TextCache::open(const std::string& path, int size) {
    auto [it, fresh] = m_fonts.try_emplace(FontKey{path, size});
    if (!fresh) return it->second.get();
    std::string why;
    const auto file = contentFile(path, why);
    if (!file.empty()) {
        it->second.reset(TTF_OpenFont(file.string().c_str(), size));
        if (!it->second) why = std::string("could not be opened (") + TTF_GetError() + ")";
    }
    if (!it->second && m_reportedFonts.insert(path).second) Log::error("font \"" + path + "\": " + why);
    return it->second.get();
}

// Falls back to the default font at the same size, or gives null when the default is what failed.
TTF_Font* TextCache::font(std::string_view path, int size) {
    if (!m_ttfReady) return nullptr;
    const std::string name = path.empty() ? std::string(kDefaultFont) : std::string(path);
    if (TTF_Font* f = open(name, size)) return f;
    return name == kDefaultFont ? nullptr : open(kDefaultFont, size);
}

TextTexture TextCache::get(std::string_view fontPath, int size, std::uint32_t rgb, std::string_view text, int wrapWidth,
                           int align) {
    if (text.empty() || size <= 0) return {};
    const KeyView key{fontPath, text, size, rgb, wrapWidth, align};
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return {it->second.texture.get(), it->second.w, it->second.h};
    }
    Entry entry;
    entry.lastUsed = m_frame;
    if (TTF_Font* f = font(fontPath, size)) {
        const std::string utf8(text);
        // The casts keep the low byte: 0x3366CC >> 8 is 0x3366, which leaves 0x66 for green.
        const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
        // With a wrapWidth of 200, a text 180 pixels wide stays one line and align has no effect;
        // one 250 wide is wrapped. A text with its own breaks is not measured.
        int oneLine = 0;
        // Break into lines only when one line would not fit (or the text has its own breaks).
        const bool wrap = wrapWidth > 0 && (utf8.find('\n') != std::string::npos ||
                                            (TTF_SizeUTF8(f, utf8.c_str(), &oneLine, nullptr) == 0 && oneLine > wrapWidth));
        SurfacePtr surface;
        if (wrap) {
            // The alignment belongs to the font object, which other labels share, so it is set
            // before each wrapped render.
            TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                       : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT);
            surface.reset(TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), colour, static_cast<Uint32>(wrapWidth)));
        } else {
            surface.reset(TTF_RenderUTF8_Blended(f, utf8.c_str(), colour));
        }
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
            entry.w = surface->w;
            entry.h = surface->h;
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            ++m_renders;
        }
    }
    // A label that cannot be drawn is remembered too, so it is not retried every frame.
    auto it =
        m_entries.emplace(Key{std::string(fontPath), std::string(text), size, rgb, wrapWidth, align}, std::move(entry)).first;
    return {it->second.texture.get(), it->second.w, it->second.h};
}

void TextCache::endFrame() { sweepUnusedEntries(m_entries, m_frame, kSweepEveryFrames, kEvictAfterFrames); }

}  // namespace motor::sdl
