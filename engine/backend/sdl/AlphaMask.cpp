#include "engine/backend/sdl/AlphaMask.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/world/Sprite.h"

namespace motor::sdl {
namespace {
constexpr int kMaskCells = 32;  // per side at most: tap targets are far coarser than that
}

std::vector<std::uint8_t> coarseAlphaMask(SDL_Surface& surface, const SDL_Rect& region, int cols, int rows) {
    SDL_Rect r{};
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (cols <= 0 || rows <= 0 || !SDL_IntersectRect(&region, &whole, &r)) return {};
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return {};
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const std::uint8_t a = pixels[y * rgba->pitch + x * 4 + 3];
            const int col = std::min(cols - 1, (x - r.x) * cols / r.w);
            const int row = std::min(rows - 1, (y - r.y) * rows / r.h);
            std::uint8_t& cell = mask[static_cast<std::size_t>(row * cols + col)];
            cell = std::max(cell, a);
        }
    SDL_UnlockSurface(rgba.get());
    return mask;
}

void fillSpriteMasks(std::string_view path, SDL_Surface& decoded) {
    for (const SpriteRef& s : SpriteLibrary::instance().loaded()) {
        if (!s || s->path() != path || s->hasAlphaMask()) continue;
        const Vec2 tex = s->textureSize();
        if (tex.x <= 0.f || tex.y <= 0.f) continue;
        // The sprite's rect is in the picture's pixels with a lower-left origin; the surface
        // may be rasterised at another size, with a top-left origin.
        const float sx = static_cast<float>(decoded.w) / tex.x, sy = static_cast<float>(decoded.h) / tex.y;
        const Rect& rect = s->rect();
        const SDL_Rect region{static_cast<int>(std::floor(rect.x * sx)),
                              static_cast<int>(std::floor((tex.y - rect.y - rect.height) * sy)),
                              std::max(1, static_cast<int>(std::lround(rect.width * sx))),
                              std::max(1, static_cast<int>(std::lround(rect.height * sy)))};
        const int cols = std::clamp(region.w, 1, kMaskCells), rows = std::clamp(region.h, 1, kMaskCells);
        auto mask = coarseAlphaMask(decoded, region, cols, rows);
        if (!mask.empty()) s->setAlphaMask(cols, rows, std::move(mask));
    }
}

}  // namespace motor::sdl
