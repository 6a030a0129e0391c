#pragma once
// The customers' link to the table's delivery moves: the plate or glass the table last offered
// travels to the customer on the table's own sequence, which the controller waits for.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace Presentation {

// Starts, on the table's component, the move of the plate (or glass) it last offered to
// `destino` over `duracion` seconds. An empty handle when there is no table to move it.
motor::SequenceHandle MoverPlatoDesdeMesa(motor::GameObject* mesa, motor::Ref<motor::GameObject> destino, float duracion);
motor::SequenceHandle MoverJugoDesdeMesa(motor::GameObject* mesa, motor::Ref<motor::GameObject> destino, float duracion);

}  // namespace Presentation
