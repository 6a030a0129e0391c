#include "Presentation/TappableUI.h"

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

void TappableUI::start() {
    polyCollider = gameObject().getComponent<motor::PolygonCollider2D>();
    mainCamera = motor::Camera::main(world());
    if (!polyCollider) Logger::Error("No se encontró el PolygonCollider2D en el objeto " + gameObject().name());
}

void TappableUI::update() {
    const motor::Input& input = motor::Input::of(world());
    if (input.touchCount() == 0) return;
    motor::Camera* camera = mainCamera.get();
    if (!camera) return;  // the camera went away with its scene: nothing to see the touch through
    motor::PolygonCollider2D* collider = polyCollider.get();
    if (!collider) return;
    // Any finger that lands inside counts, once per frame however many land together.
    for (int i = 0; i < input.touchCount(); ++i) {
        const motor::Touch& touch = input.touch(i);
        if (touch.phase != motor::TouchPhase::Began) continue;
        const motor::Vec3 point = camera->screenToWorldPoint({touch.position.x, touch.position.y, 0.f});
        if (collider->overlapPoint(point.xy())) {
            onTouchArea.invoke();
            return;
        }
    }
}

}  // namespace Presentation
