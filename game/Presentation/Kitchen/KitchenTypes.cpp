#include "Presentation/Kitchen/KitchenTypes.h"

#include "Presentation/Kitchen/BotonesDelNivel.h"

namespace Presentation::Kitchen {

void registerKitchenTypes() { BotonesDelNivel::registerType(); }

}  // namespace Presentation::Kitchen
