#pragma once
// One step of a recipe: an action done on ingredients with a utensil. "Cocinar" and "Servir"
// have effects when an order executes the step; other actions have none.
#include <string>
#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Utensilio/UtensilioEntity.h"

namespace Domain {

class PasoRecetaEntity {
public:
    // An empty description is replaced by one written from the action, ingredients and utensil.
    PasoRecetaEntity(std::string accion, std::vector<IngredienteRef> ingredientes, UtensilioEntity utensilio,
                     bool esOpcional = false, std::string descripcion = {});

    const std::string& Accion() const { return accion_; }
    // The records themselves (shared with the stations), in order.
    const std::vector<IngredienteRef>& Ingredientes() const { return ingredientes_; }
    const UtensilioEntity& Utensilio() const { return utensilio_; }
    bool EsOpcional() const { return esOpcional_; }
    const std::string& Descripcion() const { return descripcion_; }

    // Same action, utensil name and ingredient names in the same order. States, times,
    // locations, the optional flag and the description do not count.
    bool EsPasoCorrecto(const PasoRecetaEntity& pasoJugador) const;

    // A copy with fresh raw ingredient records and a copied utensil.
    PasoRecetaEntity Clone() const;

private:
    static std::string GenerarDescripcion(const std::string& accion, const std::vector<IngredienteRef>& ingredientes,
                                          const UtensilioEntity& utensilio);

    std::string accion_;
    std::vector<IngredienteRef> ingredientes_;
    UtensilioEntity utensilio_;
    bool esOpcional_;
    std::string descripcion_;
};

// The name of a record, empty for a missing one, so a malformed step compares instead of crashing.
inline const std::string& NombreDe(const IngredienteRef& ingrediente) {
    static const std::string vacio;
    return ingrediente ? ingrediente->Nombre() : vacio;
}

}  // namespace Domain
