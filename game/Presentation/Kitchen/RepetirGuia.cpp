/*
 * Connects a settings button to the guide's stored preference. Pedir() clears the preference,
 * announces success or failure, and then refreshes the label from what is stored.
 */
#include "Presentation/Kitchen/RepetirGuia.h"

#include "Presentation/Kitchen/GuiaPrimerNivel.h"
#include "engine/core/Registry.h"

namespace Presentation::Kitchen {

void RepetirGuia::registerType() {
    motor::Registry::instance()
        .component<RepetirGuia>("RepetirGuia")
        .field("texto", &RepetirGuia::texto)
        .field("alFallarGuardado", &RepetirGuia::alFallarGuardado)
        .field("alPedir", &RepetirGuia::alPedir)
        .operation("Pedir", &RepetirGuia::Pedir);
}

void RepetirGuia::start() { Mostrar(); }

void RepetirGuia::Pedir() {
    std::string mensaje;
    if (GuiaPrimerNivel::VolverAVer(mensaje))
        alPedir.invoke(kConfirmacion);
    else
        alFallarGuardado.invoke(mensaje);
    // Runs after a failure too: the label reads the preference again instead of assuming that the
    // write worked.
    Mostrar();
}

void RepetirGuia::Mostrar() {
    if (texto) texto->setText(GuiaPrimerNivel::YaVista() ? "Ver otra vez" : "Pendiente");
}

}  // namespace Presentation::Kitchen
