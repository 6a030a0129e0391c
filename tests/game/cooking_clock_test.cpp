// The cooking clock: its four phases and target angles for the cooking and burning times it is
// given, the sound and triggers on entering the cooked window and the last phase, the elapsed
// time label, reset and stop.
#include <gtest/gtest.h>

#include <vector>

#include "Presentation/inGame/RelojManecilla.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "support/KitchenWorld.h"

using nlohmann::json;
using Presentation::RelojManecilla;

namespace {

class CookingClock : public zampira_test::KitchenWorld {
protected:
    // `triggersKnown`: the player's controller answers both triggers with states; otherwise it
    // knows none of them and says so, frame by frame, which is how the tests see the exact frame
    // a trigger was fired.
    void load(bool triggersKnown, bool withAnimator = true, bool withAudio = true) {
        json controller = triggersKnown ? json{{"defaultState", "Azul"},
                                               {"states", {{{"name", "Azul"}}, {{"name", "Verde"}}, {{"name", "Rojo"}}}},
                                               {"transitions",
                                                {{{"from", "Azul"}, {"trigger", "EntrarVerde"}, {"to", "Verde"}},
                                                 {{"from", "*"}, {"trigger", "Quemado"}, {"to", "Rojo"}}}}}
                                        : json{{"defaultState", "Azul"}, {"states", {{{"name", "Azul"}}}}};
        ASSERT_TRUE(loadAssets(
            {{"assets/reloj.json", {{"assets", {zampira_test::assetDoc("AnimatorController", "ctrl_reloj", controller)}}}}}))
            << ::testing::PrintToString(errors());
        json components = json::array();
        json fields = {{"manecilla", "Reloj/Mano"}, {"cronometroTextoExtern", "UI/Texto"}};
        if (withAnimator) {
            components.push_back({{"type", "Animator"}, {"fields", {{"controller", "ctrl_reloj"}}}});
            fields["animador"] = "Reloj";
        }
        if (withAudio) components.push_back({{"type", "AudioSource"}});
        components.push_back({{"type", "RelojManecilla"}, {"fields", fields}});
        const json objects = json::array(
            {{{"name", "Reloj"}, {"components", components}, {"children", {{{"name", "Mano"}}}}},
             {{"name", "UI"},
              {"components",
               {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
              {"children", {{{"name", "Texto"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}}});
        ASSERT_TRUE(loadScene(objects)) << loadErrors();
        motor::GameObject* o = world.find("Reloj");
        reloj = o->getComponent<RelojManecilla>();
        mano = world.find("Reloj/Mano");
        texto = world.find("UI/Texto")->getComponent<motor::Text>();
        if (auto* source = o->getComponent<motor::AudioSource>()) {
            source->setClip(motor::AudioClip::make("tic", 2.0));
            audio = source;
        }
        animator = o->getComponent<motor::Animator>();
        step();
    }
    // Hand angle as shown: the hand turns clockwise, so its local rotation is minus the angle.
    // The clock's first step runs inside IniciarReloj and already counts that frame, so it has
    // counted `seconds` one frame before that much game time has passed since the start.
    void runClockFor(double t0, double seconds) { runUntil(t0 + seconds - 1.0 / 60.0); }
    float handAngle() const { return -mano->transform().localRotation(); }
    int unknownTriggerWarnings(const std::string& trigger) const {
        int n = 0;
        for (const auto& e : motor::Log::entries())
            n += e.severity == motor::LogSeverity::Warning && e.text.find("no trigger \"" + trigger + "\"") != std::string::npos;
        return n;
    }

    // Starts the clock and steps until it stops turning, noting the game time since the start at
    // which each trigger was fired and when the sound began.
    struct Run {
        double verde = -1, quemado = -1, sonido = -1, fin = -1;
    };
    Run runClock(float c, float q) {
        Run r;
        const double t0 = motor::Time::time();
        reloj->IniciarReloj(c, q);
        while (reloj->girando && motor::Time::time() - t0 < q + 5) {
            step();
            const double now = motor::Time::time() - t0;
            if (r.verde < 0 && unknownTriggerWarnings("EntrarVerde") > 0) r.verde = now;
            if (r.quemado < 0 && unknownTriggerWarnings("Quemado") > 0) r.quemado = now;
            if (r.sonido < 0 && audio && audio->isPlaying()) r.sonido = now;
        }
        r.fin = motor::Time::time() - t0;
        return r;
    }

    RelojManecilla* reloj = nullptr;
    motor::GameObject* mano = nullptr;
    motor::Text* texto = nullptr;
    motor::AudioSource* audio = nullptr;
    motor::Animator* animator = nullptr;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(CookingClock, PhasesForTenSecondsOfCookingAndTwentyToBurn) {
    load(false);
    reloj->IniciarReloj(10.f, 20.f);
    EXPECT_EQ(reloj->tiempos, (std::array<float, 4>{5.f, 5.f, 9.f, 1.f}));
    EXPECT_EQ(reloj->destinos, (std::array<float, 4>{45.f, 130.f, 230.f, 260.f}));
    EXPECT_FLOAT_EQ(reloj->tiempoAzul, 9.f);
    EXPECT_FLOAT_EQ(reloj->tiempoVerdeAmarillo, 10.f);
    EXPECT_TRUE(reloj->girando);
    // The angles at the end of each phase (the step that reaches a phase's length puts the hand
    // exactly on its target; the next phase begins in the following frame), and halfway through
    // the first.
    struct Mark {
        double at;
        float angle;
    };
    const double t0 = motor::Time::time();
    runClockFor(t0, 2.5);
    EXPECT_NEAR(handAngle(), 22.5f, 1e-3);
    int phase = 0;
    for (const Mark& m : {Mark{5.0, 45.f}, Mark{10.0, 130.f}, Mark{19.0, 230.f}}) {
        runClockFor(t0, m.at);
        EXPECT_FLOAT_EQ(handAngle(), m.angle) << "at " << m.at;
        EXPECT_EQ(reloj->estadoActual, phase) << "at " << m.at;
        step();
        EXPECT_EQ(reloj->estadoActual, ++phase) << "after " << m.at;
    }
    runUntil(t0 + 20.0);
    EXPECT_FLOAT_EQ(handAngle(), 260.f);
    EXPECT_NEAR(reloj->tiempoTotalPasado, 20.f, 1e-3);
    EXPECT_FALSE(reloj->girando);
    EXPECT_EQ(reloj->estadoActual, 4);
}

TEST_F(CookingClock, SoundAndTriggersFireOnEnteringTheCookedWindowAndTheLastPhase) {
    load(false);
    const Run r = runClock(10.f, 20.f);
    EXPECT_NEAR(r.sonido, 10.0, 1e-6);
    EXPECT_NEAR(r.verde, 10.0, 1e-6);
    EXPECT_NEAR(r.quemado, 19.0, 1e-6);
    EXPECT_NEAR(r.fin, 20.0, 1e-6);
    EXPECT_EQ(unknownTriggerWarnings("EntrarVerde"), 1);
    EXPECT_EQ(unknownTriggerWarnings("Quemado"), 1);
}

TEST_F(CookingClock, ABurnHalfASecondAfterCookingSkipsTheCookedWindow) {
    load(false);
    reloj->IniciarReloj(10.f, 10.5f);
    EXPECT_FLOAT_EQ(reloj->tiempos[2], -0.5f);
    reloj->ResetReloj();
    const Run r = runClock(10.f, 10.5f);
    // Both in the frame that ends the cooking time, then 130 to 260 degrees in one second.
    EXPECT_NEAR(r.verde, 10.0, 1e-6);
    EXPECT_NEAR(r.quemado, 10.0, 1e-6);
    EXPECT_NEAR(r.fin, 11.0, 1e-6);
    EXPECT_FLOAT_EQ(handAngle(), 260.f);
}

TEST_F(CookingClock, TheHandGoesFrom130To260InTheLastSecondWhenTheWindowIsSkipped) {
    load(false);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(10.f, 10.5f);
    runClockFor(t0, 10.0);
    EXPECT_FLOAT_EQ(handAngle(), 130.f);
    runClockFor(t0, 10.5);
    EXPECT_NEAR(handAngle(), 195.f, 1e-3);
}

TEST_F(CookingClock, TheTriggersMoveTheClocksAnimationStates) {
    load(true);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(2.f, 4.f);
    runUntil(t0 + 2.0 - kFrame);
    EXPECT_EQ(animator->currentStateName(), "Azul");
    runUntil(t0 + 2.0);
    EXPECT_EQ(animator->currentStateName(), "Verde");
    runUntil(t0 + 3.0);
    EXPECT_EQ(animator->currentStateName(), "Rojo");
}

TEST_F(CookingClock, WithoutAPlayerNeitherSoundNorTriggersButTheHandTurns) {
    load(false, false, true);
    const Run r = runClock(2.f, 4.f);
    EXPECT_LT(r.sonido, 0);
    EXPECT_EQ(unknownTriggerWarnings("EntrarVerde") + unknownTriggerWarnings("Quemado"), 0);
    EXPECT_FLOAT_EQ(handAngle(), 260.f);
}

TEST_F(CookingClock, WithoutASoundTheTriggersStillFire) {
    load(false, true, false);
    const Run r = runClock(2.f, 4.f);
    EXPECT_NEAR(r.verde, 2.0, 1e-6);
    EXPECT_NEAR(r.quemado, 3.0, 1e-6);
}

TEST_F(CookingClock, TheLabelShowsTheTimeSummedOverThePhasesWithOneDecimal) {
    load(false);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(2.f, 4.f);
    runClockFor(t0, 0.5);
    EXPECT_EQ(texto->text(), "Tiempo: 0.5s");
    runClockFor(t0, 3.25);  // in the third phase
    EXPECT_EQ(texto->text(), "Tiempo: 3.2s");
    runUntil(t0 + 5.0);
    EXPECT_EQ(texto->text(), "Tiempo: 4.0s");  // it stops with the clock
}

TEST_F(CookingClock, AResetReturnsToZeroAndANewStartTurnsAgainFromZero) {
    load(false);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(10.f, 20.f);
    runUntil(t0 + 6.0);
    reloj->ResetReloj();
    EXPECT_FALSE(reloj->girando);
    EXPECT_EQ(reloj->estadoActual, 0);
    EXPECT_EQ(reloj->anguloActual, 0.f);
    EXPECT_EQ(handAngle(), 0.f);
    EXPECT_EQ(reloj->tiempoTotalPasado, 0.f);
    EXPECT_EQ(texto->text(), "Tiempo: 0.0s");
    step(120);
    EXPECT_EQ(handAngle(), 0.f);  // nothing turns it any more
    const Run r = runClock(2.f, 4.f);
    EXPECT_NEAR(r.fin, 4.0, 1e-6);
    EXPECT_FLOAT_EQ(handAngle(), 260.f);
}

TEST_F(CookingClock, AStoppedClockKeepsItsAngleAndFiresNothingMore) {
    load(false);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(10.f, 20.f);
    runClockFor(t0, 7.5);
    reloj->PararReloj();
    const float angle = handAngle();
    EXPECT_NEAR(angle, 87.5f, 1e-3);
    EXPECT_FALSE(reloj->girando);
    runUntil(t0 + 25.0);
    EXPECT_EQ(handAngle(), angle);
    EXPECT_EQ(unknownTriggerWarnings("EntrarVerde") + unknownTriggerWarnings("Quemado"), 0);
}

TEST_F(CookingClock, ASecondStartWhileTurningDoesNotStartASecondRotation) {
    load(false);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(10.f, 20.f);
    runUntil(t0 + 3.0);
    const std::size_t running = world.sequences().runningCount();
    reloj->IniciarReloj(10.f, 20.f);
    EXPECT_EQ(world.sequences().runningCount(), running);
}

TEST_F(CookingClock, WhilePausedTheHandHolds) {
    load(false);
    const double t0 = motor::Time::time();
    reloj->IniciarReloj(10.f, 20.f);
    runUntil(t0 + 2.0);
    const float angle = handAngle();
    motor::Time::setTimeScale(0.f);
    step(300);
    EXPECT_EQ(handAngle(), angle);
    motor::Time::setTimeScale(1.f);
}

}  // namespace
