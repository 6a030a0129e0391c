#pragma once
// Drags the country map, which is larger than the screen, within limits: four markers placed in
// the map must stay in the camera's view. A move that would carry any of them out is undone,
// and the next drag event measures from the last accepted point, so the map follows the finger
// again once the whole way keeps every marker in view.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/world/Geometry.h"

namespace motor {
class Camera;
class RectTransform;
}  // namespace motor

namespace Presentation {

class MapDrag : public motor::Component, public motor::BeginDragHandler, public motor::DragHandler {
public:
    static void registerType();

    motor::Ref<motor::RectTransform> mapRect;
    motor::Ref<motor::Camera> cam;
    motor::Ref<motor::GameObject> topLeft;
    motor::Ref<motor::GameObject> topRight;
    motor::Ref<motor::GameObject> bottomLeft;
    motor::Ref<motor::GameObject> bottomRight;
    motor::Vec2 lastMousePos{};

    void onBeginDrag(const motor::PointerEventData& e) override;
    void onDrag(const motor::PointerEventData& e) override;

    // Whether a marker is in the camera's view now (0..1 across both axes).
    bool EnVista(const motor::Ref<motor::GameObject>& marcador) const;
};

}  // namespace Presentation
