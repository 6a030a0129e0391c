// The notice about the save, over whatever scene is on screen, follows the save's status as the
// frames go: a new status shows in the next frame, a recovery notice goes after its time, and
// "not being saved" stays.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "GameTestSupport.h"
#include "Presentation/Common/AvisoDelGuardado.h"
#include "engine/Engine.h"
#include "GameTypes.h"

using Infraestructure::Database::SaveCondition;
using Infraestructure::Database::SaveStatus;
using Presentation::Common::AvisoDelGuardado;

namespace {

class SaveNotice : public zampira_test::TempDataFolderTest {
protected:
    void SetUp() override {
        zampira_test::TempDataFolderTest::SetUp();
        static const bool registered = [] {
            motor::registerEngineTypes();
            zampira::registerGameTypes();
            return true;
        }();
        (void)registered;
    }
};

TEST_F(SaveNotice, ANewStatusShowsInTheNextFrameAndARecoveryNoticeGoesAfterItsTime) {
    motor::World world;
    Presentation::Common::InstalarAvisoDelGuardado(world);
    const auto seconds = [&](double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) world.step(1.0 / 60.0);
    };
    const std::string recuperada = "Tu partida estaba dañada: se recuperó la copia de seguridad.";
    const std::string sinGuardar = "No se está guardando tu progreso: el disco está lleno.";
    struct Step {
        const char* name;
        std::function<void()> before;
        double seconds;
        std::optional<std::string> shown;
    };
    const Step steps[] = {
        {"a sound save shows nothing", [] {}, 2.0, std::nullopt},
        {"recovered during play: the next frame shows it",
         [&] {
             SaveStatus::set({SaveCondition::Recovered, recuperada, "damaged"});
         },
         1.0 / 60.0, recuperada},
        {"still there just before its time", [] {}, AvisoDelGuardado::kSegundosVisible - 0.5, recuperada},
        {"gone after its time", [] {}, 1.0, std::nullopt},
        {"and it stays gone", [] {}, 5.0, std::nullopt},
        {"not being saved: shown at once",
         [&] {
             SaveStatus::set({SaveCondition::NotSaving, sinGuardar, "full"});
         },
         1.0 / 60.0, sinGuardar},
        {"and for the whole run", [] {}, AvisoDelGuardado::kSegundosVisible * 2, sinGuardar},
        {"sound again: hidden",
         [&] {
             SaveStatus::set({SaveCondition::Sound, "", ""});
         },
         1.0 / 60.0, std::nullopt},
    };
    for (const Step& s : steps) {
        s.before();
        seconds(s.seconds);
        EXPECT_EQ(zampira_test::avisoDelGuardadoEnPantalla(world), s.shown) << s.name;
    }
}

}  // namespace
