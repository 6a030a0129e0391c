/*
 * Registers the scene changer, the game start and the way back, each through its own registerType.
 */
#include "Presentation/Scenes/ScenesTypes.h"

#include "Presentation/Scenes/InitGame.h"
#include "Presentation/Scenes/SceneChanger.h"
#include "Presentation/Scenes/VolverAOrigen.h"

namespace Presentation {

void registerScenesTypes() {
    SceneChanger::registerType();
    InitGame::registerType();
    VolverAOrigen::registerType();
}

}  // namespace Presentation
