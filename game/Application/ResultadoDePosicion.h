#pragma once
// Turns a slot model's answer into the placement result both services give.
#include <optional>

#include "Application/Common/DTO/ResultadoAgregarIngrediente.h"

namespace Application {

template <class Entidad>
Common::DTO::ResultadoAgregarIngrediente OcuparEn(Entidad& entidad, Domain::IngredienteRef ingrediente) {
    using Common::DTO::ResultadoAgregarIngrediente;
    if (!entidad.HayEspacio()) return ResultadoAgregarIngrediente(false, Common::DTO::kMensajeSinEspacio);
    if (const std::optional<int> posicion = entidad.OcuparPosicion(std::move(ingrediente)))
        return ResultadoAgregarIngrediente(true, Common::DTO::kMensajeEspacioOcupado, *posicion);
    // Cannot happen while a slot model keeps its invariant; still a defined answer.
    return ResultadoAgregarIngrediente(false, Common::DTO::kMensajeErrorAlOcupar);
}

}  // namespace Application
