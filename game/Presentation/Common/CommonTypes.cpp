/*
 * Gathers the registration of the shared presentation components into one call. A component's
 * registerType gives the engine registry its name, with its fields and operations where it has
 * them, so a new component of this folder needs its own call here.
 */
#include "Presentation/Common/CommonTypes.h"

#include "Presentation/Common/AjusteSiNo.h"
#include "Presentation/Common/AnimBackground.h"
#include "Presentation/Common/AvisoDelGuardado.h"
#include "Presentation/Common/BarraDeRechazo.h"
#include "Presentation/Common/ChangingImages.h"
#include "Presentation/Common/FPS.h"
#include "Presentation/Common/MusicPlayer.h"
#include "Presentation/Common/PanelAjustes.h"
#include "Presentation/Common/SacudidaDeRechazo.h"
#include "Presentation/Common/ShowHideBar.h"
#include "Presentation/Common/SonidoDeToque.h"
#include "Presentation/Common/VolumeController.h"

namespace Presentation::Common {

// VolumeController aside, names such as ShowHideBar, MusicPlayer, FPS and ChangingImages belong to
// the global namespace and are found by lookup outward from this one.
void registerCommonTypes() {
    VolumeController::registerType();
    PanelAjustes::registerType();
    SonidoDeToque::registerType();
    ShowHideBar::registerType();
    BarraDeRechazo::registerType();
    AjusteSiNo::registerType();
    SacudidaDeRechazo::registerType();
    MusicPlayer::registerType();
    FPS::registerType();
    AnimBackground::registerType();
    ChangingImages::registerType();
    AvisoDelGuardado::registerType();
}

}  // namespace Presentation::Common
