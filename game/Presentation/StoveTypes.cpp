/*
 * Adds the stove's components to the motor registry, each under a string name with its fields and
 * operations, and hooks two authoring checks into the content validation. registerStoveTypes runs
 * the four local register functions and then adds the checks under "EstufaUI" and "TappableUI",
 * the names those two components are registered with. A check receives a component and its place
 * in the content, and appends a message to the caller's problem list instead of stopping, so
 * messages already collected stay in place.
 */
#include "Presentation/StoveTypes.h"

#include "Presentation/EstufaUI.h"
#include "Presentation/MesaBtnIngredienteUI.h"
#include "Presentation/TappableUI.h"
#include "Presentation/inGame/RelojManecilla.h"
#include "Presentation/ingredienteUI.h"
#include "Presentation/tappableObject.h"
#include "Infraestructure/Content/Validation/AuthoringChecks.h"
#include "engine/core/Registry.h"
#include "engine/world/Collider2D.h"

namespace Presentation {
namespace {
using Infraestructure::Validation::AuthoringPlace;

// What the stove and the tap areas would otherwise find missing while the level runs.
void RevisarEstufa(const motor::Component& c, const AuthoringPlace& at, std::vector<std::string>& problems) {
    // The static_cast is not tested at run time: it holds because registerStoveTypes adds this
    // check under "EstufaUI", the name that EstufaUI itself is registered with. Under another
    // component's name it would read the wrong type. Basura is the one reference examined; an
    // empty sarten or Reloj gives no message here.
    if (!static_cast<const EstufaUI&>(c).Basura)
        problems.push_back(at.field("Basura") +
                           ": expected the object a burnt dish is thrown into; without it the stove "
                           "cannot throw one away");
}

void RevisarZonaTactil(const motor::Component& c, const AuthoringPlace& at, std::vector<std::string>& problems) {
    // Same lookup as TappableUI::start, on the component's own object. Without the collider, start
    // logs an error and update returns before it tests a touch, so onTouchArea never fires. The
    // message is built from file and path because what is missing is a neighbouring component, not
    // a field.
    if (!c.gameObject().getComponent<motor::PolygonCollider2D>())
        problems.push_back(at.file + ": " + at.path + ": expected a PolygonCollider2D beside the TappableUI on \"" +
                           c.gameObject().path() + "\"; it is the area that takes the taps");
}

void registerTapInput() {
    auto& r = motor::Registry::instance();
    // The string and the member pointer are independent: renaming a C++ member leaves the
    // registered name as it was, while editing the string changes the name the registry knows.
    r.component<tappableObject>("tappableObject")
        .field("canDoubleTap", &tappableObject::canDoubleTap)
        .field("onTap", &tappableObject::onTap)
        .field("onDoubleTap", &tappableObject::onDoubleTap)
        .field("lastTapTime", &tappableObject::lastTapTime)
        .field("doubleTapThreshold", &tappableObject::doubleTapThreshold, motor::Range{0, 10, "seconds"})
        .field("isWaitingForSecondTap", &tappableObject::isWaitingForSecondTap)
        .field("isTouching", &tappableObject::isTouching)
        .operation("onTapSqueeze", &tappableObject::onTapSqueeze);
    // polyCollider and mainCamera stay out of the registry: TappableUI::start overwrites both, so
    // an authored value would be lost.
    r.component<TappableUI>("TappableUI").field("onTouchArea", &TappableUI::onTouchArea);
}

void registerButtons() {
    motor::Registry::instance()
        .component<MesaBtnIngredienteUI>("MesaBtnIngredienteUI")
        .field("_ingredienteSo", &MesaBtnIngredienteUI::_ingredienteSo)
        .field("_jugoSo", &MesaBtnIngredienteUI::_jugoSo)
        .field("_ubicacionAInstanciar", &MesaBtnIngredienteUI::_ubicacionAInstanciar)
        .field("_eventoInstanciar", &MesaBtnIngredienteUI::_eventoInstanciar)
        .field("isJugo", &MesaBtnIngredienteUI::isJugo)
        .operation("AgregarIngrediente", &MesaBtnIngredienteUI::AgregarIngrediente)
        .operation("AgregarJugo", &MesaBtnIngredienteUI::AgregarJugo);
}

// Fields in declaration order. The slot arrays, the service and the record of a dish are the
// station's own run-time state: never authored.
void registerStove() {
    auto& r = motor::Registry::instance();
    r.component<EstufaUI>("EstufaUI")
        .field("ubicacionActual", &EstufaUI::ubicacionActual)
        .field("sarten", &EstufaUI::sarten)
        .field("olla", &EstufaUI::olla)
        .field("Reloj", &EstufaUI::Reloj)
        .field("Basura", &EstufaUI::Basura)
        .field("AvisoIngrediente", &EstufaUI::AvisoIngrediente)
        .field("_posicionesEstufa", &EstufaUI::_posicionesEstufa)
        .field("_posicionesReloj", &EstufaUI::_posicionesReloj)
        .field("_iniciarPedidoEventChannel", &EstufaUI::_iniciarPedidoEventChannel)
        .field("rechazoEventChannel", &EstufaUI::rechazoEventChannel)
        .operation("recibirEvento", &EstufaUI::recibirEvento)
        .operation("eliminarIngrediente", &EstufaUI::eliminarIngrediente)
        .operation("eliminarAviso", &EstufaUI::eliminarAviso);
    r.component<ingredienteUI>("ingredienteUI")
        .field("currentIndex", &ingredienteUI::currentIndex)
        .field("eventoInstanciar", &ingredienteUI::eventoInstanciar)
        .operation("onTap", &ingredienteUI::onTap)
        .operation("intentarEmplatar", &ingredienteUI::intentarEmplatar)
        .operation("botar", &ingredienteUI::botar);
}

void registerClock() {
    motor::Registry::instance()
        .component<RelojManecilla>("RelojManecilla")
        .field("tiempoQuemadoFinal", &RelojManecilla::tiempoQuemadoFinal)
        .field("animador", &RelojManecilla::animador)
        .field("triggerVerde", &RelojManecilla::triggerVerde)
        .field("triggerQuemado", &RelojManecilla::triggerQuemado)
        .field("manecilla", &RelojManecilla::manecilla)
        .field("cronometroTextoExtern", &RelojManecilla::cronometroTextoExtern)
        .operation("IniciarReloj", &RelojManecilla::IniciarReloj)
        .operation("ResetReloj", &RelojManecilla::ResetReloj)
        .operation("PararReloj", &RelojManecilla::PararReloj);
}

}  // namespace

// The four functions it calls are local to this source, so this is their single way in from
// outside. A new component of this group has to be added to one of them, or to a function called
// from here, to reach the registry.
void registerStoveTypes() {
    registerTapInput();
    registerButtons();
    registerStove();
    registerClock();
    Infraestructure::Validation::AddAuthoringCheck("EstufaUI", RevisarEstufa);
    Infraestructure::Validation::AddAuthoringCheck("TappableUI", RevisarZonaTactil);
}

}  // namespace Presentation
