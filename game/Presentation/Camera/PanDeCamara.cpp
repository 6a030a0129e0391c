/*
 * Pans the main camera by comparing two ground points. A press stores the point under the finger
 * in `touchStart`; while the pointer is held, update finds the point now under it and moves the
 * camera by the difference, clamped to the box between the two bounds.
 */
#include "Presentation/Camera/PanDeCamara.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"

void PerspectivePan::registerType() {
    motor::Registry::instance()
        .component<PerspectivePan>("PerspectivePan")
        .field("boundMin", &PerspectivePan::boundMin, motor::Required)
        .field("boundMax", &PerspectivePan::boundMax, motor::Required)
        .field("cam", &PerspectivePan::cam, motor::Required)
        .field("groundZ", &PerspectivePan::groundZ)
        .field("useCamera", &PerspectivePan::useCamera)
        .operation("changeBoolean", &PerspectivePan::changeBoolean);
}

bool PerspectivePan::PuntoEnElSuelo(motor::Vec2 pantalla, motor::Vec3& punto) {
    const motor::Camera* c = cam.get();
    if (!c) return false;
    const motor::Ray ray = c->screenPointToRay(pantalla);
    // A direction with almost no z never reaches the ground plane, and dividing by it below would
    // throw the point extremely far away.
    if (std::fabs(ray.direction.z) < 1e-6f) {
        // No point of the ground lies under the finger: the view stays as it was.
        if (!m_avisado) motor::Log::warning("PerspectivePan: el rayo corre paralelo al suelo; la cámara no se mueve");
        m_avisado = true;
        return false;
    }
    punto = ray.getPoint((groundZ - ray.origin.z) / ray.direction.z);
    return true;
}

void PerspectivePan::update() {
    const motor::Input& input = motor::Input::of(world());
    if (input.pointerPressedThisFrame()) {
        // A new press allows the warning once more. If its start point cannot be found,
        // m_inicioValido stays false and the whole drag is ignored.
        m_avisado = false;
        m_inicioValido = PuntoEnElSuelo(input.pointerPosition(), touchStart);
    }
    if (!input.pointerHeld() || !useCamera || !m_inicioValido || !boundMin || !boundMax) return;
    motor::Camera* principal = motor::Camera::main(world());
    motor::Vec3 bajoElDedo;
    if (!principal || !PuntoEnElSuelo(input.pointerPosition(), bajoElDedo)) return;
    const motor::Vec3 lo = boundMin->transform().position(), hi = boundMax->transform().position();
    // With the start at x = 2 and the finger now over x = 5, the camera moves by -3, which brings
    // the point at 2 back under the finger. `touchStart` is therefore kept for the whole drag.
    const motor::Vec3 p = principal->transform().position() + (touchStart - bajoElDedo);
    // The smaller and larger bound are picked per axis, so the two markers may stand in either
    // order; std::clamp needs its low limit not above the high one.
    principal->transform().setPosition({std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
                                        std::clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y)),
                                        std::clamp(p.z, std::min(lo.z, hi.z), std::max(lo.z, hi.z))});
}
