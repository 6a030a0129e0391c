/*
 * Plays a script's timed outputs against the world's game time and counts the ones that fail. A
 * single cursor, m_nextOutput, walks the output steps in list order and is shared by afterStep,
 * which works up to the first due screenshot, and afterDraw, which carries on from there once the
 * frame is drawn. The command line's own screenshot is tracked apart by a flag, so it is tried
 * once, either at its time or at exit. The failure count gathered along the way decides what
 * finish returns.
 */
#include "engine/backend/ScriptedRun.h"

#include <algorithm>
#include <limits>

#include "engine/backend/RunReport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace motor {

// m_nextDueAt is set by calling dueAt(), which reads the script, the outputs, the cursor and the
// flag, so those members must stay declared before it.
ScriptedRun::ScriptedRun(World& world, InputScript script, RunOutputs outputs, Screenshot screenshot, Resize resize)
    : m_world(world),
      m_script(std::move(script)),
      m_outputs(std::move(outputs)),
      m_screenshot(std::move(screenshot)),
      m_resize(std::move(resize)),
      m_nextDueAt(dueAt()) {}

// The input steps are moved out, so a second call would have no script left to hand over.
void ScriptedRun::start() { ScriptedInput::of(m_world).setSteps(std::move(m_script.input)); }

void ScriptedRun::save(OutputStep::Kind kind, const std::filesystem::path& file) {
    // A step that asked for a file and did not get it fails the run, not just its log.
    if (kind == OutputStep::Kind::Dump) {
        if (!writeSceneDump(m_world, file)) ++m_failedOutputs;
        return;
    }
    if (!m_screenshot) {
        Log::error("screenshot \"" + file.string() + "\": this run draws nothing");
        ++m_failedOutputs;
        return;
    }
    if (const std::string why = m_screenshot(file); !why.empty()) {
        Log::error("screenshot \"" + file.string() + "\": " + why);
        ++m_failedOutputs;
    }
}

void ScriptedRun::resizeWindow(const OutputStep& s) {
    const std::string size = std::to_string(s.size[0]) + "x" + std::to_string(s.size[1]);
    const std::string why = m_resize ? m_resize(s.size[0], s.size[1]) : std::string("this run has no window");
    if (why.empty()) return;
    Log::error("resize to " + size + ": " + why);
    ++m_failedOutputs;
}

bool ScriptedRun::commandShotDue(double now) const {
    return !m_outputs.screenshot.empty() && !m_commandShotTaken && m_outputs.screenshotAt && *m_outputs.screenshotAt <= now;
}

bool ScriptedRun::afterStep() {
    // The small margin lets a step count as reached when summed frame times land a rounding error
    // short of it.
    const double now = Time::time() + kTimeEpsilon;
    while (m_nextOutput < m_script.outputs.size() && m_script.outputs[m_nextOutput].at <= now) {
        const OutputStep& s = m_script.outputs[m_nextOutput];
        // The cursor stays on the screenshot, leaving it to afterDraw. With a dump, a screenshot
        // and a resize all at 1.0, the dump runs here, then the picture and the resize after
        // drawing, so script order holds.
        if (s.kind == OutputStep::Kind::Screenshot) return true;
        ++m_nextOutput;
        if (s.kind == OutputStep::Kind::Resize)
            resizeWindow(s);
        else
            save(s.kind, s.file);
    }
    return commandShotDue(now);
}

void ScriptedRun::afterDraw() {
    const double now = Time::time() + kTimeEpsilon;
    while (m_nextOutput < m_script.outputs.size() && m_script.outputs[m_nextOutput].at <= now) {
        const OutputStep& s = m_script.outputs[m_nextOutput++];
        if (s.kind == OutputStep::Kind::Resize)
            resizeWindow(s);
        else
            save(s.kind, s.file);
    }
    if (commandShotDue(now)) {
        m_commandShotTaken = true;
        save(OutputStep::Kind::Screenshot, m_outputs.screenshot);
    }
}

double ScriptedRun::dueAt() const {
    double at = std::numeric_limits<double>::infinity();
    if (m_nextOutput < m_script.outputs.size()) at = m_script.outputs[m_nextOutput].at;
    // With the next step at 2.0 and the command's screenshot at 1.5 this gives 1.5, then 2.0 once
    // that shot is taken.
    if (!m_outputs.screenshot.empty() && !m_commandShotTaken && m_outputs.screenshotAt)
        at = std::min(at, *m_outputs.screenshotAt);
    return at;
}

void ScriptedRun::afterFrameDue() {
    afterStep();
    afterDraw();
    m_nextDueAt = dueAt();
}

void ScriptedRun::exitScreenshot() {
    if (!wantsExitScreenshot()) return;
    m_commandShotTaken = true;
    if (m_outputs.screenshotAt)
        Log::warning("screenshot \"" + m_outputs.screenshot.string() + "\": the run ended before " +
                     std::to_string(*m_outputs.screenshotAt) + " s; taken at exit instead");
    save(OutputStep::Kind::Screenshot, m_outputs.screenshot);
}

bool ScriptedRun::finish(std::uint64_t frames) {
    bool ok = m_failedOutputs == 0;
    // Steps never reached are only warned about; they do not make the run fail.
    for (; m_nextOutput < m_script.outputs.size(); ++m_nextOutput)
        Log::warning("input script: step " + std::to_string(m_script.outputs[m_nextOutput].index) + " at " +
                     std::to_string(m_script.outputs[m_nextOutput].at) + " s never came: the run ended first");
    // The dump comes first in the condition, so it is written even after an earlier failure.
    if (!m_outputs.dumpScene.empty()) ok = writeSceneDump(m_world, m_outputs.dumpScene) && ok;
    if (!m_outputs.report.empty()) {
        // The report is written last, so it lists every line of the run, these included.
        nlohmann::json report = runReport(m_world, frames);
        // A figure with the same key as a report entry replaces it.
        for (const auto& [key, value] : m_figures.items()) report[key] = value;
        if (const std::string why = writeJsonFile(m_outputs.report, report); !why.empty()) {
            Log::error("report \"" + m_outputs.report.string() + "\": " + why);
            ok = false;
        }
    }
    return ok;
}

}  // namespace motor
