/*
 * Tests the coarse alpha mask that tells where a sprite is see-through. One test reduces a surface
 * to a small grid of alphas; the other follows the whole path from an SVG file. There the texture
 * cache decodes the picture, its first-decode callback fills the sprite's mask, and alphaAt
 * answers from it.
 */
#include "engine/backend/sdl/AlphaMask.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/world/Sprite.h"
#include "support/SoftwareCanvas.h"

using namespace motor;
using namespace motor::sdl;
using namespace sdltest;

namespace {
using AlphaMaskTest = SoftwareCanvas;

// The rasteriser's RGBA is read as it is; a picture in another layout (a PNG's) the same.
TEST_F(AlphaMaskTest, EachCellKeepsItsMostOpaquePixel) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, format));
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        const SDL_Rect right{4, 0, 4, 4}, dot{1, 3, 1, 1};
        SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 9, 9, 9, 255));
        SDL_FillRect(s.get(), &dot, SDL_MapRGBA(s->format, 9, 9, 9, 100));
        // Cells are 4x2 pixels, given row by row. The dot at (1, 3) alone makes the lower left one
        // 100.
        EXPECT_EQ(coarseAlphaMask(*s, {0, 0, 8, 4}, 2, 2), (std::vector<std::uint8_t>{0, 255, 100, 255}));
        EXPECT_EQ(coarseAlphaMask(*s, {0, 0, 4, 4}, 1, 1), (std::vector<std::uint8_t>{100}));
        // The area starts at x = 1 in columns two pixels wide: 1-2 hold the dot, 3-4 touch the
        // opaque half at x = 4, and 5-6 lie inside it.
        EXPECT_EQ(coarseAlphaMask(*s, {1, 1, 6, 3}, 3, 1), (std::vector<std::uint8_t>{100, 255, 255}));
        EXPECT_TRUE(coarseAlphaMask(*s, {20, 20, 4, 4}, 2, 2).empty());
    }
}

TEST_F(AlphaMaskTest, ARoundButtonLetsTapsThroughItsCorners) {
    write("sprites/redondo.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
          "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#ff0000\"/></svg>");
    SpriteLibrary::instance().clear();
    std::string error;
    const SpriteRef sprite = SpriteLibrary::instance().load("sprites/redondo.svg", error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_FLOAT_EQ(sprite->alphaAt({0.02f, 0.02f}), 1.f);  // no mask yet: opaque everywhere
    TextureCache cache(renderer);
    // Must be set before get, whose decode triggers it.
    cache.setOnFirstDecode(fillSpriteMasks);
    cache.get("sprites/redondo.svg", 200, 200);  // drawn twice as big as the file
    ASSERT_TRUE(sprite->hasAlphaMask());
    EXPECT_FLOAT_EQ(sprite->alphaAt({0.02f, 0.02f}), 0.f);
    EXPECT_FLOAT_EQ(sprite->alphaAt({0.5f, 0.5f}), 1.f);
    SpriteLibrary::instance().clear();
}
}  // namespace
