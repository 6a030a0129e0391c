#pragma once
// A utensil in play (pan, pot, plate): recipe steps compare utensils by name; the multiplier is
// carried for the stations, never applied here.
#include <string>

#include "Domain/Ingrediente/Ubicacion.h"

namespace Domain {

class UtensilioEntity {
public:
    UtensilioEntity(std::string nombre, float multiplicadorCoccion, Domain::Ubicacion ubicacion)
        : nombre_(std::move(nombre)), multiplicadorCoccion_(multiplicadorCoccion), ubicacion_(ubicacion) {}

    const std::string& Nombre() const { return nombre_; }
    float MultiplicadorCoccion() const { return multiplicadorCoccion_; }
    Domain::Ubicacion Ubicacion() const { return ubicacion_; }

    void Mover(Domain::Ubicacion nuevaUbicacion) { ubicacion_ = nuevaUbicacion; }
    UtensilioEntity Clone() const { return *this; }

private:
    std::string nombre_;
    float multiplicadorCoccion_;
    Domain::Ubicacion ubicacion_;
};

}  // namespace Domain
