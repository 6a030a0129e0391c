/*
 * Plays a kitchen by reading its state and scheduling taps on object paths. Each call to observar
 * gathers what the seated customers still lack, then tries a fixed list of actions until one of
 * them taps; tocar then sets the moment before which observar does nothing more. Between calls the
 * cook remembers what it has noticed, which targets it tapped and which sides it forgot, keyed by
 * text, path or record number. Records are numbered by idDe, because those memories are kept after
 * a dish is gone.
 */
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Kitchen/GuiaPrimerNivel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/MesaBtnIngredienteUI.h"
#include "Presentation/MesaUI.h"
#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

namespace Presentation::Kitchen {
namespace {
using Domain::EstadoIngrediente;
using Domain::Ubicacion;
using Infraestructure::IngredienteSO;

constexpr double kDobleToque = 0.15;       // the second tap of a discard, well inside the 0.5 s window
constexpr double kEntreToquesMismo = 0.7;  // one target is never tapped twice inside the double-tap window

// Gives null both when the object is not found and when it lacks the component, so callers need a
// single check.
template <class T>
T* componente(motor::World& w, const char* nombre) {
    motor::GameObject* o = w.find(nombre);
    return o ? o->getComponent<T>() : nullptr;
}

// A key for something noticed: what it is and which record or object it is about.
std::string clave(const char* que, std::uint64_t cual) { return std::string(que) + " " + std::to_string(cual); }

// An object's own handle never names another one, even where a new object takes the old one's memory.
std::uint64_t idDeObjeto(const motor::Ref<motor::GameObject>& o) {
    // The slot index fills the high 32 bits and the generation the low ones: index 1, generation 2
    // gives 4294967298.
    return (static_cast<std::uint64_t>(o.id().index) << 32) | o.id().generation;
}

bool contiene(const std::vector<Domain::IngredienteSORef>& lista, const IngredienteSO* i) {
    return std::any_of(lista.begin(), lista.end(), [i](const auto& x) { return x.get() == i; });
}

// A plated dish with every side its order asks for: what the customers' matching wants.
bool completo(const Domain::IngredienteEntity& r) {
    // Required sides are judged by their number alone, optional ones by looking up each asset on
    // the plate. A dish that asks for no sides is complete as soon as none were added on the
    // stove.
    const IngredienteSO& a = *r.ingredienteSO();
    if (r.ingsSecundarios.size() != a.ingredientesRequeridos.size()) return false;
    return std::all_of(a.ingredientesOpcionales.begin(), a.ingredientesOpcionales.end(),
                       [&](const auto& s) { return contiene(r.ingsTerciarios, s.get()); });
}

// The first optional side not yet on the plate, in the order the dish lists them, or null when
// none is missing. One side per call is enough, since the cook makes one move at a time.
const IngredienteSO* faltanteOpcional(const Domain::IngredienteEntity& r) {
    for (const auto& s : r.ingredienteSO()->ingredientesOpcionales)
        if (!contiene(r.ingsTerciarios, s.get())) return s.get();
    return nullptr;
}

// The same search for the sides that go in on the stove: they are recorded in ingsSecundarios,
// while the optional ones go to ingsTerciarios.
const IngredienteSO* faltanteRequerido(const Domain::IngredienteEntity& r) {
    for (const auto& s : r.ingredienteSO()->ingredientesRequeridos)
        if (!contiene(r.ingsSecundarios, s.get())) return s.get();
    return nullptr;
}
}  // namespace

// Rebuilt from the seats at each look, so it holds no state between frames. The maps say how many
// of each thing are wanted; porLlegada keeps which customer wants what, for the style that serves
// one customer at a time.
struct CocineroAutomatico::Pedidos {
    std::map<std::string, int> platos;  // nombrePlato -> seated customers still waiting for it
    std::map<std::string, int> jugos;   // nombreJugo -> seated customers still waiting for it
    // The seated customers by how long they have waited, longest first: what each still lacks.
    struct Cliente {
        float espera = 0.f;
        std::string plato, jugo;  // empty: already has it (or ordered none)
    };
    std::vector<Cliente> porLlegada;
};

// Keeps a reference to the world, which must therefore outlive the cook. The generator is seeded
// from the style, so equal seeds draw the same sequence of chances.
CocineroAutomatico::CocineroAutomatico(motor::World& world, RitmoDeCocinero ritmo, EstiloDeCocinero estilo)
    : world_(world), ritmo_(ritmo), estilo_(estilo), azar_(estilo.semilla) {
    // The first level's guide is for people: the cook plays the level as drawn, clock running.
    if (auto* guia = world_.findComponent<GuiaPrimerNivel>()) guia->Omitir();
}

std::uint64_t CocineroAutomatico::idDe(const std::shared_ptr<Domain::IngredienteEntity>& r) {
    // A record's address can be a newer record's once the first is gone: a record keeps its
    // number only while it lives, so timings never depend on how memory was reused.
    auto& [vivo, numero] = numeros_[r.get()];
    // A new map entry starts with an empty weak pointer, which counts as expired, so a first
    // sighting and a reused address both take the next number. Numbers begin at 1.
    if (vivo.expired() || vivo.lock() != r) {
        vivo = r;
        numero = ++ultimoNumero_;
    }
    return numero;
}

bool CocineroAutomatico::olvidada(std::uint64_t registro) {
    // Leaving before the draw means that a cook who never forgets uses no random numbers.
    if (estilo_.olvidoGuarniciones <= 0.0) return false;
    const double ahora = motor::Time::time();
    auto it = olvidoHasta_.find(registro);
    if (it == olvidoHasta_.end()) {
        // Decided once per dish: either its sides come to mind at once, or a while later.
        const bool olvida = std::uniform_real_distribution<double>(0.0, 1.0)(azar_) < estilo_.olvidoGuarniciones;
        // The stored moment is when the sides come back to mind. With olvidoSegundos at 4, a dish
        // first asked about at second 10 is forgotten until 14; a remembered one stores 10 itself,
        // and 10 < 10 is already false.
        it = olvidoHasta_.emplace(registro, olvida ? ahora + estilo_.olvidoSegundos : ahora).first;
    }
    return ahora < it->second;
}

CocineroAutomatico::Pedidos CocineroAutomatico::pedidosAEmpezar(const Pedidos& todos) const {
    // Without the arrival rule, every order may be started at once.
    if (!estilo_.porOrdenDeLlegada) return todos;
    // The first customer in order of arrival who still lacks something is the only one served.
    Pedidos uno;
    // Customers who lack nothing are passed over, so the next one gets a turn as soon as the one
    // before has both dish and juice. The result leaves porLlegada empty; the starting steps read
    // only the maps.
    for (const auto& c : todos.porLlegada) {
        if (c.plato.empty() && c.jugo.empty()) continue;
        if (!c.plato.empty()) uno.platos[c.plato] = 1;
        if (!c.jugo.empty()) uno.jugos[c.jugo] = 1;
        break;
    }
    return uno;
}

// The first call for a key only notes the time and answers false, even with a reaction time of
// zero. With 0.4 s, something noticed at 5.0 may be acted on from 5.4. The noted time is not reset
// if the condition lapses and returns, so keys must name one particular record or object.
bool CocineroAutomatico::visto(const std::string& clave) {
    const double ahora = motor::Time::time();
    const auto [it, nuevo] = vistoDesde_.emplace(clave, ahora);
    return !nuevo && ahora - it->second >= ritmo_.reaccion;
}

bool CocineroAutomatico::tocar(const std::string& ruta, bool doble) {
    const double ahora = motor::Time::time();
    // A refusal leaves everything untouched, and the caller goes on to its next candidate.
    if (auto it = esperaToque_.find(ruta); it != esperaToque_.end() && ahora < it->second) return false;
    auto& entrada = motor::ScriptedInput::of(world_);
    // Rounded to the millisecond, and the same value goes to the live input and to the recorded
    // script, so a playback uses the times that were played: 12.34567 becomes 12.346 in both.
    const double en = std::round(ahora * 1000.0) / 1000.0;
    entrada.add(motor::InputStep::tap(en, motor::InputTarget::path(ruta)));
    guion_.push_back({{"at", en}, {"tap", ruta}});
    if (doble) {
        entrada.add(motor::InputStep::tap(en + kDobleToque, motor::InputTarget::path(ruta)));
        guion_.push_back({{"at", en + kDobleToque}, {"tap", ruta}});
    }
    // The target waits for the longer of the two pauses: 0.7 s at a pace of 0.35, 1.0 s at a pace
    // of 1.0. After a double tap, whose second tap falls 0.15 s in, 0.7 still leaves 0.55 s,
    // beyond the 0.5 s window, so a later tap cannot pair with it.
    esperaToque_[ruta] = ahora + std::max(kEntreToquesMismo, ritmo_.entreToques);
    // A double tap keeps the hands busy until its second tap is out: at a pace of 0.35 they are
    // free again after 0.5 s.
    libreDesde_ = ahora + ritmo_.entreToques + (doble ? kDobleToque : 0.0);
    return true;
}

// Finds the visible button that sends this ingredient to this place. The place has to match too,
// because a stove button and a table button may carry the same asset. Null when the row or such a
// button is not there, and callers then skip the move.
motor::GameObject* CocineroAutomatico::boton(const IngredienteSO* ingrediente, int ubicacion) const {
    motor::GameObject* fila = world_.find("Botones");
    if (!fila) return nullptr;
    for (const auto& b : fila->children()) {
        // Buttons hidden for the level are not candidates, as a person could not press them.
        if (!b->activeInHierarchy()) continue;
        std::vector<MesaBtnIngredienteUI*> eventos;
        b->getComponentsInChildren(eventos);
        for (const auto* e : eventos)
            if (!e->isJugo && e->_ingredienteSo.get() == ingrediente && static_cast<int>(e->_ubicacionAInstanciar) == ubicacion)
                return b.get();
    }
    return nullptr;
}

// Juices are matched by asset alone; unlike ingredients, they have no place to compare.
motor::GameObject* CocineroAutomatico::botonJugo(const Infraestructure::JugoSO* jugo) const {
    motor::GameObject* fila = world_.find("Botones");
    if (!fila) return nullptr;
    for (const auto& b : fila->children()) {
        if (!b->activeInHierarchy()) continue;
        std::vector<MesaBtnIngredienteUI*> eventos;
        b->getComponentsInChildren(eventos);
        for (const auto* e : eventos)
            if (e->isJugo && e->_jugoSo.get() == jugo) return b.get();
    }
    return nullptr;
}

void CocineroAutomatico::observar() {
    const auto* gm = componente<GameManager>(world_, "GameManager");
    // Nothing is looked at while the hands are busy or the game takes no taps, so reaction times
    // start only at a look that gets past this point.
    if (!gm || !gm->AceptaToques() || motor::Time::time() < libreDesde_) return;
    Pedidos p;
    if (auto* clientes = componente<ControllerNPC>(world_, "Clientes"))
        for (const auto& asiento : clientes->npcPositions) {
            const auto* pos = asiento ? asiento->getComponent<NPCPosition>() : nullptr;
            // A seat counts only with a customer in it, the clock running and an order placed. The
            // last test also guards the dereference below.
            if (!pos || !pos->verifyNPC() || !pos->CronometroCorriendo() || !pos->GetPlatoPedido()) continue;
            const auto& pedido = *pos->GetPlatoPedido();
            Pedidos::Cliente cliente{pos->getTiempo(), {}, {}};
            if (!pos->GetHavePlato()) {
                ++p.platos[pedido.nombrePlato];
                cliente.plato = pedido.nombrePlato;
            }
            // TieneJugo is asked first because nombreJugo is dereferenced inside.
            if (pedido.TieneJugo() && !pos->GetHaveJugo()) {
                ++p.jugos[*pedido.nombreJugo];
                cliente.jugo = *pedido.nombreJugo;
            }
            p.porLlegada.push_back(std::move(cliente));
        }
    // Longest wait first; the stable sort keeps customers with equal waits in seat order, so the
    // choice does not vary between runs.
    std::stable_sort(p.porLlegada.begin(), p.porLlegada.end(),
                     [](const Pedidos::Cliente& a, const Pedidos::Cliente& b) { return a.espera > b.espera; });
    // Only the two starting steps get the narrowed orders. Delivering and clearing get all of
    // them, so a plate that a later customer wants is handed over, not thrown away. In the chain
    // below, the first step that returns true ends the look, which keeps it to one move; changing
    // the order changes the cook's priorities.
    const Pedidos empezar = pedidosAEmpezar(p);
    // What a person would do first: hand over what is ready, save what is about to burn,
    // start what takes long, then the finishing touches; a planner then works ahead.
    entregarPlato(p) || entregarJugo(p) || botarQuemado() || emplatarCocinado() || empezarPlatos(empezar) ||
        servirJugos(empezar) || completarEnEstufa() || completarEnMesa() || despejarMesa(p) ||
        (estilo_.planea && (adelantarPlatos() || adelantarJugos()));
}

// Taps the first complete plate that some seated customer still lacks. The table's lists run in
// parallel: position i is the same plate in the records and in the scene objects.
bool CocineroAutomatico::entregarPlato(const Pedidos& p) {
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!mesa) return false;
    for (std::size_t i = 0; i < mesa->ingredienteEntities.size(); ++i) {
        const auto& r = mesa->ingredienteEntities[i];
        if (!r || mesa->PlatoEnCamino(static_cast<int>(i)) || !mesa->ingredientesEnMesa[i] || !completo(*r)) continue;
        const auto it = p.platos.find(r->ingredienteSO()->nombrePlato);
        if (it == p.platos.end() || it->second <= 0) continue;
        // Asked after the demand check, so the reaction time runs from when the plate is both
        // ready and wanted.
        if (!visto(clave("plato listo", idDe(r)))) continue;
        if (tocar(mesa->ingredientesEnMesa[i]->path())) return true;
    }
    return false;
}

bool CocineroAutomatico::entregarJugo(const Pedidos& p) {
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!mesa) return false;
    for (std::size_t i = 0; i < mesa->vasosEnMesa.size(); ++i) {
        // Position i means the same glass in all the table's lists and in the object name, so
        // glass 0 is tapped at "Mesa/Vaso0". A glass still filling or already on its way is left
        // alone.
        if (!mesa->vasosEnMesa[i] || !mesa->vasosListos[i] || mesa->VasoEnCamino(static_cast<int>(i))) continue;
        const auto it = p.jugos.find(mesa->nombresJugos[i]);
        if (it == p.jugos.end() || it->second <= 0) continue;
        if (!visto(clave("vaso listo", idDeObjeto(mesa->vasosEnMesa[i])))) continue;
        if (tocar("Mesa/Vaso" + std::to_string(i))) return true;
    }
    return false;
}

// Looks for burnt dishes on both stoves without regard to the orders, since a burnt one still
// takes up a slot that empezarPlatos needs.
bool CocineroAutomatico::botarQuemado() {
    for (const char* nombre : {"Estufa1", "Estufa2"}) {
        auto* estufa = componente<EstufaUI>(world_, nombre);
        if (!estufa) continue;
        for (std::size_t k = 0; k < estufa->_ingredienteEntities.size(); ++k) {
            const auto& r = estufa->_ingredienteEntities[k];
            if (!r || !r->EstaQuemado() || !estufa->_ingredientesEnEstufa[k]) continue;
            if (!visto(clave("quemado", idDe(r)))) continue;
            // The tap goes to the dish's "Toque" child, and the double tap discards it;
            // emplatarCocinado taps the same child once to plate.
            if (tocar(estufa->_ingredientesEnEstufa[k]->path() + "/Toque", true)) return true;
        }
    }
    return false;
}

bool CocineroAutomatico::emplatarCocinado() {
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    // With the table full, a cooked dish stays on its stove; a delivery or despejarMesa has to
    // free a plate first.
    if (!mesa || !mesa->HayEspacioDisponible()) return false;
    for (const char* nombre : {"Estufa1", "Estufa2"}) {
        auto* estufa = componente<EstufaUI>(world_, nombre);
        if (!estufa) continue;
        for (std::size_t k = 0; k < estufa->_ingredienteEntities.size(); ++k) {
            const auto& r = estufa->_ingredienteEntities[k];
            if (!r || !r->EstaCocinado() || !estufa->_ingredientesEnEstufa[k]) continue;
            if (!visto(clave("cocinado", idDe(r)))) continue;
            if (tocar(estufa->_ingredientesEnEstufa[k]->path() + "/Toque")) return true;
        }
    }
    return false;
}

// Starts a dish only for orders not already covered. With 3 ordered, 1 on the table, 1 cooking and
// 1 burnt, 3 - 1 - 1 leaves 1 to start, as the burnt one does not count.
bool CocineroAutomatico::empezarPlatos(const Pedidos& p) {
    const auto* gm = componente<GameManager>(world_, "GameManager");
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!gm || !mesa) return false;
    const auto nivel = gm->NivelActual();
    for (const auto& plato : nivel->recetasNivel) {
        const auto pedidos = p.platos.find(plato->nombrePlato);
        int faltan = pedidos == p.platos.end() ? 0 : pedidos->second;
        // Dishes already on their way: cooking (not burnt) or plated and not yet handed over.
        for (const auto& r : mesa->ingredienteEntities)
            if (r && r->ingredienteSO() == plato) --faltan;
        // The pot's dishes belong to Estufa2 and all others to Estufa1. The same choice picks the
        // stove to inspect and the button to press, so the two must agree.
        const Ubicacion estufa = plato->utensilioNecesario == Domain::Utensilio::Olla ? Ubicacion::Estufa2 : Ubicacion::Estufa1;
        auto* e = componente<EstufaUI>(world_, estufa == Ubicacion::Estufa1 ? "Estufa1" : "Estufa2");
        if (!e) continue;
        bool libre = false;
        for (const auto& r : e->_ingredienteEntities) {
            if (!r)
                libre = true;
            else if (r->ingredienteSO() == plato && !r->EstaQuemado())
                --faltan;
        }
        // A full stove blocks only the dishes cooked on it; the loop goes on, as the next dish may
        // use the other one.
        if (faltan <= 0 || !libre) continue;
        motor::GameObject* b = boton(plato.get(), static_cast<int>(estufa));
        if (b && tocar(b->path())) return true;
    }
    return false;
}

bool CocineroAutomatico::servirJugos(const Pedidos& p) {
    const auto* gm = componente<GameManager>(world_, "GameManager");
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!gm || !mesa) return false;
    // One free place is needed whatever the juice, so this is settled before going through them.
    const bool libre = std::any_of(mesa->vasosEnMesa.begin(), mesa->vasosEnMesa.end(), [](const auto& v) { return !v; });
    if (!libre) return false;
    for (const auto& jugo : gm->NivelActual()->jugosNivel) {
        const auto pedidos = p.jugos.find(jugo->nombreJugo);
        // Glasses with the same juice are taken off the orders whether ready or still filling: 2
        // ordered with 1 filling leaves 1 to pour. Without this, the same order would be poured
        // again at the next look.
        int faltan = pedidos == p.jugos.end() ? 0 : pedidos->second;
        for (std::size_t i = 0; i < mesa->vasosEnMesa.size(); ++i)
            if (mesa->vasosEnMesa[i] && mesa->nombresJugos[i] == jugo->nombreJugo) --faltan;
        if (faltan <= 0) continue;
        motor::GameObject* b = botonJugo(jugo.get());
        if (b && tocar(b->path())) return true;
    }
    return false;
}

bool CocineroAutomatico::completarEnEstufa() {
    for (const char* nombre : {"Estufa1", "Estufa2"}) {
        auto* estufa = componente<EstufaUI>(world_, nombre);
        if (!estufa) continue;
        for (const auto& r : estufa->_ingredienteEntities) {
            const IngredienteSO* falta = r ? faltanteRequerido(*r) : nullptr;
            // Sides do not wait for the reaction time; only forgetfulness delays them. The draw
            // happens the first time a side is found missing, and the answer is kept under the
            // record's number.
            if (!falta || olvidada(idDe(r))) continue;
            // The button must be aimed at the stove that holds the dish, as the same side may be
            // offered for the other one too.
            motor::GameObject* b = boton(falta, static_cast<int>(estufa->ubicacionActual));
            if (b && tocar(b->path())) return true;
        }
    }
    return false;
}

// Adds the optional sides, one per look, to plates that are not already on their way to a
// customer.
bool CocineroAutomatico::completarEnMesa() {
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!mesa) return false;
    for (std::size_t i = 0; i < mesa->ingredienteEntities.size(); ++i) {
        const auto& r = mesa->ingredienteEntities[i];
        const IngredienteSO* falta = r && !mesa->PlatoEnCamino(static_cast<int>(i)) ? faltanteOpcional(*r) : nullptr;
        // The record keeps its number when it moves from stove to table, so a dish that was
        // already decided on the stove is not drawn again here.
        if (!falta || olvidada(idDe(r))) continue;
        // Mesa1 is the target for every plate, whichever position i the side is missing from.
        motor::GameObject* b = boton(falta, static_cast<int>(Ubicacion::Mesa1));
        if (b && tocar(b->path())) return true;
    }
    return false;
}

// Discards only when there is no room left, and plates and glasses are judged apart: a full set of
// glasses does not cost a plate. An unwanted plate on a table with room stays, in case a later
// customer orders it.
bool CocineroAutomatico::despejarMesa(const Pedidos& p) {
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!mesa) return false;
    // A full table with a plate nobody seated wants blocks every dish behind it.
    if (!mesa->HayEspacioDisponible())
        for (std::size_t i = 0; i < mesa->ingredienteEntities.size(); ++i) {
            const auto& r = mesa->ingredienteEntities[i];
            if (!r || mesa->PlatoEnCamino(static_cast<int>(i)) || !mesa->ingredientesEnMesa[i]) continue;
            const auto it = p.platos.find(r->ingredienteSO()->nombrePlato);
            // Any seated customer still waiting for this dish saves the plate, even an incomplete
            // one. With one such order and two plates of the dish, both are kept.
            if (it != p.platos.end() && it->second > 0) continue;
            if (!visto(clave("plato sobrante", idDe(r)))) continue;
            if (tocar(mesa->ingredientesEnMesa[i]->path(), true)) return true;
        }
    const bool vasosLlenos =
        std::all_of(mesa->vasosEnMesa.begin(), mesa->vasosEnMesa.end(), [](const auto& v) { return static_cast<bool>(v); });
    if (vasosLlenos)
        for (std::size_t i = 0; i < mesa->vasosEnMesa.size(); ++i) {
            // A glass still filling is not thrown away; it becomes a candidate once it is ready.
            if (mesa->VasoEnCamino(static_cast<int>(i)) || !mesa->vasosListos[i]) continue;
            const auto it = p.jugos.find(mesa->nombresJugos[i]);
            if (it != p.jugos.end() && it->second > 0) continue;
            if (!visto(clave("vaso sobrante", idDeObjeto(mesa->vasosEnMesa[i])))) continue;
            if (tocar("Mesa/Vaso" + std::to_string(i), true)) return true;
        }
    return false;
}

namespace {
// An empty record marks a free plate, so the count needs no look at the scene objects.
int platosLibres(const MesaUI& mesa) {
    return static_cast<int>(
        std::count_if(mesa.ingredienteEntities.begin(), mesa.ingredienteEntities.end(), [](const auto& r) { return !r; }));
}
}  // namespace

// Starts dishes nobody has ordered yet. It comes last in the chain, so it runs only when no other
// step found anything to tap.
bool CocineroAutomatico::adelantarPlatos() {
    const auto* gm = componente<GameManager>(world_, "GameManager");
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    // A dish ahead must find a free plate when it is cooked, and leave one for what is ordered.
    if (!gm || !mesa || platosLibres(*mesa) < 2) return false;
    for (const auto& plato : gm->NivelActual()->recetasNivel) {
        const Ubicacion estufa = plato->utensilioNecesario == Domain::Utensilio::Olla ? Ubicacion::Estufa2 : Ubicacion::Estufa1;
        auto* e = componente<EstufaUI>(world_, estufa == Ubicacion::Estufa1 ? "Estufa1" : "Estufa2");
        if (!e) continue;
        // Burnt dishes count neither as on their way nor as free slots, so they can hold back
        // cooking ahead until they are thrown out.
        int enCamino = 0, libres = 0;
        for (const auto& r : e->_ingredienteEntities) {
            if (!r)
                ++libres;
            else if (r->ingredienteSO() == plato && !r->EstaQuemado())
                ++enCamino;
        }
        for (const auto& r : mesa->ingredienteEntities)
            if (r && r->ingredienteSO() == plato) ++enCamino;
        // One ahead per dish, and a stove slot kept free for what a customer asks for.
        if (enCamino > 0 || libres < 2) continue;
        motor::GameObject* b = boton(plato.get(), static_cast<int>(estufa));
        if (b && tocar(b->path())) return true;
    }
    return false;
}

bool CocineroAutomatico::adelantarJugos() {
    const auto* gm = componente<GameManager>(world_, "GameManager");
    auto* mesa = componente<MesaUI>(world_, "Mesa");
    if (!gm || !mesa) return false;
    const auto libres = std::count_if(mesa->vasosEnMesa.begin(), mesa->vasosEnMesa.end(), [](const auto& v) { return !v; });
    // Two free places are asked for so that one is left after pouring, ready for a juice that a
    // customer orders.
    if (libres < 2) return false;
    for (const auto& jugo : gm->NivelActual()->jugosNivel) {
        // One glass of a juice is enough, ready or filling, ordered or not, so this never adds a
        // second of the same kind.
        bool hay = false;
        for (std::size_t i = 0; i < mesa->vasosEnMesa.size(); ++i)
            if (mesa->vasosEnMesa[i] && mesa->nombresJugos[i] == jugo->nombreJugo) hay = true;
        if (hay) continue;
        motor::GameObject* b = botonJugo(jugo.get());
        if (b && tocar(b->path())) return true;
    }
    return false;
}

}  // namespace Presentation::Kitchen
