#pragma once
// A headless test kitchen for the level flow: the fixture content of tests/fixtures/level (a
// region of three levels, the scene "Caribe" with its countdown, score, clock hand, pause and
// results panel, and the scene "Mapa"), a data folder of the test's own and a seeded random
// generator. A stand-in for the customers takes the end of the level (FinishSpawnNPC) and
// counts the taps on the kitchen's pot "Olla".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameTestSupport.h"
#include "GameTypes.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/Engine.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"

namespace zampira_test {

// Takes the level's end as the customer controller would.
class ClientesDePrueba : public motor::Component {
public:
    int finSpawn = 0;
    int toques = 0;  // taps that reached the kitchen's pot
    void FinishSpawnNPC() { ++finSpawn; }
    void Tocado() { ++toques; }
};

class LevelKitchenTest : public TempDataFolderTest {
protected:
    static constexpr double kPaso = 1.0 / 60.0;
    std::unique_ptr<motor::World> world;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        motor::Registry::instance()
            .component<ClientesDePrueba>("ClientesDePrueba")
            .operation("FinishSpawnNPC", &ClientesDePrueba::FinishSpawnNPC)
            .operation("Tocado", &ClientesDePrueba::Tocado);
        contenidoAnterior_ = motor::ContentFolder::path();
        motor::ContentFolder::setPath(std::filesystem::path(ZAMPIRA_TEST_FIXTURES) / "level");
        Infraestructure::Helpers::GameParams::Reset();
        Presentation::GameManager::IsPaused = false;
        motor::Random::seed(20240611);
        nuevoMundo();
    }
    void TearDown() override {
        world.reset();
        Presentation::GameManager::IsPaused = false;
        motor::Time::setTimeScale(1.f);
        motor::ContentFolder::setPath(contenidoAnterior_);
        TempDataFolderTest::TearDown();
    }

    // A fresh world with the fixture's assets (as after quitting the game).
    void nuevoMundo() {
        world.reset();
        world = std::make_unique<motor::World>();
        motor::installEngineSystems(*world);
        ASSERT_TRUE(world->assets().loadFolder(motor::ContentFolder::path() / "assets", &world->templates()))
            << ::testing::PrintToString(world->assets().errors());
    }

    // The map's choice, then the kitchen scene, then its first frame (every start has run).
    bool jugar(const std::string& nivel, int estrellasPrevias = 0, const std::string& region = "caribe") {
        Infraestructure::Helpers::GameParams::SetLevelParams(region, nivel);
        Infraestructure::Helpers::GameParams::SetActualStars(estrellasPrevias);
        if (!world->loadSceneNow("Caribe")) return false;
        frames(1);
        return true;
    }
    bool jugarEscena(const nlohmann::json& escena, const std::string& nivel) {
        Infraestructure::Helpers::GameParams::SetLevelParams("caribe", nivel);
        if (!world->loadSceneFromJson(escena, "scenes/Caribe.json", "Caribe")) return false;
        frames(1);
        return true;
    }
    static nlohmann::json escenaCocina() {
        std::string text;
        EXPECT_TRUE(motor::readTextFile(motor::ContentFolder::path() / "scenes" / "Caribe.json", text));
        return nlohmann::json::parse(text);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(kPaso);
    }
    void segundos(double s) { frames(static_cast<int>(std::lround(s / kPaso))); }

    // A tap through the real input path on an interface element, in the next frames. The tap
    // is due at the current game time, so it also lands while the game is paused.
    void tocar(const std::string& ruta) {
        motor::ScriptedInput::of(*world).add(motor::InputStep::tap(motor::Time::time(), motor::InputTarget::path(ruta)));
        frames(3);
    }

    static void guardarMejora(const std::string& id, int nivel) {
        Infraestructure::Database::UpgradeEntityRepository().SaveUpgrade({id, nivel});
    }

    Presentation::GameManager* gm() const {
        auto* o = world->find("GameManager");
        return o ? o->getComponent<Presentation::GameManager>() : nullptr;
    }
    Presentation::ScoreController* score() const {
        auto* o = world->find("Score");
        return o ? o->getComponent<Presentation::ScoreController>() : nullptr;
    }
    ClientesDePrueba* clientes() const {
        auto* o = world->find("Clientes");
        return o ? o->getComponent<ClientesDePrueba>() : nullptr;
    }
    std::string texto(const std::string& ruta) const {
        auto* o = world->find(ruta, true);
        auto* t = o ? o->getComponent<motor::Text>() : nullptr;
        return t ? t->text() : "<no label " + ruta + ">";
    }
    // Engine log lines (of any severity) that contain the text.
    static std::size_t lineasCon(const std::string& t) {
        std::size_t n = 0;
        for (const auto& e : motor::Log::entries()) n += e.text.find(t) != std::string::npos ? 1 : 0;
        return n;
    }
    bool activo(const std::string& ruta) const {
        auto* o = world->find(ruta, true);
        return o && o->activeInHierarchy();
    }

private:
    std::filesystem::path contenidoAnterior_;
};

}  // namespace zampira_test
