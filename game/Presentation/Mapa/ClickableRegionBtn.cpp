/*
 * Passes the threshold to the Image on the same object once, on start; later changes to the field
 * are not passed on, and an object without an Image is left alone.
 */
#include "Presentation/Mapa/ClickableRegionBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

namespace Presentation {

void ClickableRegionBtn::registerType() {
    motor::Registry::instance()
        .component<ClickableRegionBtn>("ClickableRegionBtn")
        .field("alphaThreshhold", &ClickableRegionBtn::alphaThreshhold, motor::Range{0, 1});
}

void ClickableRegionBtn::start() {
    if (auto* imagen = gameObject().getComponent<motor::Image>()) imagen->setAlphaHitThreshold(alphaThreshhold);
}

}  // namespace Presentation
