#include "Domain/Ingrediente/IngredienteEntity.h"

#include "engine/core/Time.h"

namespace Domain {

IngredienteEntity::IngredienteEntity(std::string nombre, float tiempoCoccion, float tiempoQuema, IngredienteSORef so,
                                     std::size_t ingredientesRequeridos)
    : TiempoCoccion(tiempoCoccion),
      TiempoQuema(tiempoQuema),
      nombre_(std::move(nombre)),
      ingredienteSO_(std::move(so)),
      ingredientesRequeridos_(ingredientesRequeridos) {}

EstadoIngrediente IngredienteEntity::Cocinar() {
    // A dish still missing a required side ingredient neither cooks nor burns; only the
    // counts are compared, the stove checks which ones when it adds them.
    if (ingsSecundarios.size() != ingredientesRequeridos_) return Estado;
    if (Estado != EstadoIngrediente::Crudo && Estado != EstadoIngrediente::Cocinando && Estado != EstadoIngrediente::Cocinado)
        return Estado;

    // The scaled frame time is 0 while paused, so a paused dish holds its state.
    TiempoCocinado += motor::Time::deltaTime();

    // The burn test comes first: with a burn threshold at or below the cooking one the dish
    // goes straight from cooking to burnt.
    if (TiempoCocinado >= tiempoQuemaMULT)
        Estado = EstadoIngrediente::Quemado;
    else if (TiempoCocinado < tiempoCoccionMULT)
        Estado = EstadoIngrediente::Cocinando;
    else
        Estado = EstadoIngrediente::Cocinado;
    return Estado;
}

void IngredienteEntity::Servir() {
    if (Estado == EstadoIngrediente::Cocinado) Estado = EstadoIngrediente::Servido;
}

IngredienteEntity IngredienteEntity::Clone() const {
    return IngredienteEntity(nombre_, TiempoCoccion, TiempoQuema, ingredienteSO_, ingredientesRequeridos_);
}

}  // namespace Domain
