// What belongs to a world lives in it: its time, its random generator, its handles and which
// world is current. Two worlds on two threads run as each would alone.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace motor;

namespace {
// Each frame: the game time, a draw and whether a handle to a doomed sibling still holds.
struct Diary : Component {
    std::vector<std::string>* out = nullptr;
    Ref<GameObject> doomed;
    Sequence Waits() {
        co_await waitSeconds(0.5);
        out->push_back("waited until " + std::to_string(Time::time()));
    }
    void start() override { startSequence(Waits()); }
    void update() override {
        out->push_back(std::to_string(Time::frameCount()) + ":" + std::to_string(Random::range(0, 1000)) + (doomed ? "+" : "-"));
        if (Time::frameCount() == 20 && doomed) world().destroy(doomed.get());
    }
};

std::vector<std::string> play(std::uint64_t seed, double timeScale) {
    std::vector<std::string> out;
    Random::seed(seed);
    World world;
    Time::setTimeScale(static_cast<float>(timeScale));
    auto* d = world.createObject("Diary")->addComponent<Diary>();
    d->out = &out;
    d->doomed = world.createObject("Doomed");
    for (int i = 0; i < 90; ++i) world.step(1.0 / 60.0);
    out.push_back("end at " + std::to_string(Time::time()));
    return out;
}
}  // namespace

TEST(WorldState, TwoWorldsOnTwoThreadsRunAsEachWouldAlone) {
    const std::vector<std::string> aloneA = play(1, 1.0);
    const std::vector<std::string> aloneB = play(2, 0.5);
    ASSERT_NE(aloneA, aloneB);
    std::vector<std::string> a, b;
    for (int round = 0; round < 5; ++round) {
        std::thread ta([&] { a = play(1, 1.0); });
        std::thread tb([&] { b = play(2, 0.5); });
        ta.join();
        tb.join();
        EXPECT_EQ(a, aloneA) << "round " << round;
        EXPECT_EQ(b, aloneB) << "round " << round;
    }
}

TEST(WorldState, ASeedSetBeforeTheWorldIsMadeIsTheSeedItPlaysWith) {
    Random::seed(9);
    const int first = Random::range(0, 1 << 30);
    Random::seed(9);
    {
        World world;
        EXPECT_EQ(Random::range(0, 1 << 30), first);
    }
    // The thread goes on from where the world left its generator.
    Random::seed(9);
    Random::range(0, 1 << 30);
    const int second = Random::range(0, 1 << 30);
    Random::seed(9);
    {
        World world;
        Random::range(0, 1 << 30);
    }
    EXPECT_EQ(Random::range(0, 1 << 30), second);
}

TEST(WorldState, EachWorldKeepsItsOwnClock) {
    World a;
    World b;
    for (int i = 0; i < 30; ++i) a.step(1.0 / 60.0);
    b.step(1.0 / 60.0);
    EXPECT_EQ(a.clock().frame, 30u);
    EXPECT_NEAR(a.clock().time, 0.5, 1e-9);
    EXPECT_EQ(b.clock().frame, 1u);
    EXPECT_EQ(World::current(), &b);
    EXPECT_EQ(Time::frameCount(), 1u);
}
