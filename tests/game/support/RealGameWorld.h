#pragma once
// The game's own content, headless: a world with every asset of content/ loaded, a data folder
// of the test's own, and taps through the real input path on named interface elements.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "GameTypes.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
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

class RealGameTest : public TempDataFolderTest {
protected:
    static constexpr double kPaso = 1.0 / 60.0;
    std::unique_ptr<motor::World> world;

    void SetUp() override { abrirContenido(contenidoDelJuego()); }
    void abrirContenido(const std::filesystem::path& contenido) {
        TempDataFolderTest::SetUp();
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        contenidoAnterior_ = motor::ContentFolder::path();
        motor::ContentFolder::setPath(contenido);
        Infraestructure::Helpers::GameParams::Reset();
        Presentation::GameManager::IsPaused = false;
        motor::Time::setTimeScale(1.f);
        motor::Random::seed(7);
        // A player who has seen the first level's guide: Caribe level 1 plays as drawn, its clock
        // running (the guide's own tests ask for it).
        motor::Prefs::setFloat("GuiaVista", 1.f);
        nuevoMundo();
    }
    void TearDown() override {
        world.reset();
        Presentation::GameManager::IsPaused = false;
        motor::Time::setTimeScale(1.f);
        motor::ContentFolder::setPath(contenidoAnterior_);
        TempDataFolderTest::TearDown();
    }
    // A fresh world (as after quitting the game), with every asset loaded (a small fixture may
    // have none).
    void nuevoMundo() {
        world.reset();
        world = std::make_unique<motor::World>();
        motor::installEngineSystems(*world);
        if (!std::filesystem::exists(motor::ContentFolder::path() / "assets")) return;
        ASSERT_TRUE(world->assets().loadFolder(motor::ContentFolder::path() / "assets", &world->templates()))
            << ::testing::PrintToString(world->assets().errors());
    }
    bool abrir(const std::string& escena) {
        if (!world->loadSceneNow(escena)) return false;
        frames(1);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(kPaso);
    }
    void segundos(double s) { frames(static_cast<int>(std::lround(s / kPaso))); }
    // A tap on an interface element or a world object, in the next frames.
    void tocar(const std::string& ruta) {
        motor::ScriptedInput::of(*world).add(motor::InputStep::tap(motor::Time::time(), motor::InputTarget::path(ruta)));
        frames(3);
    }
    template <class T>
    T* componente(const std::string& ruta) const {
        auto* o = world->find(ruta, true);  // hidden objects too: a closed panel is still there
        return o ? o->getComponent<T>() : nullptr;
    }

private:
    std::filesystem::path contenidoAnterior_;
};

}  // namespace zampira_test
