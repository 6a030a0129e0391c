#include "Presentation/EstufaDeEmplatado.h"

#include "Presentation/EstufaUI.h"

namespace Presentation {

void LiberarEstufa(const motor::Ref<motor::Component>& estufa, int indiceEnEstufa) {
    // A request whose stove is gone (or that came from no stove) has no slot to clear.
    if (EstufaUI* e = estufa.as<EstufaUI>().get()) e->eliminarIngrediente(indiceEnEstufa);
}

}  // namespace Presentation
