#pragma once
// The kitchen's customer controller. Over the level it visits the seats one after another:
// at a free seat a customer figure walks in from an entry point with a random order (a dish of
// the level and, by chance, a juice) and starts waiting. A delivered plate or glass goes to the
// first seated customer whose order it matches; a customer with the whole order is scored by
// speed and leaves happy, one whose patience runs out leaves unhappy. A dialogue bubble over
// each customer shows, stage by stage, how much patience is left.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Infraestructure/Content/EventChannels/EntregarPedidoEvent.h"
#include "Infraestructure/Content/ListaIngredientesSO.h"
#include "Infraestructure/Content/PedidoNPC.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Content/Regiones/RegionSO.h"
#include "Presentation/NPC/EnlacesCocina.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Sequence.h"
#include "engine/core/Templates.h"
#include "engine/world/Sprite.h"

namespace Presentation {

class GameManager;
class NPCPosition;

class ControllerNPC : public motor::Component {
public:
    static constexpr int kAsientos = 3;            // seats the controller looks after
    static constexpr int kPasadas = 10;            // passes over the seats in one level
    static constexpr float kEsperaInicial = 3.f;   // seconds before the first pass
    static constexpr float kDuracionCamino = 3.f;  // a walk in or out
    static constexpr float kEsperaSalida = 3.2f;   // from leaving the seat to being removed
    static constexpr float kDuracionPlato = 0.1f;  // a plate's move from the table
    static constexpr float kDuracionJugo = 0.5f;   // a glass's move from the table
    static constexpr float kEscalaCliente = 0.32f;
    static constexpr int kEtapasDialogo = 5;

    // ---- authored fields, in order
    motor::Ref<motor::GameObject> MesaUI;                       // the table, with the plate and glass moves
    motor::TemplateRef npcTemplate;                             // a figure: body sprite renderer and NPCBehavior
    std::vector<motor::SpriteRef> RegionSprites;                // two figures, then their served looks
    std::vector<motor::SpriteRef> TuristasSprites;              // the same layout, for tourists
    std::vector<motor::Ref<motor::GameObject>> spawnPositions;  // entry and exit points, at least two
    std::vector<motor::Ref<motor::GameObject>> npcPositions;    // the seats, at most three
    motor::Notification<> onPlatoEntregado;                     // a dish starts moving to a customer
    motor::Notification<> onJugoEntregado;                      // a juice starts moving to a customer
    std::shared_ptr<const Infraestructure::RegionSO> regionSO;
    motor::AudioClipRef goodsfx;           // a served customer leaves
    motor::AudioClipRef badsfx;            // a customer leaves unserved
    motor::AudioClipRef entregarsfx;       // part of an order arrived, the rest is still missing
    motor::AudioMixerGroupRef audioMixer;  // output of the controller's sounds

    // The guided first level: the next order is the level's first dish with its first juice, so
    // the guide teaches the road of one dish and one juice. Cleared once an order used it.
    bool siguientePedidoGuiado = false;

    // ---- operations
    Infraestructure::PedidoNPC realizarPedido();
    // The same ingredients the same number of times, in any order, compared by name.
    static bool TienenMismosIngredientes(const Infraestructure::ListaIngredientesSO& listaA,
                                         const Infraestructure::ListaIngredientesSO& listaB);
    void recibirEventoEntregarPedido(const Infraestructure::EventChannels::EntregarPedidoEvent& evt);
    void VerificarDespacho(NPCPosition& NPCPosition, int i);
    void DespacharNPC(motor::GameObject* npcPosicion, int i);
    motor::Sequence RemoverNPC(motor::Ref<motor::GameObject> npc, motor::Ref<motor::GameObject> npcPosicion, bool Estado);
    motor::Sequence MoverIngredientePlato(motor::Ref<motor::GameObject> npcPosicion, int i, std::function<void()> OnComplete);
    motor::Sequence MoverIngredienteJugo(motor::Ref<motor::GameObject> npcPosicion, int i, std::function<void()> OnComplete);
    // The end of the level: no new pass of the seats begins and the figures in play go away.
    void FinishSpawnNPC();

    // The juice rule on one draw r from 0 to 99: a juice when the chance (a percentage) is at
    // least r, so 0 still gives one order in a hundred a juice and 99 gives every order one.
    static bool PideJugo(float probabilidadDeJugo, int r) { return probabilidadDeJugo >= static_cast<float>(r); }
    // The bubble stage for the patience left: 0 with three quarters or more, 4 under a tenth.
    static int EtapaDialogo(float restante, float tiempoEspera);
    // Body sprite entry for a draw r over a list of `cantidad`: one of the first half.
    static int IndiceCuerpo(int r, int cantidad);

    // ---- readers (tests, the run report)
    const std::shared_ptr<const Infraestructure::NivelRegionSO>& NivelActual() const { return _nivelRegionSo; }
    float TiempoSiguienteNPC() const { return tiempoSiguienteNPC; }
    float TiempoEsperaNPC() const { return tiempoEsperaNPC; }
    bool GameOver() const { return gameover; }
    motor::GameObject* InstanciaEn(int i) const;
    // Seat i (0 to 2), or null.
    NPCPosition* AsientoEn(int i) const { return Asiento(i); }
    int ClientesAtendidos() const { return atendidos_; }
    int ClientesNoAtendidos() const { return noAtendidos_; }

    void awake() override;
    void start() override;

private:
    motor::Sequence SpawnClients();
    float PacienciaDeClientes();
    motor::Sequence TemporizadorDialogo(motor::Ref<motor::GameObject> npc, motor::Ref<NPCPosition> pos, float tiempoEspera);
    bool SentarCliente(int i);  // one free seat's visit up to the walk; false when nobody comes
    NPCPosition* Asiento(int i) const;
    int CantidadAsientos() const;
    void AlLlegarParte(int i, motor::Ref<motor::GameObject> figura, bool esPlato);
    void Reproducir(const motor::AudioClipRef& clip);
    void CambiarASpriteServido(motor::GameObject& npc) const;

    std::array<motor::Ref<motor::GameObject>, kAsientos> npcInstances{};
    std::shared_ptr<const Infraestructure::NivelRegionSO> _nivelRegionSo;
    float tiempoSiguienteNPC = 0.f;
    float tiempoEsperaNPC = 0.f;
    Infraestructure::PedidoNPC platoNPC;
    bool gameover = false;
    motor::Ref<GameManager> gameManager_;        // the level flow, when the scene has one
    motor::Ref<motor::AudioSource> audioSource;  // on an object of its own, made on creation
    int atendidos_ = 0;
    int noAtendidos_ = 0;
};

}  // namespace Presentation
