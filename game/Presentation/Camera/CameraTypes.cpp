/*
 * Registers the screen-fitting components through one call, so its caller need not know the
 * separate classes. A component added to this group needs its registerType call here too, or this
 * function leaves it unregistered.
 */
#include "Presentation/Camera/CameraTypes.h"

#include "Presentation/Camera/AjustarAlAreaUtil.h"
#include "Presentation/Camera/AreaSegura.h"
#include "Presentation/Camera/AvisoGirar.h"
#include "Presentation/Camera/CubrirPantalla.h"
#include "Presentation/Camera/MatchImageSize.h"
#include "Presentation/Camera/PanDeCamara.h"
#include "Presentation/Camera/cameraSize.h"
#include "Presentation/Camera/responsiveBackground.h"

namespace Presentation::Camera {

void registerCameraTypes() {
    cameraSize::registerType();
    responsiveBackground::registerType();
    MatchImageSize::registerType();
    PerspectivePan::registerType();
    AreaSegura::registerType();
    AjustarAlAreaUtil::registerType();
    AvisoGirar::registerType();
    CubrirPantalla::registerType();
}

}  // namespace Presentation::Camera
