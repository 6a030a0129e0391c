// The ways out of the game's own kitchens: the results panel's "Siguiente nivel" and "Volver al
// mapa", the pause panel's "Salir al mapa", and "Volver al mapa" under a level that cannot start.
#include <gtest/gtest.h>

#include <string>

#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/core/Time.h"
#include "game/support/RealGameWorld.h"

namespace {

using Infraestructure::Database::LevelEntityRepository;
using Infraestructure::Helpers::GameParams;
using Presentation::GameManager;

class KitchenExits : public zampira_test::RealGameTest {
protected:
    // A kitchen as the level start menu opens it, its first frame run.
    bool cocina(const std::string& escena, int nivel, int estrellasPrevias = 0) {
        Presentation::Kitchen::PrepararNivel(escena, nivel);
        GameParams::SetActualStars(estrellasPrevias);
        return abrir(escena);
    }
    GameManager* gm() const { return componente<GameManager>("GameManager"); }
    // Customers served at once until the level ends on its third star, or none until its time runs out.
    void terminar(int servidos) {
        auto* score = componente<Presentation::ScoreController>("Score");
        for (int i = 0; i < servidos; ++i) score->addScore(0.f, 20.f);
        for (int s = 0; s < 400 && !gm()->NivelTerminado(); ++s) segundos(1.0);
        ASSERT_TRUE(gm()->NivelTerminado());
        segundos(2.0);  // the stars shown one by one
    }
    bool visible(const std::string& ruta) const { return world->find(ruta) != nullptr; }
};

TEST_F(KitchenExits, NextLevelShowsAfterAStarWhenTheRegionHasOne) {
    struct Caso {
        int nivel;
        int servidos;  // each worth 100 points; level 1's first star is at 140, its third at 350
        bool siguiente;
    };
    for (const Caso c : {Caso{1, 4, true}, Caso{1, 0, false}, Caso{5, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.nivel) + "/" + std::to_string(c.servidos));
        nuevoMundo();
        ASSERT_TRUE(cocina("Caribe", c.nivel));
        ASSERT_TRUE(gm()->NivelListo());
        terminar(c.servidos);
        EXPECT_TRUE(visible("HUD/MenuNivel/VolverAlMapa"));
        EXPECT_TRUE(visible("HUD/MenuNivel/Reintentar"));
        EXPECT_EQ(visible("HUD/MenuNivel/Siguiente"), c.siguiente);
    }
}

TEST_F(KitchenExits, NextLevelOpensItAndPlaysItInTheSameKitchen) {
    LevelEntityRepository().SaveRegionLevel({"Centro_Oriente-2", 2});  // an earlier play of level 2
    ASSERT_TRUE(cocina("Centro_oriente", 1));
    terminar(8);
    ASSERT_GE(gm()->EstrellasGanadas(), 1);
    tocar("HUD/MenuNivel/Siguiente");
    EXPECT_EQ(GameParams::GetRegion(), "centro_oriente");
    EXPECT_EQ(GameParams::GetNivel(), "2");
    EXPECT_EQ(GameParams::GetActualStars(), 2);
    segundos(1.0);
    ASSERT_EQ(world->sceneName(), "Centro_oriente");
    frames(1);
    ASSERT_TRUE(gm() && gm()->NivelListo());
    EXPECT_EQ(gm()->NivelActual()->numeroNivel, 2);
}

TEST_F(KitchenExits, NextLevelWritesTheRecordTheMapWouldHaveWritten) {
    ASSERT_TRUE(cocina("Caribe", 1));
    terminar(4);
    ASSERT_FALSE(LevelEntityRepository().GetRegionLevel("Caribe-2"));
    tocar("HUD/MenuNivel/Siguiente");
    const auto dos = LevelEntityRepository().GetRegionLevel("Caribe-2");
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->Stars, 0);
    EXPECT_EQ(GameParams::GetActualStars(), 0);
}

TEST_F(KitchenExits, BackToTheMapFromTheResults) {
    ASSERT_TRUE(cocina("Pacifico", 1));
    terminar(0);
    tocar("HUD/MenuNivel/VolverAlMapa");
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Mapa");
}

TEST_F(KitchenExits, LeavingFromThePausePanelRunsTimeAgainThenGoesToTheMap) {
    ASSERT_TRUE(cocina("Amazonas", 1));
    tocar("HUD/BotonPausa");
    ASSERT_TRUE(GameManager::IsPaused);
    ASSERT_EQ(motor::Time::timeScale(), 0.f);
    tocar("HUD/PanelPausa/SalirAlMapa");
    EXPECT_FALSE(GameManager::IsPaused);
    EXPECT_EQ(motor::Time::timeScale(), 1.f);
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Mapa");
}

TEST_F(KitchenExits, ALevelThatCannotStartOffersTheWayBackToTheMap) {
    Presentation::Kitchen::PrepararNivel("Orinoquia", 1);
    GameParams::SetLevelParams("orinoquia", "9");  // no ninth level in the region
    ASSERT_TRUE(abrir("Orinoquia"));
    ASSERT_FALSE(gm()->NivelListo());
    ASSERT_TRUE(visible("HUD/MensajeError"));
    ASSERT_TRUE(visible("HUD/MensajeError/VolverAlMapa"));
    tocar("HUD/MensajeError/VolverAlMapa");
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Mapa");
}

}  // namespace
