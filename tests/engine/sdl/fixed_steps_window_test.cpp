// The window advances the world in fixed steps: the same scripted taps give the same world
// whether the screen draws a frame every 7 ms or every 40 ms (a made-up clock, the offscreen
// video driver, no display needed).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/world/Screen.h"

using namespace motor;

namespace {
// What the world saw: every step's frame time summed as the game sums its timers (32-bit),
// and the game time of each click.
struct Witness : System {
    float summed = 0.f;
    std::uint64_t steps = 0;
    void onPhase(World&, FramePhase) override {
        summed += Time::deltaTime();
        ++steps;
    }
};

struct Outcome {
    std::uint64_t steps = 0;
    double gameTime = 0.0;
    float summed = 0.f;
    std::vector<double> clicks;
    nlohmann::json dump;
    std::uint64_t drawn = 0;
};

Outcome playWithFramesOf(double frameSeconds, double seconds) {
    LogCapture log;
    Time::reset();
    World world;
    registerEngineTypes();
    installEngineSystems(world);
    Witness witness;
    world.addSystem(FramePhase::AfterFrame, &witness);
    std::string why;
    sdl::WindowOptions options;
    options.software = true;
    auto runner = sdl::SdlRunner::open(world, options, why);
    EXPECT_TRUE(runner) << why;
    if (!runner) return {};
    EXPECT_TRUE(world.loadSceneFromJson(nlohmann::json::parse(R"({"objects": [
        {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
         "children": [{"name": "Boton", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                                                       {"type": "Image"}, {"type": "Button"}]}]}]})"),
                                        "scenes/Pasos.json", "Pasos"));
    Screen::of(world).setVSyncCount(0);
    Screen::of(world).setTargetFrameRate(-1);
    Outcome out;
    world.find("UI/Boton")->getComponent<Button>()->onClick.addListener([&out] { out.clicks.push_back(Time::time()); });
    // Taps between frames of either pace, one held across several steps.
    std::vector<InputStep> taps;
    for (double at : {0.1, 0.35, 0.52, 0.9}) taps.push_back(InputStep::tap(at, InputTarget::path("UI/Boton")));
    taps.back().seconds = 0.13;
    ScriptedInput::of(world).setSteps(std::move(taps));
    runner->setFrameClock([frameSeconds] { return frameSeconds; });
    sdl::WindowRunOptions run;
    run.seconds = seconds;
    out.steps = runner->run(run);
    out.gameTime = Time::time();
    out.summed = witness.summed;
    out.dump = world.dump();
    out.drawn = runner->framesDrawn();
    world.removeSystem(&witness);
    return out;
}

TEST(WindowFixedSteps, FramesOf7And40MillisecondsGiveTheSameWorld) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Outcome fast = playWithFramesOf(0.007, 1.4);
    const Outcome slow = playWithFramesOf(0.040, 1.4);
    EXPECT_EQ(fast.steps, 84u);
    EXPECT_EQ(slow.steps, fast.steps);
    EXPECT_EQ(slow.gameTime, fast.gameTime);
    EXPECT_EQ(slow.summed, fast.summed);  // bit for bit: every step was the same 1/60 s
    EXPECT_EQ(fast.clicks.size(), 4u);
    EXPECT_EQ(slow.clicks, fast.clicks);
    EXPECT_EQ(slow.dump, fast.dump);
    EXPECT_GT(fast.drawn, slow.drawn);  // the quick screen still drew more often
}

TEST(WindowFixedSteps, TheWindowStepsLikeAHeadlessRun) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Outcome window = playWithFramesOf(0.023, 1.4);
    // Headless: 84 steps of 1/60 s, the same sum in 32-bit floats.
    float summed = 0.f;
    double time = 0.0;
    for (int i = 0; i < 84; ++i) {
        summed += static_cast<float>(1.0 / 60.0);
        time += 1.0 / 60.0;
    }
    EXPECT_EQ(window.steps, 84u);
    EXPECT_EQ(window.summed, summed);
    EXPECT_EQ(window.gameTime, time);
}
}  // namespace
