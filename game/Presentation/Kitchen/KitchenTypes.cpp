/*
 * Gathers the registration of the kitchen's four components into one call; a further component
 * needs its own registerType() line here to be registered with them.
 */
#include "Presentation/Kitchen/KitchenTypes.h"

#include "Presentation/Kitchen/BotonesDelNivel.h"
#include "Presentation/Kitchen/GuiaPrimerNivel.h"
#include "Presentation/Kitchen/ManoIzquierda.h"
#include "Presentation/Kitchen/RepetirGuia.h"

namespace Presentation::Kitchen {

void registerKitchenTypes() {
    BotonesDelNivel::registerType();
    GuiaPrimerNivel::registerType();
    ManoIzquierda::registerType();
    RepetirGuia::registerType();
}

}  // namespace Presentation::Kitchen
