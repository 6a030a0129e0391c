#pragma once
// The game's own kitchens, headless, from the real content folder: a data folder of the
// test's own, every asset loaded, and a kitchen opened as the level start menu opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Manager/GameManager.h"
#include "engine/Engine.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameTestSupport.h"

namespace zampira_test {

class RealKitchenTest : public TempDataFolderTest {
protected:
    std::unique_ptr<motor::World> world;
    std::filesystem::path contenidoAnterior_;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        contenidoAnterior_ = motor::ContentFolder::path();
        motor::ContentFolder::setPath(contenidoDelJuego());
        Infraestructure::Helpers::GameParams::Reset();
        Presentation::GameManager::IsPaused = false;
        motor::Time::setTimeScale(1.f);
        motor::Random::seed(7);
        // A player who has seen the first level's guide: Caribe level 1 plays as drawn, its clock
        // running (the guide's own tests ask for it).
        motor::Prefs::setFloat("GuiaVista", 1.f);
        world = std::make_unique<motor::World>();
        motor::installEngineSystems(*world);
        ASSERT_TRUE(world->assets().loadFolder(motor::ContentFolder::path() / "assets", &world->templates()))
            << ::testing::PrintToString(world->assets().errors());
    }
    void TearDown() override {
        world.reset();
        motor::ContentFolder::setPath(contenidoAnterior_);
        TempDataFolderTest::TearDown();
    }

    bool abrir(const std::string& escena, int nivel) {
        Presentation::Kitchen::PrepararNivel(escena, nivel);
        if (!world->loadSceneNow(escena)) return false;
        world->step(1.0 / 60.0);
        return true;
    }
    void segundos(double s) {
        for (double t = 0; t < s; t += 1.0 / 60.0) world->step(1.0 / 60.0);
    }
    Presentation::GameManager& gm() { return *world->find("GameManager")->getComponent<Presentation::GameManager>(); }
    std::vector<std::string> errores() const { return capture.lines(motor::LogSeverity::Error); }

    // A tap on the object at that path through the real input path, and the frames it takes.
    void tocar(const std::string& ruta, int fotogramas = 3) {
        motor::ScriptedInput::of(*world).add(motor::InputStep::tap(motor::Time::time(), motor::InputTarget::path(ruta)));
        for (int i = 0; i < fotogramas; ++i) world->step(1.0 / 60.0);
    }
};

}  // namespace zampira_test
