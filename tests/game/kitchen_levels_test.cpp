// The game's own kitchens, headless, from the real content folder: every region's five levels
// open as the level start menu opens them, show the row of buttons their orders need, seat the
// first customer, and can be played to a star through the real tap path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/BotonesDelNivel.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "Presentation/MesaBtnIngredienteUI.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/Engine.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/GameTestSupport.h"
#include "game/support/RealKitchen.h"

namespace {
using Presentation::Kitchen::EscenasDeCocina;
using zampira_test::RealKitchenTest;

struct Nivel {
    std::string escena;
    int numero;
};

std::vector<Nivel> todosLosNiveles() {
    std::vector<Nivel> out;
    for (const auto& e : EscenasDeCocina())
        for (int n = 1; n <= 5; ++n) out.push_back({e, n});
    return out;
}

class EveryLevel : public RealKitchenTest, public ::testing::WithParamInterface<Nivel> {};

// Opened as the map would open it, the level runs: its own number, its clock, its buttons and
// a seated customer after six seconds, with nothing logged as an error.
TEST_P(EveryLevel, OpensWithItsButtonsAndSeatsTheFirstCustomer) {
    const Nivel& n = GetParam();
    ASSERT_TRUE(abrir(n.escena, n.numero)) << ::testing::PrintToString(world->lastLoadErrors());
    ASSERT_TRUE(gm().NivelListo()) << gm().MensajeFallo();
    const auto nivel = gm().NivelActual();
    EXPECT_EQ(nivel->numeroNivel, n.numero);
    std::string region = n.escena;
    for (char& c : region) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(gm().IdNivel(), region + "-" + std::to_string(n.numero));

    // Every dish and juice of the level has its button on screen, and nothing else is shown.
    std::set<const void*> ofrecidos;
    for (const auto& b : world->find("Botones")->children()) {
        std::vector<Presentation::MesaBtnIngredienteUI*> eventos;
        b->getComponentsInChildren(eventos, true);
        ASSERT_FALSE(eventos.empty()) << b->name();
        bool sirve = false;
        for (auto* e : eventos) sirve = sirve || Presentation::Kitchen::BotonesDelNivel::SirveAlNivel(*e, *nivel);
        EXPECT_EQ(b->activeSelf(), sirve) << b->name();
        if (!b->activeSelf()) continue;
        for (auto* e : eventos)
            ofrecidos.insert(e->isJugo ? static_cast<const void*>(e->_jugoSo.get()) : e->_ingredienteSo.get());
    }
    for (const auto& p : nivel->recetasNivel) EXPECT_TRUE(ofrecidos.count(p.get())) << p->nombrePlato;
    for (const auto& j : nivel->jugosNivel) EXPECT_TRUE(ofrecidos.count(j.get())) << j->nombreJugo;

    segundos(6.5);
    const auto* asiento = world->find("Clientes/Asiento0")->getComponent<Presentation::NPCPosition>();
    EXPECT_TRUE(asiento->verifyNPC());
    ASSERT_TRUE(asiento->GetPlatoPedido());
    EXPECT_TRUE(std::any_of(nivel->recetasNivel.begin(), nivel->recetasNivel.end(),
                            [&](const auto& p) { return p->nombrePlato == asiento->GetPlatoPedido()->nombrePlato; }));
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kitchens, EveryLevel, ::testing::ValuesIn(todosLosNiveles()), [](const auto& testCase) {
    return testCase.param.escena + "_" + std::to_string(testCase.param.numero);
});

class FirstLevel : public RealKitchenTest, public ::testing::WithParamInterface<std::string> {};

// A relaxed cook (a tap a second, a second and a half to notice a change) earns at least the
// first star of every region's first level through the real taps, and the results panel shows.
TEST_P(FirstLevel, ARelaxedCookEarnsAStar) {
    ASSERT_TRUE(abrir(GetParam(), 1));
    Presentation::Kitchen::CocineroAutomatico cocinero(*world, Presentation::Kitchen::RitmoDeCocinero::Tranquilo());
    const double limite = gm().NivelActual()->tiempoLimiteEnSegundos + 2.0;
    while (motor::Time::time() < limite && !gm().NivelTerminado()) {
        world->step(1.0 / 60.0);
        cocinero.observar();
    }
    EXPECT_TRUE(gm().NivelTerminado());
    EXPECT_GE(gm().EstrellasGanadas(), 1);
    EXPECT_TRUE(world->find("HUD/MenuNivel")->activeSelf());
    EXPECT_EQ(world->find("Score")->getComponent<Presentation::ScoreController>()->ClientesNoServidos(), 0);
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kitchens, FirstLevel, ::testing::ValuesIn(EscenasDeCocina()));

// The kitchen scene of a region name, whatever its letter case; other names are not kitchens.
TEST(KitchenScenes, NamesFollowTheRegion) {
    EXPECT_EQ(Presentation::Kitchen::EscenaDeCocina("Eje_Cafetero"), "Eje_cafetero");
    EXPECT_EQ(Presentation::Kitchen::EscenaDeCocina("centro_oriente"), "Centro_oriente");
    EXPECT_EQ(Presentation::Kitchen::EscenaDeCocina("CARIBE"), "Caribe");
    EXPECT_FALSE(Presentation::Kitchen::EscenaDeCocina("Mapa"));
    EXPECT_FALSE(Presentation::Kitchen::EscenaDeCocina("../Caribe"));
}

// The level start menu's parameters: region part in lower case, the level, and the stars the
// saved record holds.
TEST_F(RealKitchenTest, PreparingALevelTakesTheStarsAlreadyHeld) {
    Infraestructure::Database::LevelEntityRepository().SaveRegionLevel({"Eje_Cafetero-3", 2});
    Presentation::Kitchen::PrepararNivel("Eje_cafetero", 3);
    EXPECT_EQ(Infraestructure::Helpers::GameParams::GetRegion(), "eje_cafetero");
    EXPECT_EQ(Infraestructure::Helpers::GameParams::GetNivel(), "3");
    EXPECT_EQ(Infraestructure::Helpers::GameParams::GetActualStars(), 2);
    Presentation::Kitchen::PrepararNivel("Eje_cafetero", 4);
    EXPECT_EQ(Infraestructure::Helpers::GameParams::GetActualStars(), 0);
}

}  // namespace

namespace {

// "Reintentar" loads the same kitchen again: the upgrade table kept from the first load stays
// the only one, and the new stoves read the player's upgrades from it.
TEST_F(RealKitchenTest, PlayingAgainKeepsOneUpgradeTable) {
    Infraestructure::Database::UpgradeEntityRepository().InitializeUpgrades();
    Infraestructure::Database::UpgradeEntityRepository().SaveUpgrade({"CookingTimeSarten", 2});
    for (int vez = 0; vez < 3; ++vez) ASSERT_TRUE(abrir("Caribe", 1));
    int tablas = 0;
    for (const auto& r : world->persistentRoots()) tablas += r->name() == "Multiplicadores" && !r->isDestroyed();
    EXPECT_EQ(tablas, 1);
    const auto* estufa = world->find("Estufa1")->getComponent<Presentation::EstufaUI>();
    ASSERT_TRUE(estufa->multiplicador);
    EXPECT_FLOAT_EQ(estufa->multiplicador->getComponent<Presentation::HUD::ItemsMultipliers>()->getMultipliers(0), 0.5f);
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

}  // namespace
