/*
 * Checks how frames are timed: placing the next frame on a fixed grid, turning a rate into a
 * period, and choosing between vsync and a frame cap. Apart from one test that reads the real
 * clock, it feeds made-up time points and settings to static functions, so the results don't
 * depend on how fast the machine is.
 */
#include <gtest/gtest.h>

#include "engine/backend/FramePacer.h"

using namespace motor;
using namespace std::chrono;
using Clock = FramePacer::Clock;

namespace {
const Clock::time_point t0{};
const auto period = milliseconds(10);

// At 14 ms the answer is still 10 ms, already past, so the next frame starts at once and the grid
// holds. At 25 ms the missed slots are given up, which avoids a burst of catch-up frames.
TEST(FramePacer, DueTimesStayOnTheGrid) {
    struct Case {
        const char* label;
        milliseconds endedAt;  // when the frame due at t0 finished its work
        milliseconds nextDue;
    };
    const Case cases[] = {
        {"early frame waits for the grid", milliseconds(3), milliseconds(10)},
        {"a little late keeps the grid (no sleep)", milliseconds(14), milliseconds(10)},
        {"more than a frame late starts a new grid", milliseconds(25), milliseconds(25)},
    };
    for (const auto& c : cases) EXPECT_EQ(FramePacer::nextDue(t0, t0 + c.endedAt, period), t0 + c.nextDue) << c.label;
}

TEST(FramePacer, SixtyFramesASecondAverageSixty) {
    // Frames whose work takes 5 ms, one in ten a 12 ms hitch: the grid keeps the average.
    Clock::time_point due = t0, now = t0;
    const auto p = FramePacer::periodFor(60);
    // Frame 0 ends at 20 ms against a due time near 16.7, frame 1 at 25 against 33.3, so the delay
    // is won back. Restarting the grid at each hitch would lose about 3.3 ms sixty times: 10.2 s
    // in all, or 58.8 frames a second, outside the tolerance.
    for (int frame = 0; frame < 600; ++frame) {
        now += milliseconds(frame % 10 == 0 ? 20 : 5);
        due = FramePacer::nextDue(due, now, p);
        now = std::max(now, due);  // sleeps until due
    }
    const double seconds = duration<double>(now - t0).count();
    EXPECT_NEAR(600 / seconds, 60.0, 0.5);
}

TEST(FramePacer, NoRateMeansNoWait) {
    EXPECT_EQ(FramePacer::periodFor(0), Clock::duration::zero());
    EXPECT_EQ(FramePacer::periodFor(-1), Clock::duration::zero());
    FramePacer pacer;
    EXPECT_EQ(pacer.beginFrame(), 0.0);  // the first frame has no previous one
    pacer.waitForNextFrame(-1);
    EXPECT_GE(pacer.beginFrame(), 0.0);
}
}  // namespace

namespace {
TEST(FramePacer, PlanFollowsTheGamesSettings) {
    struct Case {
        const char* label;
        int target, vsync, refresh;
        bool canVSync;
        int max;  // the run's cap on drawn frames (0: none)
        PacingPlan plan;
    };
    // A target of -1 sets none. The run's cap can lower the pace but not raise it: 120 with a cap
    // of 12 gives 12, while 30 with a cap of 50 stays 30.
    const Case cases[] = {
        {"vsync on a display that can", -1, 1, 60, true, 0, {true, 90}},
        {"vsync in software keeps the display's pace", -1, 1, 60, false, 0, {false, 60}},
        {"every second refresh", -1, 2, 120, true, 0, {true, 60}},
        {"refresh unknown counts as 60", -1, 1, 0, false, 0, {false, 60}},
        {"no vsync, a target", 30, 0, 60, true, 0, {false, 30}},
        {"no vsync, no target: as fast as it goes", -1, 0, 60, true, 0, {false, 0}},
        {"a run's cap below the game's target", 120, 0, 60, true, 12, {false, 12}},
        {"a run's cap where the game sets none", -1, 0, 60, true, 12, {false, 12}},
        {"a run's cap above the game's target leaves it", 30, 0, 60, true, 50, {false, 30}},
        {"a run's cap below the display's pace keeps vsync", -1, 1, 60, true, 10, {true, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(FramePacer::plan(c.target, c.vsync, c.refresh, c.canVSync, c.max), c.plan) << c.label;
}
}  // namespace
