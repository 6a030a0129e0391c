/*
 * Registers the recipe book by handing over to its pager component.
 */
#include "Presentation/Recetario/RecetarioTypes.h"

#include "Presentation/Recetario/NewBehaviourScript.h"

namespace Presentation::Recetario {

void registerRecetarioTypes() { NewBehaviourScript::registerType(); }

}  // namespace Presentation::Recetario
