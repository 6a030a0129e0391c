#include "Presentation/NPC/NPCPosition.h"

#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Presentation {

void NPCPosition::SetNPC(motor::GameObject* npc, const Infraestructure::PedidoNPC& plato) {
    npc_ = npc;
    platopedido_ = plato;
    motor::Log::plain(plato.nombreJugo.value_or(""));
    recibioPlato_ = false;
    recibioJugo_ = !plato.TieneJugo();
}

void NPCPosition::IniciarCronometro() {
    tiempo_ = 0.f;
    corriendo_ = true;
    resumeFrames();
}

void NPCPosition::update() {
    // An empty seat's timer waits for the next customer, whose IniciarCronometro brings it back.
    if (!corriendo_) {
        restFromFrames();
        return;
    }
    if (!npc_) {
        // The figure was taken away while waiting (the level ended): nobody is left to score
        // or to send away, so the timer just stops.
        corriendo_ = false;
        return;
    }
    if (pacienciaEnPausa) return;
    if (tiempo_ < tiempoEspera_)
        tiempo_ += motor::Time::deltaTime();
    else
        DetenerCronometro(Estado_);
}

void NPCPosition::DetenerCronometro(bool Estado) {
    if (scoreController) scoreController->addScore(tiempo_, tiempoEspera_);
    corriendo_ = false;
    if (!Estado) {
        if (ControllerNPC* controller = controllerNPC.get())
            controller->startSequence(controller->RemoverNPC(npc_, motor::Ref<motor::GameObject>(&gameObject()), false));
    }
}

bool NPCPosition::SetPlatoRecibido() {
    if (!platopedido_ || recibioPlato_) return false;
    recibioPlato_ = true;
    return true;
}

bool NPCPosition::SetJugoRecibido() {
    if (!platopedido_ || !platopedido_->TieneJugo() || recibioJugo_) return false;
    recibioJugo_ = true;
    return true;
}

void NPCPosition::ClearNPC() {
    npc_.reset();
    platopedido_.reset();
    recibioJugo_ = false;
    recibioPlato_ = false;
}

}  // namespace Presentation
