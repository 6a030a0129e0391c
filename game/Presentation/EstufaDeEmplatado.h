#pragma once
// The table's one call into a stove: once a dish is on a plate, the stove that held it clears
// that slot (dish object, utensil, clock and the slot model all go).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Presentation {

void LiberarEstufa(const motor::Ref<motor::Component>& estufa, int indiceEnEstufa);
// The dish object a stove shows in that slot, or null (a refused plating points at it).
motor::GameObject* PlatoEnEstufa(const motor::Ref<motor::Component>& estufa, int indiceEnEstufa);

}  // namespace Presentation
