// An input script's "resize" step: the run asks the window for the size right after the step
// that reaches its time, before the next step, so that step is the first to see the new
// screen; a window that refuses the size fails the run with the reason in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/ScriptedRun.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/Screen.h"

using namespace motor;

namespace {
// Notes the screen's width each step sees.
struct Watcher : Component {
    std::vector<int>* widths = nullptr;
    void update() override { widths->push_back(Screen::of(world()).width()); }
};

InputScript resizeAt(double at, int w, int h) {
    InputScript s;
    OutputStep step;
    step.at = at;
    step.kind = OutputStep::Kind::Resize;
    step.size = {w, h};
    s.outputs.push_back(step);
    return s;
}
}  // namespace

TEST(ScriptedResize, TheStepAfterTheResizeIsTheFirstToSeeTheNewScreen) {
    World world;
    Screen::of(world).setSize(1920, 1080);
    std::vector<int> widths;
    world.createObject("Mira")->addComponent<Watcher>()->widths = &widths;
    std::vector<std::string> asked;
    ScriptedRun run(world, resizeAt(2.0 / 60.0, 800, 480), {}, {}, [&](int w, int h) {
        asked.push_back(std::to_string(w) + "x" + std::to_string(h));
        Screen::of(world).setSize(w, h);  // as the window backend does once the window has it
        return std::string();
    });
    run.start();
    HeadlessRunner(world).run({.step = 1.0 / 60.0, .seconds = 4.0 / 60.0}, [&] { run.afterFrame(); });
    EXPECT_EQ(asked, (std::vector<std::string>{"800x480"}));
    EXPECT_EQ(widths, (std::vector<int>{1920, 1920, 800, 800}));
    EXPECT_TRUE(run.finish(4));
}

TEST(ScriptedResize, ARefusedSizeOrNoWindowFailsTheRunWithTheReason) {
    struct Case {
        const char* name;
        bool window;
        const char* line;
    };
    const Case cases[] = {
        {"the window system refused", true, "resize to 800x480: the window system left it at 1920x1080"},
        {"a run without a window", false, "resize to 800x480: this run has no window"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        World world;
        ScriptedRun::Resize resize;
        if (c.window) resize = [](int, int) { return std::string("the window system left it at 1920x1080"); };
        ScriptedRun run(world, resizeAt(0.0, 800, 480), {}, {}, resize);
        run.start();
        HeadlessRunner(world).run({.step = 1.0 / 60.0, .seconds = 2.0 / 60.0}, [&] { run.afterFrame(); });
        EXPECT_FALSE(run.finish(2)) << c.name;
        EXPECT_TRUE(Log::contains(c.line, LogSeverity::Error)) << c.name;
    }
}
