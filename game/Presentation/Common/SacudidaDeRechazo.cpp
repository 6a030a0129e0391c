/*
 * Sways refused objects sideways from a fixed table of slots. Sacudir fills or restarts a slot and
 * wakes the frame updates; update advances the slots in use and rests once a pass has found none
 * still shaking. terminar puts the object back and frees its slot, whether the shake ran out, lost
 * its slot or the component was disabled.
 */
#include "Presentation/Common/SacudidaDeRechazo.h"

#include <cmath>
#include <numbers>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Presentation::Common {

void SacudidaDeRechazo::registerType() {
    motor::Registry::instance()
        .component<SacudidaDeRechazo>("SacudidaDeRechazo")
        .field("duracion", &SacudidaDeRechazo::duracion, motor::Range{0, 60, "seconds"})
        .field("amplitud", &SacudidaDeRechazo::amplitud)
        .field("oscilaciones", &SacudidaDeRechazo::oscilaciones, motor::Range{0, 100})
        .operation("Sacudir", static_cast<void (SacudidaDeRechazo::*)(const Infraestructure::EventChannels::RechazoEvent&)>(
                                  &SacudidaDeRechazo::Sacudir));
}

void SacudidaDeRechazo::Sacudir(const Infraestructure::EventChannels::RechazoEvent& evt) { Sacudir(evt.Objeto.get()); }

void SacudidaDeRechazo::Sacudir(motor::GameObject* objeto) {
    if (!objeto) return;
    Sacudida* libre = nullptr;
    Sacudida* mayor = &m_sacudidas[0];
    for (Sacudida& s : m_sacudidas) {
        if (s.objeto.get() == objeto) {
            s.transcurrido = 0.f;  // again from its rest position, kept from the first shake
            return;
        }
        if (!s.objeto && !libre) libre = &s;
        // A restarted shake counts from 0 again, so the slot given up is the one longest since its
        // last refusal; on a tie the earlier slot goes.
        if (s.transcurrido > mayor->transcurrido) mayor = &s;
    }
    if (!libre) {
        // The displaced object must return to rest before its slot is overwritten, as its rest
        // position is kept nowhere else.
        terminar(*mayor);
        libre = mayor;
    }
    libre->objeto = objeto;
    // No slot holds this object here, so a sway offset of this component is not mistaken for its
    // rest position.
    libre->origen = objeto->transform().localPosition();
    libre->transcurrido = 0.f;
    m_alguna = true;
    resumeFrames();
}

bool SacudidaDeRechazo::Sacudiendo(const motor::GameObject* objeto) const {
    for (const Sacudida& s : m_sacudidas)
        if (objeto && s.objeto.get() == objeto) return true;
    return false;
}

void SacudidaDeRechazo::update() {
    // Nothing shakes: no frame until the next refusal (Sacudir brings them back).
    if (!m_alguna) {
        restFromFrames();
        return;
    }
    const float dt = motor::Time::deltaTime();
    // Each shake that goes on sets this again below, so frames stop on the update after the last
    // one ends.
    m_alguna = false;
    for (Sacudida& s : m_sacudidas) {
        motor::GameObject* o = s.objeto.get();
        if (!o) {
            s.objeto = {};
            continue;
        }
        s.transcurrido += dt;
        // This test also keeps a duration of 0 away from the division below.
        if (s.transcurrido >= duracion) {
            terminar(s);
            continue;
        }
        const float t = s.transcurrido / duracion;
        // With the defaults, 0.025 s gives t = 1/12 and a sine of 1, so the offset is 0.08 *
        // 11/12, about 0.073. It is added to the rest position, not the current one, so offsets do
        // not pile up.
        const float desplazamiento = amplitud * (1.f - t) * std::sin(t * oscilaciones * 2.f * std::numbers::pi_v<float>);
        o->transform().setLocalPosition({s.origen.x + desplazamiento, s.origen.y, s.origen.z});
        m_alguna = true;
    }
}

void SacudidaDeRechazo::terminar(Sacudida& s) {
    if (motor::GameObject* o = s.objeto.get()) o->transform().setLocalPosition(s.origen);
    s = Sacudida{};
}

void SacudidaDeRechazo::onDisable() {
    // Hidden or gone with its scene: nothing stays off its place.
    for (Sacudida& s : m_sacudidas) terminar(s);
}

}  // namespace Presentation::Common
