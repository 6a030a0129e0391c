// The screens' cosmetic animations: a background's cycle played over a wanted length, and the
// slideshow's fades, on small scenes.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Presentation/Common/AnimBackground.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/support/ContentTestSupport.h"

namespace {

using nlohmann::json;

// Shared fixture for both halves of the tests: it loads one background clip and its controller,
// and each test then builds its own small scene on top. CycleLengths and Slideshow derive from it,
// so a change to its assets or time scale reaches every test below.
class Cosmetics : public zampira_test::GameWorldTest {
protected:
    void SetUp() override {
        // The engine's systems go into the world before assets and scenes are loaded, so the
        // scenes step with them in place.
        motor::installEngineSystems(world);
        motor::Time::setTimeScale(1.f);
        // The clip's id is "ola", but its name and the state that plays it are both "FondoCaribe",
        // the string the tests hand to AnimBackground. Its length of 3 s is the number the
        // expected speeds are worked out from.
        ASSERT_TRUE(loadAssets(
            {{"anim.json",
              {{"assets",
                {{{"type", "AnimationClip"},
                  {"id", "ola"},
                  {"fields",
                   {{"name", "FondoCaribe"},
                    {"length", 3},
                    {"loop", true},
                    {"tracks",
                     {{{"path", ""},
                       {"property", "localScale"},
                       {"keys", {{{"time", 0}, {"value", {1, 1}}}, {{"time", 3}, {"value", {2, 2}}}}}}}}}}},
                 {{"type", "AnimatorController"},
                  {"id", "fondo"},
                  {"fields", {{"defaultState", "FondoCaribe"}, {"states", {{{"name", "FondoCaribe"}, {"clip", "ola"}}}}}}}}}}}}))
            << ::testing::PrintToString(errors());
    }
    // The time scale is static and outlives the world. The paused slideshow test ends with it at
    // 0, which would freeze whatever test ran next in the same process.
    void TearDown() override { motor::Time::setTimeScale(1.f); }
    motor::Animator& animator() { return *world.find("Fondo")->getComponent<motor::Animator>(); }
    void loadBackground(const std::string& clip, float wanted) {
        json objects = {{{"name", "Fondo"},
                         {"components",
                          {{{"type", "Animator"}, {"fields", {{"controller", "fondo"}}}},
                           {{"type", "AnimBackground"}, {"fields", {{"nombreAnimacion", clip}, {"duracionDeseada", wanted}}}}}}}};
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Fondo.json", "Fondo"))
            << ::testing::PrintToString(world.lastLoadErrors());
        // One frame runs before returning, so the tests read the speed that AnimBackground has
        // already set on the animator.
        world.step(1.0 / 60.0);
    }
};

// One case: the wanted length in seconds and the animator speed it must give, which is 3 / wanted
// for the 3 s clip.
struct Cycle {
    float wanted;
    float speed;
};

class CycleLengths : public Cosmetics, public ::testing::WithParamInterface<Cycle> {};

TEST_P(CycleLengths, SpeedIsTheClipsLengthOverTheWantedLength) {
    loadBackground("FondoCaribe", GetParam().wanted);
    EXPECT_FLOAT_EQ(animator().speed(), GetParam().speed);
}

// The clip's own length, a shorter one and a longer one: 3 / 3 = 1, 3 / 1.5 = 2 and 3 / 6 = 0.5.
INSTANTIATE_TEST_SUITE_P(Wanted, CycleLengths, ::testing::Values(Cycle{3.f, 1.f}, Cycle{1.5f, 2.f}, Cycle{6.f, 0.5f}));

TEST_F(Cosmetics, AMissingClipIsNamedAndChangesNothing) {
    // A wanted length of 1.5 would double the speed if the name were found, so a speed still at 1
    // shows that nothing was applied.
    loadBackground("FondoAmazonas", 1.5f);
    EXPECT_TRUE(motor::Log::contains("No se encontró el clip con nombre: FondoAmazonas", motor::LogSeverity::Warning));
    EXPECT_FLOAT_EQ(animator().speed(), 1.f);
}

TEST_F(Cosmetics, AWantedLengthOfNothingIsRefusedWithOneWarningAndTheSpeedStays) {
    // Starts from speed 2 rather than the default 1, so the check below tells a speed that was
    // kept from one that was put back to normal.
    loadBackground("FondoCaribe", 1.5f);
    motor::Log::clear();
    auto* bg = world.find("Fondo")->getComponent<AnimBackground>();
    bg->ReproducirAnimacionConDuracion(0.f);
    bg->ReproducirAnimacionConDuracion(-2.f);
    EXPECT_FLOAT_EQ(animator().speed(), 2.f);
    EXPECT_EQ(capture.lines(motor::LogSeverity::Warning).size(), 2u);  // one per refused call
}

// ---- the slideshow

class Slideshow : public Cosmetics {
protected:
    // Twenty frames to the second, so a fade is seen in coarse steps and the alpha checks need
    // some room.
    static constexpr double kFrame = 0.05;
    void loadSlides(json images) {
        writePicture("sprites/a.svg");
        // Both pictures are written before the scene loads, because its image list refers to them
        // by path.
        writePicture("sprites/b.svg");
        // The image begins at alpha 0.3, a value the slideshow would not leave by itself: it turns
        // to 1 when a first picture is shown and stays 0.3 when there is none.
        json objects = {
            {{"name", "UI"},
             {"components",
              {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
             {"children",
              {{{"name", "Foto"},
                {"components",
                 {{{"type", "RectTransform"}},
                  {{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 0.3}}}}},
                  {{"type", "ChangingImages"}, {"fields", {{"images", images}, {"imageComponent", "UI/Foto"}}}}}}}}}}};
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Fotos.json", "Fotos"))
            << ::testing::PrintToString(world.lastLoadErrors());
        world.step(kFrame);
    }
    motor::Image& image() { return *world.find("UI/Foto")->getComponent<motor::Image>(); }
    // Steps to an absolute game time, not for a duration, so a time already passed runs no frame.
    // The small margin keeps rounding in the summed 0.05 s frames from adding one more.
    void until(double t) {
        while (motor::Time::time() < t - 1e-6) world.step(kFrame);
    }
};

TEST_F(Slideshow, OnePictureFadesOutAndInAgainEveryCycle) {
    loadSlides({"sprites/a.svg"});
    const auto picture = image().sprite();
    EXPECT_FLOAT_EQ(image().color().a, 1.f) << "the first picture shows at once, opaque";
    until(2.0);
    EXPECT_FLOAT_EQ(image().color().a, 1.f);
    until(2.3);
    EXPECT_NEAR(image().color().a, 0.5f, 0.11f) << "halfway out";
    until(2.6);
    EXPECT_LT(image().color().a, 0.3f) << "and coming back in";
    until(3.1);
    EXPECT_FLOAT_EQ(image().color().a, 1.f);
    // With a single picture the fade leads back to the same sprite, so only the alpha may change
    // over the cycle.
    EXPECT_EQ(image().sprite(), picture);
    until(5.3);
    EXPECT_LT(image().color().a, 1.f) << "the next cycle fades it again";
}

TEST_F(Slideshow, TwoPicturesTakeTurnsAndAPausedGameHoldsThem) {
    loadSlides({"sprites/a.svg", "sprites/b.svg"});
    const auto first = image().sprite();
    until(3.2);
    EXPECT_NE(image().sprite(), first);
    motor::Time::setTimeScale(0.f);
    const float held = image().color().a;
    // Frames are counted here because until() waits for game time, which is stopped. At normal
    // scale these 100 frames would be 5 s, enough to run into the next fade.
    for (int i = 0; i < 100; ++i) world.step(kFrame);
    EXPECT_FLOAT_EQ(image().color().a, held);
}

TEST_F(Slideshow, NoPicturesLeaveTheImageAlone) {
    loadSlides(json::array());
    world.step(kFrame);
    EXPECT_FLOAT_EQ(image().color().a, 0.3f);
}

}  // namespace
