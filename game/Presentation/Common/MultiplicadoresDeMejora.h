#pragma once
// The upgrade multiplier that the object "Multiplicadores" gives for an upgrade (its
// `ItemsMultipliers`), or 1 when the scene has no such object.
#include "engine/core/GameObject.h"

namespace Presentation::Common {

float MultiplicadorDeMejora(const motor::GameObject* multiplicadores, int indiceMejora);

}  // namespace Presentation::Common
