#include "Presentation/EstufaDeEmplatado.h"

#include <typeindex>
#include <vector>

#include "engine/core/Registry.h"

namespace Presentation {

// The stove is reached through its registered operation `eliminarIngrediente(int)`.
void LiberarEstufa(const motor::Ref<motor::Component>& estufa, int indiceEnEstufa) {
    motor::Component* c = estufa.get();
    if (!c) return;  // the stove is gone: nothing holds the dish any more
    c->typeName();  // resolves the registered type
    const motor::TypeInfo* info = c->typeInfo();
    if (!info) return;
    const motor::OperationInfo* op = info->operation("eliminarIngrediente", {std::type_index(typeid(int))});
    if (!op) return;
    void* args[] = {&indiceEnEstufa};
    op->invoke(c, args);
}

}  // namespace Presentation
