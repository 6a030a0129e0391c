#pragma once
// A request to plate a dish from a stove; the table asks the stove to clear the slot after.
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Infraestructure::EventChannels {

struct EmplatarEvent {
    motor::Ref<motor::Component> sender;  // the stove station (EstufaUI) holding the dish: `sender.as<EstufaUI>()`
    int indiceEnEstufa = 0;               // the dish's stove slot
    Domain::IngredienteRef entity;        // the dish record, shared with the stove
};

}  // namespace Infraestructure::EventChannels
