#include "Presentation/Mapa/MapDrag.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace Presentation {

void MapDrag::registerType() {
    motor::Registry::instance()
        .component<MapDrag>("MapDrag")
        .field("mapRect", &MapDrag::mapRect)
        .field("cam", &MapDrag::cam)
        .field("topLeft", &MapDrag::topLeft)
        .field("topRight", &MapDrag::topRight)
        .field("bottomLeft", &MapDrag::bottomLeft)
        .field("bottomRight", &MapDrag::bottomRight);
}

void MapDrag::onBeginDrag(const motor::PointerEventData& e) { lastMousePos = e.position; }

void MapDrag::onDrag(const motor::PointerEventData& e) {
    if (!mapRect) return;
    const motor::Vec2 delta{e.position.x - lastMousePos.x, e.position.y - lastMousePos.y};
    const motor::Vec2 antes = mapRect->anchoredPosition();
    mapRect->setAnchoredPosition({antes.x + delta.x, antes.y + delta.y});
    if (EnVista(topLeft) && EnVista(topRight) && EnVista(bottomLeft) && EnVista(bottomRight)) {
        lastMousePos = e.position;
        return;
    }
    mapRect->setAnchoredPosition(antes);
}

// A marker on an interface canvas stands at screen pixels, and the camera shows the whole
// screen, so its viewport point is its pixel over the screen's size; a marker in the world
// goes through the camera.
bool MapDrag::EnVista(const motor::Ref<motor::GameObject>& marcador) const {
    if (!marcador) return true;
    const motor::Vec3 p = marcador->transform().position();
    motor::Vec3 v{};
    if (auto* r = marcador->getComponent<motor::RectTransform>(); r && r->rootCanvas()) {
        const motor::Screen& pantalla = motor::Screen::of(world());
        v = {p.x / static_cast<float>(pantalla.width()), p.y / static_cast<float>(pantalla.height()), 0.f};
    } else if (cam) {
        v = cam->worldToViewportPoint(p);
    } else {
        return true;
    }
    return v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
}

}  // namespace Presentation
