/*
 * Mirrors the listed objects once, in awake(), by negating their local x. A later change of the
 * preference therefore takes effect only when a scene starts again.
 */
#include "Presentation/Kitchen/ManoIzquierda.h"

#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace Presentation::Kitchen {

namespace {
// An x of -2.5 becomes 2.5. Mirroring twice restores the start, so an object must not be in both
// lists.
void espejar(motor::GameObject& o) {
    motor::Vec3 p = o.transform().localPosition();
    p.x = -p.x;
    o.transform().setLocalPosition(p);
}
}  // namespace

void ManoIzquierda::registerType() {
    motor::Registry::instance()
        .component<ManoIzquierda>("ManoIzquierda")
        .field("objetos", &ManoIzquierda::objetos)
        .field("conHijos", &ManoIzquierda::conHijos);
}

bool ManoIzquierda::Activa() { return s_soloEstaVez || motor::Prefs::getFloat(kPreferencia, 0.f) >= 0.5f; }

void ManoIzquierda::awake() {
    // Before the first frame: every station reads its slots' places only when something lands.
    if (!Activa()) return;
    m_espejada = true;
    for (const auto& r : objetos)
        if (motor::GameObject* o = r.get()) espejar(*o);
    for (const auto& r : conHijos) {
        motor::GameObject* o = r.get();
        if (!o) continue;
        espejar(*o);
        // A child's x is relative to its parent, so it needs its own flip; deeper descendants are
        // left alone.
        for (const auto& hijo : o->children()) espejar(*hijo);
    }
}

}  // namespace Presentation::Kitchen
