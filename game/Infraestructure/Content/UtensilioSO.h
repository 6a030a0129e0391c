#pragma once
// A utensil: pan and pot on the stove, plate on the table.
#include <string>

#include "Domain/Ingrediente/Ubicacion.h"
#include "Domain/Utensilio/UtensilioEntity.h"
#include "Infraestructure/Content/SpriteRef.h"
#include "engine/core/Asset.h"
#include "engine/core/Templates.h"

namespace Infraestructure {

class UtensilioSO : public motor::Asset {
public:
    std::string nombre;
    float multiplicador = 0.f;     // cooking multiplier, carried to the record
    motor::TemplateRef plantilla;  // the stove tells pan from pot by its name, "Sarten" or "Caldero"
    SpriteRef sprite;

    Domain::UtensilioEntity ConvertirAEntidad(Domain::Ubicacion ubicacion) const {
        return Domain::UtensilioEntity(nombre, multiplicador, ubicacion);
    }
};

}  // namespace Infraestructure
