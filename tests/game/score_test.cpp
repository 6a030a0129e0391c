// The score of a kitchen level: points by speed, money by the money upgrade, rounding, the
// bar and its star markers, and the order in which the score and the level flow start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/support/LevelTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

using Presentation::ScoreController;
using nlohmann::json;

namespace {

class Score : public zampira_test::LevelKitchenTest {
protected:
    ScoreController* s = nullptr;
    void abrir(const std::string& nivel = "1") {
        ASSERT_TRUE(jugar(nivel)) << ::testing::PrintToString(world->lastLoadErrors());
        s = score();
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->Iniciado());
    }
    float fill(const std::string& ruta) const { return world->find(ruta)->getComponent<motor::Image>()->fillAmount(); }
    bool desbloqueada(int k) const {
        return world->find("HUD/Barra/Estrella" + std::to_string(k))->getComponent<motor::Animator>()->isInState("Desbloqueada");
    }
};

struct Clientes {
    const char* caso;
    std::vector<std::pair<float, float>> esperas;  // (tiempo, tiempoEspera) per customer
    int puntaje;
    int dinero;
    int servidos, noServidos;
};

TEST_F(Score, EachCustomerScoresBySpeedAndEarnsMoneyByTheirOwnPoints) {
    const Clientes casos[] = {
        {"served at once", {{0.f, 20.f}}, 100, 50000, 1, 0},
        {"served after half the patience", {{10.f, 20.f}}, 50, 25000, 1, 0},
        {"patience ran out", {{20.f, 20.f}}, 0, 0, 0, 1},
        {"patience long past", {{35.f, 20.f}}, 0, 0, 0, 1},
        // 300 is the third star: the score stops there, the money does not.
        {"beyond the third star", {{0.f, 20.f}, {0.f, 20.f}, {0.f, 20.f}, {0.f, 20.f}}, 300, 200000, 4, 0},
        {"mixed", {{5.f, 20.f}, {20.f, 20.f}, {15.f, 20.f}}, 100, 50000, 2, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        nuevoMundo();
        abrir();
        for (const auto& [t, espera] : c.esperas) s->addScore(t, espera);
        EXPECT_EQ(s->GetScore(), c.puntaje);
        EXPECT_EQ(s->GetMoney(), c.dinero);
        EXPECT_EQ(texto("HUD/Puntos"), std::to_string(c.puntaje));
        EXPECT_EQ(s->ClientesServidos(), c.servidos);
        EXPECT_EQ(s->ClientesNoServidos(), c.noServidos);
    }
}

TEST_F(Score, ScoreAndMoneyRoundHalfToEven) {
    struct Caso {
        float puntosPorCliente;
        int puntaje;
        int dinero;  // one coin per point
    };
    const Caso casos[] = {{0.5f, 0, 0}, {1.5f, 2, 2}, {2.5f, 2, 2}, {150.5f, 150, 150}, {151.5f, 152, 152}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puntosPorCliente);
        nuevoMundo();
        abrir("2");  // a long level: nothing ends while the test scores
        s->maxScorePorCliente = c.puntosPorCliente;
        s->moneyMultiplierLevels = {1};
        s->addScore(0.f, 30.f);
        EXPECT_EQ(s->GetScore(), c.puntaje);
        EXPECT_EQ(s->GetMoney(), c.dinero);
        EXPECT_EQ(texto("HUD/Puntos"), std::to_string(c.puntaje));
    }
}

TEST_F(Score, MoneyRateFollowsTheMoneyUpgradesBoughtLevelSoEveryLevelBoughtPaysMore) {
    // Level 0 is never bought; each level the shop sells takes the next rate; past the list the best one.
    const std::pair<int, int> casos[] = {{-2, 500}, {0, 500}, {1, 650}, {2, 900}, {3, 1200}, {4, 1200}, {9, 1200}};
    for (const auto& [nivelMejora, porPunto] : casos) {
        SCOPED_TRACE(nivelMejora);
        nuevoMundo();
        guardarMejora("MoneyMultiplier", nivelMejora);
        abrir();
        s->addScore(0.f, 20.f);
        EXPECT_EQ(s->GetMoney(), 100 * porPunto);
        EXPECT_TRUE(
            motor::Log::contains("Money Multiplier: " + std::to_string(porPunto) + ", Score Earned: 100, Current Score: 100"));
        s->addScore(0.f, 20.f);  // the next customer at the same rate
        EXPECT_EQ(s->GetMoney(), 200 * porPunto);
    }
}

TEST_F(Score, StartsAtZeroWithTheLevelsThresholds) {
    abrir();
    EXPECT_EQ(s->GetScore(), 0);
    EXPECT_EQ(s->GetMoney(), 0);
    EXPECT_EQ(texto("HUD/Puntos"), "0");
    EXPECT_EQ(fill("HUD/Barra"), 0.f);
    EXPECT_EQ(fill("HUD/BarraFondo"), 0.f);
    EXPECT_EQ(s->PuntajeMaximo(), 300);
    EXPECT_TRUE(motor::Log::contains("Puntaje máximo: 300, Umbrales de estrellas: 0.33333334, 0.6666667, 1"));
}

TEST_F(Score, BarEasesToTheNewFillAndUnlocksEachMarkerOnceAsItSweepsPast) {
    abrir();
    s->addScore(0.f, 20.f);                              // 100 of 300: the first marker's threshold exactly
    EXPECT_FLOAT_EQ(fill("HUD/BarraFondo"), 1.f / 3.f);  // the background jumps at once
    // The first pass ran inside addScore; 15 frames later the animation is 16/30 of the way in
    // time and, eased by the square, (16/30)^2 of the way in fill.
    frames(15);
    EXPECT_NEAR(fill("HUD/Barra"), (1.f / 3.f) * (16.f / 30.f) * (16.f / 30.f), 1e-4);
    EXPECT_FALSE(s->EstrellaDesbloqueada(0));
    frames(20);
    EXPECT_FLOAT_EQ(fill("HUD/Barra"), 1.f / 3.f);
    EXPECT_TRUE(s->EstrellaDesbloqueada(0));
    EXPECT_TRUE(desbloqueada(1));
    EXPECT_FALSE(s->EstrellaDesbloqueada(1));
    EXPECT_FALSE(desbloqueada(2));

    s->addScore(0.f, 20.f);
    s->addScore(1.f, 20.f);  // 295 of 300: short of the third marker
    frames(40);
    EXPECT_TRUE(s->EstrellaDesbloqueada(1));
    EXPECT_FALSE(s->EstrellaDesbloqueada(2));  // only the full bar unlocks the third
}

TEST_F(Score, ANewScoreContinuesTheBarFromWhereItIsNotFromThePreviousTarget) {
    abrir();
    s->addScore(0.f, 20.f);
    frames(15);
    const float alcanzado = fill("HUD/Barra");
    ASSERT_GT(alcanzado, 0.f);
    ASSERT_LT(alcanzado, 1.f / 3.f);
    s->addScore(0.f, 20.f);  // restarts toward 2/3 from where the bar is
    EXPECT_NEAR(fill("HUD/Barra"), alcanzado + (2.f / 3.f - alcanzado) * (1.f / 30.f) * (1.f / 30.f), 1e-4);
    frames(40);
    EXPECT_FLOAT_EQ(fill("HUD/Barra"), 2.f / 3.f);
}

TEST_F(Score, ACustomerWithNoPointsStillRedrawsTheScore) {
    abrir();
    s->addScore(0.f, 20.f);
    frames(40);
    s->addScore(25.f, 20.f);
    EXPECT_EQ(s->GetScore(), 100);
    EXPECT_EQ(s->GetMoney(), 50000);
    EXPECT_TRUE(motor::Log::contains("Money Multiplier: 500, Score Earned: 0, Current Score: 100"));
}

// The score takes its level from the level flow however the engine orders their start.
class ScoreStartOrder : public zampira_test::LevelKitchenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScoreStartOrder, TheScoreHasTheLevelWhicheverStartsFirst) {
    json escena = escenaCocina();
    auto& objetos = escena["objects"];
    const auto esScore = [](const json& o) { return o["name"] == "Score"; };
    const auto esGm = [](const json& o) { return o["name"] == "GameManager"; };
    auto score = std::find_if(objetos.begin(), objetos.end(), esScore);
    auto gmIt = std::find_if(objetos.begin(), objetos.end(), esGm);
    ASSERT_NE(score, objetos.end());
    ASSERT_NE(gmIt, objetos.end());
    const bool scorePrimero = GetParam();
    if ((score < gmIt) != scorePrimero) std::iter_swap(score, gmIt);
    ASSERT_TRUE(jugarEscena(escena, "1")) << ::testing::PrintToString(world->lastLoadErrors());
    ScoreController* s = this->score();
    ASSERT_TRUE(s->Iniciado());
    EXPECT_EQ(s->nivelRegionSO, gm()->NivelActual());
    EXPECT_EQ(s->PuntajeMaximo(), 300);
    EXPECT_EQ(lineasCon("Puntaje máximo: 300"), 1u);
    s->addScore(0.f, 20.f);
    EXPECT_EQ(s->GetScore(), 100);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, ScoreStartOrder, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "ScoreFirst" : "LevelFlowFirst"; });

}  // namespace
