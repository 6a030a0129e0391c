#include "Presentation/Manager/SiguienteNivel.h"

#include <string>

#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Common/Minusculas.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Scenes/SceneChanger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace Presentation {

using Infraestructure::Helpers::GameParams;

void SiguienteNivel::registerType() {
    motor::Registry::instance()
        .component<SiguienteNivel>("SiguienteNivel")
        .field("gameManager", &SiguienteNivel::gameManager)
        .field("sceneChanger", &SiguienteNivel::sceneChanger)
        .operation("Decidir", &SiguienteNivel::Decidir)
        .operation("Jugar", &SiguienteNivel::Jugar);
}

int SiguienteNivel::NivelSiguiente() const {
    if (!gameManager || !gameManager->NivelTerminado() || gameManager->EstrellasGanadas() < 1) return 0;
    const auto nivel = gameManager->NivelActual();
    if (!nivel || !gameManager->regionSO) return 0;
    const int siguiente = nivel->numeroNivel + 1;
    return gameManager->regionSO->ObtenerNivelRegion(siguiente) ? siguiente : 0;
}

void SiguienteNivel::Decidir() { gameObject().setActive(NivelSiguiente() > 0); }

void SiguienteNivel::Jugar() {
    const int siguiente = NivelSiguiente();
    if (siguiente == 0 || !sceneChanger) return;
    // The level opens now, as the map opens it when its spot is first seen; its record keeps
    // whatever stars an earlier play left.
    const std::string id = Infraestructure::Database::LevelId(gameManager->regionSO->nombreRegion, siguiente);
    const auto registro = Infraestructure::Database::LevelEntityRepository().GetOrCreateRegionLevel(id);
    // The region as the map's play button passes it: the region part of the id, in lower case.
    GameParams::SetLevelParams(Common::EnMinusculas(gameManager->regionSO->nombreRegion), std::to_string(siguiente));
    GameParams::SetActualStars(registro.Stars);
    sceneChanger->ChangeScene(world().sceneName());
}

}  // namespace Presentation
