/*
 * Brings customers into a kitchen level, matches delivered items to their orders and sends served
 * customers away. One long sequence visits the seats, drawing an order and walking a figure in
 * before the seat's clock starts. A delivery runs from recibirEventoEntregarPedido through a move
 * sequence to AlLlegarParte, which marks the seat, and on to VerificarDespacho, which either plays
 * a sound or starts the departure. The seat's NPCPosition holds the order and the clock, while
 * npcInstances holds the figure from the start of its walk. Sequences pause across frames, so they
 * keep Ref handles and test them again after a wait. awake has to load the level before start can
 * launch the spawning.
 */
#include "Presentation/NPC/ControllerNPC.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/NPC/NPCBehavior.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"

namespace Presentation {

using Infraestructure::Helpers::GameParams;
using Infraestructure::Helpers::Logger;

namespace {

// The level text as a whole number; nothing else (no sign of letters, no trailing text).
bool LeerNumeroDeNivel(std::string_view texto, int& numero) {
    // from_chars stops at the first character it can't use, so p == fin is what rejects trailing
    // text: "12" passes, "12b" stops at the b and fails. A leading space or plus sign fails at
    // once, a minus sign is accepted, and a number too large for int comes back as an error in ec.
    const char* fin = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fin, numero);
    return ec == std::errc() && p == fin && !texto.empty();
}

// An item without a juice gives an empty name, which the delivery log prints as nothing.
std::string NombreJugo(const Infraestructure::IngredienteSO& item) { return item.jugo ? item.jugo->nombreJugo : std::string(); }

}  // namespace

// ---------------------------------------------------------------- creation and start

void ControllerNPC::awake() {
    gameover = false;
    // The sound source is made before the level checks, so it exists even when one of the returns
    // below leaves the controller without a level.
    motor::GameObject* sonidos = world().createObject("SonidosNPC", &gameObject());
    audioSource = sonidos->addComponent<motor::AudioSource>();
    audioSource->setOutputAudioMixerGroup(audioMixer);
    // Each early return from here on leaves _nivelRegionSo unset, and start() reads that as the
    // sign to bring no customers.
    if (!regionSO) {
        Logger::Error("No se ha asignado una región al ControllerNPC.");
        return;
    }
    int numero = 0;
    if (!LeerNumeroDeNivel(GameParams::GetNivel(), numero)) {
        Logger::Error("El nivel no es un número válido.");
        return;
    }
    _nivelRegionSo = regionSO->ObtenerNivelRegion(numero);  // logs its own error when missing
    if (!_nivelRegionSo) return;
    tiempoSiguienteNPC = _nivelRegionSo->tiempoSiguienteNPC;
    // Only a starting value: SpawnClients replaces it with PacienciaDeClientes() each time a
    // customer is seated.
    tiempoEsperaNPC = _nivelRegionSo->tiempoEsperaNPC;
    Logger::Info("Nivel actual: " + std::to_string(_nivelRegionSo->numeroNivel));
}

void ControllerNPC::start() {
    // A level the controller could not read, or one the level flow refused, gets no customers.
    gameManager_ = world().findComponent<GameManager>();
    // A scene without a GameManager still gets customers; the level flow can refuse only when it
    // is present.
    if (!_nivelRegionSo || (gameManager_ && !gameManager_->NivelListo())) return;
    startSequence(SpawnClients());
}

// ---------------------------------------------------------------- the spawn loop

motor::Sequence ControllerNPC::SpawnClients() {
    motor::Log::plain("Iniciando la generación de NPCs");
    co_await motor::waitSeconds(kEsperaInicial);
    // Ten passes over three seats make at most 30 visits. A visit that finds the seat taken is
    // used up, not repeated, so a busy kitchen sees fewer customers than that.
    for (int pasada = 0; pasada < kPasadas && !gameover; ++pasada) {
        for (int i = 0; i < CantidadAsientos(); ++i) {
            // Once the level has ended nobody else walks in, not even later in this pass.
            if (gameover) break;
            NPCPosition* asiento = Asiento(i);
            if (asiento && asiento->verifyNPC()) {
                Logger::Warning("Posición ocupada por otro NPC");
                co_await motor::waitSeconds(tiempoSiguienteNPC);
                continue;
            }
            if (asiento && SentarCliente(i)) {
                // The figure and the order are held in locals because the wait below spans many
                // frames, in which the seat's entry in npcInstances can change.
                const motor::Ref<motor::GameObject> figura = npcInstances[static_cast<std::size_t>(i)];
                const Infraestructure::PedidoNPC pedido = platoNPC;
                co_await motor::waitSeconds(kDuracionCamino);
                // Looked up again because the raw pointer from before the wait may no longer be
                // valid.
                asiento = Asiento(i);
                // A figure taken away on its way in (the level ended) is not seated.
                if (figura && asiento && !gameover) {
                    // The seat gets its customer and order before its clock starts, and
                    // TemporizadorDialogo starts last because its loop ends at once if the seat
                    // doesn't hold this figure.
                    asiento->SetNPC(figura.get(), pedido);
                    if (auto* behavior = figura->getComponent<NPCBehavior>())
                        behavior->SetPedido(pedido.imagenplato, pedido.imagenJugo);
                    // Read afresh for each customer, then given to both the seat's clock and the
                    // bubble, so the two measure against the same total.
                    tiempoEsperaNPC = PacienciaDeClientes();
                    asiento->setTiempoEspera(tiempoEsperaNPC);
                    asiento->IniciarCronometro();
                    startSequence(TemporizadorDialogo(figura, motor::Ref<NPCPosition>(asiento), tiempoEsperaNPC));
                }
            }
            // Also reached when the seat is missing or nobody came, so a failed visit costs the
            // same pause as a successful one.
            co_await motor::waitSeconds(tiempoSiguienteNPC);
        }
    }
}

// Needs _nivelRegionSo when there is no level flow; start() has checked it before the spawn loop
// can call this.
float ControllerNPC::PacienciaDeClientes() {
    // The level flow's patience, with the waiting-time upgrade; a scene without a level flow
    // (a test kitchen) keeps the level's own.
    return gameManager_ ? gameManager_->TiempoEsperaEfectivo() : _nivelRegionSo->tiempoEsperaNPC;
}

// Expects a seat index for which Asiento(i) was not null, since the seat object is used here
// without a check. The order is left in platoNPC and the figure in npcInstances[i], where
// SpawnClients picks them up.
bool ControllerNPC::SentarCliente(int i) {
    platoNPC = realizarPedido();
    motor::GameObject* asiento = npcPositions[static_cast<std::size_t>(i)].get();
    // An empty dish name is how realizarPedido's empty order shows up here. Everything is tested
    // before the figure is created, so a refused visit leaves nothing behind in the scene.
    if (platoNPC.nombrePlato.empty() || !npcTemplate || spawnPositions.empty()) {
        Logger::Error(
            "El ControllerNPC no puede traer clientes: faltan platos del nivel, la plantilla del NPC o los puntos de entrada.");
        return false;
    }
    const int entrada = motor::Random::range(0, static_cast<int>(spawnPositions.size()));
    const motor::GameObject* puntoEntrada = spawnPositions[static_cast<std::size_t>(entrada)].get();
    // With an unset entry point the figure appears at the seat itself, and its walk covers no
    // distance.
    const motor::Vec3 inicio = puntoEntrada ? puntoEntrada->transform().position() : asiento->transform().position();
    motor::GameObject* figura = world().instantiate(*npcTemplate, inicio);
    if (!figura) return false;
    figura->transform().setLocalRotation(0.f);
    figura->transform().setLocalScale({kEscalaCliente, kEscalaCliente, 1.f});
    figura->setParent(asiento, true);
    // The walk runs on the figure's own behavior and isn't waited for here; SpawnClients waits the
    // same kDuracionCamino before seating.
    if (auto* behavior = figura->getComponent<NPCBehavior>())
        behavior->startSequence(behavior->Movimiento(asiento->transform(), kDuracionCamino));

    // Tourists sit at the odd seats, locals at the even ones.
    const auto& cuerpos = (i % 2 == 1) ? TuristasSprites : RegionSprites;
    // An empty list leaves the figure with the sprite its template came with.
    if (!cuerpos.empty()) {
        const int cantidad = static_cast<int>(cuerpos.size());
        const int r = motor::Random::range(0, cantidad);
        if (auto* cuerpo = figura->getComponent<motor::SpriteRenderer>())
            cuerpo->setSprite(cuerpos[static_cast<std::size_t>(IndiceCuerpo(r, cantidad))]);
    }
    // Recorded while the figure is still walking, so FinishSpawnNPC can remove it before it is
    // seated.
    npcInstances[static_cast<std::size_t>(i)] = figura;
    return true;
}

// For a list of 4 the half is 2, so draws 0, 1, 2, 3 give entries 0, 1, 0, 1. For a list of 1 the
// half would be 0, and the max raises it to 1 to avoid a division by zero.
int ControllerNPC::IndiceCuerpo(int r, int cantidad) {
    // Figures fill the first half of the list, their served looks the second.
    return r % std::max(cantidad / 2, 1);
}

// ---------------------------------------------------------------- orders

Infraestructure::PedidoNPC ControllerNPC::realizarPedido() {
    // The empty order returned here makes SentarCliente log its error and bring nobody.
    if (!_nivelRegionSo || _nivelRegionSo->recetasNivel.empty()) return {};
    const auto& platos = _nivelRegionSo->recetasNivel;
    const auto& plato = platos[static_cast<std::size_t>(motor::Random::range(0, static_cast<int>(platos.size())))];
    const int r = motor::Random::range(0, 100);
    std::shared_ptr<const Infraestructure::JugoSO> jugo;
    const auto& jugos = _nivelRegionSo->jugosNivel;
    // The draw for which juice is made only when the chance succeeds, so the number of random
    // draws differs from order to order.
    if (PideJugo(_nivelRegionSo->probabilidadDeJugo, r) && !jugos.empty())
        jugo = jugos[static_cast<std::size_t>(motor::Random::range(0, static_cast<int>(jugos.size())))];
    // The flag is cleared only when the guided order is really given; if the first dish is null it
    // stays set and the random order is used. A level without juices gives a guided order of the
    // dish alone.
    if (siguientePedidoGuiado && platos.front()) {
        // The draws above are still made, so the customers after the guided one order as ever.
        siguientePedidoGuiado = false;
        const Infraestructure::JugoSO* guiado = jugos.empty() ? nullptr : jugos.front().get();
        Logger::Info("Pedido guiado: " + platos.front()->nombrePlato + " con jugo: " + (guiado ? guiado->nombreJugo : ""));
        return Infraestructure::PedidoNPC(*platos.front(), guiado);
    }
    if (!plato) return {};
    Logger::Info("Pedido aleatorio seleccionado: " + plato->nombrePlato + " con jugo: " + (jugo ? jugo->nombreJugo : ""));
    return Infraestructure::PedidoNPC(*plato, jugo.get());
}

bool ControllerNPC::TienenMismosIngredientes(const Infraestructure::ListaIngredientesSO& listaA,
                                             const Infraestructure::ListaIngredientesSO& listaB) {
    // Sorting turns any order into the same list: pan, queso, pan and queso, pan, pan both become
    // pan, pan, queso, while pan, queso, queso stays different. Null entries count as empty names,
    // so they match each other.
    if (listaA.size() != listaB.size()) return false;
    // The views point into the ingredients' own strings, so no names are copied; both lists
    // outlive the comparison.
    const auto nombres = [](const Infraestructure::ListaIngredientesSO& lista) {
        std::vector<std::string_view> n;
        n.reserve(lista.size());
        for (const auto& ingrediente : lista)
            n.push_back(ingrediente ? std::string_view(ingrediente->nombreIngrediente) : std::string_view());
        std::sort(n.begin(), n.end());
        return n;
    };
    return nombres(listaA) == nombres(listaB);
}

// ---------------------------------------------------------------- deliveries

void ControllerNPC::recibirEventoEntregarPedido(const Infraestructure::EventChannels::EntregarPedidoEvent& evt) {
    const auto& item = evt.ingredienteSO;
    if (!item) return;
    const std::string jugoItem = NombreJugo(*item);
    // Seats are tried from 0 upwards and the first match takes the item and ends the search. When
    // no seat matches, no move is started.
    for (int i = 0; i < CantidadAsientos(); ++i) {
        NPCPosition* asiento = Asiento(i);
        if (!asiento || !asiento->verifyNPC() || !asiento->GetPlatoPedido()) continue;
        const Infraestructure::PedidoNPC& pedido = *asiento->GetPlatoPedido();
        motor::Log::plain(
            fmt::format("Verificando Entrega de {0} {1}NPC en la posición {2}: {3}", item->nombrePlato, jugoItem, i, true));
        motor::Log::plain("El NPC está pidiendo " + pedido.nombrePlato);
        const motor::Ref<motor::GameObject> figura = asiento->GetNPC();
        const motor::Ref<motor::GameObject> lugar = npcPositions[static_cast<std::size_t>(i)];
        // A customer who already has the plate is passed over, so a second identical dish goes on
        // to the next one who ordered it. The cheap name test comes before the ingredient lists,
        // which must both match.
        if (!item->nombrePlato.empty() && pedido.nombrePlato == item->nombrePlato && !asiento->GetHavePlato() &&
            TienenMismosIngredientes(item->ingredientesRequeridos, pedido.ingredientesRequeridos) &&
            TienenMismosIngredientes(item->ingredientesOpcionales, pedido.ingredientesOpcionales)) {
            motor::Log::plain("Intentado entregar plato con movimiento");
            // The figure is captured now, so that on arrival AlLlegarParte can tell whether the
            // same customer is still sitting there.
            startSequence(MoverIngredientePlato(lugar, i, [this, i, figura] { AlLlegarParte(i, figura, true); }));
            return;
        }
        // TieneJugo() has to come before the dereference of nombreJugo, which has a value to read
        // only when the order includes a juice.
        if (item->jugo && pedido.TieneJugo() && *pedido.nombreJugo == jugoItem && !asiento->GetHaveJugo()) {
            motor::Log::plain("Intentado entregar jugo con movimiento");
            startSequence(MoverIngredienteJugo(lugar, i, [this, i, figura] { AlLlegarParte(i, figura, false); }));
            return;
        }
    }
}

void ControllerNPC::AlLlegarParte(int i, motor::Ref<motor::GameObject> figura, bool esPlato) {
    NPCPosition* asiento = Asiento(i);
    if (!asiento) return;
    // Only the customer the item was sent to takes it: a seat emptied meanwhile, or taken by
    // someone new, marks nothing.
    if (figura && asiento->GetNPC() == figura.get()) {
        if (esPlato)
            asiento->SetPlatoRecibido();
        else
            asiento->SetJugoRecibido();
    }
    // Must follow the marking above, because the part that has just arrived may be the one that
    // completes the order.
    VerificarDespacho(*asiento, i);
    motor::Log::plain(esPlato ? "Intentado entregar plato con movimiento 2" : "Intentado entregar jugo con movimiento 2");
}

motor::Sequence ControllerNPC::MoverIngredientePlato(motor::Ref<motor::GameObject> npcPosicion, int i,
                                                     std::function<void()> OnComplete) {
    // Remembered before the move, to be compared with the seat's entry once the move is over.
    const motor::Ref<motor::GameObject> figura = InstanciaEn(i);
    onPlatoEntregado.invoke();
    co_await motor::waitFor(MoverPlatoDesdeMesa(MesaUI.get(), npcPosicion, kDuracionPlato));
    // This comes before OnComplete because a completed order makes DespacharNPC clear
    // npcInstances[i]; run afterwards, the comparison would fail for the customer just served.
    if (figura && InstanciaEn(i) == figura.get())
        if (auto* behavior = figura->getComponent<NPCBehavior>()) behavior->PlatoEntregado();
    // Runs even when the figure has gone; the callback makes its own check of who is in the seat.
    if (OnComplete) OnComplete();
}

motor::Sequence ControllerNPC::MoverIngredienteJugo(motor::Ref<motor::GameObject> npcPosicion, int i,
                                                    std::function<void()> OnComplete) {
    // Works as the plate's move does, on its own sequence, so a plate and a glass can be under way
    // to one customer together and whichever lands last completes the order.
    const motor::Ref<motor::GameObject> figura = InstanciaEn(i);
    onJugoEntregado.invoke();
    co_await motor::waitFor(MoverJugoDesdeMesa(MesaUI.get(), npcPosicion, kDuracionJugo));
    if (figura && InstanciaEn(i) == figura.get())
        if (auto* behavior = figura->getComponent<NPCBehavior>()) behavior->JugoEntregado();
    if (OnComplete) OnComplete();
}

void ControllerNPC::VerificarDespacho(NPCPosition& NPCPosition, int i) {
    if (NPCPosition.VerificarPedidoCompleto())
        DespacharNPC(npcPositions[static_cast<std::size_t>(i)].get(), i);
    else
        Reproducir(entregarsfx);
}

void ControllerNPC::DespacharNPC(motor::GameObject* npcPosicion, int i) {
    NPCPosition* asiento = npcPosicion ? npcPosicion->getComponent<NPCPosition>() : nullptr;
    if (!asiento) return;
    // Taken before RemoverNPC clears the seat, after which the seat could no longer say who was
    // leaving.
    const motor::Ref<motor::GameObject> figura = asiento->GetNPC();
    asiento->DetenerCronometro(true);
    startSequence(RemoverNPC(figura, motor::Ref<motor::GameObject>(npcPosicion), true));
    // Once off this list, a customer walking out is no longer among the figures FinishSpawnNPC
    // destroys; RemoverNPC removes it instead.
    if (i >= 0 && i < kAsientos) npcInstances[static_cast<std::size_t>(i)] = nullptr;
}

// ---------------------------------------------------------------- leaving

motor::Sequence ControllerNPC::RemoverNPC(motor::Ref<motor::GameObject> npc, motor::Ref<motor::GameObject> npcPosicion,
                                          bool Estado) {
    if (Estado) {
        ++atendidos_;
        Reproducir(goodsfx);
        if (npc) CambiarASpriteServido(*npc);
    } else {
        ++noAtendidos_;
        Reproducir(badsfx);
    }
    // Customers leave by the first two points only, whichever entry they came in by.
    motor::GameObject* salida = nullptr;
    // The draw excludes its upper bound, so it gives 0 or 1. With a single point everyone leaves
    // by it, and with none the figure stays where it is until it is destroyed.
    if (spawnPositions.size() >= 2)
        salida = spawnPositions[static_cast<std::size_t>(motor::Random::range(0, 2))].get();
    else if (!spawnPositions.empty())
        salida = spawnPositions[0].get();
    // The seat is cleared at once, not after the walk, so it needn't wait for the old figure to be
    // gone.
    if (npcPosicion)
        if (auto* asiento = npcPosicion->getComponent<NPCPosition>()) asiento->ClearNPC();
    // The walk belongs to the figure itself, so it ends with the figure whoever removes it.
    if (npc && salida)
        if (auto* behavior = npc->getComponent<NPCBehavior>())
            behavior->startSequence(behavior->Movimiento(salida->transform(), kDuracionCamino));
    // At 3.2 seconds this outlasts the 3 second walk, so the figure reaches the exit before it is
    // removed.
    co_await motor::waitSeconds(kEsperaSalida);
    if (npc) world().destroy(npc.get());
}

// In a list of four, figure 0 changes to entry 2 and figure 1 to entry 3. The step is fixed at 2,
// while IndiceCuerpo halves the list, so the two agree only on lists laid out as two figures and
// two served looks. An entry with nothing two places on keeps its sprite.
void ControllerNPC::CambiarASpriteServido(motor::GameObject& npc) const {
    auto* cuerpo = npc.getComponent<motor::SpriteRenderer>();
    if (!cuerpo) return;
    // The served look is two entries on in the same list; a body from neither list keeps its look.
    for (const auto* lista : {&RegionSprites, &TuristasSprites}) {
        const auto it = std::find(lista->begin(), lista->end(), cuerpo->sprite());
        if (it == lista->end()) continue;
        const auto k = static_cast<std::size_t>(it - lista->begin()) + 2;
        if (k < lista->size()) cuerpo->setSprite((*lista)[k]);
        return;
    }
}

void ControllerNPC::FinishSpawnNPC() {
    // Set before the figures go, so that SpawnClients, on waking from a wait, seats nobody and
    // leaves its loops.
    gameover = true;
    for (const auto& figura : npcInstances)
        if (figura) world().destroy(figura.get());
}

// ---------------------------------------------------------------- the dialogue bubble

int ControllerNPC::EtapaDialogo(float restante, float tiempoEspera) {
    // The limits are tested from high to low and each includes its own value. With a patience of
    // 40 seconds, 30 or more left is stage 0, 20 or more is 1, 10 or more is 2, 4 or more is 3,
    // and anything less is 4.
    if (restante >= 0.75f * tiempoEspera) return 0;
    if (restante >= 0.5f * tiempoEspera) return 1;
    if (restante >= 0.25f * tiempoEspera) return 2;
    if (restante >= 0.1f * tiempoEspera) return 3;
    return 4;
}

motor::Sequence ControllerNPC::TemporizadorDialogo(motor::Ref<motor::GameObject> npc, motor::Ref<NPCPosition> pos,
                                                   float tiempoEspera) {
    if (!npc) {
        Logger::Error("El NPC es nulo");
        co_return;
    }
    if (!pos) {
        Logger::Error("La posición del NPC es nula");
        co_return;
    }
    // The bubble follows this customer while they sit at this seat.
    while (npc && pos && pos->GetNPC() == npc.get() && pos->getTiempo() < tiempoEspera && !pos->VerificarPedidoCompleto()) {
        // The seat's clock counts up, so what is left is the difference: 15 seconds into a
        // patience of 40 leaves 25, which is stage 1.
        const float restante = tiempoEspera - pos->getTiempo();
        if (auto* behavior = npc->getComponent<NPCBehavior>()) behavior->SetCuadroDialogo(EtapaDialogo(restante, tiempoEspera));
        // The bubble is refreshed once a second, so a change of stage can show up to about a
        // second late.
        co_await motor::waitSeconds(1.0);
    }
}

// ---------------------------------------------------------------- helpers

NPCPosition* ControllerNPC::Asiento(int i) const {
    // Null covers an index out of range, an unset seat and an object without an NPCPosition, so
    // callers test one result for all three.
    if (i < 0 || i >= CantidadAsientos()) return nullptr;
    motor::GameObject* lugar = npcPositions[static_cast<std::size_t>(i)].get();
    return lugar ? lugar->getComponent<NPCPosition>() : nullptr;
}

// Capped at kAsientos because npcInstances has that fixed size: five authored seats still give 3,
// while two give 2 and the third is not visited.
int ControllerNPC::CantidadAsientos() const { return std::min(static_cast<int>(npcPositions.size()), kAsientos); }

// Checked against kAsientos and not the authored seats, since this reads the fixed array; an entry
// that was never filled or has been cleared gives null.
motor::GameObject* ControllerNPC::InstanciaEn(int i) const {
    return i >= 0 && i < kAsientos ? npcInstances[static_cast<std::size_t>(i)].get() : nullptr;
}

void ControllerNPC::Reproducir(const motor::AudioClipRef& clip) {
    // A clip left unset is skipped silently, so each of the sounds is optional.
    if (audioSource && clip) audioSource->playOneShot(clip);
}

}  // namespace Presentation
