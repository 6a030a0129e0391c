// The way into the kitchens on the game's own scenes: the start screen with its menu column,
// the player's record and the upgrade table it sets up, and "Jugar" to the map.
#include <gtest/gtest.h>

#include <string>

#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/support/RealGameWorld.h"

namespace {

// Plays the game's real scenes through a shared fixture that opens a scene by name, taps objects
// by path and lets time run. Going from one scene to another takes a second of transition, so the
// tests let that second pass before they look at the new scene. Views inside the map change at
// once and need no wait. Results are read from the live world, the log and the player's stored
// record.
class WayIn : public zampira_test::RealGameTest {};

TEST_F(WayIn, TheStartScreenMakesThePlayerAndKeepsTheUpgradeTableForTheNextScenes) {
    ASSERT_TRUE(abrir("Inicio"));
    // The zeros show that the test starts with no earlier progress, so the start screen has to
    // create the player itself.
    EXPECT_TRUE(motor::Log::contains("Jugador inicializado: ID = 1, Estrellas = 0, Dinero = 0"));
    ASSERT_TRUE(Infraestructure::Database::PlayerEntityRepository().GetPlayer(1));
    ASSERT_TRUE(componente<Presentation::HUD::ItemsMultipliers>("Multiplicadores"));

    tocar("Pantalla/Menu/Jugar");
    EXPECT_EQ(world->sceneName(), "Inicio");  // the transition's second first
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Mapa");
    // Looked up again after the change of scene: if the load dropped the object, the scenes that
    // follow would have no multipliers.
    EXPECT_TRUE(componente<Presentation::HUD::ItemsMultipliers>("Multiplicadores"));
}

TEST_F(WayIn, EveryEntryOfTheMenuColumnIsALabelledButton) {
    ASSERT_TRUE(abrir("Inicio"));
    auto* menu = world->find("Pantalla/Menu");
    ASSERT_TRUE(menu);
    // At least one entry is required before child(0) is read, and so that the loop below cannot
    // pass by checking nothing.
    ASSERT_GE(menu->childCount(), 1u);
    EXPECT_EQ(menu->child(0)->name(), "Jugar");
    for (std::size_t i = 0; i < menu->childCount(); ++i) {
        auto* entrada = menu->child(i);
        SCOPED_TRACE(entrada->name());
        auto* boton = entrada->getComponent<motor::Button>();
        ASSERT_TRUE(boton);
        EXPECT_GT(boton->onClick.bindings.size(), 0u);
        auto* texto = entrada->findChild("Texto");
        // A fatal check, because the next line reads the text through this component.
        ASSERT_TRUE(texto && texto->getComponent<motor::Text>());
        EXPECT_FALSE(texto->getComponent<motor::Text>()->text().empty());
    }
}

}  // namespace

namespace {

// The whole way in on the game's own scenes, by taps as a player makes them.
TEST_F(WayIn, TapsFromTheStartScreenReachTheCaribbeanKitchenAtLevelOne) {
    ASSERT_TRUE(abrir("Inicio"));
    tocar("Pantalla/Menu/Jugar");
    segundos(1.0);
    ASSERT_EQ(world->sceneName(), "Mapa");
    tocar("Pantalla/Pais/Mapa/Region_Caribe");
    ASSERT_TRUE(world->find("Pantalla/Vista_Caribe"));
    // The region's view takes the place of the country's within the same scene, so the old one
    // must be gone and not merely covered.
    EXPECT_FALSE(world->find("Pantalla/Pais"));
    tocar("Pantalla/Vista_Caribe/Paisaje/Nivel1");
    ASSERT_TRUE(world->find("Pantalla/Vista_Caribe/MenuNivel"));
    EXPECT_EQ(componente<motor::Text>("Pantalla/Vista_Caribe/MenuNivel/Cinta/Titulo")->text(), "Nivel 1");
    tocar("Pantalla/Vista_Caribe/MenuNivel/Jugar");
    segundos(1.0);
    ASSERT_EQ(world->sceneName(), "Caribe");
    // The level is ready only once the kitchen has run a frame after loading.
    frames(1);
    auto* gm = componente<Presentation::GameManager>("GameManager");
    ASSERT_TRUE(gm && gm->NivelListo());
    EXPECT_EQ(gm->NivelActual()->numeroNivel, 1);
}

TEST_F(WayIn, ALockedRegionSaysWhichRegionToFinishFirst) {
    ASSERT_TRUE(abrir("Mapa"));
    // The regions form a chain, each opened by level 5 of the one before it. With no progress
    // stored all five are locked, and each must name its own predecessor and not simply the first
    // region.
    const struct {
        const char* region;
        const char* linea;
    } casos[] = {
        {"Centro_Oriente", "Termina el nivel 5 de Caribe para abrir Centro Oriente."},
        {"Eje_Cafetero", "Termina el nivel 5 de Centro Oriente para abrir Eje Cafetero."},
        {"Pacifico", "Termina el nivel 5 de Eje Cafetero para abrir Pacífico."},
        {"Amazonas", "Termina el nivel 5 de Pacífico para abrir Amazonas."},
        {"Orinoquia", "Termina el nivel 5 de Amazonas para abrir Orinoquía."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.region);
        // click() runs the button's action without a tap on the screen, so the check does not
        // depend on where the region lies or what is drawn over it.
        componente<motor::Button>(std::string("Pantalla/Pais/Mapa/Region_") + c.region)->click();
        EXPECT_EQ(componente<motor::Text>("Pantalla/Aviso/Caja/Texto")->text(), c.linea);
        // Besides showing the notice, a locked region must not open its view.
        EXPECT_FALSE(world->find(std::string("Pantalla/Vista_") + c.region));
    }
}

}  // namespace
