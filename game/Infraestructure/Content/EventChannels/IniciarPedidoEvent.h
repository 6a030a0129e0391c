#pragma once
// A request to start an order of a recipe. Nothing in the game receives it.
#include "Domain/Receta/RecetaEntity.h"

namespace Infraestructure::EventChannels {

struct IniciarPedidoEvent {
    Domain::RecetaRef RecetaEntity;
};

}  // namespace Infraestructure::EventChannels
