/*
 * Turns a level record into a playable menu: the id is split at its first hyphen, both parts are
 * kept in lower case, the stars are tinted and the play button gets a listener carrying the stars
 * already held. A press runs Jugar, which hands region, level and stars to GameParams and then
 * asks for the scene. ConfigurarMenu must have accepted an id first, because Jugar stops while
 * region or nivel is empty.
 */
#include "Presentation/Mapa/StartLevelMenu.h"

#include <cctype>
#include <fmt/format.h>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Common/Minusculas.h"
#include "Presentation/Scenes/SceneChanger.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Presentation {

using Infraestructure::Database::RegionLevel;
using Infraestructure::Helpers::GameParams;
using Infraestructure::Helpers::Logger;
using Common::EnMinusculas;

namespace {
constexpr float kAlfaEstrellaOpaca = 0.25f;
}  // namespace

void StartLevelMenu::registerType() {
    motor::Registry::instance()
        .component<StartLevelMenu>("StartLevelMenu")
        .field("textoNivel", &StartLevelMenu::textoNivel)
        .field("btnJugar", &StartLevelMenu::btnJugar)
        .field("Stars", &StartLevelMenu::Stars)
        .field("sceneChanger", &StartLevelMenu::sceneChanger);
}

// For "Caribe-3" the hyphen is at 6, so the label reads "Nivel 3", region becomes "caribe" and
// nivel "3". Only the first hyphen splits: "Caribe-3-b" has the level part "3-b".
void StartLevelMenu::ConfigurarMenu(const RegionLevel& level) {
    const auto guion = level.Id.find('-');
    // Refuses "Caribe" (no hyphen), "-3" (no region) and "Caribe-" (no level).
    if (guion == std::string::npos || guion == 0 || guion + 1 == level.Id.size()) {
        Logger::Error("El nivel \"" + level.Id + "\" no tiene la forma Región-Número; no se puede jugar.");
        region.reset();
        nivel.reset();
        return;
    }
    const std::string_view id(level.Id);
    const std::string_view parteNivel = id.substr(guion + 1);
    if (textoNivel) textoNivel->setText("Nivel " + std::string(parteNivel));
    region = EnMinusculas(id.substr(0, guion));
    nivel = EnMinusculas(parteNivel);
    PintarEstrellas(level);
    EnlazarJugar(level.Stars);
}

// With level.Stars at 2 and three images, indexes 0 and 1 get full alpha and index 2 gets 0.25.
void StartLevelMenu::PintarEstrellas(const RegionLevel& level) {
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        const bool completa = static_cast<std::int32_t>(i) < level.Stars;
        Logger::Info(fmt::format("Estrella {0} {1} para el nivel {2}", i + 1, completa ? "completa" : "opaca", level.Id));
        if (Stars[i]) Stars[i]->setColor({1.f, 1.f, 1.f, completa ? 1.f : kAlfaEstrellaOpaca});
    }
}

void StartLevelMenu::EnlazarJugar(std::int32_t estrellasPrevias) {
    auto* boton = btnJugar ? btnJugar->getComponent<motor::Button>() : nullptr;
    if (!boton) {
        Logger::Error("btnJugar (" + (btnJugar ? btnJugar->name() : std::string("vacío")) +
                      ") no tiene un componente Button; el botón de jugar queda sin acción.");
        return;
    }
    // One play action from this menu: the one bound before is replaced.
    if (auto* anterior = botonEnlazado_.get()) anterior->onClick.removeListener(jugarId_);
    // The star count is captured by value because the level record is only borrowed for the
    // duration of ConfigurarMenu.
    jugarId_ = boton->onClick.addListener([this, estrellasPrevias] { Jugar(estrellasPrevias); });
    botonEnlazado_ = boton;
}

// The listener holds a bare this, so a button that outlives the menu must not keep it.
void StartLevelMenu::onDestroy() {
    if (auto* boton = botonEnlazado_.get()) boton->onClick.removeListener(jugarId_);
}

void StartLevelMenu::Jugar(std::int32_t estrellasPrevias) {
    if (!region || !nivel) {
        Logger::Error("El nivel actual no está configurado. No se puede cargar el nivel sin región y nivel válidos.");
        return;
    }
    // Stored before the scene change is requested, so the parameters are already in place when the
    // kitchen reads them.
    GameParams::SetLevelParams(*region, *nivel);
    GameParams::SetActualStars(estrellasPrevias);
    Logger::Info("Cargando el nivel: Región = " + *region + ", Nivel = " + *nivel);
    const auto escena = NombreEscena(*region);
    if (escena && sceneChanger) sceneChanger->ChangeScene(*escena);
}

std::optional<std::string> StartLevelMenu::NombreEscena(std::string_view regionParte) {
    if (regionParte.empty()) return std::nullopt;
    std::string escena = EnMinusculas(regionParte);
    // std::toupper is undefined for negative values, which a plain char can hold, hence the
    // unsigned char cast.
    escena[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(escena[0])));
    return escena;
}

}  // namespace Presentation
