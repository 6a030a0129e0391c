#include "Presentation/HUD/HudTypes.h"

#include "Presentation/HUD/ItemsMultipliers.h"
#include "engine/core/Registry.h"

namespace Presentation::HUD {

void registerHudTypes() {
    motor::Registry::instance()
        .component<ItemsMultipliers>("ItemsMultipliers")
        .field("itemsIndex", &ItemsMultipliers::itemsIndex)
        .operation("setItemIndex", &ItemsMultipliers::setItemIndex);
}

}  // namespace Presentation::HUD
