/*
 * Checks how image files become textures: SVG files are rasterised for the size drawn, PNG files
 * are loaded once at their own size, and unusable files give a placeholder and one logged error.
 * Most tests write pictures into the fixture's content folder, ask a new cache for them and then
 * compare texture pointers, rasterisation counts and error lines. The tests of size rounding and
 * of solid areas call static functions of the cache, so they need neither a renderer nor a content
 * folder.
 */
#include <SDL2/SDL_image.h>

#include "engine/backend/sdl/TextureCache.h"
#include "support/SoftwareCanvas.h"

using namespace motor;
using namespace motor::sdl;
using namespace sdltest;

namespace {
using TextureCacheTest = SoftwareCanvas;

TEST_F(TextureCacheTest, SvgIsRasterisedOncePerDrawnSize) {
    write("sprites/red.svg", solidSvg("#ff0000"));
    TextureCache cache(renderer);
    const TextureView a = cache.get("sprites/red.svg", 40, 40);
    const TextureView again = cache.get("sprites/red.svg", 40, 40);
    // Twice the size of the first two requests, so it can't share their texture; the count below
    // is therefore 2 for three calls.
    const TextureView big = cache.get("sprites/red.svg", 80, 80);
    EXPECT_EQ(a.texture, again.texture);
    EXPECT_NE(a.texture, big.texture);
    EXPECT_EQ(big.w, 80);  // drawn size, not the file's own 40 px: sharp when scaled up
    EXPECT_EQ(cache.rasterisations(), 2u);
    EXPECT_FALSE(a.placeholder);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TextureCacheTest, PngIsLoadedOnceWhateverTheDrawnSize) {
    // 8 by 4 matches neither of the sizes asked for below, so getting 8 and 4 back proves that the
    // view reports the file's own size and not the drawn one.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    // Saving a PNG does not create missing folders, and this picture is not written through the
    // fixture's helper, which would.
    std::filesystem::create_directories(content / "sprites");
    ASSERT_EQ(IMG_SavePNG(s.get(), (content / "sprites/blue.png").string().c_str()), 0);
    TextureCache cache(renderer);
    const TextureView a = cache.get("sprites/blue.png", 30, 30);
    const TextureView b = cache.get("sprites/blue.png", 90, 10);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.w, 8);
    EXPECT_EQ(a.h, 4);
    // A PNG load counts as a rasterisation too, so 1 here means that the second size caused no new
    // load.
    EXPECT_EQ(cache.rasterisations(), 1u);
}

// One row of the table of unusable images. The error logged for it must contain both the path and
// the reason, word for word.
struct BadImage {
    const char* label;
    const char* path;
    const char* contents;  // null: no file
    const char* reason;
};

// GoogleTest finds this through the namespace of the type, and prints the label in place of the
// raw bytes of the struct.
void PrintTo(const BadImage& c, std::ostream* os) { *os << c.label; }

// The canvas fixture already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadImages : public SoftwareCanvas, public ::testing::WithParamInterface<BadImage> {};

TEST_P(BadImages, GiveOneErrorNamingTheFileAndAPlaceholder) {
    const BadImage& c = GetParam();
    // The rows whose paths lead out of the content folder have null contents, so the test never
    // writes outside its own folder.
    if (c.contents) write(c.path, c.contents);
    TextureCache cache(renderer);
    // Three sizes of one file: if failures were remembered per size, three errors would be logged
    // where one is expected.
    for (int size : {20, 40, 60}) {
        const TextureView t = cache.get(c.path, size, size);
        EXPECT_TRUE(t.placeholder);
        ASSERT_NE(t.texture, nullptr);
    }
    const auto errors = log.lines(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u) << c.label;
    EXPECT_NE(errors[0].find(c.path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadImages,
    ::testing::Values(BadImage{"missing", "sprites/nope.svg", nullptr, "not found"},
                      BadImage{"corrupt png", "sprites/broken.png", "\x89PNG\r\n\x1a\n garbage", "could not be read"},
                      BadImage{"not svg", "sprites/broken.svg", "this is not a picture", "could not be read"},
                      // Never handed to the rasteriser: it would stall, or ask for gigabytes of pixels.
                      BadImage{"cut short svg", "sprites/cortada.svg", "<svg width=\"10\" height=\"10\"><g><rect",
                               "is the file cut short?"},
                      BadImage{"svg sized 1e9", "sprites/enorme.svg", "<svg width=\"1e9\" height=\"1e9\"></svg>",
                               "expected at most 8192 pixels"},
                      BadImage{"escapes content", "../outside.svg", nullptr, "without \"..\""},
                      BadImage{"absolute", "/etc/passwd", nullptr, "absolute"}),
    [](const auto& testCase) {
        // Test names may hold only letters, digits and underscores, so "corrupt png" becomes
        // corrupt_png. Labels must still differ after this change, because duplicate names are
        // rejected. The cast is needed since isalnum is undefined for negative char values.
        std::string n = testCase.param.label;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The rounded size may never be smaller than the one asked for, or the picture would be stretched
// up. The extra 1 leaves room for whole pixels at small sizes: for 9 the limit is 10.9, so 9 or 10
// pass.
TEST(TextureLadder, RoundsUpByLessThanATenth) {
    for (int px = 9; px < 2000; px += 7) {
        const int l = TextureCache::ladderSize(px);
        EXPECT_GE(l, px);
        EXPECT_LE(l, px * 1.1 + 1) << px;
    }
    EXPECT_EQ(TextureCache::ladderSize(5), 5);
}

TEST_F(TextureCacheTest, AnImageDrawnAtManySizesSettlesOnFewTextures) {
    write("sprites/pulse.svg", solidSvg("#00ff00"));
    TextureCache cache(renderer);
    // The remainder runs from 0 to 19, so the sizes 100 to 119 come round five times each. Exact
    // rasterisation would need 20 textures.
    for (int frame = 0; frame < 100; ++frame) cache.get("sprites/pulse.svg", 100 + frame % 20, 100 + frame % 20);
    // 20 sizes asked: the first few exact, the rest on the ladder (100..119 spans two rungs).
    EXPECT_LE(cache.rasterisations(), static_cast<std::size_t>(TextureCache::kExactSizesPerImage + 3));
}
}  // namespace

namespace {
TEST_F(TextureCacheTest, PrefetchMakesAFramesPicturesAtOnce) {
    for (const char* c : {"a", "b", "c", "d"}) write(std::string("sprites/") + c + ".svg", solidSvg("#ff0000"));
    TextureCache cache(renderer);
    // Six requests with one repeat and one missing file, which leaves four pictures to make.
    const std::vector<ImageRequest> frame = {{"sprites/a.svg", 30, 30}, {"sprites/b.svg", 40, 40}, {"sprites/a.svg", 30, 30},
                                             {"sprites/c.svg", 50, 50}, {"sprites/d.svg", 60, 60}, {"sprites/gone.svg", 10, 10}};
    cache.prefetch(frame);
    EXPECT_EQ(cache.rasterisations(), 4u);  // the repeated one once
    ASSERT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_NE(log.lines(LogSeverity::Error)[0].find("sprites/gone.svg"), std::string::npos);
    // Asks for the whole frame again, the missing file included, so the unchanged error count
    // shows that a failure during prefetch is remembered as well.
    for (const auto& r : frame) cache.get(r.path, r.w, r.h);
    EXPECT_EQ(cache.rasterisations(), 4u);  // drawing found them all made
    EXPECT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_EQ(cache.get("sprites/c.svg", 50, 50).w, 50);
}
}  // namespace

namespace {
struct SolidCase {
    const char* label;
    int w, h;
    // A see-through pixel at each of these, or none.
    std::vector<std::pair<int, int>> clear;
    // Width and height of 0 mean that no part is worth treating as solid.
    SDL_Rect solid;  // what solidPart should answer
};
void PrintTo(const SolidCase& c, std::ostream* os) { *os << c.label; }

class SolidParts : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidParts, AreWhereNothingBehindShowsThroughWithAPixelToSpare) {
    const SolidCase& c = GetParam();
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(s);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // Alpha 128 is only half see-through, which checks that a pixel needs full alpha to count as
    // solid.
    for (auto [x, y] : c.clear) {
        const SDL_Rect one{x, y, 1, 1};
        SDL_FillRect(s.get(), &one, SDL_MapRGBA(s->format, 10, 20, 30, 128));
    }
    const SDL_Rect r = TextureCache::solidPart(*s);
    EXPECT_EQ(r.x, c.solid.x) << c.label;
    EXPECT_EQ(r.y, c.solid.y) << c.label;
    EXPECT_EQ(r.w, c.solid.w) << c.label;
    EXPECT_EQ(r.h, c.solid.h) << c.label;
}

// Clear pixels at the border trim the area, each taking its own line and the next one inwards.
// With (50, 79) and (0, 10) clear in a 100 by 80 picture, rows 78 and 79 and columns 0 and 1 go,
// which leaves {2, 0, 98, 78}. A clear pixel further in, even at (5, 5), gives an empty area and
// not a smaller rectangle. The labels become test names unchanged, so they must keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, SolidParts,
                         ::testing::Values(SolidCase{"all_solid", 100, 80, {}, {0, 0, 100, 80}},
                                           // rasterised at a size that cuts the last column: that one and its neighbour go
                                           SolidCase{"last_column_cut", 100, 80, {{99, 0}, {99, 40}}, {0, 0, 98, 80}},
                                           SolidCase{
                                               "last_row_and_first_column_cut", 100, 80, {{50, 79}, {0, 10}}, {2, 0, 98, 78}},
                                           SolidCase{"hole_inside", 100, 80, {{50, 40}}, {0, 0, 0, 0}},
                                           SolidCase{"clear_corner_deep_in", 100, 80, {{5, 5}}, {0, 0, 0, 0}},
                                           SolidCase{"too_small_to_hide_much", 40, 40, {}, {0, 0, 0, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });
}  // namespace
