#pragma once
// Stretches a background sprite over the main camera's whole view every frame (after the
// camera has been fitted), its centre `verticalOffset` units above the camera's centre.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

class responsiveBackground : public motor::Component {
public:
    static void registerType();

    float verticalOffset = 3.f;

    void start() override;
    void lateUpdate() override;

private:
    motor::Ref<motor::Camera> cam;
    motor::Ref<motor::SpriteRenderer> sr;
};
