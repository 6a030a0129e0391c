// The shake of what refused an action: it sways a few times, fading, and ends exactly where it
// stood; in a real kitchen the refusal channel that shows the bar also shakes the full stove,
// the dish that is not ready and the table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Presentation/Common/SacudidaDeRechazo.h"
#include "Presentation/EstufaUI.h"
#include "engine/core/Transform.h"
#include "game/support/ContentTestSupport.h"
#include "game/support/RealKitchen.h"

namespace {

using Presentation::Common::SacudidaDeRechazo;

class Shake : public zampira_test::GameWorldTest {
protected:
    void SetUp() override {
        motor::installEngineSystems(world);
        nlohmann::json objects =
            nlohmann::json::array({{{"name", "Sacudida"}, {"components", {{{"type", "SacudidaDeRechazo"}}}}}});
        for (int k = 0; k < 6; ++k) objects.push_back({{"name", "Cosa" + std::to_string(k)}, {"position", {k, 2, 0}}});
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Sacudida.json", "Sacudida"));
        world.step(1.0 / 60.0);
        shake = world.find("Sacudida")->getComponent<SacudidaDeRechazo>();
    }
    motor::GameObject* cosa(int k) { return world.find("Cosa" + std::to_string(k)); }
    float x(int k) { return cosa(k)->transform().localPosition().x; }
    // The largest distance from its rest x over `frames` frames.
    float widest(int k, int frames, float rest) {
        float w = 0.f;
        for (int i = 0; i < frames; ++i) {
            world.step(1.0 / 60.0);
            w = std::max(w, std::abs(x(k) - rest));
        }
        return w;
    }
    SacudidaDeRechazo* shake = nullptr;
};

TEST_F(Shake, SwaysSidewaysAndEndsExactlyWhereItStood) {
    shake->Sacudir(cosa(1));
    EXPECT_TRUE(shake->Sacudiendo(cosa(1)));
    const float w = widest(1, 10, 1.f);
    EXPECT_GT(w, 0.03f);
    EXPECT_LE(w, shake->amplitud + 1e-5f);
    EXPECT_EQ(cosa(1)->transform().localPosition().y, 2.f) << "only sideways";
    widest(1, 20, 1.f);
    EXPECT_FALSE(shake->Sacudiendo(cosa(1)));
    EXPECT_EQ(cosa(1)->transform().localPosition(), (motor::Vec3{1, 2, 0}));
}

TEST_F(Shake, ARefusalAgainWhileShakingRestartsFromItsRestPlace) {
    shake->Sacudir(cosa(0));
    widest(0, 4, 0.f);
    ASSERT_NE(x(0), 0.f);
    shake->Sacudir(cosa(0));  // would take the swayed place as its rest if it started anew
    widest(0, 40, 0.f);
    EXPECT_EQ(x(0), 0.f);
}

TEST_F(Shake, SeveralThingsShakeAtOnceAndAFifthTakesTheOldestsPlace) {
    for (int k = 0; k < 5; ++k) {
        shake->Sacudir(cosa(k));
        world.step(1.0 / 60.0);
    }
    EXPECT_FALSE(shake->Sacudiendo(cosa(0)));
    EXPECT_EQ(x(0), 0.f) << "the oldest is put back, not left astray";
    for (int k = 1; k < 5; ++k) EXPECT_TRUE(shake->Sacudiendo(cosa(k))) << k;
    widest(4, 40, 4.f);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(x(k), static_cast<float>(k)) << k;
}

TEST_F(Shake, NothingAndADestroyedObjectAreHarmless) {
    shake->Sacudir(static_cast<motor::GameObject*>(nullptr));
    shake->Sacudir(cosa(2));
    world.destroy(cosa(2));
    widest(1, 30, 1.f);
    shake->Sacudir(Infraestructure::EventChannels::RechazoEvent{"No hay vasos libres", {}});
    world.step(1.0 / 60.0);
}

// Frames in which nothing shakes look at no slot; each way back to shaking must still sway.
TEST_F(Shake, AfterQuietFramesEveryNewRefusalShakesAgain) {
    shake->Sacudir(cosa(1));
    widest(1, 40, 1.f);  // ended: nothing shakes now
    ASSERT_FALSE(shake->Sacudiendo(cosa(1)));
    widest(1, 30, 1.f);
    shake->Sacudir(cosa(2));
    shake->Sacudir(cosa(3));
    world.step(1.0 / 60.0);
    world.destroy(cosa(3));  // gone mid-shake: the other goes on
    EXPECT_GT(widest(2, 10, 2.f), 0.03f);
    widest(2, 30, 2.f);
    EXPECT_EQ(x(2), 2.f);
    shake->Sacudir(cosa(1));  // and again once everything rested
    EXPECT_GT(widest(1, 10, 1.f), 0.03f);
}

// ---- in a real kitchen

class KitchenShake : public zampira_test::RealKitchenTest {
protected:
    float stoveX() { return world->find("Estufa1")->transform().localPosition().x; }
};

TEST_F(KitchenShake, AFullStoveShakesBesideTheBarAndComesBackToItsPlace) {
    ASSERT_TRUE(abrir("Caribe", 5));
    const float rest = stoveX();
    tocar("Botones/Plato_arepa_de_huevo");
    tocar("Botones/Plato_arepa_de_huevo");
    EXPECT_EQ(stoveX(), rest);
    motor::ScriptedInput::of(*world).add(
        motor::InputStep::tap(motor::Time::time(), motor::InputTarget::path("Botones/Plato_arepa_de_huevo")));
    float widestSway = 0.f;
    for (int i = 0; i < 30; ++i) {
        world->step(1.0 / 60.0);
        widestSway = std::max(widestSway, std::abs(stoveX() - rest));
    }
    EXPECT_GT(widestSway, 0.03f) << "the refusing stove sways";
    EXPECT_EQ(stoveX(), rest);
}

TEST_F(KitchenShake, ADishTappedBeforeItIsReadyShakesItself) {
    ASSERT_TRUE(abrir("Caribe", 5));
    tocar("Botones/Plato_arepa_de_huevo");
    segundos(1.0);
    auto* estufa = world->find("Estufa1")->getComponent<Presentation::EstufaUI>();
    motor::GameObject* dish = estufa->_ingredientesEnEstufa.at(0).get();
    ASSERT_TRUE(dish);
    auto* shake = world->find("SacudidaRechazo")->getComponent<SacudidaDeRechazo>();
    tocar(dish->findChild("Toque")->path(), 40);  // one plain tap, past the double-tap wait
    // Long over by now, and back in its slot.
    EXPECT_FALSE(shake->Sacudiendo(dish));
    EXPECT_EQ(dish->transform().localPosition(), (motor::Vec3{0, 0, 0}));
    tocar("Botones/Estufa_huevo");
    motor::ScriptedInput::of(*world).add(
        motor::InputStep::tap(motor::Time::time(), motor::InputTarget::path(dish->findChild("Toque")->path())));
    bool swayed = false;
    for (int i = 0; i < 20; ++i) {
        world->step(1.0 / 60.0);
        swayed = swayed || shake->Sacudiendo(dish);
    }
    EXPECT_TRUE(swayed) << "the uncooked dish refuses and shakes";
}

}  // namespace
