// What belongs to a world lives in it: its time, its random generator, its handles and which
// world is current. Two worlds on two threads run as each would alone, and share what the
// process reads once for all of them (pictures, sounds, the stored preferences).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"
#include "support/TempContent.h"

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

// Each picture and sound is read once for the whole process, whichever world asks first: two
// worlds loading the same scene at the same time get the very same sprites and clips.
TEST(WorldState, TwoWorldsLoadingTheSameSceneOnTwoThreadsShareWhatTheyRead) {
    registerEngineTypes();
    enginetest::TempContent content;
    constexpr int kPieces = 40;
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kPieces; ++i) {
        const std::string n = std::to_string(i);
        content.write("sprites/p" + n + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(10 + i) +
                                                    "\" height=\"20\"><rect width=\"5\" height=\"5\"/></svg>");
        enginetest::WavFormat wav;
        wav.frames = 2205u * static_cast<std::uint32_t>(i + 1);
        content.wav("sounds/s" + n + ".wav", wav);
        objects.push_back({{"name", "P" + n},
                           {"components", nlohmann::json::array(
                                              {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/p" + n + ".svg"}}}},
                                               {{"type", "AudioSource"}, {"fields", {{"clip", "sounds/s" + n + ".wav"}}}}})}});
    }
    const nlohmann::json scene = {{"objects", objects}};
    struct Loaded {
        bool ok = false;
        std::vector<SpriteRef> sprites;
        std::vector<AudioClipRef> clips;
    };
    const auto load = [&](Loaded& out) {
        World world;
        out.ok = world.loadSceneFromJson(scene, "scenes/Compartida.json", "Compartida");
        for (int i = 0; i < kPieces && out.ok; ++i) {
            GameObject* piece = world.find("P" + std::to_string(i));
            out.sprites.push_back(piece->getComponent<SpriteRenderer>()->sprite());
            out.clips.push_back(piece->getComponent<AudioSource>()->clip());
        }
    };
    for (int round = 0; round < 10; ++round) {
        SpriteLibrary::instance().clear();
        AudioClipLibrary::instance().clear();
        Loaded a, b;
        std::thread ta([&] { load(a); });
        std::thread tb([&] { load(b); });
        ta.join();
        tb.join();
        ASSERT_TRUE(a.ok && b.ok) << "round " << round;
        for (int i = 0; i < kPieces; ++i) {
            EXPECT_EQ(a.sprites[i], b.sprites[i]) << "sprite " << i << ", round " << round;
            EXPECT_EQ(a.clips[i], b.clips[i]) << "clip " << i << ", round " << round;
            EXPECT_FLOAT_EQ(a.sprites[i]->textureSize().x, static_cast<float>(10 + i));
            EXPECT_NEAR(a.clips[i]->length(), 0.1 * (i + 1), 1e-9);
        }
    }
    SpriteLibrary::instance().clear();
    AudioClipLibrary::instance().clear();
}

// The stored preferences are one file for the process: two worlds setting and reading their
// own keys at the same time each find every value they set.
TEST(WorldState, TwoWorldsOnTwoThreadsKeepTheirPreferences) {
    const auto play = [](const std::string& prefix, bool& allThere) {
        World world;
        for (int i = 0; i < 300; ++i) Prefs::setFloat(prefix + std::to_string(i), static_cast<float>(i));
        allThere = true;
        for (int i = 0; i < 300; ++i)
            allThere = allThere && Prefs::hasKey(prefix + std::to_string(i)) &&
                       Prefs::getFloat(prefix + std::to_string(i), -1.f) == static_cast<float>(i);
    };
    for (int round = 0; round < 10; ++round) {
        Prefs::reload();
        bool a = false, b = false;
        std::thread ta([&] { play("a" + std::to_string(round) + ".", a); });
        std::thread tb([&] { play("b" + std::to_string(round) + ".", b); });
        ta.join();
        tb.join();
        EXPECT_TRUE(a && b) << "round " << round;
    }
    Prefs::reload();
}
