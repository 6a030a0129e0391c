#pragma once
// A polygon-shaped hit area: when a touch begins inside the polygon collider of this object
// (seen through the main camera), its area notification fires. It looks neither at the pause
// flag nor at what is drawn in front: every area that contains the point fires.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"

namespace Presentation {

class TappableUI : public motor::Component {
public:
    motor::Ref<motor::PolygonCollider2D> polyCollider;  // fetched on start
    motor::Ref<motor::Camera> mainCamera;               // fetched on start
    motor::Notification<> onTouchArea;                  // the area notification

    void start() override;
    void update() override;
};

}  // namespace Presentation
