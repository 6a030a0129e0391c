// The window loop on SDL's offscreen video driver (no display needed): events pushed as the
// system would send them go through the real pump into touches, clicks and app events.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/world/Screen.h"

using namespace motor;
using namespace motor::sdl;

namespace {
// Gives each test a world with one button on a canvas and a runner that has already drawn a frame.
// Tests queue SDL events with the helpers, then call frame() to have them pumped and handled;
// nothing reaches the world before that call.
class SdlRunnerTest : public ::testing::Test {
protected:
    LogCapture log;
    World world;
    // Opened on the world above, so it has to go first; TearDown resets it while the world is
    // still alive.
    std::unique_ptr<SdlRunner> runner;
    int clicks = 0;

    // The order matters: the video driver is chosen before the window opens, and the engine types
    // are registered before the scene that names them is loaded.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        registerEngineTypes();
        installEngineSystems(world);
        std::string why;
        WindowOptions options;
        options.software = true;
        runner = SdlRunner::open(world, options, why);
        ASSERT_TRUE(runner) << why;
        ASSERT_TRUE(world.loadSceneFromJson(nlohmann::json::parse(R"({"objects": [
            {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
             "children": [{"name": "Boton", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                                                           {"type": "Image"}, {"type": "Button"}]}]}]})"),
                                            "scenes/Runner.json", "Runner"));
        Screen::of(world).setVSyncCount(0);
        // One world step a drawn frame, whatever the test machine's pace.
        runner->setFrameClock([] { return 1.0 / 60.0; });
        world.find("UI/Boton")->getComponent<Button>()->onClick.addListener([this] { ++clicks; });
        // One frame is drawn up front because focus and visibility changes are not passed on until
        // the window has drawn something.
        runner->frame();
    }
    void TearDown() override { runner.reset(); }

    // SDL copies the event into its queue, so a local is enough. The result is 1 when queued, 0
    // when a filter dropped it and negative on error, so anything but 1 fails the test.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = 1;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    // `which` decides whether the event counts: 0 is a real mouse, SDL_TOUCH_MOUSEID one made from
    // a finger.
    static void mouse(Uint32 type, int x, int y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
};

TEST_F(SdlRunnerTest, TheScreenIsTheWindowsDrawableSize) {
    EXPECT_EQ(Screen::of(world).width(), runner->window().pixelWidth());
    EXPECT_EQ(Screen::of(world).height(), runner->window().pixelHeight());
    EXPECT_EQ(Screen::of(world).width(), 1280);
}

TEST_F(SdlRunnerTest, AFingerTapWithItsMadeUpMouseEventsClicksOnce) {
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID);
    // Both presses are pumped in the same frame, so a duplicate would show up as a second touch.
    runner->frame();
    ASSERT_EQ(Input::of(world).touchCount(), 1);
    EXPECT_EQ(Input::of(world).touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::of(world).touch(0).position, (Vec2{640.f, 360.f}));
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID);
    // The extra frames let the release be handled and the ended touch leave the list, and would
    // also bring out a late second click.
    for (int i = 0; i < 3; ++i) runner->frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::of(world).touchCount(), 0);
}

TEST_F(SdlRunnerTest, AMouseClickWithItsMadeUpFingerClicksOnce) {
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360, 0);
    // The reverse case: the touch device id marks this finger as made from the mouse. The same
    // event is sent again for the release with only its type changed.
    SDL_Event made{};
    made.type = SDL_FINGERDOWN;
    made.tfinger.touchId = SDL_MOUSE_TOUCHID;
    made.tfinger.x = made.tfinger.y = 0.5f;
    push(made);
    runner->frame();
    EXPECT_EQ(Input::of(world).touchCount(), 1);
    mouse(SDL_MOUSEBUTTONUP, 640, 360, 0);
    made.type = SDL_FINGERUP;
    push(made);
    for (int i = 0; i < 3; ++i) runner->frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlRunnerTest, FocusAndMinimisingAreNotified) {
    std::vector<std::string> heard;
    AppEvents& app = world.service<AppEvents>();
    app.focusChanged.addListener([&](bool on) { heard.push_back(on ? "focus" : "no focus"); });
    app.pauseChanged.addListener([&](bool paused) { heard.push_back(paused ? "paused" : "back"); });
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    // Both changes are handled in one frame and heard in the order they were queued.
    runner->frame();
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // told twice, heard once
    runner->frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "paused", "back", "focus"}));
}

TEST_F(SdlRunnerTest, AWindowOpeningShowsHidesAndFocusesWithoutPausingTheGame) {
    // SetUp has already drawn a frame, so the window is closed and opened again to get back to the
    // state before the first one.
    runner.reset();
    std::string why;
    WindowOptions options;
    options.software = true;
    runner = SdlRunner::open(world, options, why);
    ASSERT_TRUE(runner) << why;
    std::vector<std::string> heard;
    AppEvents& app = world.service<AppEvents>();
    app.focusChanged.addListener([&](bool on) { heard.push_back(on ? "focus" : "no focus"); });
    app.pauseChanged.addListener([&](bool paused) { heard.push_back(paused ? "paused" : "back"); });
    // What a window manager sends while the window appears, before anything was drawn.
    for (auto e : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN,
                   SDL_WINDOWEVENT_FOCUS_GAINED})
        window(e);
    // All five events are pumped before this frame draws, so none is passed on, and the app still
    // counts as focused and running.
    runner->frame();
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
    EXPECT_FALSE(app.paused);
    EXPECT_TRUE(app.hasFocus);
    // Once it is on screen, leaving it is heard.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The same kinds of event that were ignored above are now heard, because a frame has been
    // drawn in between.
    window(SDL_WINDOWEVENT_HIDDEN);
    runner->frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "paused"}));
}

TEST_F(SdlRunnerTest, ClosingTheWindowOrTheGameAskingEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // The quit is already queued when the run starts, yet the step in progress is still counted,
    // so the result is 1 and not 0.
    EXPECT_EQ(runner->run({}), 1u);
    // The game's own request takes the same way out, through a flag on the world's service instead
    // of an SDL event.
    world.service<AppEvents>().quitRequested = true;
    EXPECT_EQ(runner->run({}), 1u);
}

TEST_F(SdlRunnerTest, TheRunEndsAfterItsSecondsPacedOnRealTime) {
    // An empty clock removes the fixed one from SetUp, so frames are timed by real time again.
    runner->setFrameClock({});
    Screen::of(world).setTargetFrameRate(100);
    const auto drawnBefore = runner->framesDrawn();
    const auto steps = runner->run({0.2});
    EXPECT_EQ(steps, 12u);  // 0.2 s of 1/60 s steps, as a headless run takes
    // The step count is exact but the number of drawn frames depends on the machine. At 100 frames
    // a second, 0.2 s is about 20 frames; the bounds of 1 and 40 leave room for a slow machine
    // while still catching a loop that never waits.
    EXPECT_GE(runner->framesDrawn() - drawnBefore, 1u);
    EXPECT_LE(runner->framesDrawn() - drawnBefore, 40u);  // paced, not spinning
}
}  // namespace
