/*
 * Runs a stove's slots from the arrival of an ingredient to the clearing of its dish. An event
 * either adds a side to waiting dishes or places a new dish: _estufaService picks the slot, and
 * CrearIngredienteYUtensilio fills it. The per-slot vectors sized in awake() run in parallel, so
 * one index leads to a dish's object, record, asset, utensil, hint and look memo. A non-null
 * record in _ingredienteEntities makes update() cook that slot and refresh its look. When no slot
 * has a record the component rests from frames, and placing a dish wakes it.
 */
#include "Presentation/EstufaUI.h"

#include <algorithm>
#include <string>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Common/AjusteSiNo.h"
#include "Presentation/Common/Rechazo.h"
#include "Presentation/Common/TextoDeLog.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "Presentation/Operations.h"
#include "Presentation/ingredienteUI.h"
#include "Presentation/inGame/RelojManecilla.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"

namespace Presentation {

using Domain::EstadoIngrediente;
using Infraestructure::Helpers::Logger;

namespace {

// Upgrade indexes the stove reads (the Upgrades values).
constexpr int kCookingTimeSarten = 0;
constexpr int kCookingTimeOlla = 1;
// Read for the pan alone; the pot's burning time takes no upgrade.
constexpr int kBurningTime = 4;

bool contiene(const std::vector<Domain::IngredienteSORef>& lista, const Domain::IngredienteSORef& so) {
    return std::find(lista.begin(), lista.end(), so) != lista.end();
}

motor::SpriteRenderer* primerRenderer(motor::GameObject* objeto) {
    return objeto ? objeto->getComponentInChildren<motor::SpriteRenderer>(true) : nullptr;
}

}  // namespace

// ---- creation

void EstufaUI::awake() {
    multiplicador = world().find("Multiplicadores");
    const std::size_t n = _posicionesEstufa.size();
    // The service and the vectors below share the same count, so a position the service hands out
    // is also an index into them. _posicionesReloj is not sized here, which is why posicionReloj
    // checks its own bounds.
    _estufaService = std::make_unique<Application::EstufaService>(static_cast<int>(n));
    _ingredientesEnEstufa.assign(n, {});
    _ingredienteEntities.assign(n, nullptr);
    _utensiliosEnEstufa.assign(n, {});
    avisosIngredientes.assign(n, {});
    m_assetsEnEstufa.assign(n, nullptr);
    // -1 means that no missing look has been reported for the slot.
    m_estadoSinLookAvisado.assign(n, -1);
    m_looks.assign(n, {});
}

// ---- events

void EstufaUI::recibirEvento(const Infraestructure::EventChannels::InstanciarIngredienteEvent& evt) {
    if (evt.ubicacion != ubicacionActual) return;
    ProcesarEventoEstufa(evt);
}

void EstufaUI::ProcesarEventoEstufa(const Infraestructure::EventChannels::InstanciarIngredienteEvent& evt) {
    Logger::Info("Evento recibido. " + evt.NombreIngrediente);
    const Domain::IngredienteSORef& so = evt.IngredienteSO;
    // A missing asset is no side ingredient: it goes on to the checks below, which name it.
    if (so && !so->EsPlato()) agregarIngrediente(so);
    // A side passes this check too, after it has been handed out, so a full stove logs the warning
    // even when the side has just joined a dish.
    if (!HayEspacioDisponible()) {
        Logger::Warning("No hay espacio en la estufa.");
        // Only a dish is refused here: a side's event also reaches this stove when it is full.
        if (so && so->EsPlato()) Common::AvisarRechazo(rechazoEventChannel, Common::kSinEspacioEstufa, &gameObject());
        return;
    }
    // The EsPlato() call below has no null test of its own and relies on this check to stop a
    // missing asset.
    if (!EsIngredienteValido(so.get())) {
        Logger::Error("El ingrediente SO no es válido.");
        return;
    }
    if (so->EsPlato()) ColocarIngredienteEnEstufa(so);
}

// Also false until awake() has created the service.
bool EstufaUI::HayEspacioDisponible() const { return _estufaService && _estufaService->HayEspacio(); }

bool EstufaUI::EsIngredienteValido(const Infraestructure::IngredienteSO* ingredienteSO) const {
    return Operations::IsIngredienteSoValido(ingredienteSO, ubicacionActual);
}

// Offers the side to the dishes in slot order, and one event can serve several. If slots 0 and 1
// both need A and B and have neither, A joins both and both hints move on to B. The next B
// completes slot 0 and ends the walk, so slot 1 goes on waiting for a B of its own.
void EstufaUI::agregarIngrediente(const Domain::IngredienteSORef& secundario) {
    Logger::Info("Agregando ingrediente: " + secundario->nombreIngrediente);
    for (std::size_t i = 0; i < _ingredienteEntities.size(); ++i) {
        Domain::IngredienteEntity* plato = _ingredienteEntities[i].get();
        if (!plato || !plato->ingredienteSO()) continue;
        const Infraestructure::IngredienteSO& asset = *plato->ingredienteSO();
        // Skipping a side the dish already has keeps ingsSecundarios free of repeats. The size
        // comparison below depends on that: two copies of A must not pass for A and B.
        if (!asset.ingredientesRequeridos.Contiene(secundario) || contiene(plato->ingsSecundarios, secundario)) continue;

        Logger::Info("Ingrediente requerido encontrado en la estufa");
        plato->ingsSecundarios.push_back(secundario);
        const int indice = static_cast<int>(i);
        if (plato->ingsSecundarios.size() == asset.ingredientesRequeridos.size()) {
            plato->Estado = EstadoIngrediente::Crudo;
            mostrarEstado(indice, EstadoIngrediente::Crudo);
            Logger::Info("Todos los ingredientes requeridos están presentes, se inicia el reloj.");
            // These times were worked out when the dish was placed; completing it does not read
            // the multipliers again.
            ActivarReloj(plato->tiempoCoccionMULT, plato->tiempoQuemaMULT, indice);
            if (motor::GameObject* aviso = avisosIngredientes[i].get()) world().destroy(aviso);
            return;  // the dish it completes is the last one to receive it
        }
        actualizarAviso(indice, *plato);
    }
}

// Points the hint at the first required side still lacking, in the asset's order: with A, B, C
// required and A, C present, it shows B.
void EstufaUI::actualizarAviso(int indice, const Domain::IngredienteEntity& plato) {
    const Infraestructure::IngredienteSO& asset = *plato.ingredienteSO();
    const Domain::IngredienteSORef* faltante = nullptr;
    for (const auto& requerido : asset.ingredientesRequeridos)
        if (!contiene(plato.ingsSecundarios, requerido)) {
            faltante = &requerido;
            break;
        }
    motor::GameObject* aviso = avisosIngredientes[static_cast<std::size_t>(indice)].get();
    motor::SpriteRenderer* renderer = aviso ? aviso->getComponentInChildren<motor::SpriteRenderer>(true) : nullptr;
    if (renderer && faltante && *faltante) {
        renderer->setSprite((*faltante)->ImagenplatoservidoNPC);
        return;
    }
    // Reached when the hint or its renderer is gone, when no side is lacking, or when the lacking
    // entry is a null asset.
    Logger::Error("No se pudo actualizar el sprite del aviso de ingrediente.");
}

// ---- placing a dish

void EstufaUI::ColocarIngredienteEnEstufa(const Domain::IngredienteSORef& plato) {
    Domain::IngredienteRef registro = plato->ConvertirAEntidad();
    // The service decides the slot, and nothing is created in the scene until it has succeeded.
    // The same record then goes to the slot, where eliminarIngredienteSiEs can later recognise it.
    const auto resultado = _estufaService->OcuparPosicion(registro);
    if (!resultado.Exitoso() || !resultado.Posicion() || !slotValido(*resultado.Posicion())) {
        Logger::Error("Error al ocupar la posición en la estufa.");
        return;
    }
    CrearIngredienteYUtensilio(registro, *resultado.Posicion());
}

// Fills the slot's entries in the parallel vectors, then either hangs a hint and waits for sides
// or starts the clock. The order matters: the utensil and the record have to be in place before
// the times are computed from them.
void EstufaUI::CrearIngredienteYUtensilio(const Domain::IngredienteRef& ing, int indicePosicion) {
    const std::size_t i = static_cast<std::size_t>(indicePosicion);
    const Infraestructure::IngredienteSO& asset = *ing->ingredienteSO();
    motor::GameObject* posicion = _posicionesEstufa[i].get();
    if (!posicion) {
        // The slot's authored position is gone: give the slot back rather than hold a dish nobody sees.
        Logger::Error("No hay posición de estufa " + std::to_string(indicePosicion) + " en " + gameObject().name());
        _estufaService->LiberarPosicion(indicePosicion);
        return;
    }

    // Whatever is not cooked in the pot gets the pan. With neither assigned the dish is still
    // placed, but its times stay without multipliers.
    const auto& utensilio = asset.utensilioNecesario == Domain::Utensilio::Olla ? olla : sarten;
    if (utensilio)
        _utensiliosEnEstufa[i] = Operations::InstanciarUtensilio(*utensilio, *posicion);
    else
        Logger::Error("No hay utensilio asignado en " + gameObject().name() + " para " + asset.nombreIngrediente);

    _ingredientesEnEstufa[i] = Operations::InstanciarIngrediente(asset, *posicion);
    _ingredienteEntities[i] = ing;
    resumeFrames();  // the slot cooks from this frame's update on, if the walk has not passed the stove
    m_assetsEnEstufa[i] = ing->ingredienteSO();
    // A new dish may report its own missing look. The memo in m_looks needs no reset, because
    // lookVigente compares the dish handle and finds the old one different.
    m_estadoSinLookAvisado[i] = -1;

    if (motor::GameObject* dish = _ingredientesEnEstufa[i].get())
        if (auto* ui = dish->getComponentInChildren<ingredienteUI>(true)) {
            ui->estufaui = this;
            ing->ubicacionActual = ubicacionActual;
            ui->ingredienteEntity = ing;
            ui->resumeFrames();  // its view of the record's sides follows the new record
            ui->currentIndex = indicePosicion;
        }

    // Picks the multipliers by the name of the utensil created above, and writes its results into
    // the record stored above. The log line and the clock below read those results.
    ActualizarTiemposIngredientes(indicePosicion);
    escribirLineaTiempos(ing->tiempoCoccionMULT, ing->tiempoQuemaMULT, indicePosicion);

    if (!asset.ingredientesRequeridos.empty()) {
        if (AvisoIngrediente) {
            const motor::Vec3 p = posicion->transform().position();
            motor::GameObject* aviso = world().instantiate(*AvisoIngrediente, motor::Vec3{p.x, p.y + 2.f, 0.f});
            avisosIngredientes[i] = aviso;
            // The hint starts with the first required side, the same one actualizarAviso would
            // choose for a dish that has received none.
            if (auto* renderer = primerRenderer(aviso))
                if (const auto& primero = asset.ingredientesRequeridos[0]) renderer->setSprite(primero->ImagenplatoservidoNPC);
        }
        return;  // it waits for its side ingredients: no clock, no cooking
    }
    Logger::Info("No hay ingredientes requeridos, se inicia el reloj directamente.");
    ActivarReloj(ing->tiempoCoccionMULT, ing->tiempoQuemaMULT, indicePosicion);
}

float EstufaUI::multiplicadorDe(int upgrade) const {
    motor::GameObject* objeto = multiplicador.get();
    const auto* items = objeto ? objeto->getComponent<HUD::ItemsMultipliers>() : nullptr;
    // Without the upgrades object (or its component) every multiplier is 1.
    if (!items || upgrade < 0 || static_cast<std::size_t>(upgrade) >= items->itemsIndex.size()) return 1.f;
    return items->getMultipliers(upgrade);
}

// Writes the slot's effective cooking and burning times into its record. Without a utensil, or
// with one of another name, it returns early and the record keeps the times it came with, so the
// calm mode's factor is not applied either.
void EstufaUI::ActualizarTiemposIngredientes(int indice) {
    Domain::IngredienteEntity& ing = *_ingredienteEntities[static_cast<std::size_t>(indice)];
    motor::GameObject* utensilio = _utensiliosEnEstufa[static_cast<std::size_t>(indice)].get();
    if (!utensilio) return;
    // Pan and pot are told apart by the name their copy bears.
    if (utensilio->name() == "Sarten(Clone)") {
        ing.tiempoCoccionMULT = ing.TiempoCoccion * multiplicadorDe(kCookingTimeSarten);
        // Here the multiplier is mirrored around 1, so a lower value means slower burning: 0.8
        // turns a TiempoQuema of 20 into 20 * 1.2 = 24, and 1 leaves it at 20.
        ing.tiempoQuemaMULT = ing.TiempoQuema * (2.f - multiplicadorDe(kBurningTime));
    } else if (utensilio->name() == "Caldero(Clone)") {
        ing.tiempoCoccionMULT = ing.TiempoCoccion * multiplicadorDe(kCookingTimeOlla);
        ing.tiempoQuemaMULT = ing.TiempoQuema;
    } else {
        return;
    }
    // The calm mode (a setting): dishes take half as long again to burn.
    ing.tiempoQuemaMULT *= Common::FactorTranquilo();
}

void EstufaUI::escribirLineaTiempos(float tiempoCoccion, float tiempoQuemado, int indice) {
    motor::Log::plain("Tiempo cocción: " + Common::Numero(tiempoCoccion) + ", Tiempo quemado: " + Common::Numero(tiempoQuemado) +
                      ", Índice posición: " + std::to_string(indice));
}

void EstufaUI::ActivarReloj(float tiempoCoccion, float tiempoQuemado, int indicePosicion) {
    escribirLineaTiempos(tiempoCoccion, tiempoQuemado, indicePosicion);
    motor::GameObject* posicion = posicionReloj(indicePosicion);
    // The clock is a display. Without its template or its position the dish still cooks, since
    // update() works from the record.
    if (!Reloj || !posicion) return;
    // Created under the clock position, where eliminarIngrediente later looks for it among the
    // children.
    motor::GameObject* reloj = world().instantiate(*Reloj, posicion);
    if (!reloj) return;
    motor::Log::plain("Instanciado reloj: " + reloj->name());
    if (auto* manecilla = reloj->getComponentInChildren<RelojManecilla>(true))
        manecilla->IniciarReloj(tiempoCoccion, tiempoQuemado);
}

motor::GameObject* EstufaUI::posicionReloj(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _posicionesReloj.size()) return nullptr;
    return _posicionesReloj[static_cast<std::size_t>(index)].get();
}

// ---- each frame

void EstufaUI::update() { ActualizarEstadosIngredientes(); }

void EstufaUI::ActualizarEstadosIngredientes() {
    bool cocina = false;
    for (std::size_t i = 0; i < _ingredienteEntities.size(); ++i)
        if (_ingredienteEntities[i]) {
            // A dish still waiting for its sides counts as well, since its record is set, so the
            // stove does not rest while one is there.
            cocina = true;
            ActualizarEstadoIngrediente(static_cast<int>(i));
        }
    // An empty stove has nothing to cook or show until a dish is put on it, which brings the
    // frames back (CrearIngredienteYUtensilio).
    if (!cocina) restFromFrames();
}

void EstufaUI::ActualizarEstadoIngrediente(int indice) {
    // Cocinar() is called once per frame for a slot with a record, and the state it returns
    // chooses the look. Any other state, Crudo among them, leaves the look alone.
    switch (_ingredienteEntities[static_cast<std::size_t>(indice)]->Cocinar()) {
        case EstadoIngrediente::Quemado: ActualizarIngredienteQuemado(indice); break;
        case EstadoIngrediente::Cocinado: ActualizarIngredienteCocinado(indice); break;
        case EstadoIngrediente::Cocinando: ActualizarIngredienteCocinando(indice); break;
        default: break;
    }
}

void EstufaUI::ActualizarIngredienteCocinando(int indice) {
    // Food that just went in looks raw and still; only halfway through its cooking time does it
    // darken and steam, so raw and cooking never look alike. A dish without a cooking look
    // keeps the look it has.
    const Domain::IngredienteEntity& ing = *_ingredienteEntities[static_cast<std::size_t>(indice)];
    // Measured against the multiplied time, so an upgrade moves this point too: with 8 seconds of
    // cooking the look changes once TiempoCocinado reaches 4.
    if (ing.TiempoCocinado < ing.tiempoCoccionMULT * kParteCruda) return;
    // Shown already (so its asset has that look): most frames of the cooking end here.
    if (!lookVigente(indice, EstadoIngrediente::Cocinando)) {
        // Asked before mostrarEstado so that a dish without a cooking look is not reported as
        // lacking one. Returning here also holds the steam back until the dish is cooked.
        if (!tieneLook(indice, EstadoIngrediente::Cocinando)) return;
        mostrarEstado(indice, EstadoIngrediente::Cocinando);
    }
    mostrarVapor(indice);
}

// Runs on each frame the dish stays cooked; lookVigente makes the repeats cheap. The steam appears
// even if the asset has no cooked look.
void EstufaUI::ActualizarIngredienteCocinado(int indice) {
    mostrarEstado(indice, EstadoIngrediente::Cocinado);
    mostrarVapor(indice);
}

EstufaUI::LookMostrado& EstufaUI::lookDelUtensilio(int indice) {
    LookMostrado& look = m_looks[static_cast<std::size_t>(indice)];
    // The same handle: the same utensil (or the same gone one), with the steam found on it.
    if (const motor::Ref<motor::GameObject>& utensilio = _utensiliosEnEstufa[static_cast<std::size_t>(indice)];
        !(look.utensilio == utensilio)) {
        // Dropping both steam handles makes vaporDe search the new utensil instead of returning an
        // object that belonged to the previous one.
        look.utensilio = utensilio;
        look.vaporCocinado = {};
        look.vaporQuemado = {};
    }
    return look;
}

// `cual` selects which of the memo's two steam handles to use, and `nombre` is the child to search
// for when that handle is empty.
motor::GameObject* EstufaUI::vaporDe(int indice, motor::Ref<motor::GameObject> LookMostrado::*cual, const char* nombre) {
    LookMostrado& look = lookDelUtensilio(indice);
    if (motor::GameObject* vapor = (look.*cual).get()) return vapor;
    // Looked for again while missing (or gone): an utensil without steam keeps asking.
    motor::GameObject* utensilio = look.utensilio.get();
    if (!utensilio) return nullptr;
    look.*cual = motor::Ref<motor::GameObject>(utensilio->findChild(nombre));
    return (look.*cual).get();
}

void EstufaUI::mostrarVapor(int indice) {
    if (motor::GameObject* vapor = vaporDe(indice, &LookMostrado::vaporCocinado, "VaporCocinado"); vapor && !vapor->activeSelf())
        vapor->setActive(true);
}

// Steam and smoke replace each other. Either may be absent from the utensil, and then just that
// half is skipped.
void EstufaUI::ActualizarIngredienteQuemado(int indice) {
    mostrarEstado(indice, EstadoIngrediente::Quemado);
    if (motor::GameObject* vapor = vaporDe(indice, &LookMostrado::vaporCocinado, "VaporCocinado")) vapor->setActive(false);
    if (motor::GameObject* humo = vaporDe(indice, &LookMostrado::vaporQuemado, "VaporQuemado")) humo->setActive(true);
}

bool EstufaUI::tieneLook(int indice, EstadoIngrediente estado) const {
    const Domain::IngredienteSORef& so = m_assetsEnEstufa[static_cast<std::size_t>(indice)];
    return so && std::find(so->estados.begin(), so->estados.end(), estado) != so->estados.end();
}

// Tells whether mostrarEstado has anything to do, with the cheap comparisons first. The change
// count catches writes made elsewhere: if it was 7 after our write and is 8 now, somebody touched
// the renderer and the look must be written again.
bool EstufaUI::lookVigente(int indice, EstadoIngrediente estado) const {
    const std::size_t i = static_cast<std::size_t>(indice);
    const LookMostrado& look = m_looks[i];
    if (look.estado != static_cast<int>(estado) || look.asset != m_assetsEnEstufa[i].get()) return false;
    // The same live dish (one handle test), and nothing changed its renderer since.
    if (!(look.plato == _ingredientesEnEstufa[i]) || !look.plato) return false;
    const motor::SpriteRenderer* r = look.renderer.get();
    return r && r->changeCount() == look.cambios;
}

void EstufaUI::mostrarEstado(int indice, EstadoIngrediente estado) {
    if (lookVigente(indice, estado)) return;
    const std::size_t i = static_cast<std::size_t>(indice);
    LookMostrado& look = m_looks[i];
    motor::GameObject* plato = _ingredientesEnEstufa[i].get();
    // Cleared before anything can fail. If the look, the renderer or the sprite is missing, the
    // memo matches no state and the next call tries again.
    look.estado = -1;
    if (!tieneLook(indice, estado)) {
        // Reported once when the dish enters the state, not every frame it stays there.
        if (m_estadoSinLookAvisado[i] != static_cast<int>(estado)) {
            m_estadoSinLookAvisado[i] = static_cast<int>(estado);
            // The returned sprite is dropped; the call is made for the report alone.
            Operations::GetSpriteByEstado(m_assetsEnEstufa, indice, estado);
        }
        return;
    }
    Infraestructure::SpriteRef sprite = Operations::GetSpriteByEstado(m_assetsEnEstufa, indice, estado);
    motor::SpriteRenderer* renderer = primerRenderer(plato);
    if (!renderer || !sprite) return;
    // An equal sprite is not set again, which spares the renderer a needless write.
    if (renderer->sprite() != sprite) renderer->setSprite(std::move(sprite));
    // Shown: until the dish, its asset or anything about this renderer changes, it stays shown.
    look.estado = static_cast<int>(estado);
    look.plato = motor::Ref<motor::GameObject>(plato);
    look.asset = m_assetsEnEstufa[i].get();
    look.renderer = motor::Ref<motor::SpriteRenderer>(renderer);
    // Read after setSprite. A count taken before it would make our own write look like a later
    // change, and the memo would not hold.
    look.cambios = renderer->changeCount();
}

// ---- clearing

void EstufaUI::eliminarIngrediente(int index) {
    if (!slotValido(index)) return;
    const std::size_t i = static_cast<std::size_t>(index);
    if (motor::GameObject* dish = _ingredientesEnEstufa[i].get()) world().destroy(dish);
    _ingredientesEnEstufa[i] = {};
    _ingredienteEntities[i] = nullptr;
    m_assetsEnEstufa[i] = nullptr;
    if (motor::GameObject* utensilio = _utensiliosEnEstufa[i].get()) world().destroy(utensilio);
    _utensiliosEnEstufa[i] = {};
    _estufaService->LiberarPosicion(index);
    if (motor::GameObject* posicion = posicionReloj(index))
        for (const auto& hijo : posicion->children())
            if (!hijo->isDestroyed()) {
                // Stops at the first living child, which is the running clock. Children already
                // destroyed can still be listed: with an old destroyed clock followed by a new
                // one, the new one is removed.
                world().destroy(hijo.get());
                break;
            }
}

// Meant for a caller that acts late. If dish A has left slot 1 and dish B has taken it, a call
// with A's record finds a different record and leaves B alone.
void EstufaUI::eliminarIngredienteSiEs(int index, const Domain::IngredienteRef& ingrediente) {
    if (!slotValido(index) || !ingrediente || _ingredienteEntities[static_cast<std::size_t>(index)] != ingrediente) return;
    eliminarIngrediente(index);
}

// Checks its own bounds and resets the handle, so a second call for the same slot does nothing.
void EstufaUI::eliminarAviso(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= avisosIngredientes.size()) return;
    if (motor::GameObject* aviso = avisosIngredientes[static_cast<std::size_t>(index)].get()) world().destroy(aviso);
    avisosIngredientes[static_cast<std::size_t>(index)] = {};
}

// Moves the object and shows the trash meanwhile; `index` serves just to remove the hint, and the
// slot itself is not cleared here. The object is held by handle and looked up again after each
// wait, since it may be destroyed during the slide.
motor::Sequence EstufaUI::DesecharIngrediente(motor::Ref<motor::GameObject> objeto, float duracion, int index) {
    eliminarAviso(index);
    motor::GameObject* basura = Basura.get();
    if (!basura) {
        motor::Log::error(" No se ha asignado la Basura.");
        co_return;
    }
    basura->setActive(true);
    const motor::Vec3 inicio = objeto ? objeto->transform().position() : motor::Vec3{};
    const motor::Vec3 fin = basura->transform().position() + motor::Vec3{-0.5f, 0.f, 0.f};
    float t = 0.f;
    // A duration of zero or less skips the loop, and with it the division by `duracion`, and the
    // object goes straight to the end.
    while (t < duracion) {
        // Eases in: the dish starts slowly and speeds up into the trash.
        const float k = std::min((t / duracion) * (t / duracion), 1.f);
        if (motor::GameObject* o = objeto.get()) o->transform().setPosition(inicio + (fin - inicio) * k);
        t += motor::Time::deltaTime();
        co_await motor::nextFrame();
    }
    // The loop ends without having drawn the last step. With a duration of 1 and frames of 0.25,
    // its last position is at t = 0.75, or k = 0.5625, and this line covers the rest.
    if (motor::GameObject* o = objeto.get()) o->transform().setPosition(fin);
    // Looked up again because the trash may have gone while the sequence was waiting.
    if (motor::GameObject* b = Basura.get()) b->setActive(false);
}

void EstufaUI::EnviarEventoIniciarPedido(Domain::RecetaRef recetaEntity) {
    if (!_iniciarPedidoEventChannel) return;
    _iniciarPedidoEventChannel->RaiseEvent({std::move(recetaEntity)});
}

}  // namespace Presentation
