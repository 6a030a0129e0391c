#pragma once
// A scripted, reported run, the same in both backends: the script's taps and drags go to
// ScriptedInput (the real input path); its dumps and screenshots, and the command line's
// --screenshot FILE --at SECONDS, happen after the frame whose game time reaches them (a
// resize right after the step that reaches it, so the next step is the first to see the new
// size); at exit come the scene dump (--dump-scene) and the report (--report).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/InputScript.h"
#include "engine/core/Time.h"

namespace motor {

class World;

struct RunOutputs {
    std::filesystem::path dumpScene;   // at exit
    std::filesystem::path report;      // at exit
    std::filesystem::path screenshot;  // at `screenshotAt`, or at exit without it
    std::optional<double> screenshotAt;
};

class ScriptedRun {
public:
    // Saves what is drawn this frame as a PNG; empty on success, otherwise the reason.
    using Screenshot = std::function<std::string(const std::filesystem::path&)>;
    // Gives the window a new size (width, height) and the screen with it; empty on success,
    // otherwise the reason.
    using Resize = std::function<std::string(int, int)>;

    ScriptedRun(World& world, InputScript script, RunOutputs outputs, Screenshot screenshot = {}, Resize resize = {});

    // Hands the taps and drags to ScriptedInput; call once, before the first frame.
    void start();
    // After each world step: the dumps that are due. True when a screenshot is due, so the
    // window draws this very step before it goes on.
    bool afterStep();
    // After drawing (not yet presented): the screenshots that are due.
    void afterDraw();
    // After each frame of a run that steps once per frame and may not draw (headless). Most
    // frames have nothing due: one compare says so.
    void afterFrame() {
        if (Time::time() + kTimeEpsilon < m_nextDueAt) [[likely]]
            return;
        afterFrameDue();
    }
    // A screenshot still owed at exit (--screenshot without --at, or an --at never reached):
    // the window backend draws the last state once more and calls this.
    bool wantsExitScreenshot() const { return !m_outputs.screenshot.empty() && !m_commandShotTaken; }
    void exitScreenshot();
    // Writes the exit dump and the report. False when one of them, or a dump or screenshot
    // asked for during the run, could not be written.
    bool finish(std::uint64_t frames);

    std::size_t outputsDone() const { return m_nextOutput; }
    // Extra figures for the report ("firstFrameMilliseconds"...), merged in at exit.
    nlohmann::json& figures() { return m_figures; }

private:
    void save(OutputStep::Kind kind, const std::filesystem::path& file);
    void resizeWindow(const OutputStep& s);
    bool commandShotDue(double now) const;
    void afterFrameDue();
    // The game time at which afterFrame next has something to do: the next output step's or
    // the command line's screenshot's, whichever comes first (infinity: none). Worked out
    // again after each frame that had something due; the other paths only ever make it later,
    // so a value left from before them is early, never late.
    double dueAt() const;

    World& m_world;
    InputScript m_script;
    RunOutputs m_outputs;
    Screenshot m_screenshot;
    Resize m_resize;
    std::size_t m_nextOutput = 0;
    bool m_commandShotTaken = false;
    nlohmann::json m_figures = nlohmann::json::object();
    int m_failedOutputs = 0;   // dumps and screenshots that could not be written, resizes refused
    double m_nextDueAt = 0.0;  // dueAt() as afterFrame last worked it out
};

}  // namespace motor
