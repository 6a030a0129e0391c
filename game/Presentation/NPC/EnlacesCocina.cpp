#include "Presentation/NPC/EnlacesCocina.h"

namespace Presentation {

// Stand-ins while the table, the level flow and the score are not yet in the tree: no move
// (the item arrives at once), no points, the level's own patience.

motor::SequenceHandle MoverPlatoDesdeMesa(motor::GameObject*, motor::Ref<motor::GameObject>, float) { return {}; }
motor::SequenceHandle MoverJugoDesdeMesa(motor::GameObject*, motor::Ref<motor::GameObject>, float) { return {}; }

void SumarPuntajeCliente(motor::GameObject*, float, float) {}

float PacienciaDeClientes(motor::World&, float tiempoEsperaNivel) { return tiempoEsperaNivel; }
bool NivelAceptado(motor::World&) { return true; }

}  // namespace Presentation
