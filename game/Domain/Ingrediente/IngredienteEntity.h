#pragma once
// One ingredient or dish in play: a dish's main ingredient on a stove, later on a plate, with
// the side ingredients added to it. `Cocinar` is the kitchen's cooking state machine; the stove
// station calls it once per frame for every dish it holds.
//
// Read-only values are getters named like the value (`Nombre()`); values the stations read and
// write are public members (`Estado`, `TiempoCocinado`, `tiempoCoccionMULT`, ...).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Domain/Ingrediente/Ubicacion.h"

namespace Infraestructure {
// The authored ingredient asset. The domain only holds it and hands it on; its fields are
// read by the content layer, which defines it.
class IngredienteSO;
}  // namespace Infraestructure

namespace Domain {

// A shared, read-only reference to an authored ingredient asset.
using IngredienteSORef = std::shared_ptr<const Infraestructure::IngredienteSO>;

class IngredienteEntity {
public:
    // `ingredientesRequeridos` is the number of entries of the asset's list of required side
    // ingredients. Assets never change while the game runs, so the record keeps the count it was
    // made with: the domain stays free of the asset's definition and `Cocinar` reads one number.
    IngredienteEntity(std::string nombre, float tiempoCoccion, float tiempoQuema, IngredienteSORef so,
                      std::size_t ingredientesRequeridos);

    const std::string& Nombre() const { return nombre_; }
    const IngredienteSORef& ingredienteSO() const { return ingredienteSO_; }
    std::size_t CantidadIngredientesRequeridos() const { return ingredientesRequeridos_; }

    // Advances cooking by this frame's scaled time and returns the state.
    EstadoIngrediente Cocinar();

    bool EstaCocinado() const { return Estado == EstadoIngrediente::Cocinado; }
    bool EstaQuemado() const { return Estado == EstadoIngrediente::Quemado; }
    bool EstaServido() const { return Estado == EstadoIngrediente::Servido; }

    // Only a cooked record can be served.
    void Servir();

    // A fresh raw record from the same asset: nothing of the cooking or the plate carries over.
    IngredienteEntity Clone() const;

    float TiempoCoccion;            // authored cooking time, seconds
    float tiempoCoccionMULT = 0.f;  // cooked time at which the record becomes Cocinado
    float TiempoQuema;              // authored burning time, seconds
    float tiempoQuemaMULT = 0.f;    // cooked time at which the record becomes Quemado
    float TiempoCocinado = 0.f;     // cooked time so far, from the start of cooking
    EstadoIngrediente Estado = EstadoIngrediente::Crudo;
    Ubicacion ubicacionActual = Ubicacion::Estufa1;
    std::vector<IngredienteSORef> ingsSecundarios;  // required side ingredients added so far
    std::vector<IngredienteSORef> ingsTerciarios;   // optional side ingredients added on the table

private:
    std::string nombre_;
    IngredienteSORef ingredienteSO_;
    std::size_t ingredientesRequeridos_;
};

// Records move between holders by reference, never by copy: Clone is the only copy.
using IngredienteRef = std::shared_ptr<IngredienteEntity>;

}  // namespace Domain
