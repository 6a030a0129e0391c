#pragma once
// Stretches a background sprite over the main camera's whole view (after the camera has been
// fitted), its centre `verticalOffset` units above the camera's centre. Looked at every frame,
// fitted again when the camera, its view, the picture or the wall itself changed.
#include <cstdint>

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
    struct Visto {
        motor::Vec3 camara;
        bool ortografica;
        float tamano, campo, aspecto;
        const motor::Sprite* dibujo;
        float desplazamiento;
        std::uint32_t cambiosPropios;  // the wall's Transform's count of changes
        bool operator==(const Visto&) const = default;
    };
    motor::Ref<motor::Camera> cam;
    motor::Ref<motor::SpriteRenderer> sr;
    Visto m_visto{};
    bool m_ajustado = false;
};
