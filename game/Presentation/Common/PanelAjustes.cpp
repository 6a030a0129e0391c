/*
 * Shows and hides the settings panel through the active flag of the object in `panel`. No open
 * state is stored here: Abierto reads that flag, so a change made elsewhere counts too, and a
 * missing panel reads as closed.
 */
#include "Presentation/Common/PanelAjustes.h"

#include "engine/core/Registry.h"

namespace Presentation::Common {

void PanelAjustes::registerType() {
    motor::Registry::instance()
        .component<PanelAjustes>("PanelAjustes")
        .field("panel", &PanelAjustes::panel, motor::Required)
        .field("aviso", &PanelAjustes::aviso)
        .operation("Abrir", &PanelAjustes::Abrir)
        .operation("Cerrar", &PanelAjustes::Cerrar)
        .operation("MostrarAviso", &PanelAjustes::MostrarAviso);
}

void PanelAjustes::Abrir() {
    if (panel) panel->setActive(true);
}

void PanelAjustes::Cerrar() {
    if (panel) panel->setActive(false);
}

bool PanelAjustes::Abierto() const { return panel && panel->activeSelf(); }

// Without a notice line the message is dropped.
void PanelAjustes::MostrarAviso(std::string mensaje) {
    if (aviso) aviso->setText(std::move(mensaje));
}

}  // namespace Presentation::Common
