#include "Presentation/EstufaDeEmplatado.h"

#include "Presentation/EstufaUI.h"

namespace Presentation {

void LiberarEstufa(const motor::Ref<motor::Component>& estufa, int indiceEnEstufa) {
    // A request whose stove is gone (or that came from no stove) has no slot to clear.
    if (EstufaUI* e = estufa.as<EstufaUI>().get()) e->eliminarIngrediente(indiceEnEstufa);
}

motor::GameObject* PlatoEnEstufa(const motor::Ref<motor::Component>& estufa, int indiceEnEstufa) {
    const EstufaUI* e = estufa.as<EstufaUI>().get();
    if (!e || indiceEnEstufa < 0 || static_cast<std::size_t>(indiceEnEstufa) >= e->_ingredientesEnEstufa.size()) return nullptr;
    return e->_ingredientesEnEstufa[static_cast<std::size_t>(indiceEnEstufa)].get();
}

}  // namespace Presentation
