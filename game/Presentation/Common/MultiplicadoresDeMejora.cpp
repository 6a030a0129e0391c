/*
 * Reads an upgrade's multiplier, falling back to 1, which leaves a product unchanged, when the
 * object or its component is absent.
 */
#include "Presentation/Common/MultiplicadoresDeMejora.h"

#include "Presentation/HUD/ItemsMultipliers.h"

namespace Presentation::Common {

float MultiplicadorDeMejora(const motor::GameObject* multiplicadores, int indiceMejora) {
    if (!multiplicadores) return 1.f;
    const auto* items = multiplicadores->getComponent<HUD::ItemsMultipliers>();
    return items ? items->getMultipliers(indiceMejora) : 1.f;
}

}  // namespace Presentation::Common
