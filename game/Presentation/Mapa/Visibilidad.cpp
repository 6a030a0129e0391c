/*
 * Registers the two operations by name and carries them out by switching the given object's active
 * state; an empty reference is ignored.
 */
#include "Presentation/Mapa/Visibilidad.h"

#include "engine/core/Registry.h"

namespace Presentation {

void Visibilidad::registerType() {
    motor::Registry::instance()
        .component<Visibilidad>("Visibilidad")
        .operation("Mostrar", &Visibilidad::Mostrar)
        .operation("Ocultar", &Visibilidad::Ocultar);
}

void Visibilidad::Mostrar(motor::Ref<motor::GameObject> objeto) {
    if (objeto) objeto->setActive(true);
}

void Visibilidad::Ocultar(motor::Ref<motor::GameObject> objeto) {
    if (objeto) objeto->setActive(false);
}

}  // namespace Presentation
