#include "Infraestructure/Content/PasoRecetaSO.h"

namespace Infraestructure {

Domain::PasoRecetaEntity PasoRecetaSO::ConvertirAEntidad() const {
    // Loaded steps always name both (validate refuses them otherwise); a step built by hand
    // without them converts to an empty one instead of failing.
    std::vector<Domain::IngredienteRef> ingredientes;
    if (Ingrediente) ingredientes.push_back(Ingrediente->ConvertirAEntidad());
    Domain::UtensilioEntity utensilio =
        Utensilio ? Utensilio->ConvertirAEntidad(Ubicacion) : Domain::UtensilioEntity("", 0.f, Ubicacion);
    return Domain::PasoRecetaEntity(Accion, std::move(ingredientes), std::move(utensilio), false, "");
}

void PasoRecetaSO::validate(motor::AssetProblems& problems) const {
    if (!Utensilio) problems.add("Utensilio", "expected the step's utensil (a UtensilioSO id), got none");
    if (!Ingrediente) problems.add("Ingrediente", "expected the step's ingredient (an IngredienteSO id), got none");
}

}  // namespace Infraestructure
