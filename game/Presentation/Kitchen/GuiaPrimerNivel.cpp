/*
 * Leads the player through one order by watching the kitchen, not by receiving events from it.
 * awake() decides whether this level is guided and Activar() collects the stoves, table and
 * buttons; from then on update() calls Avanzar(), which reads the real state and chooses the step,
 * and Ir() enters that step and picks what the hand points at. Steps can go backwards, for example
 * when a dish is thrown away. The guide also holds flags on other components (the clock, the next
 * order, the seat's patience), and both ways out, Omitir() and Terminar(), release them through
 * Retirar().
 */
#include "Presentation/Kitchen/GuiaPrimerNivel.h"

#include <algorithm>
#include <cmath>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Common/Preferencias.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/MesaBtnIngredienteUI.h"
#include "Presentation/MesaUI.h"
#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Presentation {

using Infraestructure::IngredienteSO;

namespace {
constexpr float kManoSobre = 1.05f;   // world units from what it points at to the hand's centre: the fingertip just above it
constexpr float kManoVaiven = 0.08f;  // its bob, world units
constexpr float kVaivenPorSegundo = 2.f;

// Compares names ignoring letter case, so "caribe" matches "Caribe". The size test comes first
// because this form of std::equal would read past the end of a shorter b, and the casts are needed
// because std::tolower is undefined for negative char values.
bool mismoNombre(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void GuiaPrimerNivel::registerType() {
    motor::Registry::instance()
        .component<GuiaPrimerNivel>("GuiaPrimerNivel")
        .field("region", &GuiaPrimerNivel::region)
        .field("nivel", &GuiaPrimerNivel::nivel)
        .field("mano", &GuiaPrimerNivel::mano)
        .field("panel", &GuiaPrimerNivel::panel)
        .field("texto", &GuiaPrimerNivel::texto);
}

const char* GuiaPrimerNivel::TextoDe(Paso paso) {
    switch (paso) {
        case Paso::EsperarCliente: return "¡Llega tu primer cliente!";
        case Paso::BotonPlato: return "Tu cliente pide este plato: tócalo para cocinarlo";
        case Paso::FaltaIngrediente: return "Al plato le falta algo: toca este ingrediente";
        case Paso::Reloj: return "Mira el reloj: en la zona verde el plato está listo";
        case Paso::Emplatar: return "¡Listo! Toca el plato para servirlo";
        case Paso::Quemado: return "Se quemó: tócalo dos veces para botarlo";
        case Paso::Acompanamiento: return "El cliente lo quiere con esto: tócalo";
        case Paso::Entregar: return "Toca el plato para entregarlo";
        case Paso::BotonJugo: return "Ahora el jugo: toca este botón";
        case Paso::Vaso: return "Cuando el vaso esté lleno, tócalo para entregarlo";
        default: return "";
    }
}

const std::string& GuiaPrimerNivel::Texto() const {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::string vacio;
    return texto ? texto->text() : vacio;
}

// Preferences are read as floats: 0 is unseen, 1 is seen, and 0.5 splits them. A missing key reads
// as 0, so a fresh save gets the guide.
bool GuiaPrimerNivel::YaVista() { return motor::Prefs::getFloat(kPreferencia, 0.f) >= 0.5f; }

bool GuiaPrimerNivel::VolverAVer(std::string& mensaje) { return Common::GuardarPreferencia(kPreferencia, 0.f, mensaje); }

// ---------------------------------------------------------------- start

void GuiaPrimerNivel::awake() {
    // Hidden before any early return, so a level without the guide shows neither.
    if (mano) mano->setActive(false);
    if (panel) panel->setActive(false);
    // Only the guided level, only while the guide has not been seen.
    int numero = 0;
    try {
        // std::stoi throws when the text starts with no number or the number is too large; the
        // guide then stays Inactiva.
        numero = std::stoi(Infraestructure::Helpers::GameParams::GetNivel());
    } catch (...) {
        return;
    }
    if (numero != nivel || !mismoNombre(Infraestructure::Helpers::GameParams::GetRegion(), region) || YaVista()) return;
    Activar();
}

void GuiaPrimerNivel::Activar() {
    m_clientes = world().findComponent<ControllerNPC>();
    m_nivel = world().findComponent<GameManager>();
    m_mesa = world().findComponent<MesaUI>();
    // Leaves before any flag is set, with the step still Inactiva, so there is nothing to release.
    // A missing GameManager is accepted: there is just no clock to hold.
    if (!m_clientes || !m_mesa) return;  // not a kitchen this guide can read
    std::vector<EstufaUI*> estufas;
    world().findComponents(estufas);
    // Stoves and buttons are gathered once, here; whether a button is active is checked later, at
    // each lookup in Boton().
    for (EstufaUI* e : estufas) m_estufas.emplace_back(e);
    std::vector<MesaBtnIngredienteUI*> botones;
    world().findComponents(botones);
    for (MesaBtnIngredienteUI* b : botones) m_botones.emplace_back(b);
    // The first customer brings the road of one dish and one juice, and the clock waits for them.
    m_clientes->siguientePedidoGuiado = true;
    // GameManager::StartTimer() tests this flag only before its first second, so setting it once
    // the countdown runs would hold nothing.
    if (m_nivel) m_nivel->esperarPrimerServicio = true;
    Ir(Paso::EsperarCliente);
}

void GuiaPrimerNivel::onDestroy() { SoltarEspera(); }

void GuiaPrimerNivel::Omitir() {
    // A guide that already ended keeps its state. Otherwise the step goes back to Inactiva without
    // storing the preference, so the guide can still appear another time.
    if (m_paso == Paso::Inactiva || m_paso == Paso::Terminada) return;
    Retirar(Paso::Inactiva);
}

// The ending shared by Omitir() and Terminar(), which differ in the final step and in whether the
// preference is written. It also works before a customer has been chosen, since m_asiento is then
// null.
void GuiaPrimerNivel::Retirar(Paso final) {
    m_paso = final;
    m_objetivo = {};
    if (mano) mano->setActive(false);
    if (panel) panel->setActive(false);
    if (NPCPosition* a = m_asiento.get()) a->pacienciaEnPausa = false;
    SoltarEspera();
}

// ---------------------------------------------------------------- each frame

void GuiaPrimerNivel::update() {
    // Not guiding (every level but a fresh first one, or the guide is over): nothing to do in
    // any later frame either, since only a step of the guide brings the frames back.
    if (m_paso == Paso::Inactiva || m_paso == Paso::Terminada) {
        restFromFrames();
        return;
    }
    Avanzar();
    // Avanzar() may have just ended the guide, and Retirar() has then already hidden the hand.
    if (m_paso == Paso::Terminada || m_paso == Paso::Inactiva) return;
    // The hand bobs over its target and follows it (a dish on the way to the plate, a glass).
    motor::GameObject* m = mano.get();
    motor::GameObject* o = m_objetivo.get();
    if (!m) return;
    // A step can have no target, as while waiting for the customer or when no active button
    // matches; the hand hides but the line of text stays.
    if (!o) {
        if (m->activeSelf()) m->setActive(false);
        return;
    }
    if (!m->activeSelf()) m->setActive(true);
    m_vaiven += motor::Time::deltaTime();
    const motor::Vec3 p = o->transform().position();
    // 6.2831853 is a full turn in radians, so the hand makes two bobs a second. At 0.125 s the
    // sine is 1 and the height is 1.05 + 0.08 = 1.13; the lowest point is 0.97. The hand keeps its
    // own z, so its depth does not change with the target.
    const float y = kManoSobre + kManoVaiven * std::sin(m_vaiven * kVaivenPorSegundo * 6.2831853f);
    m->transform().setPosition({p.x, p.y + y, m->transform().position().z});
}

// Chooses the next step from what the seat, stove and table hold now, so the player may act early
// or undo something and the guide still catches up.
void GuiaPrimerNivel::Avanzar() {
    NPCPosition* asiento = m_asiento.get();
    // The guided customer gone (the level ended): nothing more to teach.
    if (m_paso != Paso::EsperarCliente && (!asiento || asiento->GetNPC() != m_cliente.get())) {
        Terminar();
        return;
    }
    switch (m_paso) {
        case Paso::EsperarCliente:
            for (int i = 0; i < ControllerNPC::kAsientos; ++i) {
                NPCPosition* a = m_clientes ? m_clientes->AsientoEn(i) : nullptr;
                if (!a || !a->verifyNPC() || !a->GetPlatoPedido()) continue;
                m_asiento = a;
                m_cliente = a->GetNPC();
                // The order is copied, so later steps look up names in m_pedido and not in the
                // seat.
                m_pedido = *a->GetPlatoPedido();
                // The guided customer waits as long as the lesson takes.
                a->pacienciaEnPausa = true;
                Ir(Paso::BotonPlato);
                return;
            }
            return;
        case Paso::BotonPlato:
            // The search must run first: it records m_estufa and m_slot, which FaltaEnEstufa()
            // reads.
            if (BuscarPlatoEnEstufa()) Ir(FaltaEnEstufa() ? Paso::FaltaIngrediente : Paso::Reloj);
            return;
        case Paso::FaltaIngrediente:
        case Paso::Reloj:
        case Paso::Emplatar:
        case Paso::Quemado: {
            EstufaUI* estufa = m_estufa.get();
            // An empty slot means the dish has left the stove; PlatoEnMesa() then tells a plated
            // dish from a discarded one.
            const bool enEstufa = estufa && m_slot >= 0 && estufa->_ingredienteEntities[static_cast<std::size_t>(m_slot)];
            if (!enEstufa) {
                // Plated, or thrown away: on to the plate, or back to the start of the road.
                if (PlatoEnMesa() >= 0)
                    Ir(FaltaEnPlato() ? Paso::Acompanamiento : Paso::Entregar);
                else
                    Ir(Paso::BotonPlato);
                return;
            }
            const auto& plato = *estufa->_ingredienteEntities[static_cast<std::size_t>(m_slot)];
            Paso siguiente = Paso::Reloj;
            // The order of these tests is the priority. A missing ingredient comes before the
            // clock, and burnt comes before cooked, so a dish reporting both is shown as burnt.
            if (FaltaEnEstufa())
                siguiente = Paso::FaltaIngrediente;
            else if (plato.EstaQuemado())
                siguiente = Paso::Quemado;
            else if (plato.EstaCocinado())
                siguiente = Paso::Emplatar;
            if (siguiente != m_paso) Ir(siguiente);
            return;
        }
        case Paso::Acompanamiento:
        case Paso::Entregar: {
            // Delivery is tested before the table. A delivered dish that is no longer on the table
            // would otherwise look thrown away and send the player back to BotonPlato.
            if (asiento->GetHavePlato()) {
                // The juice may have been served before the dish; the guide then ends here instead
                // of asking for another one.
                Ir(m_pedido.TieneJugo() && !asiento->GetHaveJugo() ? Paso::BotonJugo : Paso::Terminada);
                return;
            }
            if (PlatoEnMesa() < 0) {
                Ir(Paso::BotonPlato);  // thrown away from the plate
                return;
            }
            const Paso siguiente = FaltaEnPlato() ? Paso::Acompanamiento : Paso::Entregar;
            // Acompanamiento is entered again even when the step is unchanged, because its target
            // can differ: with two sides missing, adding the first must move the hand to the
            // second one's button.
            if (siguiente != m_paso || (m_paso == Paso::Acompanamiento)) Ir(siguiente);
            return;
        }
        case Paso::BotonJugo:
            if (asiento->GetHaveJugo())
                Ir(Paso::Terminada);
            else if (VasoDelJugo() >= 0)
                Ir(Paso::Vaso);
            return;
        case Paso::Vaso:
            if (asiento->GetHaveJugo())
                Ir(Paso::Terminada);
            else if (VasoDelJugo() < 0)
                Ir(Paso::BotonJugo);
            return;
        default: return;
    }
}

// ---------------------------------------------------------------- steps

void GuiaPrimerNivel::Ir(Paso paso) {
    // Must come before m_paso is assigned: Terminar() returns at once if the step is already
    // Terminada, and then nothing would be released or stored.
    if (paso == Paso::Terminada) {
        Terminar();
        return;
    }
    const bool nuevo = paso != m_paso;
    m_paso = paso;
    // update() rests while the guide is inactive, so entering a step has to bring the frames back.
    resumeFrames();
    motor::GameObject* objetivo = nullptr;
    switch (paso) {
        case Paso::BotonPlato: objetivo = Boton(m_pedido.nombrePlato, false, false); break;
        case Paso::FaltaIngrediente:
            if (const IngredienteSO* falta = FaltaEnEstufa()) objetivo = Boton(falta->nombreIngrediente, false, false);
            break;
        case Paso::Reloj:
            if (EstufaUI* e = m_estufa.get()) {
                motor::GameObject* pos = m_slot >= 0 && static_cast<std::size_t>(m_slot) < e->_posicionesReloj.size()
                                             ? e->_posicionesReloj[static_cast<std::size_t>(m_slot)].get()
                                             : nullptr;
                // Points at the first child of the clock's position when there is one, otherwise
                // at the position itself.
                objetivo = pos && !pos->children().empty() ? pos->children().front().get() : pos;
            }
            break;
        case Paso::Emplatar:
        case Paso::Quemado:
            // m_slot is used unchecked because Avanzar() enters these two steps only after finding
            // that slot filled. Objects and entities are read at the same index, so the two lists
            // must stay parallel.
            if (EstufaUI* e = m_estufa.get()) objetivo = e->_ingredientesEnEstufa[static_cast<std::size_t>(m_slot)].get();
            break;
        case Paso::Acompanamiento:
            if (const IngredienteSO* falta = FaltaEnPlato()) objetivo = Boton(falta->nombreIngrediente, false, true);
            break;
        case Paso::Entregar: {
            const int p = PlatoEnMesa();
            if (MesaUI* mesa = m_mesa.get(); mesa && p >= 0)
                objetivo = mesa->ingredientesEnMesa[static_cast<std::size_t>(p)].get();
            break;
        }
        case Paso::BotonJugo:
            if (m_pedido.nombreJugo) objetivo = Boton(*m_pedido.nombreJugo, true, false);
            break;
        case Paso::Vaso: {
            const int v = VasoDelJugo();
            if (MesaUI* mesa = m_mesa.get(); mesa && v >= 0) objetivo = mesa->vasosEnMesa[static_cast<std::size_t>(v)].get();
            break;
        }
        default: break;
    }
    Apuntar(objetivo);
    // Entering the same step again refreshes only the target; the panel and text change with the
    // step.
    if (!nuevo) return;
    if (panel && !panel->activeSelf()) panel->setActive(true);
    if (texto) texto->setText(TextoDe(paso));
}

void GuiaPrimerNivel::Apuntar(motor::GameObject* objetivo) {
    m_objetivo = objetivo;
    m_vaiven = 0.f;
}

void GuiaPrimerNivel::Terminar() {
    if (m_paso == Paso::Terminada) return;
    // The holds are released before the write, so a failed save cannot keep the clock stopped.
    Retirar(Paso::Terminada);
    // Seen once: a preference that cannot be written only means the guide shows again.
    std::string mensaje;
    Common::GuardarPreferencia(kPreferencia, 1.f, mensaje);
}

// Without this, StartTimer() would keep waiting and the level would never count down. Calling it
// again is harmless, and when awake() stopped early both references are null and nothing is
// touched.
void GuiaPrimerNivel::SoltarEspera() {
    if (GameManager* gm = m_nivel.get()) gm->esperarPrimerServicio = false;
    if (ControllerNPC* c = m_clientes.get()) c->siguientePedidoGuiado = false;
}

// ---------------------------------------------------------------- what the kitchen holds

motor::GameObject* GuiaPrimerNivel::Boton(const std::string& nombre, bool jugo, bool mesa) const {
    for (const auto& ref : m_botones) {
        const MesaBtnIngredienteUI* b = ref.get();
        if (!b || !b->gameObject().activeInHierarchy() || b->isJugo != jugo) continue;
        if (jugo) {
            if (b->_jugoSo && b->_jugoSo->nombreJugo == nombre) return &const_cast<MesaBtnIngredienteUI*>(b)->gameObject();
            continue;
        }
        if (!b->_ingredienteSo) continue;
        const bool alaMesa =
            b->_ubicacionAInstanciar == Domain::Ubicacion::Mesa1 || b->_ubicacionAInstanciar == Domain::Ubicacion::Mesa2;
        // A dish is matched by its dish name and anything else by its ingredient name, so callers
        // pass whichever kind they are looking for.
        const std::string& suyo =
            b->_ingredienteSo->EsPlato() ? b->_ingredienteSo->nombrePlato : b->_ingredienteSo->nombreIngrediente;
        // The destination must match too: the same ingredient may have one button for the stove
        // and another for the table.
        if (suyo == nombre && alaMesa == mesa) return &const_cast<MesaBtnIngredienteUI*>(b)->gameObject();
    }
    return nullptr;
}

// Takes the first stove slot holding the ordered dish. m_estufa and m_slot are written only on a
// match, so a failed search leaves the earlier values in place.
bool GuiaPrimerNivel::BuscarPlatoEnEstufa() {
    for (const auto& ref : m_estufas) {
        EstufaUI* e = ref.get();
        if (!e) continue;
        for (std::size_t i = 0; i < e->_ingredienteEntities.size(); ++i) {
            const auto& r = e->_ingredienteEntities[i];
            if (r && r->ingredienteSO() && r->ingredienteSO()->nombrePlato == m_pedido.nombrePlato) {
                m_estufa = e;
                m_slot = static_cast<int>(i);
                return true;
            }
        }
    }
    return false;
}

int GuiaPrimerNivel::PlatoEnMesa() const {
    const MesaUI* mesa = m_mesa.get();
    if (!mesa) return -1;
    for (std::size_t i = 0; i < mesa->ingredienteEntities.size(); ++i) {
        const auto& r = mesa->ingredienteEntities[i];
        // The slot must hold both the entity and its scene object, since Ir() points at the object
        // with the returned index.
        if (r && r->ingredienteSO() && r->ingredienteSO()->nombrePlato == m_pedido.nombrePlato && mesa->ingredientesEnMesa[i])
            return static_cast<int>(i);
    }
    return -1;
}

// Returns the first required ingredient not yet added: if A and B are required and A is on, the
// result is B. Null means either complete or no dish in the slot, so Avanzar() checks the slot
// before trusting a null.
const IngredienteSO* GuiaPrimerNivel::FaltaEnEstufa() const {
    const EstufaUI* e = m_estufa.get();
    if (!e || m_slot < 0) return nullptr;
    const auto& r = e->_ingredienteEntities[static_cast<std::size_t>(m_slot)];
    if (!r || !r->ingredienteSO()) return nullptr;
    for (const auto& req : r->ingredienteSO()->ingredientesRequeridos)
        if (req && std::find(r->ingsSecundarios.begin(), r->ingsSecundarios.end(), req) == r->ingsSecundarios.end())
            return req.get();
    return nullptr;
}

const IngredienteSO* GuiaPrimerNivel::FaltaEnPlato() const {
    const int p = PlatoEnMesa();
    if (p < 0) return nullptr;
    // A non-negative index proves that the table exists and that this entry is filled, so neither
    // is checked again.
    const auto& r = m_mesa->ingredienteEntities[static_cast<std::size_t>(p)];
    // The order asks for every optional side of its dish.
    for (const auto& opt : m_pedido.ingredientesOpcionales)
        if (opt && std::find(r->ingsTerciarios.begin(), r->ingsTerciarios.end(), opt) == r->ingsTerciarios.end())
            return opt.get();
    return nullptr;
}

int GuiaPrimerNivel::VasoDelJugo() const {
    const MesaUI* mesa = m_mesa.get();
    if (!mesa || !m_pedido.nombreJugo) return -1;
    // Glasses and juice names are parallel lists, but the names may be fewer, hence the bounds
    // check before reading one. An order without juice has already returned -1.
    for (std::size_t i = 0; i < mesa->vasosEnMesa.size(); ++i)
        if (mesa->vasosEnMesa[i] && i < mesa->nombresJugos.size() && mesa->nombresJugos[i] == *m_pedido.nombreJugo)
            return static_cast<int>(i);
    return -1;
}

}  // namespace Presentation
