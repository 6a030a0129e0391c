#include "Presentation/Mapa/PaisajeAnclado.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace Presentation {

void PaisajeAnclado::registerType() {
    motor::Registry::instance().component<PaisajeAnclado>("PaisajeAnclado").field("pan", &PaisajeAnclado::pan, motor::Required);
}

void PaisajeAnclado::awake() {
    m_rect = motor::Ref<motor::RectTransform>(gameObject().getComponent<motor::RectTransform>());
    if (const motor::RectTransform* r = m_rect.get()) m_tamano = r->sizeDelta();
}

void PaisajeAnclado::onEnable() {
    PerspectivePan* p = pan.get();
    motor::Camera* cam = p ? p->cam.get() : nullptr;
    if (!cam) return;
    p->changeBoolean(false);
    if (!m_casaTomada) {
        m_casa = cam->transform().position();
        m_casaTomada = true;
    }
    Ajustar();
    m_pantalla.Tomar(motor::Screen::of(world()));
    // The road starts at the left: its first spots are the first in view.
    cam->transform().setPosition({m_casa.x - m_holgura.x, m_casa.y, m_casa.z});
    Colocar();
}

void PaisajeAnclado::onDisable() {
    // The map's other screens do not follow the camera; the next view opens from home.
    if (PerspectivePan* p = pan.get(); p && m_casaTomada)
        if (motor::Camera* cam = p->cam.get()) cam->transform().setPosition(m_casa);
}

// The pan measures from where the finger went down, so the landscape catches up with the
// finger as soon as the press turns into a drag.
void PaisajeAnclado::onBeginDrag(const motor::PointerEventData&) {
    if (PerspectivePan* p = pan.get()) p->changeBoolean(true);
}

void PaisajeAnclado::onEndDrag(const motor::PointerEventData&) {
    if (PerspectivePan* p = pan.get()) p->changeBoolean(false);
}

void PaisajeAnclado::lateUpdate() {
    if (m_pantalla.Cambio(motor::Screen::of(world()))) Ajustar();
    Colocar();
}

void PaisajeAnclado::Ajustar() {
    PerspectivePan* p = pan.get();
    motor::RectTransform* r = m_rect.get();
    motor::Camera* cam = p ? p->cam.get() : nullptr;
    const motor::Canvas* canvas = r ? r->rootCanvas() : nullptr;
    if (!cam || !canvas || m_tamano.x <= 0.f || m_tamano.y <= 0.f) return;
    const motor::Screen& screen = motor::Screen::of(world());
    // Covers the usable screen with the picture's own shape; the rest hangs over its edges.
    if (!Presentation::Camera::CubrirAreaUtil(screen, *canvas, m_tamano, m_escala, m_desvio)) return;
    r->transform().setLocalScale({m_escala, m_escala, 1.f});
    const motor::Rect util = Presentation::Camera::AreaUtil(screen);
    const float k = canvas->scaleFactor();
    const motor::Vec2 centro{static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
    const float sobraX = std::max(0.f, m_tamano.x * m_escala * k - util.width) * 0.5f;
    const float sobraY = std::max(0.f, m_tamano.y * m_escala * k - util.height) * 0.5f;
    // The overflow in pixels, as ground under the camera: what the finger drags.
    motor::Vec3 a{}, b{};
    if (!p->PuntoEnElSuelo(centro, a) || !p->PuntoEnElSuelo({centro.x + sobraX, centro.y + sobraY}, b)) return;
    m_holgura = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    const motor::Vec3 lo{m_casa.x - m_holgura.x, m_casa.y - m_holgura.y, m_casa.z};
    const motor::Vec3 hi{m_casa.x + m_holgura.x, m_casa.y + m_holgura.y, m_casa.z};
    if (p->boundMin) p->boundMin->transform().setPosition(lo);
    if (p->boundMax) p->boundMax->transform().setPosition(hi);
    const motor::Vec3 ahora = cam->transform().position();
    cam->transform().setPosition({std::clamp(ahora.x, lo.x, hi.x), std::clamp(ahora.y, lo.y, hi.y), ahora.z});
}

// The landscape's centre stays on the ground point that was under the usable screen's centre
// when the camera was home.
void PaisajeAnclado::Colocar() {
    PerspectivePan* p = pan.get();
    motor::RectTransform* r = m_rect.get();
    const motor::Camera* cam = p ? p->cam.get() : nullptr;
    const motor::Canvas* canvas = r ? r->rootCanvas() : nullptr;
    if (!cam || !canvas || !m_casaTomada) return;
    const float k = canvas->scaleFactor();
    if (k <= 0.f) return;
    const motor::Screen& screen = motor::Screen::of(world());
    const motor::Vec3 en = cam->worldToScreenPoint({m_casa.x, m_casa.y, p->groundZ});
    const motor::Vec2 lugar{(en.x - static_cast<float>(screen.width()) * 0.5f + m_desvio.x) / k,
                            (en.y - static_cast<float>(screen.height()) * 0.5f + m_desvio.y) / k};
    if (lugar != r->anchoredPosition()) r->setAnchoredPosition(lugar);
}

}  // namespace Presentation
