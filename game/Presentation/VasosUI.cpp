#include "Presentation/VasosUI.h"

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/World.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

void VasosUI::awake() {
    ingredientesEnMesa.assign(posicionesVaso.size(), {});
    ingredienteEntities.assign(posicionesVaso.size(), nullptr);
}

void VasosUI::instanciarVasos(const Infraestructure::EventChannels::InstanciarIngredienteEvent& evt) {
    if (evt.ubicacion != ubicacionActual) return;
    Logger::Info("Recibiendo emplatado en Vasos1");
    // The event asset's own template: a juice button's run-time asset has none and makes nothing.
    const motor::TemplateRef plantilla = evt.IngredienteSO ? evt.IngredienteSO->plantilla : nullptr;
    if (!plantilla) return;
    // One event fills every free slot, not only the first.
    for (std::size_t i = 0; i < ingredientesEnMesa.size(); ++i) {
        if (ingredientesEnMesa[i]) continue;
        ingredientesEnMesa[i] = world().instantiate(*plantilla, posicionesVaso[i].get());
        Logger::Warning("Se instanció la plantilla del vaso, pero su registro de dominio no se guarda.");
    }
}

}  // namespace Presentation
