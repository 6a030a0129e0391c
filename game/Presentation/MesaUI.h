#pragma once
// The serving table: a row of plate slots and a row of glass slots.
//
// Plates: a plating request from a stove is checked (every required side ingredient added, the
// dish cooked, a free slot) and the dish moves onto a plate; side ingredients aimed at the table
// join the first plate that takes them; a tap on a plate asks for its delivery; a discard slides
// the dish into the trash and frees the slot. Glasses: a juice event pours a glass on the first
// free glass slot, which can be delivered once its pouring animation has had time to end.
//
// A delivered plate or glass leaves the table: the delivery move takes the slot named by
// `posicionclickeada` when it starts, and once the item has reached the customer that slot is
// cleared, so the table never fills up with plates that were already served.
#include <memory>
#include <string>
#include <vector>

#include "Application/MesaService.h"
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Ingrediente/Ubicacion.h"
#include "Infraestructure/Content/EventChannels/EmplatarEvent.h"
#include "Infraestructure/Content/EventChannels/EntregarPedidoEventChannel.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEvent.h"
#include "Infraestructure/Content/EventChannels/RechazoEventChannel.h"
#include "Infraestructure/Content/UtensilioSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {
class Animator;
}

namespace Presentation {

class MesaUI : public motor::Component {
public:
    using EmplatarEvent = Infraestructure::EventChannels::EmplatarEvent;
    using InstanciarIngredienteEvent = Infraestructure::EventChannels::InstanciarIngredienteEvent;

    // ---- fields, in the order the table declares them
    motor::Ref<motor::GameObject> multiplicador;  // "Multiplicadores", found by name on creation
    Domain::Ubicacion ubicacionActual = Domain::Ubicacion::Mesa1;
    std::shared_ptr<const Infraestructure::UtensilioSO> plato;  // its template makes the plate object
    motor::Ref<motor::GameObject> Basura;
    std::vector<motor::Ref<motor::GameObject>> posicionesMesa;      // plate slots
    std::vector<motor::Ref<motor::GameObject>> posicionesVasos;     // glass slots
    std::vector<motor::Ref<motor::GameObject>> ingredientesEnMesa;  // per plate slot: the served dish
    std::vector<motor::Ref<motor::GameObject>> vasosEnMesa;         // per glass slot: the glass
    std::vector<bool> vasosListos;                                  // per glass slot: poured
    std::vector<motor::Ref<motor::GameObject>> PlatosEnMesa;        // per plate slot: the plate
    std::vector<Domain::IngredienteRef> ingredienteEntities;        // per plate slot: the dish record
    std::vector<std::string> nombresJugos;                          // per glass slot: the juice
    std::unique_ptr<Application::MesaService> mesaService;
    std::shared_ptr<Infraestructure::EventChannels::EntregarPedidoEventChannel> entregarPedidoEventChannel;
    // Optional: where a refused plating, side or juice is announced (the refusal bar listens).
    std::shared_ptr<Infraestructure::EventChannels::RechazoEventChannel> rechazoEventChannel;
    int posicionclickeada = 0;  // slot of the latest delivery request or finished removal

    // ---- plate side
    void RecibirEmplatado(const EmplatarEvent& evt);
    void AñadirAEmplatado(const InstanciarIngredienteEvent& evt);
    void EntregarPedidoPlato(int i);
    void EliminarPlato(int i);
    motor::Sequence MovimientoIngredientesEnMesa(motor::Ref<motor::GameObject> destino, float duracion);
    motor::Sequence DesecharIngrediente(motor::Ref<motor::GameObject> objeto, float duracion);
    bool HayEspacioDisponible() const { return mesaService && mesaService->HayEspacio(); }

    // ---- glass side
    void AñadirVaso(const InstanciarIngredienteEvent& evt);
    void EntregarPedidoJugo(int i);
    void EliminarJugo(int i);
    motor::Sequence MovimientoJugosEnMesa(motor::Ref<motor::GameObject> destino, float duracion);

    // The clearing steps for the slot `posicionclickeada` names.
    void LimpiarPlatoDeMesa();
    void LimpiarJugoDeMesa();

    // A plate or glass on its way to a customer: it answers no delivery request or discard.
    bool PlatoEnCamino(int i) const { return valido(i, platoEnCamino_.size()) && platoEnCamino_[i]; }
    bool VasoEnCamino(int i) const { return valido(i, vasoEnCamino_.size()) && vasoEnCamino_[i]; }

    void awake() override;

private:
    void InicializarComponentes();
    void emplatar(const EmplatarEvent& evt);
    motor::Sequence EliminarPlatoConEspera(int i);
    motor::Sequence EliminarJugoConEspera(int i);
    motor::Sequence MarcarVasoListo(int i, motor::Ref<motor::Animator> anim, std::string clipName);
    void LimpiarPlatoEn(int p);
    void LimpiarJugoEn(int p);
    float MultiplicadorVelocidadVaso() const;
    bool slotDePlato(int i) const { return valido(i, ingredienteEntities.size()); }
    bool slotDeVaso(int i) const { return valido(i, vasosEnMesa.size()); }
    static bool valido(int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

    std::vector<bool> platoEnCamino_;
    std::vector<bool> vasoEnCamino_;
    std::vector<motor::SequenceHandle> vertidoDeVaso_;  // per glass slot: its readiness sequence
    int deslizamientosEnCurso_ = 0;                     // the trash hides when the last slide ends
};

}  // namespace Presentation
