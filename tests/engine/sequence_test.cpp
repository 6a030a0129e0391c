#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;

namespace {
struct Owner : Component {
    std::vector<std::string> trace;
    SequenceHandle other;  // what a case's sequence waits for or stops

    Sequence Steps() {
        trace.push_back("first");
        co_await nextFrame();
        trace.push_back("second");
        co_await waitSeconds(0.5);
        trace.push_back("after half a second");
    }
    Sequence WaitHalf(double* endedAt) {
        co_await waitSeconds(0.5);
        *endedAt = Time::time();
    }
    Sequence Child(int frames) {
        for (int i = 0; i < frames; ++i) co_await nextFrame();
        trace.push_back("child done");
    }
    Sequence Parent() {
        co_await Child(3);
        trace.push_back("parent resumed at frame " + std::to_string(Time::frameCount()));
    }
    Sequence Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await nextFrame();
        }
    }
    Sequence Throws() {
        co_await nextFrame();
        throw std::runtime_error("sequence broke");
    }
    // Leaves its name in the trace each time it resumes, after a wait of `seconds` (0: a frame).
    Sequence Marks(std::string name, double seconds, int times) {
        for (int i = 0; i < times; ++i) {
            if (seconds > 0)
                co_await waitSeconds(seconds);
            else
                co_await nextFrame();
            trace.push_back(name + "@" + std::to_string(Time::frameCount()));
        }
    }
    // Waits a frame, then for `target` to end, then marks `times` frames.
    Sequence WaitsThenMarks(std::string name, SequenceHandle* target, int times) {
        co_await nextFrame();
        co_await waitFor(*target);
        trace.push_back(name + " woke@" + std::to_string(Time::frameCount()));
        for (int i = 0; i < times; ++i) {
            co_await nextFrame();
            trace.push_back(name + "@" + std::to_string(Time::frameCount()));
        }
    }
    // In frame `at`, stops `victim` and starts another sequence, which takes the freed place.
    Sequence StopsAndStarts(SequenceHandle* victim, std::uint64_t at) {
        for (;;) {
            co_await nextFrame();
            if (Time::frameCount() == at) {
                stopSequence(*victim);
                startSequence(Marks("new", 0, 2));
                co_return;
            }
        }
    }
    Sequence StopsItself(SequenceHandle* self) {
        co_await nextFrame();
        stopSequence(*self);
        trace.push_back("rest of the step");
        co_await nextFrame();
        trace.push_back("never");
    }
};

// Starts a sequence on `owner` from its update in frame `at`, before that frame's sequences.
struct StarterInUpdate : Component {
    Owner* owner = nullptr;
    std::uint64_t at = 0;
    void update() override {
        if (Time::frameCount() == at) owner->startSequence(owner->Marks("late", 0, 2));
    }
};

struct Sequences : ::testing::Test {
    LogCapture log;
    World world;
    Owner* owner = nullptr;
    void SetUp() override { owner = world.createObject("Owner")->addComponent<Owner>(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
};
}  // namespace

TEST_F(Sequences, FirstStepRunsInsideStartThenFramesThenScaledSeconds) {
    owner->startSequence(owner->Steps());
    EXPECT_EQ(owner->trace, (std::vector<std::string>{"first"}));
    step();
    EXPECT_EQ(owner->trace.size(), 2u);
    step(29);
    EXPECT_EQ(owner->trace.size(), 2u);
    step();  // thirty steps of 1/60 s make exactly half a second
    EXPECT_EQ(owner->trace.back(), "after half a second");
}

TEST_F(Sequences, HalfSecondWaitEndsOnTheThirtiethFrame) {
    double endedAt = -1;
    owner->startSequence(owner->WaitHalf(&endedAt));
    step(29);
    EXPECT_LT(endedAt, 0);
    step();
    EXPECT_NEAR(endedAt, 0.5, kTimeEpsilon);
}

TEST_F(Sequences, TimeScaleZeroFreezesWaits) {
    double endedAt = -1;
    owner->startSequence(owner->WaitHalf(&endedAt));
    Time::setTimeScale(0.f);
    step(200);
    EXPECT_LT(endedAt, 0);
    Time::setTimeScale(1.f);
    step(30);
    EXPECT_GT(endedAt, 0);
}

TEST_F(Sequences, WaitingForAnotherSequenceLosesNoFrame) {
    const auto startFrame = Time::frameCount();
    owner->startSequence(owner->Parent());
    step(3);
    ASSERT_EQ(owner->trace.size(), 2u);
    EXPECT_EQ(owner->trace[0], "child done");
    EXPECT_EQ(owner->trace[1], "parent resumed at frame " + std::to_string(startFrame + 3));
}

TEST_F(Sequences, EveryWayOfStopping) {
    int a = 0, b = 0, c = 0;
    const SequenceHandle ha = owner->startSequence(owner->Forever(&a));
    owner->startSequence(owner->Forever(&b));
    step(2);
    owner->stopSequence(ha);
    EXPECT_FALSE(world.sequences().isRunning(ha));
    step(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    owner->stopAllSequences();
    step(2);
    EXPECT_EQ(b, 5);

    owner->startSequence(owner->Forever(&c));
    owner->gameObject().setActive(false);  // hiding the owner stops its sequences
    owner->gameObject().setActive(true);
    step(3);
    EXPECT_EQ(c, 1);

    int d = 0;
    owner->startSequence(owner->Forever(&d));
    world.destroy(&owner->gameObject());
    step(3);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(Sequences, StoppingItselfEndsAtItsNextSuspension) {
    SequenceHandle self;
    self = owner->startSequence(owner->StopsItself(&self));
    step(3);
    // The step that stopped it finishes; it never resumes after that.
    EXPECT_EQ(owner->trace, (std::vector<std::string>{"rest of the step"}));
    EXPECT_FALSE(world.sequences().isRunning(self));
}

TEST_F(Sequences, AFailingSequenceIsLoggedAndOthersGoOn) {
    int ticks = 0;
    owner->startSequence(owner->Throws());
    owner->startSequence(owner->Forever(&ticks));
    step(3);
    EXPECT_EQ(ticks, 4);
    const auto errors = log.lines(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Owner'"), std::string::npos);
    EXPECT_NE(errors[0].find("sequence broke"), std::string::npos);
}

TEST_F(Sequences, WaitingOnAFinishedSequenceGoesOnAtOnce) {
    SequenceHandle done = owner->startSequence(owner->Child(0));
    EXPECT_FALSE(world.sequences().isRunning(done));
    struct Waiter : Component {
        bool resumed = false;
        Sequence Wait(SequenceHandle h) {
            co_await waitFor(h);
            resumed = true;
        }
    };
    auto* w = world.createObject("W")->addComponent<Waiter>();
    w->startSequence(w->Wait(done));
    EXPECT_TRUE(w->resumed);
}

TEST_F(Sequences, ThoseReadyInTheSameFrameResumeInStartOrderWhateverTheyWaitFor) {
    // Waits that end in frame 30 from three starts, each kind of wait in a different place.
    owner->startSequence(owner->Marks("half", 0.5, 1));
    owner->startSequence(owner->Marks("frames", 0, 30));
    owner->startSequence(owner->Marks("quarter", 0.25, 2));
    step(29);
    owner->trace.clear();
    step();
    EXPECT_EQ(owner->trace, (std::vector<std::string>{"half@30", "frames@30", "quarter@30"}));
}

TEST_F(Sequences, AWaitThatEndsLaterDoesNotHoldBackOneThatEndsSooner) {
    owner->startSequence(owner->Marks("long", 1.0, 1));
    owner->startSequence(owner->Marks("short", 0.25, 1));
    step(60);
    EXPECT_EQ(owner->trace, (std::vector<std::string>{"short@15", "long@60"}));
}

// However the frame waits came to be filed (in start order, one woken by another's end after a
// later one, one begun in the update of the very frame), a frame resumes those that began
// earlier in start order, leaves the others for the next frame, and never resumes a newer
// sequence through the wait of an older one that was stopped and gave up its place.
TEST_F(Sequences, FrameWaitsResumeInStartOrderHoweverTheyWereFiled) {
    struct Case {
        const char* how;
        std::function<void(World&, Owner&)> start;
        int frames;
        std::vector<std::string> trace;
    };
    const std::vector<Case> cases = {
        {"in start order",
         [](World&, Owner& o) {
             o.startSequence(o.Marks("a", 0, 2));
             o.startSequence(o.Marks("b", 0, 2));
         },
         2,
         {"a@1", "b@1", "a@2", "b@2"}},
        {"one woken by an end files after a later one",
         [](World&, Owner& o) {
             o.startSequence(o.WaitsThenMarks("x", &o.other, 2));
             o.startSequence(o.Marks("z", 0, 3));
             o.other = o.startSequence(o.Child(2));
         },
         3,
         {"z@1", "z@2", "child done", "x woke@2", "x@3", "z@3"}},
        {"one begun in the update of the frame",
         [](World& w, Owner& o) {
             o.startSequence(o.Marks("a", 0, 3));
             auto* starter = w.createObject("Starter")->addComponent<StarterInUpdate>();
             starter->owner = &o;
             starter->at = 2;
         },
         3,
         {"a@1", "a@2", "a@3", "late@3"}},
        {"one stopped by an earlier one, its place taken at once",
         [](World&, Owner& o) {
             o.startSequence(o.StopsAndStarts(&o.other, 2));
             o.other = o.startSequence(o.Marks("victim", 0, 5));
         },
         4,
         {"victim@1", "new@3", "new@4"}},
    };
    for (const Case& c : cases) {
        World w;
        auto* o = w.createObject("Owner")->addComponent<Owner>();
        c.start(w, *o);
        for (int i = 0; i < c.frames; ++i) w.step(1.0 / 60.0);
        EXPECT_EQ(o->trace, c.trace) << c.how;
    }
}
