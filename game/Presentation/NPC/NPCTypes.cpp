/*
 * Binds the customer controller, the seats and the customer figures to the engine's registry,
 * pairing each string name with a member pointer. Authored data and bindings refer to the string,
 * so renaming a C++ member does not rename what they see, while changing a string here does.
 * Private run-time state, such as a seat's timer, is not registered.
 */
#include "Presentation/NPC/NPCTypes.h"

#include "Presentation/Manager/ScoreController.h"
#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/NPC/NPCBehavior.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/core/Registry.h"

namespace Presentation {

// Authored fields in declaration order. Operations are the ones a binding can call: those that
// take a scene object, a seat component or a callback are called by the controller itself.
void registerNPCTypes() {
    auto& r = motor::Registry::instance();

    r.component<ControllerNPC>("ControllerNPC")
        .field("MesaUI", &ControllerNPC::MesaUI)
        .field("npcTemplate", &ControllerNPC::npcTemplate, motor::Required)
        .field("RegionSprites", &ControllerNPC::RegionSprites)
        .field("TuristasSprites", &ControllerNPC::TuristasSprites)
        .field("spawnPositions", &ControllerNPC::spawnPositions, motor::Required)
        .field("npcPositions", &ControllerNPC::npcPositions, motor::Required)
        .field("onPlatoEntregado", &ControllerNPC::onPlatoEntregado)
        .field("onJugoEntregado", &ControllerNPC::onJugoEntregado)
        .field("regionSO", &ControllerNPC::regionSO)
        .field("goodsfx", &ControllerNPC::goodsfx)
        .field("badsfx", &ControllerNPC::badsfx)
        .field("entregarsfx", &ControllerNPC::entregarsfx)
        .field("audioMixer", &ControllerNPC::audioMixer)
        .operation("recibirEventoEntregarPedido", &ControllerNPC::recibirEventoEntregarPedido)
        .operation("FinishSpawnNPC", &ControllerNPC::FinishSpawnNPC);

    // A binding has to call setTiempoEspera before IniciarCronometro: the wait starts at 0, so a
    // timer started without it runs out on its first counted update (0 < 0 is false) and the
    // customer is sent away.
    r.component<NPCPosition>("NPCPosition")
        .field("controllerNPC", &NPCPosition::controllerNPC)
        .field("scoreController", &NPCPosition::scoreController)
        .operation("setTiempoEspera", &NPCPosition::setTiempoEspera)
        .operation("IniciarCronometro", &NPCPosition::IniciarCronometro)
        .operation("DetenerCronometro", &NPCPosition::DetenerCronometro)
        .operation("SetPlatoRecibido", &NPCPosition::SetPlatoRecibido)
        .operation("SetJugoRecibido", &NPCPosition::SetJugoRecibido)
        .operation("ClearNPC", &NPCPosition::ClearNPC);

    // Both bubble lists are authored together: the one for orders without a juice is used only
    // when its length equals that of spritesCuadroDialogo, so with 5 and 4 stages the ordinary
    // bubbles are shown. SetCuadroDialogo accepts 0 to the length of spritesCuadroDialogo minus
    // one.
    r.component<NPCBehavior>("NPCBehavior")
        .field("ImagenPedidoPlato", &NPCBehavior::ImagenPedidoPlato)
        .field("ImagenPedidoJugo", &NPCBehavior::ImagenPedidoJugo)
        .field("cuadrodialogo", &NPCBehavior::cuadrodialogo)
        .field("spritesCuadroDialogo", &NPCBehavior::spritesCuadroDialogo)
        .field("spritesCuadroDialogoSoloPlato", &NPCBehavior::spritesCuadroDialogoSoloPlato)
        .field("spriteplato", &NPCBehavior::spriteplato)
        .field("spritejugo", &NPCBehavior::spritejugo)
        .field("particula", &NPCBehavior::particula)
        .field("particula2", &NPCBehavior::particula2)
        .operation("PlatoEntregado", &NPCBehavior::PlatoEntregado)
        .operation("JugoEntregado", &NPCBehavior::JugoEntregado)
        .operation("SetCuadroDialogo", &NPCBehavior::SetCuadroDialogo);
}

}  // namespace Presentation
