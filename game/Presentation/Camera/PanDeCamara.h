#pragma once
// Drags the main camera with the finger inside a box: the ground point under the finger stays
// under the finger while the camera is inside the bounds. Panning happens only while
// `useCamera` is true; the drag's start is taken even while it is false.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"

class PerspectivePan : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::GameObject> boundMin;
    motor::Ref<motor::GameObject> boundMax;
    motor::Ref<motor::Camera> cam;
    float groundZ = 0.f;
    bool useCamera = true;

    void changeBoolean(bool use) { useCamera = use; }
    void update() override;

    // The point of the plane z = groundZ under a screen point; false (one warning per drag)
    // when the ray runs parallel to the plane.
    bool PuntoEnElSuelo(motor::Vec2 pantalla, motor::Vec3& punto);

private:
    motor::Vec3 touchStart{};
    bool m_inicioValido = false;
    bool m_avisado = false;
};
