// The balance simulator: its workers, its rules on made-up results, its reports, and the
// levels' tuning itself (the rules on the real content, played by the three cooks).
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "GameTypes.h"
#include "balance/Informe.h"
#include "balance/Reglas.h"
#include "balance/Resumen.h"
#include "balance/Simulacion.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

using namespace balance;

namespace {
class Balance : public ::testing::Test {
protected:
    motor::LogCapture log;
    void SetUp() override {
        motor::registerEngineTypes();
        zampira::registerGameTypes();
    }
    static int trabajos() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u)); }
};

// A made-up result: a level of a region with its thresholds at 40, 70 and 100 % of `e3`.
Resultado hecho(const std::string& escena, int nivel, Cocinero c, int mejoras, int score, double endedAt, int e3,
                int semilla = 1) {
    Resultado r;
    r.partida = {escena, nivel, c, mejoras, static_cast<unsigned long long>(semilla)};
    r.region = escena;
    r.score = score;
    r.estrella1 = e3 * 4 / 10;
    r.estrella2 = e3 * 7 / 10;
    r.estrella3 = e3;
    r.stars = score >= e3 ? 3 : score >= r.estrella2 ? 2 : score >= r.estrella1 ? 1 : 0;
    r.endedAt = endedAt;
    r.tiempoLimite = 100;
    return r;
}

// Two regions that meet every rule: the novice gets one star on level 1 and two on level 5
// (more with upgrades), the expert three everywhere, thresholds rising, the second region
// tighter for the average cook.
std::vector<Resultado> buenos() {
    std::vector<Resultado> out;
    for (const auto& [escena, holgura] : {std::pair{std::string("Caribe"), 40.0}, std::pair{std::string("Centro_oriente"), 20.0}})
        for (int nivel = 1; nivel <= 5; ++nivel) {
            const int e3 = 300 + 100 * nivel;
            out.push_back(hecho(escena, nivel, Cocinero::Novato, 0, e3 / 2, 100, e3));
            out.push_back(hecho(escena, nivel, Cocinero::Novato, 3, e3 * 7 / 10, 100, e3));
            out.push_back(hecho(escena, nivel, Cocinero::Promedio, 0, e3, 100 - holgura, e3));
            out.push_back(hecho(escena, nivel, Cocinero::Experto, 0, e3, 50, e3));
        }
    return out;
}

TEST_F(Balance, RulesHoldOnResultsThatMeetThemAndEachBreaksOnItsOwnFault) {
    for (const auto& g : revisarReglas(Resumen(buenos())))
        EXPECT_TRUE(g.cumple) << g.region << ": " << g.regla << ": " << g.detalle;
    struct Case {
        const char* label;
        void (*romper)(std::vector<Resultado>&);
        const char* regla;  // the one rule that must fail
    };
    const auto cambiar = [](std::vector<Resultado>& v, const char* escena, int nivel, Cocinero c, int mejoras, int score) {
        for (auto& r : v)
            if (r.partida.escena == escena && r.partida.nivel == nivel && r.partida.cocinero == c &&
                r.partida.mejoras == mejoras) {
                r.score = score;
                r.stars = score >= r.estrella3 ? 3 : score >= r.estrella2 ? 2 : score >= r.estrella1 ? 1 : 0;
            }
    };
    static auto cambio = cambiar;
    const Case cases[] = {
        {"novice without a star on level 1", [](auto& v) { cambio(v, "Caribe", 1, Cocinero::Novato, 0, 100); },
         "novice: a star on level 1"},
        {"novice three-stars level 5",
         [](auto& v) {
             cambio(v, "Caribe", 5, Cocinero::Novato, 0, 800);
             cambio(v, "Caribe", 5, Cocinero::Novato, 3, 800);
         },
         "novice: under three stars on level 5"},
        {"one seed of the expert misses the third star",
         [](auto& v) { v.push_back(hecho("Caribe", 3, Cocinero::Experto, 0, 500, 100, 600, 2)); },
         "expert: three stars on level 3"},
        {"upgrades help the novice too little",
         [](auto& v) {
             for (int n = 1; n <= 5; ++n) cambio(v, "Caribe", n, Cocinero::Novato, 3, (300 + 100 * n) / 2 + 10);
         },
         "upgrades 3 raise the novice 15 %"},
        {"the second region is easier for the average cook",
         [](auto& v) {
             for (auto& r : v)
                 if (r.partida.escena == "Centro_oriente" && r.partida.cocinero == Cocinero::Promedio) r.endedAt = 40;
         },
         "average's margin narrows Caribe -> Centro_oriente"},
    };
    for (const auto& c : cases) {
        auto v = buenos();
        c.romper(v);
        std::vector<std::string> fallan;
        for (const auto& g : revisarReglas(Resumen(v)))
            if (!g.cumple) fallan.push_back(g.regla);
        EXPECT_EQ(fallan, std::vector<std::string>{c.regla}) << c.label;
    }
    // A third star that does not rise: the level after repeats it.
    auto v = buenos();
    for (auto& r : v)
        if (r.partida.escena == "Caribe" && r.partida.nivel == 4) r.estrella3 = 500;
    bool fallo = false;
    for (const auto& g : revisarReglas(Resumen(v))) fallo = fallo || (!g.cumple && g.regla == "third star rises to level 4");
    EXPECT_TRUE(fallo);
}

TEST_F(Balance, MarginIsTimeLeftAtTheThirdStarOrTheShortfall) {
    struct Case {
        int score;
        double endedAt;
        double margen;
    };
    const Case cases[] = {{600, 75, 0.25}, {600, 100, 0.0}, {300, 100, -0.5}, {0, 100, -1.0}};
    for (const auto& c : cases) {
        Resumen r({hecho("Caribe", 1, Cocinero::Promedio, 0, c.score, c.endedAt, 600)});
        EXPECT_DOUBLE_EQ(r.media("Caribe", 1, Cocinero::Promedio, 0)->margen(), c.margen) << c.score << " at " << c.endedAt;
    }
}

TEST_F(Balance, WorkersPlayWhatOneProcessPlaysInTheOrderAsked) {
    Seleccion s;
    s.escenas = {"Caribe"};
    s.niveles = {1};
    s.semillas = 1;
    const auto todas = partidas(s);
    ASSERT_EQ(todas.size(), 6u);  // three cooks, upgrades 0 and 3
    std::string error;
    const auto solo = jugarTodas(todas, 1, error);
    ASSERT_EQ(error, "");
    const auto varios = jugarTodas(todas, 3, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(varios.size(), solo.size());
    for (std::size_t i = 0; i < solo.size(); ++i) {
        EXPECT_EQ(solo[i].error, "");
        EXPECT_EQ(varios[i].partida.cocinero, todas[i].cocinero);
        EXPECT_EQ(varios[i].score, solo[i].score) << i;
        EXPECT_EQ(varios[i].money, solo[i].money) << i;
        EXPECT_EQ(varios[i].endedAt, solo[i].endedAt) << i;
        EXPECT_GT(solo[i].served, 0) << nombreDe(solo[i].partida.cocinero);
    }
    const std::string tabla = csv(solo);
    EXPECT_EQ(tabla.substr(0, tabla.find('\n')), "region,level,bot,upgrades,seed,score,stars,served,unserved,money,endedAt");
    EXPECT_EQ(std::count(tabla.begin(), tabla.end(), '\n'), 7);
    EXPECT_NE(tabla.find("\nCaribe,1,expert,3,1,"), std::string::npos);
    const std::string grafico = svg(Resumen(solo));
    EXPECT_NE(grafico.find(">Caribe</text>"), std::string::npos);
    EXPECT_EQ(grafico.find("<text>"), std::string::npos);
}

// The levels' tuning: every rule on the real content, every region (the plain build runs it;
// tests/CMakeLists.txt says why the sanitizer build leaves it out).
TEST_F(Balance, TheTunedLevelsMeetEveryRule) {
    Seleccion s;
    // The rules read the upgrades of the novice only: the other cooks play without them.
    auto todas = partidas(s);
    std::erase_if(todas, [](const Partida& p) { return p.mejoras != 0 && p.cocinero != Cocinero::Novato; });
    std::string error;
    const auto resultados = jugarTodas(todas, trabajos(), error);
    ASSERT_EQ(error, "");
    for (const auto& r : resultados) ASSERT_EQ(r.error, "") << r.partida.escena << " " << r.partida.nivel;
    const Resumen resumen(resultados);
    const auto reglas = revisarReglas(resumen);
    // Per region: the novice's two, the expert's five, four rises, the upgrades; then the order.
    const std::size_t regiones = resumen.escenas().size();
    EXPECT_EQ(reglas.size(), 12 * regiones + regiones - 1);
    for (const auto& g : reglas) EXPECT_TRUE(g.cumple) << g.region << ": " << g.regla << ": " << g.detalle;
    if (HasFailure()) ADD_FAILURE() << tabla(resumen, reglas);
}
}  // namespace
