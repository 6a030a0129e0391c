// The game ends a run itself through AppEvents::quitRequested: the headless run stops at the
// end of the frame in which it was asked, whatever seconds were planned.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace motor;

namespace {
struct Quitter : Component {
    double at = 0.0;
    void update() override {
        if (Time::time() >= at - kTimeEpsilon) world().service<AppEvents>().quitRequested = true;
    }
};
}  // namespace

TEST(EndTheRunFromTheGame, TheRunStopsAtTheEndOfTheFrameThatAsks) {
    struct Case {
        const char* name;
        double askAt;    // game time the game asks at; negative: never
        double seconds;  // planned
        std::uint64_t frames;
    };
    const Case cases[] = {
        {"asked in the first frame", 0.0, 10.0, 1},
        {"asked at half a second", 0.5, 10.0, 30},
        {"never asked: the planned seconds", -1.0, 1.0, 60},
    };
    for (const Case& c : cases) {
        World world;
        if (c.askAt >= 0.0) world.createObject("Salida")->addComponent<Quitter>()->at = c.askAt;
        int afterFrames = 0;
        const std::uint64_t frames =
            HeadlessRunner(world).run({.step = 1.0 / 60.0, .seconds = c.seconds}, [&] { ++afterFrames; });
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(afterFrames, static_cast<int>(c.frames)) << c.name << ": the last frame's outputs are still written";
    }
}
