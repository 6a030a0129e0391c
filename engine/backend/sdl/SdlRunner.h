#pragma once
// The window backend's frame loop: SDL events into the engine's touches, focus and
// background into AppEvents, the window's size into Screen; the world advanced in fixed steps
// (as many per drawn frame as real time asks, the same step as a headless run, so a script
// plays the same at any frame rate); the scene drawn through the draw list; frames paced as
// the game asks.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/DrawList.h"
#include "engine/backend/FixedSteps.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/SceneDraw.h"
#include "engine/backend/sdl/DrawExecutor.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace motor {
class World;
}

namespace motor::sdl {

struct WindowRunOptions {
    double seconds = 0.0;      // game seconds to run (unscaled, like the headless runner); 0: until closed
    double step = 1.0 / 60.0;  // seconds of one world step
    // Drawn frames a second at most, whatever the game asks (0: the game's pacing). The world
    // still takes every step real time asks for, so fewer frames draw the same game.
    int maxFramesPerSecond = 0;
};

class SdlRunner {
public:
    // Null, with `why`, when no window can be opened (no display).
    static std::unique_ptr<SdlRunner> open(World& world, const WindowOptions& options, std::string& why);
    ~SdlRunner();

    // After each world step; true asks for a drawing now (a screenshot is due), so the frame
    // draws before its remaining steps, which run in the next frame.
    using AfterStep = std::function<bool()>;
    // Real seconds since the previous drawn frame; tests give a made-up clock.
    using FrameClock = std::function<double()>;

    // Runs frames until the window closes, the game asks to quit, or the seconds are over;
    // returns the world steps run (as a headless run counts its frames).
    // `afterDraw` runs each frame after drawing and before presenting (screenshots, scripts).
    std::uint64_t run(const WindowRunOptions& options, const std::function<void()>& afterDraw = {},
                      const AfterStep& afterStep = {});
    // One drawn frame: events, the steps due, draw, afterDraw, present, pacing. False when the
    // run should end.
    bool frame(const std::function<void()>& afterDraw = {}, const AfterStep& afterStep = {});

    // The world step's length (run() sets it from its options).
    void setStep(double seconds) { m_steps = FixedSteps(seconds); }
    // Null: the real clock.
    void setFrameClock(FrameClock clock) { m_clock = std::move(clock); }
    std::uint64_t stepsRun() const { return m_stepsRun; }
    std::uint64_t framesDrawn() const { return m_framesDrawn; }
    const FixedSteps& steps() const { return m_steps; }

    // Draws the current state once more without stepping (a screenshot owed at exit).
    void redraw(const std::function<void()>& afterDraw);

    // What has been drawn this frame, as a PNG; only inside afterDraw. Empty on success.
    std::string saveScreenshot(const std::filesystem::path& file) const { return m_window->saveScreenshot(file); }

    // Gives the window a new size and the screen with it, before the next step (an input
    // script's resize). Empty on success, otherwise the reason.
    std::string resizeWindow(int width, int height);

    SdlWindow& window() { return *m_window; }
    DrawExecutor& executor() { return *m_executor; }
    const DrawList& drawList() const { return m_list; }
    // Milliseconds from open() to the end of the first presented frame, and that moment.
    double firstFrameMilliseconds() const { return m_firstFrameMs; }
    FramePacer::Clock::time_point firstFrameTime() const { return m_firstFrame; }

private:
    SdlRunner(World& world, std::unique_ptr<SdlWindow> window);
    void pumpEvents();
    void feed(const PointerEvent& e);
    void applyPacing();
    void syncScreenSize();
    void draw(const std::function<void()>& afterDraw);
    int fingerFor(std::int64_t id, bool beginning);

    World& m_world;
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<DrawExecutor> m_executor;
    PointerTranslator m_pointer;
    SceneDrawer m_drawer;
    DrawList m_list;
    FramePacer m_pacer;
    FixedSteps m_steps;
    FrameClock m_clock;
    std::uint64_t m_stepsRun = 0;
    std::uint64_t m_framesDrawn = 0;
    double m_endAtUnscaled = -1.0;  // run(): no step past this unscaled time (negative: none)
    int m_maxFramesPerSecond = 0;   // run(): WindowRunOptions::maxFramesPerSecond
    PacingPlan m_plan;
    FramePacer::Clock::time_point m_opened;
    double m_firstFrameMs = -1.0;
    FramePacer::Clock::time_point m_firstFrame{};
    bool m_quit = false;
    bool m_minimised = false;
    // Engine finger ids for SDL's 64-bit ones; the mouse is finger 0.
    std::array<std::int64_t, 16> m_fingers{};
    std::array<bool, 16> m_fingerUsed{};
};

}  // namespace motor::sdl
