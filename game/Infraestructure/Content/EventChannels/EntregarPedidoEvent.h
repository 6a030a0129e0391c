#pragma once
// A plate or a glass handed to the customers, described by a run-time ingredient asset.
#include "Domain/Ingrediente/IngredienteEntity.h"

namespace Infraestructure::EventChannels {

struct EntregarPedidoEvent {
    Domain::IngredienteSORef ingredienteSO;
};

}  // namespace Infraestructure::EventChannels
