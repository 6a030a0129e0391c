// The way into the kitchens on the game's own scenes: the start screen with its menu column,
// the player's record and the upgrade table it sets up, and "Jugar" to the map.
#include <gtest/gtest.h>

#include <string>

#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/support/RealGameWorld.h"

namespace {

class WayIn : public zampira_test::RealGameTest {};

TEST_F(WayIn, TheStartScreenMakesThePlayerAndKeepsTheUpgradeTableForTheNextScenes) {
    ASSERT_TRUE(abrir("Inicio"));
    EXPECT_TRUE(motor::Log::contains("Jugador inicializado: ID = 1, Estrellas = 0, Dinero = 0"));
    ASSERT_TRUE(Infraestructure::Database::PlayerEntityRepository().GetPlayer(1));
    ASSERT_TRUE(componente<Presentation::HUD::ItemsMultipliers>("Multiplicadores"));

    tocar("Pantalla/Menu/Jugar");
    EXPECT_EQ(world->sceneName(), "Inicio");  // the transition's second first
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Mapa");
    EXPECT_TRUE(componente<Presentation::HUD::ItemsMultipliers>("Multiplicadores"));
}

TEST_F(WayIn, EveryEntryOfTheMenuColumnIsALabelledButton) {
    ASSERT_TRUE(abrir("Inicio"));
    auto* menu = world->find("Pantalla/Menu");
    ASSERT_TRUE(menu);
    ASSERT_GE(menu->childCount(), 1u);
    EXPECT_EQ(menu->child(0)->name(), "Jugar");
    for (std::size_t i = 0; i < menu->childCount(); ++i) {
        auto* entrada = menu->child(i);
        SCOPED_TRACE(entrada->name());
        auto* boton = entrada->getComponent<motor::Button>();
        ASSERT_TRUE(boton);
        EXPECT_GT(boton->onClick.bindings.size(), 0u);
        auto* texto = entrada->findChild("Texto");
        ASSERT_TRUE(texto && texto->getComponent<motor::Text>());
        EXPECT_FALSE(texto->getComponent<motor::Text>()->text().empty());
    }
}

}  // namespace
