#include "Presentation/NPC/EnlacesCocina.h"

namespace Presentation {

// Stand-in while the table station is not yet in the tree: no move, the item arrives at once.

motor::SequenceHandle MoverPlatoDesdeMesa(motor::GameObject*, motor::Ref<motor::GameObject>, float) { return {}; }
motor::SequenceHandle MoverJugoDesdeMesa(motor::GameObject*, motor::Ref<motor::GameObject>, float) { return {}; }

}  // namespace Presentation
