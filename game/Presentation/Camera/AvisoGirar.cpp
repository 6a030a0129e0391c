/*
 * Shows `contenido` on a portrait screen and hides it otherwise, then sizes the two bands to the
 * pixels that AreaUtil leaves outside the usable rectangle. The switch comes before the canvas
 * lookup, so it still happens when there is no canvas to size the bands with.
 */
#include "Presentation/Camera/AvisoGirar.h"

#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

namespace Presentation::Camera {

void AvisoGirar::registerType() {
    motor::Registry::instance()
        .component<AvisoGirar>("AvisoGirar")
        .field("franjaArriba", &AvisoGirar::franjaArriba, motor::Required)
        .field("franjaAbajo", &AvisoGirar::franjaAbajo, motor::Required)
        .field("contenido", &AvisoGirar::contenido, motor::Required);
}

void AvisoGirar::Aplicar() {
    const motor::Screen& screen = motor::Screen::of(world());
    const bool vertical = PantallaVertical(screen);
    if (contenido && contenido->activeSelf() != vertical) contenido->setActive(vertical);
    motor::RectTransform* rt = gameObject().getComponent<motor::RectTransform>();
    const motor::Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    if (!vertical || !canvas || canvas->scaleFactor() <= 0.f) return;
    // Each band covers from the landscape view's edge to the screen's edge.
    const motor::Rect util = AreaUtil(screen);
    // Pixels divided by the canvas scale give canvas units: on a screen 2400 pixels high, with
    // util.y 900, yMax 1500 and a scale of 2, both bands come out 450 units high.
    const float escala = canvas->scaleFactor();
    if (franjaArriba)
        franjaArriba->setSizeWithCurrentAnchors(motor::RectTransform::Axis::Vertical,
                                                (static_cast<float>(screen.height()) - util.yMax()) / escala);
    if (franjaAbajo) franjaAbajo->setSizeWithCurrentAnchors(motor::RectTransform::Axis::Vertical, util.y / escala);
}

}  // namespace Presentation::Camera
