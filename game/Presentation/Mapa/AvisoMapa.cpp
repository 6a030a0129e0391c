/*
 * Shows a message box and lets a timed sequence hide it again; the stored handle ties the box to
 * one countdown at a time.
 */
#include "Presentation/Mapa/AvisoMapa.h"

#include <utility>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace Presentation {

void AvisoMapa::registerType() {
    motor::Registry::instance()
        .component<AvisoMapa>("AvisoMapa")
        .field("texto", &AvisoMapa::texto)
        .field("caja", &AvisoMapa::caja)
        .field("segundos", &AvisoMapa::segundos, motor::Range{0, 86400, "seconds"})
        .operation("Mostrar", &AvisoMapa::Mostrar);
}

void AvisoMapa::Mostrar(std::string linea) {
    if (texto) texto->setText(std::move(linea));
    if (caja) caja->setActive(true);
    // The old countdown has to end first, or it would hide the new line early.
    stopSequence(espera_);
    espera_ = startSequence(OcultarLuego());
}

motor::Sequence AvisoMapa::OcultarLuego() {
    co_await motor::waitSeconds(segundos);
    if (caja) caja->setActive(false);
}

}  // namespace Presentation
