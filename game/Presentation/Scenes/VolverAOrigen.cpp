/*
 * Sends the player back to the remembered scene, or to a default one. The origin is shared by the
 * whole program, so it outlives the components of one scene; SceneChanger writes it and Destino
 * reads it.
 */
#include "Presentation/Scenes/VolverAOrigen.h"

#include <filesystem>
#include <utility>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Scenes/SceneChanger.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace Presentation {

namespace {
std::string& origen() {
    static std::string escena;
    return escena;
}

bool Existe(const std::string& escena) {
    if (escena.empty() || !motor::World::isValidSceneName(escena)) return false;
    // With an error code, a failed file lookup counts as a missing scene instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(motor::ContentFolder::path() / "scenes" / (escena + ".json"), ec);
}
}  // namespace

const std::string& EscenaDeOrigen() { return origen(); }
void RecordarEscenaDeOrigen(std::string escena) { origen() = std::move(escena); }

void VolverAOrigen::registerType() {
    motor::Registry::instance()
        .component<VolverAOrigen>("VolverAOrigen")
        .field("sceneChanger", &VolverAOrigen::sceneChanger, motor::Required)
        .field("escenaPorDefecto", &VolverAOrigen::escenaPorDefecto)
        .operation("Volver", &VolverAOrigen::Volver);
}

std::string VolverAOrigen::Destino() const {
    const std::string& aqui = world().sceneName();
    // An origin equal to the current scene is passed over, as returning to it would lead nowhere.
    if (EscenaDeOrigen() != aqui && Existe(EscenaDeOrigen())) return EscenaDeOrigen();
    return escenaPorDefecto;
}

void VolverAOrigen::Volver() {
    const std::string destino = Destino();
    // Destino returns the default unchecked, so this test covers it too.
    if (!Existe(destino)) {
        Infraestructure::Helpers::Logger::Error("No hay escena a la que volver: \"" + destino + "\" no existe.");
        return;
    }
    if (sceneChanger) sceneChanger->ChangeScene(destino);
}

}  // namespace Presentation
