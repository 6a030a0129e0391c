/*
 * Gathers the map components' registration in one function, so start-up needs a single call. Each
 * line delegates to the type's own registerType, which keeps field names and ranges beside the
 * class; a new map component needs its line here to be registered along with the others.
 */
#include "Presentation/Mapa/MapaTypes.h"

#include "Presentation/Mapa/AvisoMapa.h"
#include "Presentation/Mapa/BtnLevel.h"
#include "Presentation/Mapa/BtnRegion.h"
#include "Presentation/Mapa/ChangingMaps.h"
#include "Presentation/Mapa/ClickableRegionBtn.h"
#include "Presentation/Mapa/MapDrag.h"
#include "Presentation/Mapa/MovimientoChiva.h"
#include "Presentation/Mapa/PaisajeAnclado.h"
#include "Presentation/Mapa/StartLevelMenu.h"
#include "Presentation/Mapa/Visibilidad.h"

namespace Presentation {

void registerMapaTypes() {
    AvisoMapa::registerType();
    BtnRegion::registerType();
    BtnLevel::registerType();
    ChangingMaps::registerType();
    ClickableRegionBtn::registerType();
    MapDrag::registerType();
    MovimientoChiva::registerType();
    PaisajeAnclado::registerType();
    StartLevelMenu::registerType();
    Visibilidad::registerType();
}

}  // namespace Presentation
