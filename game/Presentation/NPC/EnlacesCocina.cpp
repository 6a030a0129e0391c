#include "Presentation/NPC/EnlacesCocina.h"

#include "Presentation/MesaUI.h"

namespace Presentation {

namespace {

MesaUI* MesaDe(motor::GameObject* mesa) { return mesa ? mesa->getComponent<MesaUI>() : nullptr; }

}  // namespace

// Without a table (a kitchen of customers alone) there is nothing to move: the item arrives at once.

motor::SequenceHandle MoverPlatoDesdeMesa(motor::GameObject* mesa, motor::Ref<motor::GameObject> destino, float duracion) {
    MesaUI* m = MesaDe(mesa);
    return m ? m->startSequence(m->MovimientoIngredientesEnMesa(std::move(destino), duracion)) : motor::SequenceHandle{};
}

motor::SequenceHandle MoverJugoDesdeMesa(motor::GameObject* mesa, motor::Ref<motor::GameObject> destino, float duracion) {
    MesaUI* m = MesaDe(mesa);
    return m ? m->startSequence(m->MovimientoJugosEnMesa(std::move(destino), duracion)) : motor::SequenceHandle{};
}

}  // namespace Presentation
