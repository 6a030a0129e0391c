#include "engine/backend/sdl/DrawExecutor.h"
#include "support/SoftwareCanvas.h"

using namespace motor;
using namespace motor::sdl;
using namespace sdltest;

namespace {
class DrawExecutorTest : public SoftwareCanvas {
protected:
    std::string red = "sprites/red.svg";
    std::string missing = "sprites/missing.svg";
    DrawList list;
    void SetUp() override {
        SoftwareCanvas::SetUp();
        write(red, solidSvg("#ff0000"));
    }
    DrawCommand& sprite(PixelRect dst) {
        DrawCommand& c = list.add(DrawKind::Sprite);
        c.image = &red;
        c.dst = dst;
        return c;
    }
    void run() {
        DrawExecutor executor(renderer);
        executor.draw(list);
        SDL_RenderFlush(renderer);
    }
    // Draws each list in turn with one executor on a cleared canvas; gives the frame's bytes
    // and how many pictures the executor made.
    std::pair<std::vector<Uint8>, std::size_t> frameOf(const std::vector<std::vector<DrawCommand>>& lists, bool hideCovered) {
        clear(0, 0, 0);
        DrawExecutor executor(renderer);
        executor.setHideCovered(hideCovered);
        for (const auto& commands : lists) {
            DrawList l;
            for (const DrawCommand& c : commands) l.add(c.kind) = c;
            executor.draw(l);
        }
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return {{p, p + surface->pitch * surface->h}, executor.textures().rasterisations()};
    }
};

TEST_F(DrawExecutorTest, SpriteLandsOnItsRectWithItsTint) {
    DrawCommand& c = sprite({10, 10, 40, 40});
    c.color = {1.f, 1.f, 1.f, 0.5f};
    run();
    EXPECT_TRUE(near(pixel(30, 30), 128, 0, 0)) << pixel(30, 30).r;  // half over black
    EXPECT_TRUE(near(pixel(5, 5), 0, 0, 0));
    EXPECT_TRUE(near(pixel(55, 30), 0, 0, 0));
}

TEST_F(DrawExecutorTest, LaterCommandsDrawOver) {
    sprite({0, 0, 100, 100});
    DrawCommand& s = list.add(DrawKind::Solid);
    s.dst = {20, 20, 10, 10};
    s.color = {0.f, 0.f, 1.f, 1.f};
    run();
    EXPECT_TRUE(near(pixel(25, 25), 0, 0, 255));
    EXPECT_TRUE(near(pixel(50, 50), 255, 0, 0));
}

struct FillCase {
    const char* label;
    DrawFill fill;
    float amount;
    bool fromEnd;
    // Points in a 100x100 sprite at (0,0): which show red.
    std::vector<std::pair<int, int>> shown, hidden;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.label; }

class Fills : public DrawExecutorTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fills, ShowTheRightPart) {
    const FillCase& f = GetParam();
    DrawCommand& c = sprite({0, 0, 100, 100});
    c.fill = f.fill;
    c.fillAmount = f.amount;
    c.fillFromEnd = f.fromEnd;
    run();
    for (auto [x, y] : f.shown) EXPECT_TRUE(near(pixel(x, y), 255, 0, 0)) << f.label << " at " << x << "," << y;
    for (auto [x, y] : f.hidden) EXPECT_TRUE(near(pixel(x, y), 0, 0, 0)) << f.label << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, Fills,
    ::testing::Values(
        FillCase{"horizontal_half", DrawFill::Horizontal, 0.5f, false, {{10, 50}, {45, 50}}, {{60, 50}, {90, 50}}},
        FillCase{"horizontal_from_right", DrawFill::Horizontal, 0.25f, true, {{90, 50}}, {{10, 50}, {70, 50}}},
        FillCase{"vertical_from_bottom", DrawFill::Vertical, 0.3f, false, {{50, 90}}, {{50, 10}, {50, 60}}},
        FillCase{"vertical_from_top", DrawFill::Vertical, 0.3f, true, {{50, 10}}, {{50, 90}}},
        FillCase{"radial_quarter", DrawFill::Radial, 0.25f, false, {{75, 25}, {90, 10}}, {{25, 25}, {25, 75}, {75, 75}}},
        FillCase{"radial_three_quarters", DrawFill::Radial, 0.75f, false, {{75, 25}, {75, 75}, {25, 75}}, {{25, 25}}},
        FillCase{"empty", DrawFill::Horizontal, 0.f, false, {}, {{10, 50}, {90, 50}}},
        FillCase{"full_radial", DrawFill::Radial, 1.f, false, {{10, 10}, {90, 90}}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(DrawExecutorTest, ADotIsRoundAndInItsColour) {
    DrawCommand& c = list.add(DrawKind::Dot);
    c.dst = {0, 0, 100, 100};
    c.color = {0.f, 1.f, 0.f, 1.f};
    run();
    EXPECT_TRUE(near(pixel(50, 50), 0, 255, 0));
    EXPECT_TRUE(near(pixel(50, 3), 0, 255, 0));
    EXPECT_TRUE(near(pixel(5, 5), 0, 0, 0));  // the corner stays clear
}

TEST_F(DrawExecutorTest, MissingImageDrawsAMagentaSquareAndOneError) {
    for (int i = 0; i < 3; ++i) {
        DrawCommand& c = list.add(DrawKind::Sprite);
        c.image = &missing;
        c.dst = {static_cast<float>(10 + 60 * i), 10, 40, 40};
    }
    run();
    EXPECT_TRUE(near(pixel(30, 30), 255, 0, 255));
    EXPECT_TRUE(near(pixel(150, 30), 255, 0, 255));
    ASSERT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_NE(log.lines(LogSeverity::Error)[0].find("sprites/missing.svg"), std::string::npos);
}

TEST_F(DrawExecutorTest, SubRectOfAPictureIsDrawn) {
    // Left half red, right half green: drawing only the right half shows green everywhere.
    write("sprites/two.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
          "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/>"
          "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#00ff00\"/></svg>");
    const std::string two = "sprites/two.svg";
    DrawCommand& c = list.add(DrawKind::Sprite);
    c.image = &two;
    c.dst = {0, 0, 50, 50};
    c.imageW = 100;
    c.imageH = 50;
    c.uv = {0.5f, 0.f, 0.5f, 1.f};
    run();
    EXPECT_TRUE(near(pixel(5, 25), 0, 255, 0));
    EXPECT_TRUE(near(pixel(45, 25), 0, 255, 0));
}

// A large picture opaque all over, drawn over green: what it covers shows only through its own
// alpha, and a turned one leaves the green at its corners.
struct OpaqueCase {
    const char* label;
    float alpha, angle;
    Rgba centre;               // at (100, 50)
    std::pair<int, int> edge;  // a point inside the upright square
    Rgba atEdge;
};
void PrintTo(const OpaqueCase& c, std::ostream* os) { *os << c.label; }

class OpaquePictures : public DrawExecutorTest, public ::testing::WithParamInterface<OpaqueCase> {};

TEST_P(OpaquePictures, LeaveWhatShowsAroundAndThroughThem) {
    const OpaqueCase& o = GetParam();
    write(red, solidSvg("#ff0000", 80, 80));
    clear(0, 255, 0);
    DrawCommand& c = sprite({60, 10, 80, 80});
    c.color = {1.f, 1.f, 1.f, o.alpha};
    c.angle = o.angle;
    DrawExecutor executor(renderer);
    executor.draw(list);
    SDL_RenderFlush(renderer);
    EXPECT_TRUE(near(pixel(100, 50), o.centre.r, o.centre.g, o.centre.b)) << o.label;
    const Rgba e = pixel(o.edge.first, o.edge.second);
    EXPECT_TRUE(near(e, o.atEdge.r, o.atEdge.g, o.atEdge.b)) << o.label << ": " << e.r << "," << e.g << "," << e.b;
}

INSTANTIATE_TEST_SUITE_P(Ways, OpaquePictures,
                         ::testing::Values(OpaqueCase{"upright", 1.f, 0.f, {255, 0, 0, 255}, {62, 12}, {255, 0, 0, 255}},
                                           OpaqueCase{"half_seen", 0.5f, 0.f, {128, 128, 0, 255}, {62, 12}, {128, 128, 0, 255}},
                                           OpaqueCase{"turned", 1.f, 45.f, {255, 0, 0, 255}, {62, 12}, {0, 255, 0, 255}}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// The canvas is 200x100: a picture wholly off it is neither drawn nor rasterised; one with
// any part on it is both.
struct PlaceCase {
    const char* label;
    PixelRect dst;
    float angle;
    bool made;
    std::pair<int, int> red;  // a pixel it paints when made
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.label; }

class OnScreen : public DrawExecutorTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(OnScreen, OnlyPicturesOnTheScreenAreMade) {
    const PlaceCase& p = GetParam();
    sprite(p.dst).angle = p.angle;
    sprite({0, 0, 4, 4});  // with a second picture the frame's pictures are made together
    DrawExecutor executor(renderer);
    executor.draw(list);
    EXPECT_EQ(executor.textures().rasterisations(), p.made ? 2u : 1u) << p.label;
    if (p.made) {
        EXPECT_TRUE(near(pixel(p.red.first, p.red.second), 255, 0, 0)) << p.label;
    }
    executor.draw(list);  // the next frame makes nothing more
    EXPECT_EQ(executor.textures().rasterisations(), p.made ? 2u : 1u) << p.label;
}

INSTANTIATE_TEST_SUITE_P(Spots, OnScreen,
                         ::testing::Values(PlaceCase{"inside", {50, 20, 40, 40}, 0.f, true, {70, 40}},
                                           PlaceCase{"above_touching_the_top", {20, -60, 160, 60}, 0.f, false, {}},
                                           PlaceCase{"left", {-50, 20, 40, 40}, 0.f, false, {}},
                                           PlaceCase{"right_touching_the_edge", {200, 20, 40, 40}, 0.f, false, {}},
                                           PlaceCase{"below", {20, 130, 40, 40}, 0.f, false, {}},
                                           PlaceCase{"over_the_top_edge", {20, -50, 40, 60}, 0.f, true, {40, 5}},
                                           PlaceCase{"over_the_right_edge", {180, 20, 40, 40}, 0.f, true, {195, 40}},
                                           // Upright it would be off to the left; turned a quarter it reaches in.
                                           PlaceCase{"turned_into_sight", {-35, 0, 10, 100}, 90.f, true, {10, 50}},
                                           PlaceCase{"turned_and_still_off", {-120, 0, 10, 100}, 90.f, false, {}}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(DrawExecutorTest, TextIsDrawnInItsColourAndAligned) {
    copyFromGame("fonts/DejaVuSans.ttf");
    const std::string text = "¡Ñú!";
    DrawCommand& c = list.add(DrawKind::Text);
    c.text = &text;
    c.fontSize = 30;
    c.color = {0.f, 1.f, 0.f, 1.f};
    c.dst = {0, 0, 200, 100};
    c.alignH = TextAlignH::Right;
    run();
    int greenLeft = 0, greenRight = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (near(pixel(x, y), 0, 255, 0, 60)) (x < 100 ? greenLeft : greenRight)++;
    EXPECT_GT(greenRight, 100);
    EXPECT_EQ(greenLeft, 0);  // right-aligned, and far narrower than the box
    EXPECT_TRUE(log.lines(LogSeverity::Error).empty());
}
}  // namespace

namespace {
// A picture over the whole canvas, then a large solid one over part of it: the frame drawn at
// once (the hidden part of the first left undrawn) is pixel for pixel the frame drawn one
// picture at a time.
struct CoverCase {
    const char* label;
    PixelRect cover;
    int coverW, coverH;  // its raster size
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.label; }

class Covers : public DrawExecutorTest, public ::testing::WithParamInterface<CoverCase> {
protected:
    std::string wall = "sprites/wall.svg", front = "sprites/front.svg";
    void SetUp() override {
        DrawExecutorTest::SetUp();
        // Four coloured quarters, so a part drawn from the wrong place of the picture shows.
        write(wall,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
              "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#ff0000\"/>"
              "<rect x=\"20\" y=\"0\" width=\"20\" height=\"10\" fill=\"#00ff00\"/>"
              "<rect x=\"0\" y=\"10\" width=\"20\" height=\"10\" fill=\"#0000ff\"/>"
              "<rect x=\"20\" y=\"10\" width=\"20\" height=\"10\" fill=\"#ffff00\"/></svg>");
        // Solid but for its last row and column (a raster size that cuts them).
        write(front,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
              "<rect x=\"0\" y=\"0\" width=\"39.7\" height=\"39.7\" fill=\"#ff00ff\"/></svg>");
    }
    void add(std::vector<DrawCommand>& into, const std::string& image, PixelRect dst, int w, int h) {
        DrawCommand c;
        c.image = &image;
        c.dst = dst;
        c.imageW = w;
        c.imageH = h;
        into.push_back(c);
    }
    std::vector<Uint8> frame(const std::vector<std::vector<DrawCommand>>& lists) { return frameOf(lists, true).first; }
};

TEST_P(Covers, HideTheRestWithoutChangingAPixel) {
    const CoverCase& c = GetParam();
    std::vector<DrawCommand> under, over;
    // At its raster size: SDL's software renderer samples pieces unsmoothed (a GPU smooths both alike).
    add(under, wall, {0.f, 0.f, 200.f, 100.f}, 200, 100);
    add(over, front, c.cover, c.coverW, c.coverH);
    std::vector<DrawCommand> both = under;
    both.insert(both.end(), over.begin(), over.end());
    const std::vector<Uint8> apart = frame({under, over});
    const std::vector<Uint8> together = frame({both});
    ASSERT_EQ(apart.size(), together.size());
    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < apart.size(); ++i) {
        const int d = std::abs(static_cast<int>(apart[i]) - static_cast<int>(together[i]));
        differing += d > 0;
        worst = std::max(worst, d);
    }
    EXPECT_LE(worst, 1) << c.label << ": " << differing << " bytes differ";
    EXPECT_TRUE(
        near(pixel(static_cast<int>(c.cover.x + c.cover.w / 2), static_cast<int>(c.cover.y + c.cover.h / 2)), 255, 0, 255))
        << c.label;
}

INSTANTIATE_TEST_SUITE_P(Places, Covers,
                         ::testing::Values(CoverCase{"inside_with_wall_on_every_side", {30.5f, 10.25f, 120.6f, 80.3f}, 97, 81},
                                           CoverCase{"over_the_left_edge", {-20.f, 0.f, 120.f, 100.f}, 120, 100},
                                           CoverCase{"the_whole_wall", {0.f, 0.f, 200.f, 100.f}, 200, 100},
                                           CoverCase{"a_strip_across", {0.f, 37.5f, 200.f, 30.f}, 200, 30}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });
}  // namespace

namespace {
// A wall over the whole canvas and a large picture after it: where that picture is solid all
// over the wall, the wall is neither rasterised nor drawn, and the frame is pixel for pixel the
// one drawn picture by picture.
struct BackdropCase {
    const char* label;
    bool window;  // a see-through hole in its middle
    PixelRect place;
    bool wallMade;
};
void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.label; }

class Backdrops : public DrawExecutorTest, public ::testing::WithParamInterface<BackdropCase> {
protected:
    std::string wall = "sprites/wall.svg", front = "sprites/front.svg";
    static DrawCommand picture(const std::string& image, PixelRect dst) {
        DrawCommand c;
        c.image = &image;
        c.dst = dst;
        return c;
    }
};

TEST_P(Backdrops, HideAWallOnlyWhereTheyAreSolidAllOverIt) {
    const BackdropCase& c = GetParam();
    write(wall, solidSvg("#00ff00", 200, 100));
    write(front, c.window ? "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                            "<path d=\"M0 0 H200 V100 H0 Z M80 30 V70 H120 V30 Z\" fill=\"#ff00ff\"/></svg>"
                          : solidSvg("#ff00ff", 200, 100));
    const DrawCommand under = picture(wall, {0.f, 0.f, 200.f, 100.f}), over = picture(front, c.place);
    // The software renderer's own way: no picture drawn in pieces around a cover.
    const auto [apart, madeApart] = frameOf({{under}, {over}}, false);
    const auto [together, made] = frameOf({{under, over}}, false);
    EXPECT_EQ(madeApart, 2u);
    EXPECT_EQ(made, c.wallMade ? 2u : 1u) << c.label;
    EXPECT_TRUE(apart == together) << c.label << ": the frame changed";
}

INSTANTIATE_TEST_SUITE_P(Fronts, Backdrops,
                         ::testing::Values(BackdropCase{"solid_over_it_all", false, {0.f, 0.f, 200.f, 100.f}, false},
                                           BackdropCase{"larger_than_the_screen", false, {-20.f, -10.f, 240.f, 120.f}, false},
                                           BackdropCase{"with_a_window_in_it", true, {0.f, 0.f, 200.f, 100.f}, true},
                                           BackdropCase{"over_half_of_it", false, {0.f, 0.f, 100.f, 100.f}, true}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });
}  // namespace
