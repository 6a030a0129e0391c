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
    const motor::Touch* touch = motor::Input::of(world()).firstTouch();
    if (!touch) return;
    motor::Camera* camera = mainCamera.get();
    if (!camera) return;  // the camera went away with its scene: nothing to see the touch through
    const motor::Vec3 point = camera->screenToWorldPoint({touch->position.x, touch->position.y, 0.f});
    if (touch->phase != motor::TouchPhase::Began) return;
    motor::PolygonCollider2D* collider = polyCollider.get();
    if (collider && collider->overlapPoint(point.xy())) onTouchArea.invoke();
}

}  // namespace Presentation
