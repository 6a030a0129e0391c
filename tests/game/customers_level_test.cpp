// A whole level of the test kitchen (tests/fixtures/kitchen) played in-process by its scripted
// input through the real tap path: stove, table, glasses, customers, score and level flow. Two
// customers are served dish and juice, the third runs out of patience, and the save holds the
// level's record and the player's totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/Engine.h"
#include "engine/audio/AudioService.h"
#include "engine/backend/InputScript.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "game/GameTestSupport.h"

namespace {

// Root of the test kitchen, used both as the content folder and as the place of its assets and
// input script.
const std::filesystem::path kCocina = std::filesystem::path(ZAMPIRA_TEST_FIXTURES) / "kitchen";

// Plays the level with no test code touching the kitchen: SetUp queues the scripted input, the
// test only advances time, and the helpers read the state of seats, customers, score and sound at
// chosen moments.
class CustomersLevelRun : public zampira_test::TempDataFolderTest {
protected:
    std::unique_ptr<motor::World> world;

    // The order matters: types are registered before the scene that names them is loaded, the old
    // content folder is remembered before it is replaced, and assets and templates are in place
    // before the scene needs them.
    void SetUp() override {
        TempDataFolderTest::SetUp();
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        previous_ = motor::ContentFolder::path();
        motor::ContentFolder::setPath(kCocina);
        // The game parameters and the pause flag are static, so values left by an earlier test in
        // the same process would carry over into this level.
        Infraestructure::Helpers::GameParams::Reset();
        Presentation::GameManager::IsPaused = false;
        // The script's taps come at fixed times, so the random numbers must be the same on every
        // run. Another seed may change what happens and break the expectations below.
        motor::Random::seed(7);
        world = std::make_unique<motor::World>();
        motor::installEngineSystems(*world);
        motor::Screen::of(*world).setSize(1280, 720);
        ASSERT_TRUE(world->assets().loadFolder(kCocina / "assets", &world->templates()))
            << ::testing::PrintToString(world->assets().errors());
        ASSERT_TRUE(world->loadSceneNow("Cocina")) << ::testing::PrintToString(world->lastLoadErrors());
        motor::InputScript script;
        std::vector<std::string> errors;
        ASSERT_TRUE(motor::loadInputScript(kCocina / "nivel_completo.input.json", {}, script, errors))
            << ::testing::PrintToString(errors);
        motor::ScriptedInput::of(*world).setSteps(script.input);
    }
    void TearDown() override {
        // The world goes first, while the kitchen is still the content folder and the temporary
        // data folder is still there for anything its objects do as they are destroyed.
        world.reset();
        Presentation::GameManager::IsPaused = false;
        motor::ContentFolder::setPath(previous_);
        TempDataFolderTest::TearDown();
    }

    // Advances in frames of 1/60 s to an absolute game time, so the moments in the test must only
    // increase.
    void runUntil(double t) {
        while (motor::Time::time() < t - 1e-6) world->step(1.0 / 60.0);
    }
    Presentation::NPCPosition* seat(int i) const {
        return world->find("Asiento" + std::to_string(i))->getComponent<Presentation::NPCPosition>();
    }
    Presentation::ControllerNPC* clientes() const { return world->find("Clientes")->getComponent<Presentation::ControllerNPC>(); }
    Presentation::ScoreController* score() const { return world->find("Score")->getComponent<Presentation::ScoreController>(); }
    // Counts plays since the world was created, so an expected 1 also proves the sound was not
    // repeated earlier in the level.
    std::size_t played(const std::string& clip) const { return motor::AudioService::of(*world).headless()->playCount(clip); }

private:
    // The content folder in force before SetUp, put back by TearDown because the setting is
    // process-wide.
    std::filesystem::path previous_;
};

TEST_F(CustomersLevelRun, TwoCustomersServedByTheScriptAndOneUnhappyThenTheResultsAreSaved) {
    // The first customer sits at 6 s and orders arepa with juice; the plate reaches them at 7 s.
    runUntil(6.1);
    ASSERT_TRUE(seat(0)->verifyNPC());
    ASSERT_TRUE(seat(0)->GetPlatoPedido()->TieneJugo());
    ASSERT_TRUE(world->find("Mesa/Plato0/ArepaServida(Clone)")) << "the dish was cooked and plated with its cheese";
    // 7.3 s lies between the plate's arrival at 7 s and the glass's tap at 7.5 s, so the seat
    // holds a dish and still waits for its juice.
    runUntil(7.3);
    EXPECT_TRUE(seat(0)->GetHavePlato());
    EXPECT_FALSE(world->find("Mesa/Plato0/ArepaServida(Clone)")) << "a delivered plate leaves the table";
    EXPECT_EQ(played("sounds/entrega_parcial.wav"), 1u) << "the dish came before the juice";
    // Taken while the customer is still seated: once served they leave the seat, and the picture
    // check below needs the customer themselves.
    motor::GameObject* primero = seat(0)->GetNPC();
    runUntil(8.2);  // the glass arrives 0.5 s after its tap at 7.5 s
    EXPECT_FALSE(seat(0)->verifyNPC()) << "served, the customer has left the seat";
    EXPECT_EQ(played("sounds/servido.wav"), 1u);
    EXPECT_NE(primero->getComponent<motor::SpriteRenderer>()->sprite()->path().find("_servido.svg"), std::string::npos);
    EXPECT_EQ(score()->ClientesServidos(), 1);

    runUntil(13.7);  // the second customer (seat 1, a tourist) is served the same way
    EXPECT_FALSE(seat(1)->verifyNPC());
    EXPECT_EQ(score()->ClientesServidos(), 2);
    EXPECT_NE(clientes()->InstanciaEn(2), nullptr) << "the third customer walks in; nobody will cook for them";

    // Patience ends at 14 + 11 = 25 s, and the check comes 0.2 s later.
    runUntil(25.2);  // seated at 14 s with 11 s of patience
    EXPECT_FALSE(seat(2)->verifyNPC());
    EXPECT_EQ(score()->ClientesNoServidos(), 1);
    EXPECT_EQ(played("sounds/no_servido.wav"), 1u);

    runUntil(29.0);  // the level of 28 s has ended
    auto* gm = world->find("GameManager")->getComponent<Presentation::GameManager>();
    ASSERT_TRUE(gm->NivelTerminado());
    EXPECT_TRUE(clientes()->GameOver());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clientes()->InstanciaEn(i), nullptr) << "no customer stays after the end";
    // Kept from just after the end, to compare with the saved totals and with the values at 40 s.
    const int puntaje = score()->GetScore();
    const int dinero = score()->GetMoney();
    EXPECT_NEAR(puntaje, 150, 10);
    EXPECT_EQ(gm->EstrellasGanadas(), 2);

    // Fresh repositories read what the end of the level stored, rather than the scene's own state.
    // The player's totals equal this level's stars and money because it is the only level played
    // in this data folder.
    Infraestructure::Database::LevelEntityRepository niveles;
    const auto registro = niveles.GetRegionLevel("Caribe-1");
    ASSERT_TRUE(registro);
    EXPECT_EQ(registro->Stars, 2);
    Infraestructure::Database::PlayerEntityRepository jugadores;
    const auto jugador = jugadores.GetPlayer(1);
    ASSERT_TRUE(jugador);
    EXPECT_EQ(jugador->Stars, 2);
    EXPECT_EQ(jugador->Money, dinero);

    // Twelve seconds past the level's end. The player is read from the database again, so a second
    // save that added the money twice would show.
    runUntil(40.0);
    EXPECT_EQ(score()->GetScore(), puntaje) << "nothing changes the results after the end";
    EXPECT_EQ(jugadores.GetPlayer(1)->Money, dinero);
}

}  // namespace
