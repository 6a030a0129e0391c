/*
 * Turns one refusal event into label text, then the bar, then the sound. An empty message drops
 * the whole event; otherwise each effect checks its own references, so a missing label, bar, clip
 * or audio source skips that effect alone.
 */
#include "Presentation/Common/BarraDeRechazo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace Presentation::Common {

void BarraDeRechazo::registerType() {
    motor::Registry::instance()
        .component<BarraDeRechazo>("BarraDeRechazo")
        .field("texto", &BarraDeRechazo::texto, motor::Required)
        .field("barra", &BarraDeRechazo::barra, motor::Required)
        .field("sonido", &BarraDeRechazo::sonido)
        .operation("Mostrar", &BarraDeRechazo::Mostrar);
}

void BarraDeRechazo::Mostrar(const Infraestructure::EventChannels::RechazoEvent& evt) {
    if (evt.Mensaje.empty()) return;
    // The same words again keep the label's text: no new layout of the line.
    if (texto && texto->text() != evt.Mensaje) texto->setText(evt.Mensaje);
    // Runs for a repeated message too, so the bar's hiding time starts over.
    if (barra) barra->ShowAndAutoHide();
    if (auto* fuente = gameObject().getComponent<motor::AudioSource>(); fuente && sonido) fuente->playOneShot(sonido);
}

}  // namespace Presentation::Common
