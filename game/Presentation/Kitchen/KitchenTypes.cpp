#include "Presentation/Kitchen/KitchenTypes.h"

#include "Presentation/Kitchen/BotonesDelNivel.h"
#include "Presentation/Kitchen/GuiaPrimerNivel.h"

namespace Presentation::Kitchen {

void registerKitchenTypes() {
    BotonesDelNivel::registerType();
    GuiaPrimerNivel::registerType();
}

}  // namespace Presentation::Kitchen
