#pragma once
// One authored recipe step: an action on one ingredient with a utensil at a place.
#include <memory>
#include <string>

#include "Domain/Ingrediente/Ubicacion.h"
#include "Domain/Receta/PasoRecetaEntity.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/UtensilioSO.h"
#include "engine/core/Asset.h"

namespace Infraestructure {

class PasoRecetaSO : public motor::Asset {
public:
    std::string Accion;  // "Cocinar" and "Servir" have effects when an order runs the step
    std::shared_ptr<const UtensilioSO> Utensilio;
    std::shared_ptr<const IngredienteSO> Ingrediente;
    Domain::Ubicacion Ubicacion = Domain::Ubicacion::Estufa1;

    // A step with one fresh raw record of the ingredient and the utensil at the step's place,
    // never optional, describing itself ("Cocinar A con B").
    Domain::PasoRecetaEntity ConvertirAEntidad() const;

    void validate(motor::AssetProblems& problems) const override;
};

}  // namespace Infraestructure
