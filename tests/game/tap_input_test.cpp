// Taps on kitchen objects through the real path (scripted touches, the camera ray, the 2D ray
// test): single and double taps, the squeeze, the pause flag, objects and interface in front.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Presentation/Manager/GameManager.h"
#include "Presentation/TappableUI.h"
#include "Presentation/tappableObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/SpriteRenderer.h"
#include "support/KitchenWorld.h"

using nlohmann::json;
using Presentation::tappableObject;

namespace {

// Records the game time and frame of every call the tap input makes.
struct TapProbe : motor::Component {
    struct Call {
        char kind;  // 's' single, 'd' double, 'a' area
        double time;
        std::uint64_t frame;
    };
    std::vector<Call> calls;
    void Tap() { calls.push_back({'s', motor::Time::time(), motor::Time::frameCount()}); }
    void DoubleTap() { calls.push_back({'d', motor::Time::time(), motor::Time::frameCount()}); }
    void Area() { calls.push_back({'a', motor::Time::time(), motor::Time::frameCount()}); }
    std::string kinds() const {
        std::string s;
        for (const auto& c : calls) s += c.kind;
        return s;
    }
};

json probeBinding(const std::string& op) { return {{"object", "Probe"}, {"component", "TapProbe"}, {"operation", op}}; }

// A dish-sized tappable at `position`, sending both gestures to the probe.
json tappable(const std::string& name, json position, bool canDoubleTap, int sortingOrder = 0, json extraOnTap = json::array()) {
    json onTap = json::array({probeBinding("Tap")});
    for (auto& b : extraOnTap) onTap.push_back(b);
    return {
        {"name", name},
        {"position", position},
        {"components",
         {{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", sortingOrder}, {"color", {1, 0.8, 0.4, 0.9}}}}},
          {{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}},
          {{"type", "tappableObject"},
           {"fields",
            {{"canDoubleTap", canDoubleTap}, {"onTap", onTap}, {"onDoubleTap", json::array({probeBinding("DoubleTap")})}}}}}}};
}

class TapInput : public zampira_test::KitchenWorld {
protected:
    void SetUp() override {
        KitchenWorld::SetUp();
        motor::Registry::instance()
            .component<TapProbe>("TapProbe")
            .operation("Tap", &TapProbe::Tap)
            .operation("DoubleTap", &TapProbe::DoubleTap)
            .operation("Area", &TapProbe::Area);
    }
    // The objects as a list, so one object is a list of one whichever compiler builds the test.
    void load(std::initializer_list<json> list) {
        json objects = json::array();
        for (const json& o : list) objects.push_back(o);
        objects.push_back({{"name", "Probe"}, {"components", {{{"type", "TapProbe"}}}}});
        ASSERT_TRUE(loadScene(objects)) << loadErrors();
        probe = world.find("Probe")->getComponent<TapProbe>();
    }
    // Taps "Olla" at each time (seconds after `base`) and runs until a second after the last.
    void tapSeries(const std::vector<double>& offsets, double base = 2.0) {
        for (double t : offsets) tapAt(base + t, "Olla");
        runUntil(base + offsets.back() + 1.0);
    }
    TapProbe* probe = nullptr;
};

TEST_F(TapInput, WithoutDoubleTapEveryTapIsASingleTapInItsOwnFrame) {
    load({tappable("Olla", {2, 1}, false)});
    runUntil(1.0);
    tapSeries({0.0, 0.1, 0.2});
    ASSERT_EQ(probe->kinds(), "sss");
    EXPECT_NEAR(probe->calls[0].time, 2.0, 1e-6);  // reached in the frame the touch began
}

struct SeriesCase {
    const char* name;
    std::vector<double> offsets;
    std::string expected;
};

class DoubleTapSeries : public TapInput, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(DoubleTapSeries, TellsSingleFromDoubleTapsByTheFirstTapOfTheSeries) {
    load({tappable("Olla", {2, 1}, true)});
    tapSeries(GetParam().offsets);
    EXPECT_EQ(probe->kinds(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Timing, DoubleTapSeries,
                         ::testing::Values(SeriesCase{"OneTap", {0.0}, "s"},
                                           SeriesCase{"TwoTapsAFewTenthsApart", {0.0, 0.3}, "sd"},
                                           // The first tap's time stays the reference: 0.45 is still within 0.5 of it.
                                           SeriesCase{"ThreeTapsAt0_03_045", {0.0, 0.3, 0.45}, "sdd"},
                                           SeriesCase{"AFourthTapAt06IsANewFirstTap", {0.0, 0.3, 0.45, 0.6}, "sdds"},
                                           // Equal elapsed time and threshold is a new first tap.
                                           SeriesCase{"ExactlyHalfASecondApart", {0.0, 0.5}, "ss"},
                                           SeriesCase{"JustUnderHalfASecond", {0.0, 0.5 - 1.0 / 60.0}, "sd"}),
                         [](const ::testing::TestParamInfo<SeriesCase>& testCase) { return testCase.param.name; });

TEST_F(TapInput, ASingleTapArrivesOneFrameAfterTheTouchAndTheDoubleTapOnItsOwnFrame) {
    load({tappable("Olla", {2, 1}, true)});
    tapSeries({0.0, 0.3});
    ASSERT_EQ(probe->kinds(), "sd");
    EXPECT_NEAR(probe->calls[0].time, 2.0 + 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(probe->calls[1].time, 2.3, 1e-6);
    const auto* t = world.find("Olla")->getComponent<tappableObject>();
    EXPECT_NEAR(t->lastTapTime, 2.0f, 1e-5);  // the double tap leaves the reference as it was
    EXPECT_FALSE(t->isWaitingForSecondTap);
}

TEST_F(TapInput, BeforeHalfASecondOfGameTimeEveryTapIsADoubleTap) {
    // The reference time starts at 0, counted from the start of the game clock.
    load({tappable("Olla", {2, 1}, true)});
    tapSeries({0.0}, 0.2);
    EXPECT_EQ(probe->kinds(), "d");
}

TEST_F(TapInput, ATouchThatMovesOntoTheObjectDoesNotCount) {
    load({tappable("Olla", {2, 1}, false)});
    runUntil(1.0);
    motor::ScriptedInput::of(world).add(
        motor::InputStep::drag(1.0, motor::InputTarget::screenPoint({100, 100}), motor::InputTarget::path("Olla"), 0.2));
    runFor(1.0);
    EXPECT_EQ(probe->kinds(), "");
}

TEST_F(TapInput, WhilePausedKitchenTapsAreIgnored) {
    load({tappable("Olla", {2, 1}, false)});
    runUntil(1.0);
    Presentation::GameManager::IsPaused = true;
    tapSeries({0.0}, 1.0);
    EXPECT_EQ(probe->kinds(), "");
    Presentation::GameManager::IsPaused = false;
    tapSeries({0.0}, 3.0);
    EXPECT_EQ(probe->kinds(), "s");
}

TEST_F(TapInput, OnlyTheObjectOnTopTakesTheTap) {
    load({tappable("Olla", {2, 1}, false, 1), tappable("Fondo", {2, 1}, false, 0)});
    runUntil(1.0);
    tapSeries({0.0}, 1.0);
    ASSERT_EQ(probe->kinds(), "s");  // one tap, not one per collider under the point
}

TEST_F(TapInput, ATapOnAnInterfaceElementNeverReachesTheKitchenBehindIt) {
    load(
        {tappable("Olla", {0, 0}, false),
         {{"name", "UI"},
          {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
          {"children",
           {{{"name", "Boton"},
             {"components",
              {{{"type", "RectTransform"}, {"fields", {{"anchorMin", {0.4, 0.4}}, {"anchorMax", {0.6, 0.6}}}}},
               {{"type", "Image"}, {"fields", {{"raycastTarget", true}}}}}}}}}}});
    runUntil(1.0);
    motor::ScriptedInput::of(world).add(motor::InputStep::tap(1.0, motor::InputTarget::screenPoint({640, 360})));
    runFor(1.0);
    EXPECT_EQ(probe->kinds(), "");
}

TEST_F(TapInput, TwoFingersLandingOnOneDishInOneFrameAreOneTapNeverADoubleTap) {
    // A double tap throws a dish away: two fingers on it at once must not.
    load({tappable("Olla", {2, 1}, true)});
    runUntil(1.0);
    tapAt(1.0, "Olla");
    tapAt(1.0, "Olla");
    runFor(1.0);
    EXPECT_EQ(probe->kinds(), "s");
}

TEST_F(TapInput, TwoFingersLandingOnTwoDishesInOneFrameTapEachOfThem) {
    // Every finger is its own tap. The pan's finger lands first, so the pot (whose reader asks
    // first) finds its own touch second.
    load({tappable("Olla", {2, 1}, false), tappable("Sarten", {-2, 1}, false)});
    runUntil(1.0);
    tapAt(1.0, "Sarten");
    tapAt(1.0, "Olla");
    runFor(1.0);
    ASSERT_EQ(probe->kinds(), "ss");
    EXPECT_EQ(probe->calls[0].frame, probe->calls[1].frame);
}

TEST_F(TapInput, ASqueezeGrowsTheObjectGreyAndGivesBackItsScaleAndColour) {
    json olla = tappable("Olla", {2, 1}, false, 0,
                         {{{"object", "Olla"},
                           {"component", "tappableObject"},
                           {"operation", "onTapSqueeze"},
                           {"argument", {{"object", "Olla"}}}}});
    olla["scale"] = {2, 2, 1};
    load({olla});
    runUntil(1.0);
    auto* obj = world.find("Olla");
    auto* renderer = obj->getComponent<motor::SpriteRenderer>();
    const motor::Color c0 = renderer->color();
    tapAt(1.0, "Olla");
    runUntil(1.0 + 1e-3);
    EXPECT_TRUE(obj->getComponent<tappableObject>()->isTouching);
    EXPECT_EQ(renderer->color(), (motor::Color{0.6f, 0.6f, 0.6f, c0.a}));  // a fixed grey, alpha kept
    float biggest = 0.f;
    for (int i = 0; i < 30; ++i) {
        step();
        biggest = std::max(biggest, obj->transform().localScale().x);
    }
    EXPECT_NEAR(biggest, 2.2f, 1e-4);  // grows by a tenth
    EXPECT_EQ(obj->transform().localScale(), (motor::Vec3{2, 2, 1}));
    EXPECT_EQ(renderer->color(), c0);
    EXPECT_FALSE(obj->getComponent<tappableObject>()->isTouching);
}

TEST_F(TapInput, ASqueezeAskedForDuringAnotherIsDroppedAndTheObjectEndsAsItStarted) {
    json olla = tappable("Olla", {2, 1}, false, 0,
                         {{{"object", "Olla"},
                           {"component", "tappableObject"},
                           {"operation", "onTapSqueeze"},
                           {"argument", {{"object", "Olla"}}}}});
    load({olla});
    runUntil(1.0);
    auto* obj = world.find("Olla");
    auto* renderer = obj->getComponent<motor::SpriteRenderer>();
    const motor::Color c0 = renderer->color();
    tapSeries({0.0, 0.1, 0.2}, 1.0);  // the second and third taps fall inside the first squeeze
    EXPECT_EQ(probe->kinds(), "sss");
    EXPECT_EQ(obj->transform().localScale(), (motor::Vec3{1, 1, 1}));
    EXPECT_EQ(renderer->color(), c0);
}

TEST_F(TapInput, HidingTheObjectDuringASqueezeStillGivesBackItsScaleAndColour) {
    json olla = tappable("Olla", {2, 1}, false, 0,
                         {{{"object", "Olla"},
                           {"component", "tappableObject"},
                           {"operation", "onTapSqueeze"},
                           {"argument", {{"object", "Olla"}}}}});
    load({olla});
    runUntil(1.0);
    auto* obj = world.find("Olla");
    auto* renderer = obj->getComponent<motor::SpriteRenderer>();
    const motor::Color c0 = renderer->color();
    tapAt(1.0, "Olla");
    runUntil(1.1);
    obj->setActive(false);
    EXPECT_EQ(obj->transform().localScale(), (motor::Vec3{1, 1, 1}));
    EXPECT_EQ(renderer->color(), c0);
    obj->setActive(true);
    tapSeries({0.0}, 2.0);
    EXPECT_EQ(probe->kinds(), "ss");  // the next squeeze is not refused
}

// The polygon area fires on a touch inside it, whatever the pause flag or what lies in front.
class PolygonArea : public TapInput {
protected:
    json area(const std::string& name, json position) {
        return {{"name", name},
                {"position", position},
                {"components",
                 {{{"type", "PolygonCollider2D"}, {"fields", {{"points", {{-1, -1}, {1, -1}, {0, 1}}}}}},
                  {{"type", "TappableUI"}, {"fields", {{"onTouchArea", json::array({probeBinding("Area")})}}}}}}};
    }
};

TEST_F(PolygonArea, FiresForATouchInsideThePolygonEvenWhilePausedAndOverlapped) {
    load({area("Zona", {0, 0}), area("Otra", {0, 0})});
    runUntil(1.0);
    Presentation::GameManager::IsPaused = true;
    motor::ScriptedInput::of(world).add(motor::InputStep::tap(1.0, motor::InputTarget::screenPoint({640, 340})));
    // Inside the box around the triangle but outside the triangle itself: nothing.
    motor::ScriptedInput::of(world).add(motor::InputStep::tap(1.5, motor::InputTarget::screenPoint({550, 440})));
    runFor(1.5);
    EXPECT_EQ(probe->kinds(), "aa");  // both areas contain the point and both fire once
}

TEST_F(PolygonArea, ASecondFingerInsideFiresWhileTheFirstRestsOutside) {
    load({area("Zona", {0, 0})});
    runUntil(1.0);
    // The first finger of the frame lands outside, the second inside.
    motor::ScriptedInput::of(world).add(motor::InputStep::tap(1.0, motor::InputTarget::screenPoint({100, 100})));
    motor::ScriptedInput::of(world).add(motor::InputStep::tap(1.0, motor::InputTarget::screenPoint({640, 340})));
    runFor(0.5);
    EXPECT_EQ(probe->kinds(), "a");
}

TEST_F(PolygonArea, WithoutAPolygonColliderItSaysSoAndNeverFires) {
    load({{{"name", "Zona"},
           {"components",
            {{{"type", "BoxCollider2D"}},
             {{"type", "TappableUI"}, {"fields", {{"onTouchArea", json::array({probeBinding("Area")})}}}}}}}});
    step();
    EXPECT_TRUE(logged("PolygonCollider2D", motor::LogSeverity::Error));
    EXPECT_TRUE(logged("Zona", motor::LogSeverity::Error));
    motor::ScriptedInput::of(world).add(motor::InputStep::tap(0.5, motor::InputTarget::screenPoint({640, 360})));
    runFor(1.0);
    EXPECT_EQ(probe->kinds(), "");
}

}  // namespace
