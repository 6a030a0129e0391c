#include "engine/backend/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/backend/ContentFile.h"
#include "engine/core/Log.h"

namespace motor::sdl {
namespace {
constexpr std::uint64_t kEvictAfterFrames = 600;  // ten seconds at 60 fps
constexpr std::uint64_t kSweepEveryFrames = 120;

bool endsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

TexturePtr makePlaceholder(SDL_Renderer* renderer) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    return TexturePtr(SDL_CreateTextureFromSurface(renderer, s.get()));
}
}  // namespace

std::size_t TextureCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.path);
    h ^= static_cast<std::size_t>(k.w) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.h) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    return h;
}

int TextureCache::ladderSize(int pixels) {
    if (pixels <= 8) return pixels;
    const double steps = std::ceil(8.0 * std::log2(pixels / 8.0) - 1e-9);
    return static_cast<int>(std::ceil(8.0 * std::exp2(steps / 8.0) - 1e-6));
}

TextureCache::TextureCache(SDL_Renderer* renderer) : m_renderer(renderer), m_placeholder(makePlaceholder(renderer)) {}

TextureCache::PathInfo& TextureCache::infoFor(std::string_view path) {
    auto it = m_paths.find(path);
    if (it == m_paths.end()) {
        it = m_paths.emplace(std::string(path), PathInfo{}).first;
        it->second.vector = endsWithSvg(path);
    }
    return it->second;
}

TextureView TextureCache::get(std::string_view path, int w, int h) {
    PathInfo& info = infoFor(path);
    if (info.failed) return placeholderView();
    KeyView key{path, 0, 0};
    if (info.vector) {
        w = std::max(w, 1);
        h = std::max(h, 1);
        if (info.sizes >= kExactSizesPerImage) {
            w = ladderSize(w);
            h = ladderSize(h);
        }
        key.w = w;
        key.h = h;
    }
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return {it->second.texture.get(), it->second.w, it->second.h, false};
    }
    std::string why;
    TexturePtr texture = load(path, info, w, h, why);
    if (!texture) {
        // One error per file: the placeholder then stands in for every size of it.
        info.failed = true;
        Log::error("image \"" + std::string(path) + "\": " + why + "; drawing a placeholder");
        return placeholderView();
    }
    ++info.sizes;
    ++m_rasterisations;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    SDL_Texture* raw = texture.get();
    m_entries.emplace(Key{std::string(path), key.w, key.h}, Entry{std::move(texture), tw, th, m_frame});
    return {raw, tw, th, false};
}

TexturePtr TextureCache::load(std::string_view path, const PathInfo& info, int w, int h, std::string& why) {
    const auto file = contentFile(path, why);
    if (file.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        why = "file not found (" + file.string() + ")";
        return nullptr;
    }
    SurfacePtr surface(info.vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0));
    SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        const char* err = IMG_GetError();
        why = std::string("could not be read as ") + (info.vector ? "SVG" : "an image") +
              (err && *err ? std::string(" (") + err + ")" : std::string());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
    if (!texture) {
        why = std::string("no texture could be made (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void TextureCache::endFrame() {
    ++m_frame;
    if (m_frame % kSweepEveryFrames != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.lastUsed + kEvictAfterFrames < m_frame)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

}  // namespace motor::sdl
