// A headless scripted run carries out each of its output steps (and the command line's
// screenshot) once, after the frame whose game time reaches it, in the script's order,
// however many come due in one frame and however many quiet frames lie between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/ScriptedRun.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace motor;

namespace {
constexpr double kOutputFrame = 1.0 / 60.0;

struct DueStep {
    double at;        // in frames of 1/60 s
    bool screenshot;  // otherwise a resize, told apart by its width
};

struct DueCase {
    const char* name;
    std::vector<DueStep> steps;
    double shotAt;                  // the command line's --at, in frames; negative: none
    int frames;                     // frames run
    std::vector<std::string> done;  // what was carried out, with the frame it followed
};

TEST(ScriptedOutputs, EachComesOnceAfterTheFrameThatReachesItsTime) {
    const DueCase cases[] = {
        {"one at each of two frames, quiet frames between", {{1, false}, {4, false}}, -1, 6, {"resize 0 @1", "resize 1 @4"}},
        {"at zero: after the first frame", {{0, false}}, -1, 2, {"resize 0 @1"}},
        {"two in one frame, one between frames",
         {{2, false}, {2, true}, {2.5, false}},
         -1,
         4,
         {"resize 0 @2", "shot 1 @2", "resize 2 @3"}},
        {"the command line's screenshot among the steps",
         {{1, false}, {4, true}},
         2,
         5,
         {"resize 0 @1", "shot at @2", "shot 1 @4"}},
        {"the command line's screenshot alone", {}, 3, 5, {"shot at @3"}},
        {"a step after the run's end never comes", {{1, false}, {50, false}}, -1, 3, {"resize 0 @1"}},
    };
    for (const DueCase& c : cases) {
        World world;
        std::vector<std::string> done;
        InputScript script;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            OutputStep s;
            s.at = c.steps[i].at * kOutputFrame;
            s.index = i;
            if (c.steps[i].screenshot) {
                s.kind = OutputStep::Kind::Screenshot;
                s.file = std::to_string(i);
            } else {
                s.kind = OutputStep::Kind::Resize;
                s.size = {static_cast<int>(i), 100};
            }
            script.outputs.push_back(s);
        }
        RunOutputs outputs;
        if (c.shotAt >= 0) {
            outputs.screenshot = "at";
            outputs.screenshotAt = c.shotAt * kOutputFrame;
        }
        const auto frame = [] { return " @" + std::to_string(Time::frameCount()); };
        ScriptedRun run(
            world, std::move(script), outputs,
            [&](const std::filesystem::path& file) {
                done.push_back("shot " + file.string() + frame());
                return std::string();
            },
            [&](int w, int) {
                done.push_back("resize " + std::to_string(w) + frame());
                return std::string();
            });
        run.start();
        HeadlessRunner(world).run({.step = kOutputFrame, .seconds = c.frames * kOutputFrame}, [&] { run.afterFrame(); });
        EXPECT_EQ(done, c.done) << c.name;
        EXPECT_EQ(run.outputsDone(), c.done.size() - (c.shotAt >= 0 ? 1 : 0)) << c.name;
    }
}
}  // namespace
