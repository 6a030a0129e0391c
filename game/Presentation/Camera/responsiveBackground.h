#pragma once
// Stretches a background sprite over the main camera's whole view (after the camera has been
// fitted), its centre `verticalOffset` units above the camera's centre. Looked at every frame,
// fitted again when the camera, its view, the picture or the wall itself changed. Each frame
// first compares a few counts and values that say nothing it reads moved (for a camera and a
// wall without parents); only when one of them changed does it work out the view again.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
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
    // What says, for a camera and a wall without parents, that nothing Visto reads changed:
    // the camera's place by its count of changes, the screen by its revision, the rest as is.
    struct Quieto {
        std::uint32_t camara;
        bool ortografica;
        float tamano, campo, aspectoFijo;
        std::uint32_t pantalla;
        const motor::Sprite* dibujo;
        float desplazamiento;
        std::uint32_t cambiosPropios;
    };
    Quieto quieto(const motor::Camera& c, const motor::SpriteRenderer& r) const;
    bool sigueQuieto(const motor::Camera& c, const motor::SpriteRenderer& r) const;  // quieto(c, r) == m_quieto
    void mirar(const motor::Camera& c, const motor::SpriteRenderer& r);
    motor::Ref<motor::Camera> cam;
    motor::Ref<motor::SpriteRenderer> sr;
    Visto m_visto{};
    bool m_ajustado = false;
    Quieto m_quieto{};
    bool m_quietoValido = false;  // m_quieto was taken after the last look, with no parents about
    const motor::Screen* m_pantalla = nullptr;
};
