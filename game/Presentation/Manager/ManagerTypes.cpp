/*
 * Gathers the registration of the level flow's components into one call; a component added to this
 * group needs its own registerType call here to be registered with the others.
 */
#include "Presentation/Manager/ManagerTypes.h"

#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/GameOverUI.h"
#include "Presentation/Manager/Manecilla.h"
#include "Presentation/Manager/Pause.h"
#include "Presentation/Manager/ScoreController.h"
#include "Presentation/Manager/SiguienteNivel.h"

namespace Presentation {

void registerManagerTypes() {
    ScoreController::registerType();
    GameOverUI::registerType();
    Manecilla::registerType();
    Pause::registerType();
    GameManager::registerType();
    SiguienteNivel::registerType();
}

}  // namespace Presentation
