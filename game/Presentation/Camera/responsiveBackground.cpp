#include "Presentation/Camera/responsiveBackground.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/world/Sprite.h"

namespace {
constexpr float kRadianesPorGrado = 3.14159265358979f / 180.f;
}

void responsiveBackground::registerType() {
    motor::Registry::instance()
        .component<responsiveBackground>("responsiveBackground")
        .field("verticalOffset", &responsiveBackground::verticalOffset);
}

void responsiveBackground::start() {
    cam = motor::Ref<motor::Camera>(motor::Camera::main(world()));
    sr = motor::Ref<motor::SpriteRenderer>(gameObject().getComponent<motor::SpriteRenderer>());
}

// The key compared in place, the counts first (what changes at all in a kitchen).
inline bool responsiveBackground::sigueQuieto(const motor::Camera& c, const motor::SpriteRenderer& r) const {
    const Quieto& q = m_quieto;
    return q.camara == c.gameObject().transform().changeCount() && q.pantalla == m_pantalla->revision() &&
           q.cambiosPropios == gameObject().transform().changeCount() && q.dibujo == r.sprite().get() &&
           q.tamano == c.orthographicSize() && q.ortografica == c.orthographic() && q.campo == c.fieldOfView() &&
           q.aspectoFijo == c.aspectOverride() && q.desplazamiento == verticalOffset;
}

void responsiveBackground::lateUpdate() {
    const motor::Camera* c = cam.get();
    const motor::SpriteRenderer* r = sr.get();
    if (!c || !r || !r->sprite()) return;
    if (m_quietoValido && !gameObject().parent() && !c->gameObject().parent() && sigueQuieto(*c, *r)) return;
    mirar(*c, *r);
}

responsiveBackground::Quieto responsiveBackground::quieto(const motor::Camera& c, const motor::SpriteRenderer& r) const {
    return {c.transform().changeCount(), c.orthographic(), c.orthographicSize(), c.fieldOfView(),          c.aspectOverride(),
            m_pantalla->revision(),      r.sprite().get(), verticalOffset,       transform().changeCount()};
}

void responsiveBackground::mirar(const motor::Camera& cref, const motor::SpriteRenderer& rref) {
    const motor::Camera* c = &cref;
    const motor::SpriteRenderer* r = &rref;
    const motor::Vec3 camPos = c->transform().position();
    motor::Transform& t = transform();
    // Everything the fit reads. The wall stands still in a kitchen: while none of it changed
    // (and nothing else moved or scaled the wall) the last fit still holds. A wall with a
    // parent is fitted every frame, since the parent may move it.
    const Visto visto{camPos,      c->orthographic(), c->orthographicSize(), c->fieldOfView(),
                      c->aspect(), r->sprite().get(), verticalOffset,        t.changeCount()};
    // Without parents the camera's place and the wall's are their own: their counts say when
    // they moved, so the next frames may compare those instead.
    if (!m_pantalla) m_pantalla = &motor::Screen::of(world());
    const bool sinPadres = !gameObject().parent() && !c->gameObject().parent();
    if (m_ajustado && visto == m_visto && !gameObject().parent()) {
        m_quieto = quieto(*c, *r);
        m_quietoValido = sinPadres;
        return;
    }
    const motor::Vec3 own = t.position();
    t.setPosition({camPos.x, camPos.y + verticalOffset, own.z});
    m_visto = visto;
    m_ajustado = true;
    const float h = c->orthographic() ? 2.f * c->orthographicSize()
                                      : std::fabs(own.z - camPos.z) * 2.f * std::tan(c->fieldOfView() * 0.5f * kRadianesPorGrado);
    const float w = h * c->aspect();
    const motor::Vec3 size = r->sprite()->bounds().extents * 2.f;
    if (size.x > 0.f && size.y > 0.f) {
        const motor::Vec3 current = t.localScale();
        const motor::Vec3 next{w / size.x, h / size.y, current.z};
        const motor::Vec3 d = next - current;
        if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) t.setLocalScale(next);
    }
    m_visto.cambiosPropios = t.changeCount();  // its own writes are not someone else's
    m_quieto = quieto(*c, *r);
    m_quietoValido = sinPadres;
}
