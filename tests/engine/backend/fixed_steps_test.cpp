// The window's world clock: real frame times paid out in whole fixed steps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/FixedSteps.h"
#include "engine/core/Time.h"

using motor::FixedSteps;

namespace {
// Steps handed out for a run of frames of one length.
int stepsFor(double frameSeconds, int frames, FixedSteps& clock) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += clock.take(frameSeconds);
    return steps;
}

TEST(FixedSteps, AnyFramePaceGivesTheStepsRealTimeAsks) {
    struct Case {
        const char* label;
        double frame;
        int frames;
        int steps;  // of 1/60 s
    };
    const Case cases[] = {
        {"7 ms frames for 1.4 s", 0.007, 200, 84},
        {"40 ms frames for 1.4 s", 0.040, 35, 84},
        {"exactly one step a frame", 1.0 / 60.0, 120, 120},
        {"a 144 Hz display", 1.0 / 144.0, 144, 60},
        {"a 30 Hz display", 1.0 / 30.0, 30, 60},
    };
    for (const auto& c : cases) {
        FixedSteps clock(1.0 / 60.0);
        EXPECT_EQ(stepsFor(c.frame, c.frames, clock), c.steps) << c.label;
        EXPECT_LT(clock.pending(), clock.step()) << c.label;
        EXPECT_EQ(clock.dropped(), 0.0) << c.label;
    }
}

TEST(FixedSteps, AFrameShorterThanAStepWaitsForTheNext) {
    FixedSteps clock(0.02);
    EXPECT_EQ(clock.take(0.007), 0);
    EXPECT_EQ(clock.take(0.007), 0);
    EXPECT_EQ(clock.take(0.007), 1);  // 21 ms owed: one step, 1 ms left over
    EXPECT_NEAR(clock.pending(), 0.001, 1e-12);
    EXPECT_EQ(clock.take(0.0), 0);  // the first frame of a window has no time behind it
}

TEST(FixedSteps, AStallRunsAtMostTheCapAndDropsTheRest) {
    FixedSteps clock(1.0 / 60.0, 4);
    EXPECT_EQ(clock.take(2.0), 4);  // a two-second hitch: four steps, not 120
    EXPECT_NEAR(clock.dropped(), 2.0 - 4.0 / 60.0, 1e-9);
    EXPECT_EQ(clock.take(1.0 / 60.0), 1);  // and the game goes on at its pace
    FixedSteps byDefault(1.0 / 60.0);
    EXPECT_EQ(byDefault.maxSteps(), 20);  // the longest frame the engine counts, 1/3 s
}

TEST(FixedSteps, StepsAFrameStoppedShortOfAreRunNext) {
    FixedSteps clock(0.01);
    ASSERT_EQ(clock.take(0.05), 5);
    clock.giveBack(3);  // two ran, then the frame drew for a screenshot
    EXPECT_EQ(clock.take(0.0), 3);
}

TEST(FixedSteps, AStepLongerThanTheLongestFrameIsCut) {
    FixedSteps clock(1.0);
    EXPECT_DOUBLE_EQ(clock.step(), motor::Time::kMaxFrameSeconds);
}
}  // namespace
