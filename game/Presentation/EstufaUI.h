#pragma once
// One stove of the kitchen (Estufa1 or Estufa2) with a fixed number of slots. It answers the
// ingredient events for its own location: a dish takes the lowest free slot with its pan or pot,
// its figure and its record, and cooks under a clock once its required side ingredients are in;
// a side ingredient joins the dishes that still lack it. Each frame it advances the cooking of
// every dish and shows its look: raw (pale, no steam) for the first half of the cooking time,
// then cooking with the pan's steam, cooked, burnt with smoke. A slot is cleared when the table plates its
// dish or when the dish has slid into the trash.
#include <cstdint>
#include <memory>
#include <vector>

#include "Application/EstufaService.h"
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Ingrediente/Ubicacion.h"
#include "Domain/Receta/RecetaEntity.h"
#include "Infraestructure/Content/EventChannels/IniciarPedidoEventChannel.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEvent.h"
#include "Infraestructure/Content/EventChannels/RechazoEventChannel.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/UtensilioSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Templates.h"
#include "engine/world/SpriteRenderer.h"

namespace Presentation {

class EstufaUI : public motor::Component {
public:
    motor::Ref<motor::GameObject> multiplicador;  // "Multiplicadores", found on creation
    Domain::Ubicacion ubicacionActual = Domain::Ubicacion::Estufa1;
    std::shared_ptr<const Infraestructure::UtensilioSO> sarten;  // its template is called Sarten
    std::shared_ptr<const Infraestructure::UtensilioSO> olla;    // its template is called Caldero
    motor::TemplateRef Reloj;
    motor::Ref<motor::GameObject> Basura;  // hidden except while something slides into it
    motor::TemplateRef AvisoIngrediente;
    std::unique_ptr<Application::EstufaService> _estufaService;
    std::vector<motor::Ref<motor::GameObject>> _ingredientesEnEstufa;
    std::vector<Domain::IngredienteRef> _ingredienteEntities;  // set: the slot cooks
    std::vector<motor::Ref<motor::GameObject>> _utensiliosEnEstufa;
    std::vector<motor::Ref<motor::GameObject>> _posicionesEstufa;  // their count is the slot count
    std::vector<motor::Ref<motor::GameObject>> _posicionesReloj;   // a running clock is the first child
    std::shared_ptr<Infraestructure::EventChannels::IniciarPedidoEventChannel> _iniciarPedidoEventChannel;
    // Optional: where a refused dish is announced (the refusal bar listens).
    std::shared_ptr<Infraestructure::EventChannels::RechazoEventChannel> rechazoEventChannel;
    std::vector<motor::Ref<motor::GameObject>> avisosIngredientes;

    const std::vector<motor::Ref<motor::GameObject>>& PosicionesEstufa() const { return _posicionesEstufa; }

    // The ingredient channel's response: acts only on events for this stove.
    void recibirEvento(const Infraestructure::EventChannels::InstanciarIngredienteEvent& evt);
    // Clears a slot: dish, record, utensil, model slot and clock (the hint is eliminarAviso's).
    void eliminarIngrediente(int index);
    // Clears the slot only while it still holds that very record: a newer dish there is never touched.
    void eliminarIngredienteSiEs(int index, const Domain::IngredienteRef& ingrediente);
    void eliminarAviso(int index);
    // Slides the object into the trash over `duracion` seconds (started on this station).
    motor::Sequence DesecharIngrediente(motor::Ref<motor::GameObject> objeto, float duracion, int index);
    // Raises the order event with that recipe; no flow of play calls it.
    void EnviarEventoIniciarPedido(Domain::RecetaRef recetaEntity);

    bool HayEspacioDisponible() const;
    bool EsIngredienteValido(const Infraestructure::IngredienteSO* ingredienteSO) const;

    void awake() override;
    void update() override;

private:
    void ProcesarEventoEstufa(const Infraestructure::EventChannels::InstanciarIngredienteEvent& evt);
    void agregarIngrediente(const Domain::IngredienteSORef& secundario);
    void ColocarIngredienteEnEstufa(const Domain::IngredienteSORef& plato);
    void CrearIngredienteYUtensilio(const Domain::IngredienteRef& ing, int indicePosicion);
    void ActualizarTiemposIngredientes(int indice);
    void ActivarReloj(float tiempoCoccion, float tiempoQuemado, int indicePosicion);
    void ActualizarEstadosIngredientes();
    void ActualizarEstadoIngrediente(int indice);
    void ActualizarIngredienteCocinando(int indice);
    void ActualizarIngredienteCocinado(int indice);
    void ActualizarIngredienteQuemado(int indice);
    void mostrarVapor(int indice);
    struct LookMostrado;
    // The slot's memo, whose steam objects are those of the slot's utensil now.
    LookMostrado& lookDelUtensilio(int indice);
    // One of the utensil's two steam objects (found by name once per utensil), or null.
    motor::GameObject* vaporDe(int indice, motor::Ref<motor::GameObject> LookMostrado::*cual, const char* nombre);
    // The look of `estado` is on slot i's dish as it was last written, untouched since.
    bool lookVigente(int indice, Domain::EstadoIngrediente estado) const;

    bool slotValido(int index) const { return index >= 0 && static_cast<std::size_t>(index) < _ingredienteEntities.size(); }
    motor::GameObject* posicionReloj(int index) const;
    float multiplicadorDe(int upgrade) const;
    // Shows the look of `estado` on the dish of slot i; a missing look leaves the dish as it is.
    void mostrarEstado(int indice, Domain::EstadoIngrediente estado);
    bool tieneLook(int indice, Domain::EstadoIngrediente estado) const;

public:
    // A dish looks raw for this share of its cooking time, then shows its cooking look and the
    // steam: the same two halves the cooking clock's hand turns through.
    static constexpr float kParteCruda = 0.5f;

private:
    void actualizarAviso(int indice, const Domain::IngredienteEntity& plato);
    static void escribirLineaTiempos(float tiempoCoccion, float tiempoQuemado, int indice);

    // Per slot: the dish's asset (the look lookup reads it by slot) and the state whose missing
    // look was already reported, so a missing look is reported once, not every frame.
    std::vector<Domain::IngredienteSORef> m_assetsEnEstufa;
    std::vector<int> m_estadoSinLookAvisado;
    // Per slot: what the last look written left, so a frame in which nothing changed it looks
    // nothing up: the state shown, on which dish (and asset) and renderer, and that renderer's
    // count of changes after the write (a later change, by anyone, shows the look again); and
    // the utensil's two steam objects.
    struct LookMostrado {
        int estado = -1;
        motor::Ref<motor::GameObject> plato;
        const Infraestructure::IngredienteSO* asset = nullptr;
        motor::Ref<motor::SpriteRenderer> renderer;
        std::uint32_t cambios = 0;
        motor::Ref<motor::GameObject> utensilio, vaporCocinado, vaporQuemado;
    };
    std::vector<LookMostrado> m_looks;
};

}  // namespace Presentation
