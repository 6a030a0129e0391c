/*
 * Shifts the point-anchored children of a canvas by the screen's insets, converted to canvas
 * units. The first Aplicar that finds a usable area records those children and their positions,
 * and every pass adds its shift to the recorded position, so shifts do not pile up. Children added
 * later are not moved.
 */
#include "Presentation/Camera/AreaSegura.h"

#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

namespace Presentation::Camera {

void AreaSegura::registerType() {
    motor::Registry::instance().component<AreaSegura>("AreaSegura").field("ajustarEscala", &AreaSegura::ajustarEscala);
}

void AreaSegura::Aplicar() {
    motor::Canvas* canvas = gameObject().getComponent<motor::Canvas>();
    if (!canvas) return;
    const motor::Screen& screen = motor::Screen::of(world());
    const motor::Rect util = AreaUtil(screen);
    if (util.width <= 0.f || util.height <= 0.f) return;
    // The canvas scales with the screen: by its width when the screen is narrower than the
    // reference shape (a 4:3 tablet, a portrait phone), by its height otherwise.
    const float aspecto = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    // A 1024 by 768 screen gives 1.33, below 1.78, so the match is 0; 2400 by 1080 gives 2.22, so
    // it is 1. This comes before scaleFactor is read, since the match affects the scale.
    if (ajustarEscala) canvas->setMatchWidthOrHeight(aspecto < kAspectoReferencia ? 0.f : 1.f);
    // Taken once, because a second reading would record shifted positions as the authored ones.
    if (!m_tomados) {
        m_tomados = true;
        for (std::size_t i = 0; i < gameObject().childCount(); ++i)
            if (auto* rt = gameObject().child(i)->getComponent<motor::RectTransform>(); rt && rt->anchorMin() == rt->anchorMax())
                m_elementos.emplace_back(motor::Ref<motor::RectTransform>(rt), rt->anchoredPosition());
    }
    const float escala = canvas->scaleFactor();
    if (escala <= 0.f) return;
    const float izquierda = util.x / escala, abajo = util.y / escala;
    const float derecha = (static_cast<float>(screen.width()) - util.xMax()) / escala;
    const float arriba = (static_cast<float>(screen.height()) - util.yMax()) / escala;
    // One axis's shift, towards the inside from either end; an anchor in between moves to stay
    // centred in the usable span. Insets of 60 (lower) and 20 (upper) give 60, -20 and 20.
    const auto desplazamiento = [](float ancla, float menor, float mayor) {
        if (ancla <= 0.f) return menor;
        if (ancla >= 1.f) return -mayor;
        return (menor - mayor) * 0.5f;
    };
    for (auto& [ref, base] : m_elementos)
        if (motor::RectTransform* rt = ref.get()) {
            const motor::Vec2 a = rt->anchorMin();
            rt->setAnchoredPosition(
                {base.x + desplazamiento(a.x, izquierda, derecha), base.y + desplazamiento(a.y, abajo, arriba)});
        }
}

}  // namespace Presentation::Camera
