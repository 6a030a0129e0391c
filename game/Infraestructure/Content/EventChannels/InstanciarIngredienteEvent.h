#pragma once
// A request to bring an ingredient or a juice to a place. Every stove, the table and the glass
// rack receive it; each acts only when `ubicacion` is its own.
#include <string>

#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Ingrediente/Ubicacion.h"

namespace Infraestructure::EventChannels {

struct InstanciarIngredienteEvent {
    std::string NombreIngrediente;           // for logs
    Domain::IngredienteSORef IngredienteSO;  // the asset, or a run-time one whose `jugo` names the juice
    Domain::EstadoIngrediente Estado = Domain::EstadoIngrediente::Incompleto1;  // sent along, applied by nobody
    Domain::Ubicacion ubicacion = Domain::Ubicacion::Estufa1;
    bool iniciarPedido = false;  // sent along as false, read by nobody
};

}  // namespace Infraestructure::EventChannels
