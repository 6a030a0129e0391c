/*
 * Runs the game's start-up registration in one fixed sequence: the message port, then content
 * assets, event channels and the presentation types. Each call hands over to a function that owns
 * its own list of types, and nothing is kept here between calls.
 */
#include "GameTypes.h"

#include "Infraestructure/Content/ContentTypes.h"
#include "Infraestructure/Content/EventChannels/EventChannelTypes.h"
#include "Infraestructure/Helpers/Logger/RegistroDelJuego.h"
#include "Presentation/Camera/CameraTypes.h"
#include "Presentation/Common/CommonTypes.h"
#include "Presentation/HUD/HudTypes.h"
#include "Presentation/Kitchen/KitchenTypes.h"
#include "Presentation/MesaTypes.h"
#include "Presentation/StoveTypes.h"
#include "Presentation/Manager/ManagerTypes.h"
#include "Presentation/Mapa/MapaTypes.h"
#include "Presentation/Scenes/ScenesTypes.h"
#include "Presentation/NPC/NPCTypes.h"
#include "Presentation/Recetario/RecetarioTypes.h"
#include "Presentation/Tienda/TiendaTypes.h"

namespace zampira {

// Each layer registers its own types in a function of its own; add a line per layer here.
void registerGameTypes() {
    // Placed first, so a Domain message written during the registrations below would already go to
    // the game's log rather than to standard error.
    Infraestructure::Helpers::InstalarRegistroDelJuego();
    // Registers the kitchen enumerations as well, so they need no call of their own here.
    Infraestructure::registerContentTypes();
    Infraestructure::EventChannels::registerEventChannelTypes();
    Presentation::HUD::registerHudTypes();
    Presentation::registerStoveTypes();
    Presentation::registerMesaTypes();
    Presentation::registerManagerTypes();
    Presentation::registerScenesTypes();
    Presentation::registerMapaTypes();
    Presentation::Kitchen::registerKitchenTypes();
    Presentation::registerNPCTypes();
    Presentation::Common::registerCommonTypes();
    Presentation::Tienda::registerTiendaTypes();
    Presentation::Camera::registerCameraTypes();
    Presentation::Recetario::registerRecetarioTypes();
}

}  // namespace zampira
