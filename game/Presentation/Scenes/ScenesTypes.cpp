#include "Presentation/Scenes/ScenesTypes.h"

#include "Presentation/Scenes/InitGame.h"
#include "Presentation/Scenes/SceneChanger.h"

namespace Presentation {

void registerScenesTypes() {
    SceneChanger::registerType();
    InitGame::registerType();
}

}  // namespace Presentation
