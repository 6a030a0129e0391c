#pragma once
// The guided first level. On a fresh save (no stored "GuiaVista"), Caribe level 1 teaches the
// road of one dish and one juice, one hint at a time: a pointing hand over what to tap and a
// short Spanish line. The first customer orders the level's first dish with its first juice and
// waits without losing patience; each hint goes when its step is done; the level's countdown
// waits until that customer is served. Then "GuiaVista" is stored and the guide never shows
// again, unless the settings ask to see it once more (`VolverAVer`).
#include <string>
#include <vector>

#include "Infraestructure/Content/PedidoNPC.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Presentation {

class ControllerNPC;
class EstufaUI;
class GameManager;
class MesaBtnIngredienteUI;
class MesaUI;
class NPCPosition;

class GuiaPrimerNivel : public motor::Component {
public:
    static void registerType();

    static constexpr const char* kPreferencia = "GuiaVista";

    // The steps of the road, in order; a step the order does not need is passed over.
    enum class Paso {
        Inactiva,          // not this level, or already seen
        EsperarCliente,    // until the first customer sits down
        BotonPlato,        // tap the dish the customer asks for
        FaltaIngrediente,  // a side the dish needs on the stove
        Reloj,             // watch the clock until it is cooked
        Emplatar,          // tap the cooked dish
        Quemado,           // it burned: throw it away and start again
        Acompanamiento,    // a side the order takes on the plate
        Entregar,          // tap the plate
        BotonJugo,         // tap the juice
        Vaso,              // tap the full glass
        Terminada,
    };

    std::string region = "Caribe";  // the guided level
    int nivel = 1;
    motor::Ref<motor::GameObject> mano;   // a world sprite: the pointing hand
    motor::Ref<motor::GameObject> panel;  // the hint's backdrop on the interface
    motor::Ref<motor::Text> texto;        // the hint's line

    Paso PasoActual() const { return m_paso; }
    // The object the hand points at now, or null.
    motor::GameObject* Objetivo() const { return m_objetivo.get(); }
    const std::string& Texto() const;

    // An automatic cook plays the level: no guide, no held clock, the order as drawn; nothing stored.
    void Omitir();

    // The settings' "see the guide again": the next guided level shows it once more.
    static bool VolverAVer(std::string& mensaje);
    static bool YaVista();

    // The line of each step, as the player reads it.
    static const char* TextoDe(Paso paso);

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void Activar();
    void Ir(Paso paso);
    void Terminar();
    // Hides the hand and the line and lets the clock and the customer go.
    void Retirar(Paso final);
    void Avanzar();
    void Apuntar(motor::GameObject* objetivo);
    motor::GameObject* Boton(const std::string& nombre, bool jugo, bool mesa) const;
    bool BuscarPlatoEnEstufa();
    int PlatoEnMesa() const;
    const Infraestructure::IngredienteSO* FaltaEnEstufa() const;
    const Infraestructure::IngredienteSO* FaltaEnPlato() const;
    int VasoDelJugo() const;
    void SoltarEspera();

    Paso m_paso = Paso::Inactiva;
    motor::Ref<motor::GameObject> m_objetivo;
    motor::Ref<ControllerNPC> m_clientes;
    motor::Ref<GameManager> m_nivel;
    motor::Ref<MesaUI> m_mesa;
    motor::Ref<NPCPosition> m_asiento;
    motor::Ref<motor::GameObject> m_cliente;
    std::vector<motor::Ref<EstufaUI>> m_estufas;
    std::vector<motor::Ref<MesaBtnIngredienteUI>> m_botones;
    Infraestructure::PedidoNPC m_pedido;
    motor::Ref<EstufaUI> m_estufa;  // where the guided dish cooks
    int m_slot = -1;
    float m_vaiven = 0.f;  // the hand's bob, seconds
};

}  // namespace Presentation
