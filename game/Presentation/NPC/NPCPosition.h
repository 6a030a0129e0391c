#pragma once
// One seat of the kitchen's customer row: the seated figure and its order, which parts of the
// order have arrived, and the customer's patience timer. When the timer stops the seat scores
// the customer; when the patience ran out it also sends the customer away unhappy.
#include <optional>

#include "Infraestructure/Content/PedidoNPC.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Presentation {

class ControllerNPC;
class ScoreController;

class NPCPosition : public motor::Component {
public:
    motor::Ref<ControllerNPC> controllerNPC;      // runs the leave sequence
    motor::Ref<ScoreController> scoreController;  // scores each customer once

    // Seats the figure with its order; an order without a juice has its juice at once.
    void SetNPC(motor::GameObject* npc, const Infraestructure::PedidoNPC& plato);
    void setTiempoEspera(float tiempoEspera) { tiempoEspera_ = tiempoEspera; }
    void IniciarCronometro();
    // Stops the timer and scores the customer; `Estado` false (patience out) also sends them away.
    void DetenerCronometro(bool Estado);
    bool SetPlatoRecibido();
    bool SetJugoRecibido();
    bool VerificarPedidoCompleto() const { return recibioJugo_ && recibioPlato_; }
    // Empties the seat at once; the timer fields stay as they are.
    void ClearNPC();
    bool verifyNPC() const { return static_cast<bool>(npc_); }
    motor::GameObject* GetNPC() const { return npc_.get(); }

    const std::optional<Infraestructure::PedidoNPC>& GetPlatoPedido() const { return platopedido_; }
    bool GetHavePlato() const { return recibioPlato_; }
    bool GetHaveJugo() const { return recibioJugo_; }
    float getTiempo() const { return tiempo_; }
    float GetTiempoEspera() const { return tiempoEspera_; }
    bool CronometroCorriendo() const { return corriendo_; }

    void update() override;

    // Held by the first level's guide: the guided customer waits as long as the lesson takes.
    bool pacienciaEnPausa = false;

private:
    motor::Ref<motor::GameObject> npc_;
    std::optional<Infraestructure::PedidoNPC> platopedido_;
    float tiempo_ = 0.f;
    float tiempoEspera_ = 0.f;
    bool corriendo_ = false;
    bool Estado_ = false;  // handed to DetenerCronometro when the patience runs out; never set
    bool recibioJugo_ = false;
    bool recibioPlato_ = false;
};

}  // namespace Presentation
