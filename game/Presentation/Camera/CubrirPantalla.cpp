/*
 * Scales and shifts a picture by the factor and offset that CubrirAreaUtil works out from the
 * screen, the root canvas and the picture's size. Without a canvas or a fit, the element keeps its
 * last scale and position.
 */
#include "Presentation/Camera/CubrirPantalla.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

namespace Presentation::Camera {

void CubrirPantalla::registerType() { motor::Registry::instance().component<CubrirPantalla>("CubrirPantalla"); }

void CubrirPantalla::Aplicar() {
    motor::RectTransform* r = gameObject().getComponent<motor::RectTransform>();
    const motor::Canvas* canvas = r ? r->rootCanvas() : nullptr;
    float escala = 1.f;
    motor::Vec2 desvio{};
    if (!canvas || !CubrirAreaUtil(motor::Screen::of(world()), *canvas, r->sizeDelta(), escala, desvio)) return;
    const float k = canvas->scaleFactor();
    // The scale goes on the transform and sizeDelta stays untouched, so the next fit starts from
    // the same size and repeated fits do not add up.
    r->transform().setLocalScale({escala, escala, 1.f});
    r->setAnchoredPosition({desvio.x / k, desvio.y / k});
}

}  // namespace Presentation::Camera
