#pragma once
// An action the kitchen refused: the short Spanish message the player reads, and the object
// that refused it (the full stove, the dish that is not cooked yet, the table with no plate
// for a side, the full glass rack). The refusal bar shows the message; other listeners can
// make the object itself react.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Infraestructure::EventChannels {

struct RechazoEvent {
    std::string Mensaje;                   // "No hay espacio en la estufa", ...
    motor::Ref<motor::GameObject> Objeto;  // may be empty when nothing in the scene stands for it
};

}  // namespace Infraestructure::EventChannels
