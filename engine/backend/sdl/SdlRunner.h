#pragma once
// The window backend's frame loop: SDL events into the engine's touches, focus and
// background into AppEvents, the window's size into Screen; one world step per frame on
// real time; the scene drawn through the draw list; frames paced as the game asks.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/DrawList.h"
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
    double seconds = 0.0;  // game seconds to run (unscaled, like the headless runner); 0: until closed
};

class SdlRunner {
public:
    // Null, with `why`, when no window can be opened (no display).
    static std::unique_ptr<SdlRunner> open(World& world, const WindowOptions& options, std::string& why);
    ~SdlRunner();

    // Runs frames until the window closes, the game asks to quit, or the seconds are over.
    // `afterDraw` runs each frame after drawing and before presenting (screenshots, scripts).
    std::uint64_t run(const WindowRunOptions& options, const std::function<void()>& afterDraw = {});
    // One frame: events, step, draw, afterDraw, present, pacing. False when the run should end.
    bool frame(const std::function<void()>& afterDraw = {});

    // Draws the current state once more without stepping (a screenshot owed at exit).
    void redraw(const std::function<void()>& afterDraw);

    // What has been drawn this frame, as a PNG; only inside afterDraw. Empty on success.
    std::string saveScreenshot(const std::filesystem::path& file) const { return m_window->saveScreenshot(file); }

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
