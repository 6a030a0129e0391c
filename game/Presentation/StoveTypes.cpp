#include "Presentation/StoveTypes.h"

#include "Presentation/MesaBtnIngredienteUI.h"
#include "Presentation/TappableUI.h"
#include "Presentation/tappableObject.h"
#include "engine/core/Registry.h"

namespace Presentation {
namespace {

void registerTapInput() {
    auto& r = motor::Registry::instance();
    r.component<tappableObject>("tappableObject")
        .field("canDoubleTap", &tappableObject::canDoubleTap)
        .field("onTap", &tappableObject::onTap)
        .field("onDoubleTap", &tappableObject::onDoubleTap)
        .field("lastTapTime", &tappableObject::lastTapTime)
        .field("doubleTapThreshold", &tappableObject::doubleTapThreshold)
        .field("isWaitingForSecondTap", &tappableObject::isWaitingForSecondTap)
        .field("isTouching", &tappableObject::isTouching)
        .operation("onTapSqueeze", &tappableObject::onTapSqueeze);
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

}  // namespace

void registerStoveTypes() {
    registerTapInput();
    registerButtons();
}

}  // namespace Presentation
