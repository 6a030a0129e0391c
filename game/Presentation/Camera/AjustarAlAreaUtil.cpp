/*
 * Moves its own container's edges onto the usable area by setting the two corner offsets,
 * converted from pixels to canvas units.
 */
#include "Presentation/Camera/AjustarAlAreaUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

namespace Presentation::Camera {

void AjustarAlAreaUtil::registerType() { motor::Registry::instance().component<AjustarAlAreaUtil>("AjustarAlAreaUtil"); }

void AjustarAlAreaUtil::Aplicar() {
    motor::RectTransform* r = gameObject().getComponent<motor::RectTransform>();
    const motor::Canvas* canvas = r ? r->rootCanvas() : nullptr;
    if (!canvas) return;
    const motor::Screen& screen = motor::Screen::of(world());
    const motor::Rect util = AreaUtil(screen);
    const float k = canvas->scaleFactor();
    if (util.width <= 0.f || util.height <= 0.f || k <= 0.f) return;
    r->setOffsetMin({util.x / k, util.y / k});
    // Measured from the parent's upper right corner, so an inset gives a negative offset: on a
    // screen 2400 wide, a usable area ending at 2300 with scale 2 gives -50.
    r->setOffsetMax(
        {(util.xMax() - static_cast<float>(screen.width())) / k, (util.yMax() - static_cast<float>(screen.height())) / k});
}

}  // namespace Presentation::Camera
