/*
 * Registers ItemsMultipliers with the engine, along with a check on where it is placed in authored
 * content.
 */
#include "Presentation/HUD/HudTypes.h"

#include "Infraestructure/Content/Validation/AuthoringChecks.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "engine/core/Registry.h"

namespace Presentation::HUD {
namespace {
// The upgrades' multipliers outlive the scene only from a top-level object.
void RevisarMultiplicadores(const motor::Component& c, const Infraestructure::Validation::AuthoringPlace& at,
                            std::vector<std::string>& problems) {
    // Having a parent is what makes an object not top-level; the problem is added to the list and
    // nothing is stopped here.
    if (c.gameObject().parent())
        problems.push_back(at.file + ": " + at.path + ": expected ItemsMultipliers on a top-level object, got \"" +
                           c.gameObject().path() + "\"; only a top-level object outlives its scene");
}
}  // namespace

void registerHudTypes() {
    motor::Registry::instance()
        .component<ItemsMultipliers>("ItemsMultipliers")
        .field("itemsIndex", &ItemsMultipliers::itemsIndex)
        .operation("setItemIndex", &ItemsMultipliers::setItemIndex);
    // Filed under the same name the component is registered with above; keep the two strings equal
    // when renaming.
    Infraestructure::Validation::AddAuthoringCheck("ItemsMultipliers", RevisarMultiplicadores);
}

}  // namespace Presentation::HUD
