#pragma once
// The customers' links to the kitchen pieces around them: the table's delivery moves, the
// level's score and patience, and the sounds. The customer code calls only these, so each
// link is one short function here.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/World.h"

namespace Presentation {

// Starts, on the table's component, the move of the plate (or glass) it last offered to
// `destino` over `duracion` seconds. An empty handle when there is no table to move it.
motor::SequenceHandle MoverPlatoDesdeMesa(motor::GameObject* mesa, motor::Ref<motor::GameObject> destino, float duracion);
motor::SequenceHandle MoverJugoDesdeMesa(motor::GameObject* mesa, motor::Ref<motor::GameObject> destino, float duracion);

// Scores one customer who waited `tiempo` seconds of a patience of `tiempoEspera`.
void SumarPuntajeCliente(motor::GameObject* score, float tiempo, float tiempoEspera);

// The patience of every seated customer: the level flow's value after the patience upgrade,
// or the level's own when the scene has no level flow.
float PacienciaDeClientes(motor::World& world, float tiempoEsperaNivel);
// False when the scene's level flow refused the level: then no customer comes.
bool NivelAceptado(motor::World& world);

}  // namespace Presentation
