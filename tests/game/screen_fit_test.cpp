// Screen fitting: the camera fit to its markers and the safe area (and its refit on a resize or
// a rotation), the background stretched over the view, interface pictures fitted without
// distortion, the camera pan inside its box, and the interface kept inside the usable screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Presentation/Camera/AreaUtil.h"
#include "Presentation/Camera/PanDeCamara.h"
#include "Presentation/Camera/cameraSize.h"
#include "Presentation/Camera/responsiveBackground.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "game/support/ContentTestSupport.h"

namespace {

using nlohmann::json;

// Markers carry no components: only their position matters, and the camera fit refers to them by
// path, such as "Marcas/I".
json marker(const std::string& name, float x, float y) { return {{"name", name}, {"position", {x, y, 0}}}; }

class ScreenFit : public zampira_test::GameWorldTest {
protected:
    // A derived fixture with its own SetUp has to call this one before it loads a scene, as Pan
    // does.
    void SetUp() override { motor::installEngineSystems(world); }

    motor::Screen& screen() { return motor::Screen::of(world); }
    // Looked up on each call, because loading another scene creates another camera.
    motor::Camera& camera() { return *world.find("Main Camera")->getComponent<motor::Camera>(); }
    // A camera at (1, 2) seeing 10 units high, and a 4 x 2 wall stretched behind it half a unit up.
    bool loadBackground() {
        // 400 x 200 pixels become 4 x 2 units, at 100 pixels per unit. The size tests below rest
        // on that ratio.
        writeContent("sprites/fondo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\"/>\n");
        json objects = {{{"name", "Main Camera"},
                         {"position", {1, 2, -10}},
                         {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}},
                        {{"name", "Fondo"},
                         {"position", {0, 0, 3}},
                         {"components",
                          {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/fondo.svg"}}}},
                           {{"type", "responsiveBackground"}, {"fields", {{"verticalOffset", 0.5}}}}}}}};
        return world.loadSceneFromJson({{"objects", objects}}, "scenes/Fondo.json", "Fondo");
    }
    // Markers 16 units apart at y = -2; the top marker (when asked) 6 units above them.
    void loadCamera(bool withTop, json extra = json::array()) {
        json fit = {{"bottomLeftPos", "Marcas/I"}, {"bottomRightPos", "Marcas/D"}};
        // Without topPos the fit has only the width between the two bottom markers to satisfy;
        // with it, the height becomes a second limit.
        if (withTop) fit["topPos"] = "Marcas/A";
        json objects = {
            {{"name", "Main Camera"},
             {"position", {0, 0, -10}},
             {"components",
              {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}, {{"type", "cameraSize"}, {"fields", fit}}}}},
            {{"name", "Marcas"}, {"children", {marker("I", -8, -2), marker("D", 8, -2), marker("A", 0, 4)}}}};
        for (auto& o : extra) objects.push_back(o);
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Encuadre.json", "Encuadre"))
            << ::testing::PrintToString(world.lastLoadErrors());
        // The fit is read after one frame, so the callers find the camera already in place.
        world.step(1.0 / 60.0);
    }
    // orthographicSize is half the height of the view, so a camera at y = 2.5 with size 4.5 has
    // its bottom edge at -2.
    float bottomEdge() { return camera().transform().position().y - camera().orthographicSize(); }
    // Pixel 0 is the edge of the whole screen, not of the safe area, so a left inset shows up as
    // extra world to the left of the marker.
    float leftEdge() { return camera().screenToWorldPoint({0, 0, 0}).x; }
};

TEST_F(ScreenFit, SixteenUnitsOnAFullHdScreenGiveSizeFourAndAHalfWithTheBottomOnTheMarkers) {
    screen().setSize(1920, 1080);
    loadCamera(false);
    // 16 units across at 16:9 make a view 9 units high, and half of that is 4.5.
    EXPECT_NEAR(camera().orthographicSize(), 4.5f, 1e-4f);
    EXPECT_NEAR(bottomEdge(), -2.f, 1e-4f);
    EXPECT_NEAR(camera().transform().position().x, 0.f, 1e-4f);
    // The fit moves the camera in x and y only; its depth stays as the scene set it.
    EXPECT_NEAR(camera().transform().position().z, -10.f, 1e-6f);
}

TEST_F(ScreenFit, ALeftInsetWidensTheFirstFitByItsWorldWidth) {
    screen().setSize(1920, 1080);
    screen().setSafeArea({100, 0, 1820, 1080});
    loadCamera(false);
    // The first fit puts 16 units on 1920 px: 100 px are 100 * 16 / 1920 units; L moves out by them.
    const float inset = 100.f * 16.f / 1920.f;
    // The inset is 0.8333 units, so the view becomes 16.8333 wide and the size 16.8333 / 2 /
    // 1.7778 = 4.734. The inset is converted at the scale of the first fit and not again at the
    // widened one.
    EXPECT_NEAR(camera().orthographicSize(), (16.f + inset) * 0.5f / (1920.f / 1080.f), 1e-4f);
    // All of the extra width goes to the left, which puts the edge at -8.8333.
    EXPECT_NEAR(leftEdge(), -8.f - inset, 1e-3f);
    EXPECT_NEAR(bottomEdge(), -2.f, 1e-4f);
}

struct Shape {
    // Used as the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    int w, h;
};

class EveryShape : public ScreenFit, public ::testing::WithParamInterface<Shape> {};

// The stretch from the markers (16 x 6 units) stays in view and on the usable screen at every shape.
TEST_P(EveryShape, TheMarkedStretchAndTheTopStayInViewAndFollowEveryResize) {
    // The scene is first fitted at 1280 x 720 and the shape under test is set afterwards, so every
    // check below looks at a refit and not at the first fit.
    screen().setSize(1280, 720);
    loadCamera(true);
    screen().setSize(GetParam().w, GetParam().h);
    world.step(1.0 / 60.0);  // the refit happens in the frame of the change
    // On the 1080 x 2400 portrait shape this is not the full screen but a centred band 1080 wide
    // and 607.5 high, so the stretch stands well above the bottom of the screen.
    const motor::Rect util = Presentation::Camera::AreaUtil(screen());
    const motor::Vec3 l = camera().worldToScreenPoint({-8, -2, 0});
    const motor::Vec3 r = camera().worldToScreenPoint({8, -2, 0});
    const motor::Vec3 top = camera().worldToScreenPoint({0, 4, 0});
    // The comparisons are in pixels, and half a pixel is allowed for rounding in the projection.
    EXPECT_GE(l.x, util.x - 0.5f);
    EXPECT_LE(r.x, util.xMax() + 0.5f);
    EXPECT_NEAR(l.y, util.y, 0.5f) << "the stretch stands on the usable bottom edge";
    EXPECT_LE(top.y, util.yMax() + 0.5f);
    // One of the two limits is met exactly: the view is no larger than it must be.
    const bool widthFits = std::fabs(r.x - l.x - util.width) < 1.f, heightFits = std::fabs(top.y - l.y - util.height) < 1.f;
    // The stretch has a ratio of 16 / 6 = 2.67, while the widest usable area in the list is 2520 /
    // 1080 = 2.33, so for these shapes the width is the limit that is met. A shape wider than 2.67
    // would meet the height instead.
    EXPECT_TRUE(widthFits || heightFits);
}

INSTANTIATE_TEST_SUITE_P(Phones, EveryShape,
                         ::testing::Values(Shape{"FourByThree", 1280, 960}, Shape{"TwentyByNine", 2400, 1080},
                                           Shape{"TwentyOneByNine", 2520, 1080}, Shape{"Small", 800, 480},
                                           Shape{"Large", 3200, 1440}, Shape{"Portrait", 1080, 2400}),
                         [](const ::testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

TEST_F(ScreenFit, AScreenWithNoUsableWidthIsRefusedOnceAndTheViewStays) {
    screen().setSize(1920, 1080);
    loadCamera(false);
    const float size = camera().orthographicSize();
    const motor::Vec3 at = camera().transform().position();
    motor::Log::clear();
    // Zero width with full height: there is no scale at which the markers could fit into it.
    screen().setSafeArea({500, 0, 0, 1080});
    world.step(1.0 / 60.0);
    // The second frame sees the same unusable area. A warning repeated on each frame would make
    // the count below 2.
    world.step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(camera().orthographicSize(), size);
    EXPECT_EQ(camera().transform().position(), at);
    EXPECT_EQ(capture.lines(motor::LogSeverity::Warning).size(), 1u);
}

TEST_F(ScreenFit, SafeAreaInsetsFollowTheScreenWhenItTurns) {
    screen().setSize(2400, 1080);
    screen().setSafeAreaInsets(100, 0, 80, 40);
    // The insets are given as left, top, right, bottom, while the rectangle starts at the bottom
    // left: 2400 - 100 - 80 = 2220 wide and 1080 - 0 - 40 = 1040 high, from (100, 40).
    EXPECT_EQ(screen().safeArea(), (motor::Rect{100, 40, 2220, 1040}));
    screen().setSize(1080, 2400);
    // The insets keep their sides and pixel sizes when the screen turns: 1080 - 180 = 900 wide and
    // 2400 - 40 = 2360 high.
    EXPECT_EQ(screen().safeArea(), (motor::Rect{100, 40, 900, 2360}));
    // Portrait: the usable part is the centred landscape band of the safe area.
    const motor::Rect util = Presentation::Camera::AreaUtil(screen());
    EXPECT_NEAR(util.width, 900.f, 1e-3f);
    // The band takes the full 900 of width at the 1280 x 720 shape, so it is 506.25 high, centred
    // at y = 40 + 1180 = 1220.
    EXPECT_NEAR(util.height, 900.f * 720.f / 1280.f, 1e-3f);
    EXPECT_NEAR(util.center().y, 40.f + 2360.f / 2.f, 1e-3f);
}

// ---- the background

TEST_F(ScreenFit, TheBackgroundCoversTheViewRaisedByItsOffset) {
    screen().setSize(1920, 1080);  // 16:9
    ASSERT_TRUE(loadBackground()) << ::testing::PrintToString(world.lastLoadErrors());
    world.step(1.0 / 60.0);
    motor::Transform& t = world.find("Fondo")->transform();
    // The view is 10 units high and 17.7778 wide, and the picture is 4 x 2, so the scales are
    // 4.4444 and 5. The axes are stretched separately and the picture's shape is not kept.
    EXPECT_NEAR(t.localScale().x, 17.7778f / 4.f, 1e-3f);
    EXPECT_NEAR(t.localScale().y, 5.f, 1e-4f);
    // x and y follow the camera at (1, 2), raised by the 0.5 offset, while the depth of 3 is the
    // wall's own.
    EXPECT_EQ(t.position(), (motor::Vec3{1, 2.5f, 3}));
    // A rotated phone: the next frame covers the new view.
    screen().setSize(1080, 1920);
    world.step(1.0 / 60.0);
    // The height of the view stays at 10, so its width is now 5.625 units and the scale 5.625 / 4
    // = 1.406.
    EXPECT_NEAR(t.localScale().x, 10.f * 1080.f / 1920.f / 4.f, 1e-3f);
}

TEST_F(ScreenFit, TheBackgroundIsFittedAgainAfterAnythingItReadsChanged) {
    writeContent("sprites/cuadro.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\"/>\n");
    struct Case {
        const char* name;
        std::function<void(motor::World&)> change;
        // Does nothing by default. The two carrying cases use it to move the parent one frame
        // after the parenting, so that each of the two changes has a frame to itself.
        std::function<void(motor::World&)> thenAfterAFrame = [](motor::World&) {};
    };
    // The helpers search the world on each use because every case loads the scene again.
    const auto wall = [](motor::World& w) -> motor::GameObject& { return *w.find("Fondo"); };
    const auto cam = [](motor::World& w) -> motor::Camera& { return *w.find("Main Camera")->getComponent<motor::Camera>(); };
    // The cases change what the fit reads (screen, camera, offset, picture) and also what it
    // writes (the wall's own place and scale). The "nothing" case guards against a fit that drifts
    // when it has no reason to run.
    const Case cases[] = {
        {"nothing", [](motor::World&) {}},
        {"the phone turns", [](motor::World& w) { motor::Screen::of(w).setSize(1080, 1920); }},
        {"the camera moves",
         [&](motor::World& w) {
             cam(w).transform().setPosition({3, -1, -10});
         }},
        {"the camera's view grows", [&](motor::World& w) { cam(w).setOrthographicSize(7); }},
        {"the camera's aspect is set", [&](motor::World& w) { cam(w).setAspect(1.f); }},
        {"something moves the wall",
         [&](motor::World& w) {
             // Here the wall's own position is changed while the camera stays still, so watching
             // only the camera would miss it.
             wall(w).transform().setPosition({9, 9, 3});
         }},
        {"something scales the wall",
         [&](motor::World& w) {
             wall(w).transform().setLocalScale({1, 1, 1});
         }},
        {"the offset changes", [&](motor::World& w) { wall(w).getComponent<responsiveBackground>()->verticalOffset = 2; }},
        // Put under a parent as it stands locally (nothing of its own changes), then moved with it.
        {"the camera is carried by something",
         [&](motor::World& w) {
             motor::GameObject* grua = w.createObject("Grua");
             grua->transform().setPosition({-2, 1.5f, 0});
             // With false the camera keeps its local position, so its world position becomes (-1,
             // 3.5) and then, once the parent moves, (-2, 3). Only world values reveal the change.
             cam(w).gameObject().setParent(grua, false);
         },
         [](motor::World& w) {
             w.find("Grua")->transform().setPosition({-3, 1, 0});
         }},
        {"the wall is carried by something",
         [&](motor::World& w) {
             motor::GameObject* marco = w.createObject("Marco");
             marco->transform().setPosition({4, -3, 0});
             // The wall must still cover a camera at (1, 2). With the parent ending at (5, -2),
             // that takes a local position of (-4, 4.5), so the fit has to place it in world
             // space.
             wall(w).setParent(marco, false);
         },
         [](motor::World& w) {
             w.find("Marco")->transform().setPosition({5, -2, 0});
         }},
        {"another picture",
         [&](motor::World& w) {
             std::string error;
             // The new picture is 2 x 2 units in place of 4 x 2, so at the same view the
             // horizontal scale doubles from 4.444 to 8.889 and the vertical one stays at 5.
             wall(w).getComponent<motor::SpriteRenderer>()->setSprite(
                 motor::SpriteLibrary::instance().load("sprites/cuadro.svg", error));
         }},
    };
    for (const Case& c : cases) {
        // Set again for each case, since the turned phone leaves the screen in portrait.
        screen().setSize(1920, 1080);
        ASSERT_TRUE(loadBackground()) << ::testing::PrintToString(world.lastLoadErrors());
        world.step(1.0 / 60.0);
        // A second frame with nothing changed, so the fit must react to a change that arrives
        // after it has settled and not just during its first frames.
        world.step(1.0 / 60.0);
        c.change(world);
        world.step(1.0 / 60.0);
        c.thenAfterAFrame(world);
        world.step(1.0 / 60.0);
        // Where a fit from scratch puts it: over the camera's whole view, raised by the offset.
        const motor::Camera& k = cam(world);
        const motor::Transform& t = wall(world).transform();
        // The extents are half sizes, hence the doubling. They come from the sprite itself, so the
        // scale being checked does not enter into them.
        const motor::Vec3 size = wall(world).getComponent<motor::SpriteRenderer>()->sprite()->bounds().extents * 2.f;
        const float h = 2.f * k.orthographicSize();
        const motor::Vec3 p = k.transform().position();
        const float offset = wall(world).getComponent<responsiveBackground>()->verticalOffset;
        // Uses the camera's aspect and not the screen's: in the case that sets the aspect to 1 the
        // view is 10 x 10 and the scale 10 / 4 = 2.5, whatever the screen measures.
        EXPECT_NEAR(t.localScale().x, h * k.aspect() / size.x, 1e-3f) << c.name;
        EXPECT_NEAR(t.localScale().y, h / size.y, 1e-3f) << c.name;
        EXPECT_NEAR(t.position().x, p.x, 1e-4f) << c.name;
        EXPECT_NEAR(t.position().y, p.y + offset, 1e-4f) << c.name;
        // Neither parent has any depth and the case that moves the wall keeps z at 3, so the same
        // depth is expected every time.
        EXPECT_NEAR(t.position().z, 3.f, 1e-4f) << c.name;
    }
}

// ---- interface pictures

struct ImageFit {
    const char* name;
    // In pixels, while the fitted size below is in the parent's units; only the ratio of width to
    // height carries over.
    int pictureW, pictureH;
    float w, h;  // the fitted size inside a 300 x 200 parent
};

class ImageFits : public ScreenFit, public ::testing::WithParamInterface<ImageFit> {};

// The scale is the smaller of the two ratios. For 400 x 100 in 300 x 200 that is min(0.75, 2) =
// 0.75, giving 300 x 75; for 100 x 400 it is min(3, 0.5), giving 50 x 200. The 150 x 100 picture
// is enlarged by 2, so small pictures grow as well.
TEST_P(ImageFits, ThePictureTakesTheLargestSizeOfItsShapeInsideTheParent) {
    const ImageFit& c = GetParam();
    writeContent("sprites/foto.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(c.pictureW) +
                                         "\" height=\"" + std::to_string(c.pictureH) + "\"/>\n");
    // The canvas holds a 300 x 200 frame and the picture is its child, so the size to fit into is
    // the frame's and not the screen's.
    json objects = {
        {{"name", "UI"},
         {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
         {"children",
          {{{"name", "Marco"},
            {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {300, 200}}}}}}},
            {"children",
             {{{"name", "Foto"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "Image"}, {"fields", {{"sprite", "sprites/foto.svg"}}}},
                 {{"type", "MatchImageSize"}}}}}}}}}}}};
    ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Fotos.json", "Fotos"))
        << ::testing::PrintToString(world.lastLoadErrors());
    world.step(1.0 / 60.0);
    const motor::Vec2 size = world.find("UI/Marco/Foto")->getComponent<motor::RectTransform>()->size();
    EXPECT_NEAR(size.x, c.w, 1e-3f);
    EXPECT_NEAR(size.y, c.h, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageFits,
                         ::testing::Values(ImageFit{"Wider", 400, 100, 300, 75}, ImageFit{"Taller", 100, 400, 50, 200},
                                           ImageFit{"SameShape", 150, 100, 300, 200}),
                         [](const ::testing::TestParamInfo<ImageFit>& i) { return std::string(i.param.name); });

// ---- the pan

class Pan : public ScreenFit {
protected:
    void SetUp() override {
        ScreenFit::SetUp();
        // 1000 pixels over a view 10 units high give the 100 pixels per unit that the drags are
        // measured in.
        screen().setSize(1000, 1000);
        // The two bounds allow the camera x from -2 to 1 and y from -10 to 10. The box is narrow
        // in x so that a short drag can reach its side while y still has room.
        json objects = {
            {{"name", "Main Camera"},
             {"position", {0, 0, -10}},
             {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}},
            {{"name", "Min"}, {"position", {-2, -10, -10}}},
            {{"name", "Max"}, {"position", {1, 10, -10}}},
            {{"name", "Pan"},
             {"components",
              {{{"type", "PerspectivePan"}, {"fields", {{"boundMin", "Min"}, {"boundMax", "Max"}, {"cam", "Main Camera"}}}}}}}};
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Pan.json", "Pan"))
            << ::testing::PrintToString(world.lastLoadErrors());
        world.step(1.0 / 60.0);
    }
    motor::Vec3 cameraAt() { return camera().transform().position(); }
    // A finger that goes down at `from` and moves to `to` (screen pixels, 100 px per unit).
    void drag(motor::Vec2 from, motor::Vec2 to) {
        motor::Input& input = motor::Input::of(world);
        // The touch gets a frame of its own before it moves, so the pan can take the starting
        // point first. The finger is never lifted, so a test makes one drag only.
        input.feedBegan(0, from);
        world.step(1.0 / 60.0);
        input.feedMoved(0, to);
        world.step(1.0 / 60.0);
    }
};

TEST_F(Pan, APastTheBoundDragStopsAtTheBoundWhileTheOtherAxisFollows) {
    // The finger moves 3 units left and 2 down: the camera goes 3 right and 2 up, but stops at x = 1.
    drag({500, 500}, {200, 300});
    // Unlimited, x would reach 3. Each axis is limited by itself, so being stopped here does not
    // shorten the movement in y.
    EXPECT_NEAR(cameraAt().x, 1.f, 1e-4f);
    EXPECT_NEAR(cameraAt().y, 2.f, 1e-4f);
    EXPECT_NEAR(cameraAt().z, -10.f, 1e-4f);
}

TEST_F(Pan, WithPanningSwitchedOffADragMovesNothing) {
    world.find("Pan")->getComponent<PerspectivePan>()->changeBoolean(false);
    // With panning on, this drag would take the camera 1 right and 2 up, which the box allows, so
    // a camera that stays put is due to the switch and not to the bounds.
    drag({500, 500}, {400, 300});
    EXPECT_EQ(cameraAt(), (motor::Vec3{0, 0, -10}));
}

}  // namespace
