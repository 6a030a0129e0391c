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
    // The rasteriser's own RGBA is read where it is; anything else is converted first.
    SurfacePtr converted;
    SDL_Surface* rgba = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba || SDL_LockSurface(rgba) != 0) return {};
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    // Each column's cell, worked out once instead of at every pixel (a full-screen picture
    // has a million of them).
    std::vector<int> cellOfColumn(static_cast<std::size_t>(r.w));
    for (int x = 0; x < r.w; ++x) cellOfColumn[static_cast<std::size_t>(x)] = std::min(cols - 1, x * cols / r.w);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = r.y; y < r.y + r.h; ++y) {
        const int row = std::min(rows - 1, (y - r.y) * rows / r.h);
        std::uint8_t* cells = mask.data() + static_cast<std::ptrdiff_t>(row) * cols;
        const std::uint8_t* alpha = pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch + r.x * 4 + 3;
        for (int x = 0; x < r.w; ++x) {
            std::uint8_t& cell = cells[cellOfColumn[static_cast<std::size_t>(x)]];
            cell = std::max(cell, alpha[x * 4]);
        }
    }
    SDL_UnlockSurface(rgba);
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
