/*
 * Steps a real World frame by frame and checks what Animator players write onto objects:
 * positions, rotations, active flags, sprites, alpha and fill. Small JSON documents built here
 * supply the clips and controllers, so content passes through the same loader whose refusals are
 * tested as well. The Anim fixture covers state and trigger logic on a clock with a hand and a
 * glow, and ComponentTracks covers properties carried by renderers, images and labels. A state's
 * first frame shows time 0, so reaching a clip time of N/60 s at speed 1 takes N + 1 steps. Time's
 * scale is static state shared by the tests, so those that change it must put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "engine/Engine.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "support/TempContent.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;
using nlohmann::json;

namespace {

// One key of a track. The value stays free JSON because its shape depends on the property: a
// number for a rotation, an array for a position, a boolean for an active flag, a path for a
// sprite.
json key(double t, json v) { return {{"time", t}, {"value", std::move(v)}}; }
// The keys as a list, so one key is a list of one whichever compiler builds the test.
json track(const std::string& path, const std::string& property, std::initializer_list<json> keys) {
    // Created as an array, not as a default json, which would be null: with an empty list of keys
    // nothing is pushed, and the "no keys" case needs an empty array to reach the loader.
    json list = json::array();
    for (const json& k : keys) list.push_back(k);
    return {{"path", path}, {"property", property}, {"keys", std::move(list)}};
}
// The id is what a controller state's "clip" refers to. The clip's own "name", where given, sits
// among the fields and is what clips() reports.
json clipAsset(const std::string& id, json fields) {
    return {{"type", "AnimationClip"}, {"id", id}, {"fields", std::move(fields)}};
}

// The cooking clock's animation: a hand that turns, a glow that shows, a pulse that loops.
json clockAssets() {
    // "Girar" states no length and gets 2 s from its last key. "Vacio" has no clip, for the
    // zero-length check. "Reiniciar" is declared but has no transition, so it is a known trigger
    // that moves nothing. "Girar" and "Brillar" are taken from a single state each, while "Pulso"
    // is taken from whichever state is current.
    return {
        {"assets",
         json::array({
             clipAsset("reloj-quieto", {{"name", "Quieto"},
                                        {"length", 1.0},
                                        {"loop", true},
                                        {"tracks", json::array({track("Aguja", "localRotation", {key(0, 0)})})}}),
             clipAsset("reloj-girar", {{"name", "Girar"},
                                       {"tracks", json::array({track("Aguja", "localRotation", {key(0, 0), key(2, 120)}),
                                                               track("", "localPosition", {key(0, {0, 0}), key(2, {4, 2})})})}}),
             clipAsset("reloj-pulso",
                       {{"name", "Pulso"},
                        {"length", 0.5},
                        {"loop", true},
                        {"tracks", json::array({track("", "localScale",
                                                      {key(0, {1, 1, 1}), key(0.25, {2, 2, 1}), key(0.5, {1, 1, 1})})})}}),
             clipAsset("reloj-brillo", {{"name", "Brillo"},
                                        {"length", 1.0},
                                        {"tracks", json::array({track("Brillo", "active", {key(0, false), key(0.5, true)})})}}),
             clipAsset("reloj-asentar",
                       {{"name", "Asentar"},
                        {"length", 0.5},
                        {"tracks", json::array({track("", "localPosition", {key(0, {0, 0}), key(0.5, {3, 1})}),
                                                track("", "localScale", {key(0, {1, 1, 1}), key(0.5, {2, 2, 1})}),
                                                track("Aguja", "localRotation", {key(0, 0), key(0.5, 45)})})}}),
             {{"type", "AnimatorController"},
              {"id", "reloj"},
              {"fields",
               {{"defaultState", "Quieto"},
                {"states", json::array({{{"name", "Quieto"}, {"clip", "reloj-quieto"}},
                                        {{"name", "Girar"}, {"clip", "reloj-girar"}, {"next", "Quieto"}},
                                        {{"name", "Pulso"}, {"clip", "reloj-pulso"}, {"speed", 2}},
                                        {{"name", "Brillo"}, {"clip", "reloj-brillo"}},
                                        {{"name", "Asentar"}, {"clip", "reloj-asentar"}},
                                        {{"name", "Vacio"}}})},
                {"transitions", json::array({{{"from", "Quieto"}, {"trigger", "Girar"}, {"to", "Girar"}},
                                             {{"from", "*"}, {"trigger", "Pulso"}, {"to", "Pulso"}},
                                             {{"from", "Girar"}, {"trigger", "Brillar"}, {"to", "Brillo"}}})},
                {"triggers", json::array({"Reiniciar"})}}}},
         })}};
}

// Shared setup: one clock object with its player, and two named children for the tracks to find.
// The log is declared before the world, so it is built first and destroyed after it.
struct Anim : ::testing::Test {
    LogCapture log;
    World world;
    GameObject* clock = nullptr;
    GameObject* hand = nullptr;
    GameObject* glow = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        registerTestTypes();
        registerAnimTypes();
        installAnimSystems(world);
        // The scale is static and outlives the world of a test, so it is set to 1 here and again
        // in TearDown.
        Time::setTimeScale(1.f);
        // The message is evaluated on failure alone, so errors()[0] is not read from an empty list
        // when the load succeeds.
        ASSERT_TRUE(loadAssets(clockAssets())) << world.assets().errors()[0];
        clock = world.createObject("Reloj");
        // The children are made before the controller is set, so the track paths "Aguja" and
        // "Brillo" can be resolved when the player binds.
        hand = world.createObject("Aguja", clock);
        glow = world.createObject("Brillo", clock);
        animator = clock->addComponent<Animator>();
        animator->setController(world.assets().get<AnimatorController>("reloj"));
    }
    void TearDown() override { Time::setTimeScale(1.f); }
    // Gives false when the document is refused; the reason is then in the assets' errors(). Tests
    // that need more content call it again under the same path.
    bool loadAssets(const json& doc) { return world.assets().loadDocuments({{"assets/anim/reloj.json", doc}}); }
    // Fixed frames of 1/60 s keep the expected values computable: at speed 1, a state entered in
    // the first step is at 60/60 = 1 s after step(61).
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
};

}  // namespace

// ---------------------------------------------------------------- playing clips

TEST_F(Anim, EntersTheDefaultStateAndShowsItsFirstFrame) {
    // An angle that is not the clip's, so the 0 read after the step must have been written by the
    // player and is not the transform's initial value.
    hand->transform().setLocalRotation(33.f);
    EXPECT_EQ(animator->currentStateName(), "Quieto");
    step();
    EXPECT_FLOAT_EQ(hand->transform().localRotation(), 0.f);
    // The entering frame does not advance the state: time is still 0 after one full step.
    EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0.0);
}

// Keys 0 to 120 degrees over 2 s give 60 at 1 s, and the position track towards (4, 2) gives (2,
// 1). After 59 more frames the state is at 119/60 s and still running; the next frame reaches 2 s
// and "next" moves it to "Quieto".
TEST_F(Anim, TracksInterpolateLinearlyAndAClipWithANextStateReturnsToIt) {
    animator->play("Girar");
    step();  // entered: the first frame shows time 0
    EXPECT_FLOAT_EQ(hand->transform().localRotation(), 0.f);
    step(60);  // one second: half way
    EXPECT_NEAR(hand->transform().localRotation(), 60.f, 1e-3);
    EXPECT_NEAR(clock->transform().localPosition().x, 2.f, 1e-4);
    EXPECT_NEAR(clock->transform().localPosition().y, 1.f, 1e-4);
    step(59);
    EXPECT_TRUE(animator->isInState("Girar"));
    step(1);  // two seconds: the clip ends and the state goes on to "Quieto"
    EXPECT_TRUE(animator->isInState("Quieto"));
    // "Quieto" writes its first key in the very frame "Girar" ends, so no frame is left showing
    // the hand at 120 degrees.
    EXPECT_FLOAT_EQ(hand->transform().localRotation(), 0.f);
}

TEST_F(Anim, LoopingClipWrapsAndStateSpeedMultiplies) {
    animator->play("Pulso");  // 0.5 s clip at state speed 2: one cycle each quarter second
    step();
    // A step of 1/16 s at state speed 2 moves the clip by 0.125 s. With keys 1, 2, 1 at 0, 0.25
    // and 0.5 s the scale reads 1, 1.5, 2, 1.5, then wraps to 1 and rises again.
    const float expected[] = {1.f, 1.5f, 2.f, 1.5f, 1.f, 1.5f};  // every 1/16 s of game time
    for (float e : expected) {
        EXPECT_NEAR(clock->transform().localScale().x, e, 1e-3);
        world.step(1.0 / 16.0);
    }
    // The reported length is in game time: 0.5 s of clip divided by state speed 2.
    EXPECT_NEAR(animator->currentStateLength(), 0.25f, 1e-6);
}

TEST_F(Anim, ActiveTrackShowsAnObjectAtItsKey) {
    // play() changes the state at once, so the trigger set right after it finds "Girar" current
    // and is taken in the same step. "Brillo" is thus entered at time 0 in that frame.
    animator->play("Girar");
    animator->setTrigger("Brillar");
    step();
    ASSERT_TRUE(animator->isInState("Brillo"));
    EXPECT_FALSE(glow->activeSelf());
    // 29 frames after entry is 0.483 s, just before the key at 0.5 s; the next frame reaches it. A
    // flag has no value in between, so the glow stays hidden up to its key.
    step(29);
    EXPECT_FALSE(glow->activeSelf());
    step(1);
    EXPECT_TRUE(glow->activeSelf());
    step(120);  // a non-looping clip without a next state holds its last frame
    EXPECT_TRUE(animator->isInState("Brillo"));
    EXPECT_TRUE(glow->activeSelf());
}

// ---------------------------------------------------------------- triggers and states

TEST_F(Anim, TriggerFromAStateAndFromAnyState) {
    animator->setTrigger("Girar");
    step();
    EXPECT_TRUE(animator->isInState("Girar"));
    animator->setTrigger("Pulso");  // from any state
    step();
    EXPECT_TRUE(animator->isInState("Pulso"));
    // Two frames after this restart the state is at 2 × 2/60 s. Without a second restart the
    // following frame would read 0.1 s, so an exact 0 shows that the trigger entered the current
    // state anew.
    animator->setTrigger("Pulso");  // any state includes the current one: it starts again
    step(3);
    animator->setTrigger("Pulso");
    step();
    EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0.0);
}

// A trigger that the current state does not take stays pending instead of being dropped. Here it
// survives five frames of "Pulso" and is used in the first frame "Girar" is current.
// resetTrigger() and switching the player off are the ways shown here to discard one.
TEST_F(Anim, TriggerWaitsForAStateThatTakesIt) {
    animator->play("Pulso");
    step();
    animator->setTrigger("Brillar");  // only "Girar" takes it
    step(5);
    EXPECT_TRUE(animator->isInState("Pulso"));
    animator->play("Girar");
    step();
    EXPECT_TRUE(animator->isInState("Brillo"));
}

TEST_F(Anim, ResetTriggerForgetsIt) {
    animator->setTrigger("Girar");
    animator->resetTrigger("Girar");
    step();
    EXPECT_TRUE(animator->isInState("Quieto"));
}

TEST_F(Anim, UnknownTriggerOrStateWarnsAndChangesNothing) {
    // Being listed under the controller's "triggers" is enough for a name to be known. The count
    // is checked before the two unknown names are used, as those do add warnings.
    animator->setTrigger("Reiniciar");  // declared, no transition: no warning
    EXPECT_EQ(log.lines(LogSeverity::Warning).size(), 0u);
    animator->setTrigger("Volar");
    animator->play("Volando");
    step();
    EXPECT_TRUE(animator->isInState("Quieto"));
    EXPECT_TRUE(Log::contains("has no trigger \"Volar\"", LogSeverity::Warning));
    EXPECT_TRUE(Log::contains("has no state \"Volando\"", LogSeverity::Warning));
}

TEST_F(Anim, PlayRestartsTheStateFromItsStart) {
    animator->play("Girar");
    // At 1 s the hand stands at 60 degrees, so the 0 read after the second play() can only come
    // from a restart: playing the current state is not ignored.
    step(61);
    animator->play("Girar");
    step();
    EXPECT_FLOAT_EQ(hand->transform().localRotation(), 0.f);
    EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0.0);
}

TEST_F(Anim, AnEndedStateHoldsItsLastFrameOverChangesUntilAnotherStarts) {
    animator->play("Brillo");
    // 69 frames after entry would be 1.15 s, but the time stops at the clip's length, hence the
    // exact 1.0 below.
    step(70);  // past its one second: the glow shown, and held there
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_DOUBLE_EQ(animator->currentStateTime(), 1.0);
    // An active flag is written again even when its key has not changed. A sprite track behaves
    // differently: it sets its picture when the key changes and leaves later changes by game code
    // alone.
    for (int i = 0; i < 3; ++i) {
        glow->setActive(false);  // the held frame is still written, every frame
        step();
        EXPECT_TRUE(glow->activeSelf()) << "frame " << i;
    }
    animator->setTrigger("Pulso");
    step(10);
    EXPECT_TRUE(animator->isInState("Pulso"));
    EXPECT_GT(animator->currentStateTime(), 0.0);
    // Entered again, the state plays from its start: hidden, then shown half way.
    animator->play("Brillo");
    // The glow was still shown from before, so seeing it hidden proves that the key at time 0 was
    // applied on entry. 31 frames later the time is 0.517 s, past the key at 0.5 s.
    step();
    EXPECT_FALSE(glow->activeSelf());
    step(31);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_NEAR(animator->currentStateTime(), 31.0 / 60.0, 1e-9);
}

// However a held value is changed (through any of the ways the engine sets it), the next frame
// puts the held frame back, and the values beside it on the same object stay as they were held.
TEST_F(Anim, AHeldFrameComesBackOverEveryWayItsValuesAreChanged) {
    // The change is a function that receives the fixture, because lambdas without captures in the
    // table cannot reach the running test's members by themselves.
    struct Case {
        const char* change;
        std::function<void(Anim&)> apply;
    };
    // The changes come through different setters, local and world, on the clock and on its child.
    // After each one the position, scale and rotation are checked together, so restoring one value
    // must not disturb its neighbours.
    const std::vector<Case> cases = {
        {"local position",
         [](Anim& t) {
             t.clock->transform().setLocalPosition({9, 9, 0});
         }},
        {"world position",
         [](Anim& t) {
             t.clock->transform().setPosition({-5, 7, 0});
         }},
        {"scale beside the held position",
         [](Anim& t) {
             t.clock->transform().setLocalScale({0.5f, 0.5f, 1});
         }},
        {"rotation of a child", [](Anim& t) { t.hand->transform().setLocalRotation(-10.f); }},
        {"nothing", [](Anim&) {}},
    };
    animator->play("Asentar");
    // 39 frames after entry is 0.65 s, past the clip's 0.5 s, so the last keys are already being
    // held.
    step(40);  // past its half second: held
    for (const Case& c : cases) {
        // The second round makes the same change again right after the player has restored the
        // frame, so noticing a change once is not enough.
        for (int i = 0; i < 2; ++i) {
            c.apply(*this);
            step();
            EXPECT_NEAR(clock->transform().localPosition().x, 3.f, 1e-5) << c.change << " " << i;
            EXPECT_NEAR(clock->transform().localPosition().y, 1.f, 1e-5) << c.change << " " << i;
            EXPECT_NEAR(clock->transform().localScale().x, 2.f, 1e-5) << c.change << " " << i;
            EXPECT_NEAR(hand->transform().localRotation(), 45.f, 1e-4) << c.change << " " << i;
        }
    }
    // One of the held things goes away (its memory with it at the end of the frame): the
    // others are still held, and the gone one is never written.
    world.destroy(hand);
    // The position is changed after the hand is gone: the held frame must still be restored for
    // the targets that remain.
    step(3);
    clock->transform().setLocalPosition({9, 9, 0});
    step();
    EXPECT_NEAR(clock->transform().localPosition().x, 3.f, 1e-5);
    // "Quieto" has a track for the hand's rotation and none for the position, so once it is
    // current the value 9 set by the test stays.
    animator->play("Quieto");  // another state lets go of the position
    step();
    clock->transform().setLocalPosition({9, 9, 0});
    step();
    EXPECT_FLOAT_EQ(clock->transform().localPosition().x, 9.f);
}

// A held frame that nothing touches is left alone by the frame; whatever would have moved it
// on still does: a trigger, a state played, the controller set again, a switch off and on, and
// another player writing one of its values earlier in the same frame's walk.
TEST_F(Anim, AHeldFrameLeftAloneWakesForEverythingThatWouldHaveMovedIt) {
    struct Case {
        const char* way;
        std::function<void(Anim&)> apply;
        const char* state;  // the player's state one frame later
        // "Pulso" animates the scale alone, so after its trigger the hand keeps the 45 degrees
        // left by "Asentar". The ways that lead to "Quieto" give 0, since that state writes the
        // rotation on entry.
        float rotation;     // the hand's rotation then
    };
    const std::vector<Case> cases = {
        {"nothing", [](Anim&) {}, "Asentar", 45.f},
        {"a trigger", [](Anim& t) { t.animator->setTrigger("Pulso"); }, "Pulso", 45.f},
        {"a state played", [](Anim& t) { t.animator->play("Quieto"); }, "Quieto", 0.f},
        {"the controller set again",
         [](Anim& t) { t.animator->setController(t.world.assets().get<AnimatorController>("reloj")); }, "Quieto", 0.f},
        {"switched off and on",
         [](Anim& t) {
             t.animator->setEnabled(false);
             t.animator->setEnabled(true);
         },
         "Quieto", 0.f},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh "Asentar", whatever state the case before it ended in.
        animator->play("Asentar");
        step(60);  // held for half a second
        c.apply(*this);
        step();
        EXPECT_EQ(animator->currentStateName(), c.state) << c.way;
        EXPECT_NEAR(hand->transform().localRotation(), c.rotation, 1e-4) << c.way;
    }

    // The hand's own player comes first in the walk and turns the hand every frame; the clock's
    // held frame puts it back in that same frame, however long the clock has been held.
    ASSERT_TRUE(world.assets().loadDocuments(
        {{"assets/anim/aguja.json",
          {{"assets", json::array({clipAsset("aguja-tiembla",
                                             {{"name", "Tiembla"},
                                              {"length", 1.0},
                                              {"loop", true},
                                              {"tracks", json::array({track("", "localRotation", {key(0, 10), key(1, 20)})})}}),
                                   {{"type", "AnimatorController"},
                                    {"id", "aguja"},
                                    {"fields",
                                     {{"defaultState", "Tiembla"},
                                      {"states", json::array({{{"name", "Tiembla"}, {"clip", "aguja-tiembla"}}})}}}}})}}}}))
        << world.assets().errors()[0];
    // A second player on the hand itself writes the same rotation as the clock's "Asentar" track,
    // so the result depends on which of the two is evaluated last.
    auto* shaker = hand->addComponent<Animator>();
    shaker->setController(world.assets().get<AnimatorController>("aguja"));
    animator->setEnabled(false);
    // Switching it on again moves this player behind the hand's in the walk, and also returns it
    // to the default state, so "Asentar" must be played after this and not before.
    animator->setEnabled(true);  // back in the walk after the hand's player
    animator->play("Asentar");
    step(90);
    for (int i = 0; i < 3; ++i) {
        // The hand's player writes a value between 10 and 20 in this step, and 45 must already be
        // back when the step ends. A held player that woke one frame late would show the other
        // value here.
        step();
        EXPECT_NEAR(hand->transform().localRotation(), 45.f, 1e-4) << "frame " << i;
    }
    // Without the clock's player, the hand's own goes on turning it.
    animator->setEnabled(false);
    step();
    // The hand's loop runs from 10 to 20 degrees in one second and was not stopped meanwhile.
    // After 94 steps it is at 93/60 s, which wraps to 0.55 s and gives about 15.5 degrees.
    EXPECT_GT(hand->transform().localRotation(), 10.f);
    EXPECT_LT(hand->transform().localRotation(), 20.f);
}

// While nothing could wake a resting player, the frame looks only at the awake ones; every
// way a player joins or wakes must still have it evaluated in the frame it would have been.
TEST_F(Anim, TheFrameLeavesOutRestingPlayersOnlyWhileNothingCouldWakeThem) {
    // A one-key clip that puts its object at x = 7. On the glow it works as a marker: x is 0 until
    // the glow's own player has been evaluated, and 7 from then on.
    ASSERT_TRUE(world.assets().loadDocuments(
        {{"assets/anim/eco.json",
          {{"assets",
            json::array({clipAsset("eco-quieto", {{"name", "Eco"},
                                                  {"length", 0.5},
                                                  {"tracks", json::array({track("", "localPosition", {key(0, {7, 0})})})}}),
                         {{"type", "AnimatorController"},
                          {"id", "eco"},
                          {"fields", {{"states", json::array({{{"name", "Eco"}, {"clip", "eco-quieto"}}})}}}}})}}}}))
        << world.assets().errors()[0];
    struct Case {
        const char* way;
        std::function<void(Anim&)> before;  // once every player rests
        // The count is exact, not generous: it ends on the frame in which the effect must already
        // show, so waking one frame late fails the case.
        int frames;                         // then stepped
        float glowX;                        // where the glow's own player has put it by then
        float clockX;
    };
    const Case cases[] = {
        {"nothing", [](Anim&) {}, 3, 0.f, 3.f},
        {"shown by another player's active track in the walk",
         [](Anim& t) {
             // "Brillo" shows the glow at 0.5 s, the 31st frame counting the entering one. The
             // glow's player joins during that frame's walk and must still be evaluated in it. The
             // clock stays at x = 3, as "Girar" is left before it writes its position track.
             t.animator->play("Girar");
             t.animator->setTrigger("Brillar");
         },
         31, 7.f, 3.f},
        {"switched on by game code", [](Anim& t) { t.glow->setActive(true); }, 1, 7.f, 3.f},
        {"a held value moved by game code",
         [](Anim& t) {
             // The clock's player was resting, yet the held value must be back after a single
             // frame.
             t.clock->transform().setLocalPosition({9, 9, 0});
         },
         1, 0.f, 3.f},
        {"another resting player destroyed", [](Anim& t) { t.world.destroy(t.world.find("Otro")); }, 1, 0.f, 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The cases share the glow, so it is hidden and moved back to 0 before each one; otherwise
        // the 7 of an earlier case would remain.
        glow->setActive(false);
        glow->transform().setLocalPosition({0, 0, 0});
        // Added in the first round and kept for the later ones. The object is hidden at that
        // moment, so its player does not run yet.
        if (!glow->getComponent<Animator>())
            glow->addComponent<Animator>()->setController(world.assets().get<AnimatorController>("eco"));
        // A second resting player with its own "Aguja" for its track, so that one case can destroy
        // a resting player while the clock's stays held.
        GameObject* other = world.createObject("Otro");
        world.createObject("Aguja", other);
        other->addComponent<Animator>()->setController(world.assets().get<AnimatorController>("reloj"));
        other->getComponent<Animator>()->play("Asentar");
        animator->play("Asentar");
        step(60);  // both held and resting
        ASSERT_NEAR(clock->transform().localPosition().x, 3.f, 1e-4);
        c.before(*this);
        step(c.frames);
        EXPECT_NEAR(glow->transform().localPosition().x, c.glowX, 1e-4);
        EXPECT_NEAR(clock->transform().localPosition().x, c.clockX, 1e-4);
        // The last case has already destroyed this object, hence the lookup. The step after it
        // lets the removal finish, so the next round finds a single "Otro".
        if (GameObject* o = world.find("Otro")) world.destroy(o);
        step();
    }
}

// A glass pours: inside a frame the speed is set and the trigger fired; one frame later the
// length of the current state is read and waited for.
struct Pourer : Component {
    Ref<Animator> anim;
    float speed = 1.f;
    // -1 marks what has not happened yet: neither a length nor a time can have that value.
    float reported = -1.f;
    double startedAt = -1.0;
    double readyAt = -1.0;
    // Speed and trigger are both set in the first frame, before the player has taken the trigger,
    // so the new state is not current yet when the sequence starts.
    void start() override {
        startedAt = Time::time();
        anim->setSpeed(speed);
        anim->setTrigger("Girar");
        startSequence(Pour());
    }
    Sequence Pour() {
        // Reading the length without this wait would give that of "Quieto": at speed 0.25 that is
        // 1 / 0.25 = 4 s, where "Girar" lasts 2 / 0.25 = 8 s.
        co_await nextFrame();
        reported = anim->currentStateLength();
        co_await waitSeconds(reported);
        readyAt = Time::time();
    }
};

TEST_F(Anim, SlowerPlayerReportsALongerStateOneFrameAfterTheTrigger) {
    struct Case {
        float speed;
        float length;
    };
    for (const Case c : {Case{0.25f, 8.f}, Case{0.5f, 4.f}, Case{1.f, 2.f}}) {
        // The trigger "Girar" is taken from "Quieto" alone, and the previous case may have left
        // the player elsewhere.
        animator->play("Quieto");
        auto* p = clock->addComponent<Pourer>();
        p->anim = animator;
        p->speed = c.speed;
        // The wait itself plus two frames: one in which the component starts and one for
        // nextFrame(). For 8 s that is 480 + 2 steps. Rounding keeps a product just under a whole
        // number from losing a frame.
        step(static_cast<int>(std::lround(c.length * 60.f)) + 2);
        EXPECT_FLOAT_EQ(p->reported, c.length) << c.speed;
        // The extra 1/60 s is the frame waited before the length was read.
        EXPECT_NEAR(p->readyAt - p->startedAt, c.length + 1.0 / 60.0, 1e-6) << c.speed;
        world.destroy(p);
    }
}

// The reported length is clip length over speed, so a stopped player gives infinity: code that
// waits for that long does not go on by itself. Negative speeds are raised to 0, so a clip cannot
// run backwards.
TEST_F(Anim, LengthAtSpeedZeroIsInfiniteAndWithoutAClipZero) {
    animator->play("Girar");
    animator->setSpeed(0.f);
    EXPECT_EQ(animator->currentStateLength(), std::numeric_limits<float>::infinity());
    animator->setSpeed(-3.f);
    EXPECT_EQ(animator->speed(), 0.f);
    // Back to normal speed first, so the zero below comes from the state having no clip and not
    // from the speed.
    animator->setSpeed(1.f);
    animator->play("Vacio");
    EXPECT_EQ(animator->currentStateLength(), 0.f);
}

TEST_F(Anim, ClipsListEachClipOnceWithNameAndLength) {
    std::vector<std::pair<std::string, double>> seen;
    for (const auto& c : animator->clips()) seen.emplace_back(c->name(), c->length());
    // In the order of the controller's states; "Vacio" adds nothing. The lengths are those of the
    // clips, without state speed: "Pulso" is 0.5 here although one cycle lasts 0.25 s.
    const std::vector<std::pair<std::string, double>> expected{
        {"Quieto", 1.0}, {"Girar", 2.0}, {"Pulso", 0.5}, {"Brillo", 1.0}, {"Asentar", 0.5}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Anim, CycleOfAWantedLengthFromTheClipLength) {
    // A background plays its clip so that one cycle lasts the wanted time: speed = length / wanted.
    for (const auto& c : animator->clips())
        if (c->name() == "Girar") animator->setSpeed(static_cast<float>(c->length() / 0.5));
    // The speed belongs to the player and survives the change of state: 2 s / 0.5 s = 4. After the
    // entering frame, 30 frames cover 0.5 s of game time, which is the whole clip.
    animator->play("Girar");
    EXPECT_FLOAT_EQ(animator->speed(), 4.f);
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.5f);
    step(1 + 30);
    EXPECT_TRUE(animator->isInState("Quieto"));
}

TEST_F(Anim, PausedGameHoldsEveryAnimation) {
    animator->play("Girar");
    step(30);
    // 29 frames after entry, at one degree a frame. The 300 paused frames must add nothing, and
    // the 30 after them add 30 degrees, with no jump to catch up.
    const float angle = hand->transform().localRotation();
    Time::setTimeScale(0.f);
    step(300);
    EXPECT_FLOAT_EQ(hand->transform().localRotation(), angle);
    EXPECT_TRUE(animator->isInState("Girar"));
    Time::setTimeScale(1.f);
    step(30);
    EXPECT_NEAR(hand->transform().localRotation(), angle + 30.f, 1e-3);
}

TEST_F(Anim, ReenabledPlayerStartsAgainFromTheDefaultState) {
    animator->play("Pulso");
    // "Pulso" does not take this trigger, so it stays pending while the object is hidden. "Quieto"
    // would take it, so staying there after the step proves that switching off cleared it.
    animator->setTrigger("Girar");
    step(3);
    clock->setActive(false);
    step(3);
    clock->setActive(true);
    EXPECT_TRUE(animator->isInState("Quieto"));
    step();
    EXPECT_TRUE(animator->isInState("Quieto"));  // the old trigger is gone too
}

// ---------------------------------------------------------------- targets

TEST_F(Anim, AnActiveTrackMayHideThePlayersOwnObject) {
    ASSERT_TRUE(loadAssets(
        {{"assets",
          json::array({clipAsset("ocultar", {{"length", 0.1},
                                             {"tracks", json::array({track("", "active", {key(0, true), key(0.05, false)})})}}),
                       {{"type", "AnimatorController"},
                        {"id", "ocultador"},
                        {"fields", {{"states", json::array({{{"name", "Ocultar"}, {"clip", "ocultar"}}})}}}}})}}))
        << world.assets().errors()[0];
    std::vector<Animator*> players;
    // Several players in a row hide themselves in the same frame and so leave the system's list
    // while it is being walked; with one player, skipping or repeating a neighbour would go
    // unseen.
    for (int i = 0; i < 4; ++i) {
        auto* a = world.createObject("Cartel" + std::to_string(i))->addComponent<Animator>();
        a->setController(world.assets().get<AnimatorController>("ocultador"));
        players.push_back(a);
    }
    // The hiding key is at 0.05 s, three frames after entry; the fifth step is one frame beyond
    // it.
    step(5);
    for (auto* a : players) EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(AnimationSystem::of(world).size(), 1u);  // only the clock's player is left
    // One more frame with the shortened list, after the players have left it.
    step();
}

TEST_F(Anim, DestroyedTargetIsLeftAlone) {
    animator->play("Girar");
    step(10);
    // Destroyed while its track is playing. The rotation and position tracks are bound to
    // different objects, so losing one target must not stop the clip for the other.
    world.destroy(hand);
    step(10);  // the hand's binding is dead; the position track goes on
    EXPECT_GT(clock->transform().localPosition().x, 0.2f);
}

TEST_F(Anim, MissingTargetWarnsAtBindAndTheOtherTracksPlay) {
    world.destroy(hand);
    step();
    // The player was set up while the hand still existed. Resolving the paths again, after a frame
    // has completed the removal, is what makes it look for the hand and report it missing.
    animator->rebind();
    EXPECT_TRUE(Log::contains("animates \"Aguja\", which is not below this object", LogSeverity::Warning));
    animator->play("Girar");
    step(61);
    EXPECT_NEAR(clock->transform().localPosition().x, 2.f, 1e-4);
}

// The mechanism the world and interface modules use for their components' properties.
struct Gauge : Component {
    float level = 0.f;
};
// A plain function with the shape the registration expects: the component and the new value. It is
// passed as a template argument, so it needs a name and cannot be a capturing lambda.
void setGaugeLevel(Gauge& g, float v) { g.level = v; }

TEST_F(Anim, ComponentPropertiesRegisteredByOtherModulesAnimate) {
    Registry::instance().component<Gauge>("Gauge");
    // Registered before the clip is loaded, because the loader refuses a track whose property name
    // it does not know.
    AnimatedProperties::instance().addFloat<Gauge, &setGaugeLevel>("gaugeLevel", "Gauge");
    ASSERT_TRUE(loadAssets(
        {{"assets",
          json::array({clipAsset("llenar", {{"tracks", json::array({{{"path", "Barra"},
                                                                     {"property", "gaugeLevel"},
                                                                     {"component", "Gauge"},
                                                                     {"interpolation", "step"},
                                                                     {"keys", json::array({key(0, 0.f), key(0.5, 1.f)})}}})}}),
                       {{"type", "AnimatorController"},
                        {"id", "barra"},
                        {"fields", {{"states", json::array({{{"name", "Llenar"}, {"clip", "llenar"}}})}}}}})}}))
        << world.assets().errors()[0];
    GameObject* panel = world.createObject("Panel");
    auto* gauge = world.createObject("Barra", panel)->addComponent<Gauge>();
    auto* a = panel->addComponent<Animator>();
    a->setController(world.assets().get<AnimatorController>("barra"));
    // 29 frames after entry is 0.483 s. Linear interpolation would already give about 0.97 there,
    // so the exact 0 shows that "step" was respected.
    step(30);
    EXPECT_EQ(gauge->level, 0.f);  // step interpolation holds the first key
    step(1);
    EXPECT_EQ(gauge->level, 1.f);
}

// ---------------------------------------------------------------- authored

TEST_F(Anim, PlayerAuthoredInASceneTakesTriggersFromBindings) {
    const json scene = {
        {"objects",
         json::array(
             {{{"name", "Reloj"},
               {"children", json::array({{{"name", "Aguja"}}, {{"name", "Brillo"}}})},
               {"components", json::array({{{"type", "Animator"}, {"fields", {{"controller", "reloj"}, {"speed", 0.5}}}}})}},
              {{"name", "Boton"},
               {"components", json::array({{{"type", "Receiver"},
                                            {"fields",
                                             {{"onValue", json::array({{{"object", "Reloj"},
                                                                        {"component", "Animator"},
                                                                        {"operation", "SetTrigger"},
                                                                        {"argument", {{"string", "Girar"}}}}})}}}}})}}})}};
    ASSERT_TRUE(world.loadSceneFromJson(scene, "scenes/Reloj.json", "Reloj")) << world.lastLoadErrors()[0];
    auto* a = world.find("Reloj")->getComponent<Animator>();
    // The authored argument names the trigger; the value 1 passed by the event does not take part
    // in it.
    world.find("Boton")->getComponent<Receiver>()->onValue.invoke(1);
    step();
    EXPECT_TRUE(a->isInState("Girar"));
    // "Girar" lasts 2 s, and the speed 0.5 authored in the scene doubles that. The fixture's own
    // player runs at speed 1 and would report 2.
    EXPECT_FLOAT_EQ(a->currentStateLength(), 4.f);
}

// ---------------------------------------------------------------- bad content

struct BadAnim {
    const char* what;
    json asset;
    // A JSON pointer into the asset, down to the offending entry. For faults between two entries
    // it names the later one: the second key when keys are out of order, the second state when a
    // name repeats.
    const char* path;
    const char* reason;
};

TEST_F(Anim, BadClipsAndControllersAreRefusedWithFileAndPath) {
    const auto ctrl = [](json fields) { return json{{"type", "AnimatorController"}, {"id", "c"}, {"fields", fields}}; };
    // Uses a clip the fixture has already loaded, so the state itself is valid and the error
    // reported is the one the case is about.
    const json oneState = json::array({{{"name", "A"}, {"clip", "reloj-girar"}}});
    const BadAnim cases[] = {
        {"unknown property", clipAsset("x", {{"tracks", json::array({track("", "colour", {key(0, 1)})})}}),
         "/fields/tracks/0/property", "unknown property \"colour\""},
        {"owner without the property",
         clipAsset(
             "x", {{"tracks",
                    json::array({{{"property", "localRotation"}, {"component", "Image"}, {"keys", json::array({key(0, 1)})}}})}}),
         "/fields/tracks/0/component", "no animated property"},
        {"keys out of order", clipAsset("x", {{"tracks", json::array({track("", "localRotation", {key(1, 0), key(0.5, 1)})})}}),
         "/fields/tracks/0/keys/1/time", "time order"},
        {"a vector where a number goes",
         clipAsset("x", {{"tracks", json::array({track("", "localRotation", {key(0, {1, 2})})})}}),
         "/fields/tracks/0/keys/0/value", "expected a number"},
        {"active as a number", clipAsset("x", {{"tracks", json::array({track("", "active", {key(0, 1)})})}}),
         "/fields/tracks/0/keys/0/value", "expected true or false"},
        {"key past the length",
         clipAsset("x", {{"length", 1.0}, {"tracks", json::array({track("", "localRotation", {key(0, 0), key(1.5, 1)})})}}),
         "/fields/tracks/0/keys/1/time", "past the clip's length"},
        {"no keys", clipAsset("x", {{"tracks", json::array({track("", "localRotation", {})})}}), "/fields/tracks/0/keys",
         "at least one key"},
        {"bad interpolation",
         clipAsset(
             "x",
             {{"tracks",
               json::array({{{"property", "localRotation"}, {"interpolation", "cubic"}, {"keys", json::array({key(0, 1)})}}})}}),
         "/fields/tracks/0/interpolation", "\"linear\" or \"step\""},
        {"negative length", clipAsset("x", {{"length", -1}}), "/fields/length", "0 seconds or more"},
        {"unknown clip", ctrl({{"states", json::array({{{"name", "A"}, {"clip", "nada"}}})}}), "/fields/states/0/clip",
         "no asset with id \"nada\""},
        {"unknown default state", ctrl({{"states", oneState}, {"defaultState", "B"}}), "/fields/defaultState",
         "unknown state \"B\""},
        {"unknown next state", ctrl({{"states", json::array({{{"name", "A"}, {"next", "B"}}})}}), "/fields/states/0/next",
         "unknown state \"B\""},
        {"transition to an unknown state",
         ctrl({{"states", oneState}, {"transitions", json::array({{{"from", "A"}, {"trigger", "t"}, {"to", "B"}}})}}),
         "/fields/transitions/0/to", "unknown state \"B\""},
        {"transition from an unknown state",
         ctrl({{"states", oneState}, {"transitions", json::array({{{"from", "Z"}, {"trigger", "t"}, {"to", "A"}}})}}),
         "/fields/transitions/0/from", "unknown state \"Z\""},
        {"duplicate state", ctrl({{"states", json::array({{{"name", "A"}}, {{"name", "A"}}})}}), "/fields/states/1/name",
         "duplicate state"},
        {"negative state speed", ctrl({{"states", json::array({{{"name", "A"}, {"speed", -1}}})}}), "/fields/states/0/speed",
         "0 or more"},
        {"transition without a trigger",
         ctrl({{"states", oneState}, {"transitions", json::array({{{"from", "A"}, {"to", "A"}}})}}), "/fields/transitions/0",
         "missing \"trigger\""},
        {"no states", ctrl({{"states", json::array()}}), "/fields/states", "at least one state"},
    };
    for (const auto& c : cases) {
        // The document is the bare asset, not an "assets" list, which is why the expected pointers
        // start at /fields. Inside a list they would start at /assets/0.
        EXPECT_FALSE(world.assets().loadDocuments({{"assets/anim/malo.json", c.asset}})) << c.what;
        ASSERT_FALSE(world.assets().errors().empty()) << c.what;
        const std::string e = world.assets().errors()[0];
        // The ": " after the pointer makes the match exact at its end: without it
        // "/fields/tracks/0/keys" would also accept an error placed deeper, at
        // "/fields/tracks/0/keys/0/value".
        EXPECT_NE(e.find(std::string("assets/anim/malo.json: ") + c.path + ": "), std::string::npos) << c.what << ": " << e;
        EXPECT_NE(e.find(c.reason), std::string::npos) << c.what << ": " << e;
    }
}

// ---------------------------------------------------------------- sprites, alpha, fill

namespace {
// Like Anim, but with the world and interface types registered and with sprite files on disk. The
// temporary content is declared before the world, so it is destroyed after it.
struct ComponentTracks : ::testing::Test {
    LogCapture log;
    TempContent content;
    World world;
    void SetUp() override {
        registerWorldTypes();
        registerUiTypes();
        registerAnimTypes();
        installAnimSystems(world);
        // The files must exist before a clip is loaded: a sprite key that names a missing picture
        // makes the loader refuse the whole document.
        for (const char* s : {"sprites/verde.svg", "sprites/rojo.svg"}) content.write(s, "<svg width='32' height='32'></svg>");
    }
    // Wraps the clip's fields in a document with one clip and one controller. The clip comes first
    // in the list, so its errors are reported under /assets/0.
    bool load(const json& clip) {
        return world.assets().loadDocuments(
            {{"assets/anim/cara.json",
              {{"assets",
                json::array({clipAsset("cara-clip", clip),
                             {{"type", "AnimatorController"},
                              {"id", "cara"},
                              {"fields", {{"states", json::array({{{"name", "Cara"}, {"clip", "cara-clip"}}})}}}}})}}}});
    }
    // Call it once the object has its children and components: tracks are bound to what is there,
    // and a missing owner gives a warning instead of an animation.
    Animator* player(GameObject* o) {
        auto* a = o->addComponent<Animator>();
        a->setController(world.assets().get<AnimatorController>("cara"));
        return a;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
};
}  // namespace

TEST_F(ComponentTracks, SpriteAndAlphaOfASpriteRenderer) {
    ASSERT_TRUE(
        load({{"length", 1.0},
              {"tracks", json::array({track("Cuerpo", "sprite", {key(0, "sprites/verde.svg"), key(0.5, "sprites/rojo.svg")}),
                                      track("Cuerpo", "alpha", {key(0, 0), key(1, 1)})})}}))
        << world.assets().errors()[0];
    GameObject* root = world.createObject("Cliente");
    auto* body = world.createObject("Cuerpo", root)->addComponent<SpriteRenderer>();
    // Three different colour values, so a track that wrote the whole colour instead of its alpha
    // would be noticed in the checks at the end.
    body->setColor({0.2f, 0.4f, 0.6f, 1.f});
    player(root);
    step();
    ASSERT_TRUE(body->sprite());
    EXPECT_EQ(body->sprite()->path(), "sprites/verde.svg");
    EXPECT_FLOAT_EQ(body->color().a, 0.f);
    // Exactly 0.5 s: the second picture's key has just come into force, and alpha is half way
    // between 0 and 1.
    step(30);
    EXPECT_EQ(body->sprite()->path(), "sprites/rojo.svg");
    EXPECT_NEAR(body->color().a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(body->color().r, 0.2f);  // alpha alone: the tint stays
    EXPECT_FLOAT_EQ(body->color().b, 0.6f);
}

TEST_F(ComponentTracks, SpriteIsSetOnlyWhenItsKeyChanges) {
    ASSERT_TRUE(load({{"length", 1.0}, {"tracks", json::array({track("", "sprite", {key(0, "sprites/verde.svg")})})}}))
        << world.assets().errors()[0];
    GameObject* o = world.createObject("Plato");
    auto* r = o->addComponent<SpriteRenderer>();
    player(o);
    step();
    // The key at 0 stays in force for the rest of the clip, so the player has no reason to set the
    // picture again. Here game code wins, unlike with positions or active flags, which are written
    // back.
    r->setSprite(nullptr);  // game code took over the picture: the held key does not fight it
    step(10);
    EXPECT_FALSE(r->sprite());
}

TEST_F(ComponentTracks, FillAndAlphaOfAnImageAndAlphaOfALabel) {
    ASSERT_TRUE(load(
        {{"length", 1.0},
         {"tracks", json::array({track("Barra", "fillAmount", {key(0, 0), key(1, 1)}),
                                 track("Barra", "alpha", {key(0, 1), key(1, 0)}), track("Texto", "alpha", {key(0, 0.25)})})}}))
        << world.assets().errors()[0];
    GameObject* panel = world.createObject("Panel");
    auto* bar = world.createObject("Barra", panel)->addComponent<Image>();
    bar->setType(ImageType::Filled);
    auto* label = world.createObject("Texto", panel)->addComponent<Text>();
    player(panel);
    // The entering frame and 15 more give 0.25 s: the fill has risen to 0.25 and alpha has fallen
    // to 0.75. The label's single key gives the same value at every time.
    step(1 + 15);
    EXPECT_NEAR(bar->fillAmount(), 0.25f, 1e-4);
    EXPECT_NEAR(bar->color().a, 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(label->color().a, 0.25f);
}

// Alpha exists on both the sprite renderer and the image. The track's "component" decides which
// one is bound, and the other keeps its full alpha.
TEST_F(ComponentTracks, ComponentPicksTheOwnerWhenAnObjectHasTwo) {
    ASSERT_TRUE(load(
        {{"length", 1.0},
         {"tracks",
          json::array({{{"path", ""}, {"property", "alpha"}, {"component", "Image"}, {"keys", json::array({key(0, 0.5)})}}})}}))
        << world.assets().errors()[0];
    GameObject* o = world.createObject("Doble");
    auto* sprite = o->addComponent<SpriteRenderer>();
    auto* image = o->addComponent<Image>();
    player(o);
    step();
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.f);
}

TEST_F(ComponentTracks, UnknownSpriteIsRefusedAtLoad) {
    EXPECT_FALSE(
        load({{"tracks", json::array({track("", "sprite", {key(0, "sprites/verde.svg"), key(0.5, "sprites/azul.svg")})})}}));
    ASSERT_FALSE(world.assets().errors().empty());
    const std::string e = world.assets().errors()[0];
    EXPECT_NE(e.find("assets/anim/cara.json: /assets/0/fields/tracks/0/keys/1/value: "), std::string::npos) << e;
    EXPECT_NE(e.find("sprites/azul.svg"), std::string::npos) << e;
    // The clip's first key was valid and the controller had no fault of its own, yet loading is
    // all or nothing for a file.
    EXPECT_FALSE(world.assets().find("cara-clip"));  // nothing of a refused file stays
}

TEST_F(ComponentTracks, TrackOnAnObjectWithoutTheComponentWarnsAtBind) {
    // The load succeeds because the property is known in itself. Whether the object carries an
    // image can be told only when the player binds to it, so the problem appears there as a
    // warning.
    ASSERT_TRUE(load({{"length", 1.0}, {"tracks", json::array({track("", "fillAmount", {key(0, 0.5)})})}}))
        << world.assets().errors()[0];
    GameObject* o = world.createObject("Sin");
    o->addComponent<SpriteRenderer>();
    player(o);
    step();
    EXPECT_TRUE(Log::contains("animates fillAmount of \"Sin\", which has nothing that carries it", LogSeverity::Warning));
}

// A loop of pictures (the steam of a pan): two tracks whose keys fall at different times. Each
// frame a track sets its picture only when its key in force changes, so between keys the
// frame may skip the sample; whatever happens meanwhile, every frame must show what a sample
// of every frame would have shown.
TEST_F(ComponentTracks, APictureLoopShowsInEveryFrameWhatItsKeysSay) {
    for (const char* s : {"sprites/a1.svg", "sprites/a2.svg", "sprites/b1.svg", "sprites/b2.svg", "sprites/b3.svg"})
        content.write(s, "<svg width='32' height='32'></svg>");
    // The key times are uneven on purpose. B's first key comes at 0.1 s, after the loop's start,
    // and two of its keys share 0.3 s, so one frame can pass both. The loop of 0.7 s is 42 frames,
    // so 150 frames cover more than three cycles.
    const json doc = {
        {"assets",
         json::array(
             {clipAsset("vapor",
                        {{"length", 0.7},
                         {"loop", true},
                         {"tracks", json::array({track("A", "sprite", {key(0, "sprites/a1.svg"), key(0.35, "sprites/a2.svg")}),
                                                 track("B", "sprite",
                                                       {key(0.1, "sprites/b1.svg"), key(0.3, "sprites/b2.svg"),
                                                        key(0.3, "sprites/b3.svg"), key(0.55, "sprites/b1.svg")})})}}),
              clipAsset("humo", {{"length", 0.5},
                                 {"loop", true},
                                 {"tracks", json::array({track("A", "sprite",
                                                               {key(0, "sprites/verde.svg"), key(0.25, "sprites/rojo.svg")})})}}),
              {{"type", "AnimatorController"},
               {"id", "olla"},
               {"fields",
                {{"states", json::array({{{"name", "Vapor"}, {"clip", "vapor"}}, {{"name", "Humo"}, {"clip", "humo"}}})},
                 {"transitions", json::array({{{"from", "*"}, {"trigger", "Quemar"}, {"to", "Humo"}},
                                              {{"from", "*"}, {"trigger", "Cocinar"}, {"to", "Vapor"}}})}}}}})}};
    ASSERT_TRUE(world.assets().loadDocuments({{"assets/anim/olla.json", doc}})) << world.assets().errors()[0];
    const auto controller = world.assets().get<AnimatorController>("olla");

    struct Case {
        const char* what;
        // Done before frame `frame` (1-based) is stepped.
        std::function<void(int frame, Animator&, SpriteRenderer& a, SpriteRenderer& b)> before;
        int destroyBBefore = 0;  // the frame before which B's object is destroyed (0: never)
    };
    const Case cases[] = {
        {"left alone for many cycles", [](int, Animator&, SpriteRenderer&, SpriteRenderer&) {}},
        {"game code takes a picture between two keys",
         [](int f, Animator&, SpriteRenderer& a, SpriteRenderer&) {
             // Both frames fall between A's keys at 0 and 0.35 s, the second one in the next
             // cycle. The picture must stay empty until the next key comes into force, and then
             // return.
             if (f == 4 || f == 47) a.setSprite(nullptr);
         }},
        {"another loop entered before the first key changed, and back",
         [](int f, Animator& p, SpriteRenderer&, SpriteRenderer&) {
             // Before B has reached its key at 0.3 s. Whatever the player planned for the first
             // loop must not carry over to the other, whose keys fall at different times.
             if (f == 3) p.setTrigger("Quemar");
             if (f == 40) p.setTrigger("Cocinar");
         }},
        {"played again from its start",
         [](int f, Animator& p, SpriteRenderer&, SpriteRenderer&) {
             if (f == 2 || f == 19 || f == 33) p.play("Vapor");
         }},
        {"faster and slower",
         [](int f, Animator& p, SpriteRenderer&, SpriteRenderer&) {
             // A change of speed in mid-stretch moves the frame in which the next key falls due:
             // at 2.7 a frame covers 0.045 s of the clip instead of 0.017 s.
             if (f == 5) p.setSpeed(2.7f);
             if (f == 50) p.setSpeed(0.4f);
         }},
        {"paused a while",
         [](int f, Animator&, SpriteRenderer&, SpriteRenderer&) {
             if (f == 9) Time::setTimeScale(0.f);
             if (f == 30) Time::setTimeScale(1.f);
         }},
        {"one of its pictures destroyed", [](int, Animator&, SpriteRenderer&, SpriteRenderer&) {}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* pan = world.createObject("Olla");
        auto* a = world.createObject("A", pan)->addComponent<SpriteRenderer>();
        auto* b = world.createObject("B", pan)->addComponent<SpriteRenderer>();
        auto* p = pan->addComponent<Animator>();
        p->setController(controller);
        // What every frame's sample would show: a track sets its picture when its key changes.
        std::string shownState;
        // SIZE_MAX matches no key index, so the first sample after entering a state counts as a
        // change and sets the expected picture.
        std::size_t lastKey[2] = {SIZE_MAX, SIZE_MAX};
        SpriteRef expected[2];
        bool bGone = false;
        for (int frame = 1; frame <= 150; ++frame) {
            SCOPED_TRACE(frame);
            // Name and time are taken before the case acts, so that a play() can be recognised
            // below. The name is copied, since the state may change.
            const std::string stateBefore(p->currentStateName());
            const double timeBefore = p->currentStateTime();
            if (frame == c.destroyBBefore) {
                world.destroy(&b->gameObject());
                bGone = true;
            }
            // Once B's object is destroyed its renderer must not be touched, so A's stands in for
            // the argument.
            c.before(frame, *p, *a, bGone ? *a : *b);
            // play() acts at once and shows up as another name, or as a time that fell back when
            // the same state is played again. A trigger is taken during the step instead, and the
            // comparison of names after it catches that.
            const bool entered = p->currentStateName() != stateBefore || p->currentStateTime() < timeBefore;
            if (entered) shownState.clear();
            // Game code emptied A's picture, so the expected one is empty too until a key change
            // sets it again.
            if (!a->sprite()) expected[0] = nullptr;
            const double timeAtStep = p->currentStateTime();
            world.step(1.0 / 60.0);
            const bool sameState = !entered && p->currentStateName() == shownState;
            if (p->currentStateName() != shownState) {
                shownState = p->currentStateName();
                lastKey[0] = lastKey[1] = SIZE_MAX;
            }
            // The index follows the order of the controller's states: "Vapor" first, "Humo"
            // second.
            const AnimationClip& clip = *controller->stateList()[shownState == "Vapor" ? 0 : 1].clip;
            // A state at time 0 may have just been entered and spend this frame showing its start,
            // so the sum below is checked for times already under way.
            if (sameState && timeAtStep > 0.0) {
                // The state's time moved exactly as one frame's sum moves it (both states run at
                // speed 1), wrapping at the clip's end (a state just entered shows its start).
                double t = timeAtStep;
                // Computed in double with the exact frame time, because the result is compared for
                // equality: the player may skip samples between keys, but its clock must not drift
                // from the frame-by-frame sum.
                if (const double seconds = Time::deltaTimeExact() * p->speed() * 1.f; seconds > 0.0) t += seconds;
                // A sum of frame times can stop a hair short of the length, such as 0.6999999 for
                // 0.7, and that counts as the end. fmod would leave such a value unchanged, so the
                // second test turns it into 0.
                if (!(t < clip.length() - 1e-6)) {
                    t = std::fmod(t, clip.length());
                    if (t > clip.length() - 1e-6) t = 0.0;
                }
                EXPECT_EQ(p->currentStateTime(), t);
            }
            for (std::size_t t = 0; t < clip.trackList().size(); ++t) {
                // The hint starts at 0 for each sample, so the expectation carries no memory of
                // earlier frames and stays independent of any shortcut the player takes.
                std::size_t hint = 0;
                AnimSample s;
                clip.trackList()[t].sample(p->currentStateTime(), hint, s);
                // Compares key indices, not pictures: "b1" appears in two of B's keys, and passing
                // from one to the other still counts as setting it.
                if (s.key != lastKey[t]) expected[t] = clip.trackList()[t].sprites[s.key];
                lastKey[t] = s.key;
            }
            EXPECT_EQ(a->sprite(), expected[0]);
            // B's renderer went away with its object, so it is no longer read; A must go on as
            // before.
            if (!bGone) {
                EXPECT_EQ(b->sprite(), expected[1]);
            }
        }
        // Removes this case's pan and steps once so the removal completes before the next case
        // builds another. The time scale is put back because this fixture has no TearDown that
        // does it.
        world.destroy(pan);
        world.step(1.0 / 60.0);
        Time::setTimeScale(1.f);
    }
}
