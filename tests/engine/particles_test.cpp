/*
 * Drives a ParticleSystem through World::step at a fixed sixtieth of a second and checks how many
 * particles are out, how they move and change, and when the effect counts as playing or idle. The
 * fixture hangs one small burst effect under a figure, and each test changes the fields it is
 * about before calling play. Since the steps are fixed, the expected counts follow from frames,
 * rate and lifetime. The last two tests cover effects at rest, which must be stepped again from
 * the frame in which something wakes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace motor;
using nlohmann::json;

namespace {
// With these values play throws eight particles that live 30 frames, while the cycle itself lasts
// only 6. The effect has no offset of its own, so it sits at the figure's position, and hiding the
// figure hides it too.
struct Particles : ::testing::Test {
    LogCapture log;
    World world;
    GameObject* figure = nullptr;
    ParticleSystem* fx = nullptr;
    void SetUp() override {
        registerAnimTypes();
        installAnimSystems(world);
        // The time scale is global: it is set here and again in TearDown, so the test that pauses
        // the game cannot freeze the ones after it.
        Time::setTimeScale(1.f);
        figure = world.createObject("Cliente");
        figure->transform().setPosition({3.f, 1.f, 0.f});
        fx = world.createObject("Chispas", figure)->addComponent<ParticleSystem>();
        fx->burst = 8;
        fx->rate = 0.f;
        fx->lifetime = 0.5f;
        fx->duration = 0.1f;
    }
    void TearDown() override { Time::setTimeScale(1.f); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
};
}  // namespace

TEST_F(Particles, BurstAtTheObjectThenDoneWhenTheLastDies) {
    EXPECT_FALSE(fx->isPlaying());
    fx->play();
    EXPECT_TRUE(fx->isPlaying());
    // The burst comes from play itself, before any step.
    ASSERT_EQ(fx->aliveCount(), 8u);
    for (const Particle& p : fx->particles()) EXPECT_EQ(p.position, (Vec3{3.f, 1.f, 0.f}));
    // 29 frames are 0.483 s, just short of the 0.5 s lifetime; the thirtieth reaches it.
    step(29);
    EXPECT_EQ(fx->aliveCount(), 8u);
    EXPECT_TRUE(fx->isPlaying());
    step(1);  // half a second: every particle has lived its life
    EXPECT_EQ(fx->aliveCount(), 0u);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(Particles, PlayingAgainBurstsAgainAndKeepsTheParticlesOut) {
    fx->play();
    // Ten frames are 0.167 s: the 0.1 s cycle is over but the first eight still live, so the
    // second burst makes 16.
    step(10);
    fx->play();
    EXPECT_EQ(fx->aliveCount(), 16u);
}

TEST_F(Particles, RateEmitsForTheDurationOfTheCycle) {
    fx->burst = 0;
    fx->rate = 30.f;
    fx->duration = 1.f;
    // Longer than the two seconds stepped, so no particle dies and the count shows emission alone:
    // 30 a second for one second, then nothing more.
    fx->lifetime = 5.f;
    fx->play();
    step(60);
    EXPECT_EQ(fx->aliveCount(), 30u);
    EXPECT_FALSE(fx->isEmitting());
    step(60);
    EXPECT_EQ(fx->aliveCount(), 30u);
    EXPECT_TRUE(fx->isPlaying());  // its particles are still out
}

TEST_F(Particles, LoopingSmokeGoesOnUntilStoppedThenFadesOut) {
    fx->burst = 0;
    fx->rate = 20.f;
    fx->loop = true;
    fx->play();
    // Ten seconds, or a hundred cycles of 0.1 s, so the count is long since steady.
    step(600);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->aliveCount(), 10u);  // 20 a second living half a second
    fx->stop();
    // After a stop the effect no longer counts as playing even with ten particles out, unlike one
    // whose cycle simply ran out.
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->aliveCount(), 10u);
    step(30);
    EXPECT_EQ(fx->aliveCount(), 0u);
    fx->play();
    // At 20 a second, six frames let out about two particles, so the clearing stop has something
    // to remove.
    step(6);
    fx->stop(true);
    EXPECT_EQ(fx->aliveCount(), 0u);
}

TEST_F(Particles, MotionColourAndSizeFollowTheEmitter) {
    fx->burst = 1;
    fx->speed = 2.f;
    fx->direction = 0.f;
    fx->spread = 0.f;
    fx->lifetime = 1.f;
    fx->startColor = {1.f, 0.f, 0.f, 1.f};
    fx->endColor = {0.f, 0.f, 1.f, 0.f};
    fx->startSize = 0.4f;
    fx->endSize = 0.f;
    fx->play();
    // Half of the one-second life: x goes from 3 to 3 + 2 * 0.5 = 4, each colour channel is midway
    // between start and end, and the size falls from 0.4 to 0.2.
    step(30);
    ASSERT_EQ(fx->aliveCount(), 1u);
    const Particle& p = fx->particles()[0];
    EXPECT_NEAR(p.position.x, 4.f, 1e-4);
    EXPECT_NEAR(p.position.y, 1.f, 1e-4);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.size, 0.2f, 1e-4);
}

TEST_F(Particles, GravityBendsTheFlight) {
    fx->burst = 1;
    fx->speed = 0.f;
    fx->gravity = -2.f;
    fx->lifetime = 2.f;
    fx->play();
    // After one second the fall is 0.5 * 2 * 1 = 1, from y = 1 to about 0. The bound of 0.1 leaves
    // room for the error of stepping in frames, and the two-second life keeps the particle there
    // to be read.
    step(60);
    EXPECT_LT(fx->particles()[0].position.y, 0.1f);
}

TEST_F(Particles, CapacityIsFixedAndNeverGrowsInAFrame) {
    fx->maxParticles = 16;
    fx->burst = 100;
    fx->play();
    EXPECT_EQ(fx->aliveCount(), 16u);
    EXPECT_EQ(fx->capacity(), 16u);
    // The address of the storage is compared at the end: the same pointer means that no later
    // burst reallocated it.
    const Particle* storage = fx->particles().data();
    for (int i = 0; i < 5; ++i) {
        // 40 frames outlast the half-second life, so each new burst asks again for 100 places and
        // gets 16.
        step(40);
        fx->play();
    }
    EXPECT_EQ(fx->particles().data(), storage);
    EXPECT_EQ(fx->capacity(), 16u);
}

TEST_F(Particles, PausedGameFreezesThem) {
    fx->play();
    Time::setTimeScale(0.f);
    // Two seconds of frames, four times the lifetime, but at scale 0 no particle ages.
    step(120);
    EXPECT_EQ(fx->aliveCount(), 8u);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(Particles, HidingTheEffectClearsIt) {
    fx->play();
    figure->setActive(false);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->aliveCount(), 0u);
    // Switching the figure off also takes the effect out of the world's list, and switching it on
    // puts it back once.
    EXPECT_TRUE(ParticleWorld::of(world).systems().empty());
    figure->setActive(true);
    EXPECT_EQ(ParticleWorld::of(world).systems().size(), 1u);
}

TEST_F(Particles, EffectsDoNotShiftTheGamesRandomDraws) {
    Random::seed(7);
    const int a = Random::range(0, 1000), b = Random::range(0, 1000);
    // The same seed again: if the effect took even one number from the game's generator, the two
    // draws below would no longer match a and b.
    Random::seed(7);
    fx->play();
    step(5);
    EXPECT_EQ(Random::range(0, 1000), a);
    EXPECT_EQ(Random::range(0, 1000), b);
}

TEST_F(Particles, AuthoredEffectPlaysOnAwake) {
    const json scene = {{"objects", json::array({{{"name", "Humo"},
                                                  {"components", json::array({{{"type", "ParticleSystem"},
                                                                               {"fields",
                                                                                {{"burst", 3},
                                                                                 {"playOnAwake", true},
                                                                                 {"loop", true},
                                                                                 {"startColor", "#808080FF"},
                                                                                 {"maxParticles", 8},
                                                                                 {"sortingOrder", 5}}}}})}}})}};
    // The message is evaluated only when loading fails, so the first error is not asked of an
    // empty list on success.
    ASSERT_TRUE(world.loadSceneFromJson(scene, "scenes/Humo.json", "Humo")) << world.lastLoadErrors()[0];
    auto* smoke = world.find("Humo")->getComponent<ParticleSystem>();
    EXPECT_TRUE(smoke->isPlaying());
    // No frame has been stepped: the burst was thrown during the load.
    EXPECT_EQ(smoke->aliveCount(), 3u);
    EXPECT_EQ(smoke->sortingOrder(), 5);
    EXPECT_NEAR(smoke->particles()[0].color.r, 128.f / 255.f, 1e-4);
}

// An effect with nothing out and nothing to throw is skipped by the frame; every way of giving
// it work again must find it stepped from that very frame on, as if it had never rested.
TEST_F(Particles, AnEffectWokenFromRestIsSteppedAgainAtOnce) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> wake;
        std::size_t aliveAfterTwentyFrames;  // lifetime half a second: none dies in 20 frames
        std::size_t aliveAfterSixtyFrames;   // a steady rate keeps half a second's worth out
    };
    const Case cases[] = {
        {"dots thrown by hand, never played", [](ParticleSystem& p) { p.emit(3); }, 3u, 0u},
        {"played again after it went quiet", [](ParticleSystem& p) { p.play(); }, 8u, 0u},
        {"a steady rate switched on",
         [](ParticleSystem& p) {
             p.burst = 0;
             p.rate = 60.f;
             p.duration = 10.f;
             p.play();
         },
         20u, 30u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left out. The fields are set again below because the
        // steady-rate case changes burst, rate and duration.
        fx->stop(true);
        fx->burst = 8;
        fx->rate = 0.f;
        fx->duration = 0.1f;
        fx->play();
        step(40);  // the burst has died: the effect rests
        ASSERT_TRUE(fx->idle());
        ASSERT_EQ(fx->aliveCount(), 0u);
        step(5);
        c.wake(*fx);
        EXPECT_FALSE(fx->idle());
        // At 60 a second one dot comes each frame, so 20 are out here; later the half-second life
        // holds the count at 60 * 0.5 = 30.
        step(20);
        EXPECT_EQ(fx->aliveCount(), c.aliveAfterTwentyFrames);
        // The first dots have aged every frame since (a rate's first comes at the end of a frame).
        float oldest = 0.f;
        for (const Particle& p : fx->particles()) oldest = std::max(oldest, p.age);
        // A burst has aged 20 frames by now, but a rate's first dot only 19, so 19/60 is the bound
        // that fits both.
        EXPECT_GE(oldest, 19.f / 60.f - 1e-4f);
        step(40);  // every dot thrown at the start has lived its half second
        EXPECT_EQ(fx->aliveCount(), c.aliveAfterSixtyFrames);
    }
}

TEST_F(Particles, WhileEveryEffectRestsANewcomerOrAStirStillGetsItsSteps) {
    struct RestCase {
        const char* name;
        // Wakes something while `fx` and `other` rest; returns the effect that should move.
        std::function<ParticleSystem*(ParticleSystem& other, GameObject& holder)> wake;
    };
    const RestCase cases[] = {
        {"the other played",
         [](ParticleSystem& other, GameObject&) {
             other.play();
             return &other;
         }},
        {"the other throws dots by hand",
         [](ParticleSystem& other, GameObject&) {
             other.emit(2);
             return &other;
         }},
        {"an effect switched on plays on awake",
         [](ParticleSystem&, GameObject& holder) {
             auto* late = holder.getComponent<ParticleSystem>();
             holder.setActive(true);
             return late;
         }},
        {"played while switched off, then switched on",
         [](ParticleSystem&, GameObject& holder) {
             auto* late = holder.getComponent<ParticleSystem>();
             late->playOnAwake = false;
             late->play();  // dots thrown while off, and no service to tell
             holder.setActive(true);
             return late;
         }},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        fx->stop(true);
        auto* other = world.createObject("Humo", figure)->addComponent<ParticleSystem>();
        other->burst = 4;
        other->lifetime = 0.5f;
        other->duration = 0.1f;
        GameObject* holder = world.createObject("Vapor", figure);
        auto* late = holder->addComponent<ParticleSystem>();
        late->burst = 5;
        late->lifetime = 0.5f;
        late->duration = 0.1f;
        late->playOnAwake = true;
        // Switched off before the burst below, so its play on awake is still to come when a case
        // switches it on.
        holder->setActive(false);
        fx->play();
        step(40);  // every dot has died: every effect rests
        ASSERT_TRUE(fx->idle());
        ASSERT_TRUE(other->idle());
        step(3);
        ParticleSystem* woken = c.wake(*other, *holder);
        // Checked before any step: the wake itself must end the rest, or the next frame would skip
        // the effect.
        ASSERT_FALSE(woken->idle());
        step(1);
        ASSERT_GT(woken->aliveCount(), 0u);
        // An age of exactly one frame shows that the effect was stepped once, neither skipped nor
        // stepped twice.
        for (const Particle& p : woken->particles()) EXPECT_NEAR(p.age, 1.f / 60.f, 1e-5f);
        step(40);
        EXPECT_EQ(woken->aliveCount(), 0u) << "its dots lived their half second";
        // Both are removed so that the next case starts with the fixture's effect alone.
        world.destroy(&other->gameObject());
        world.destroy(holder);
        step(1);
    }
}
