#pragma once
// An ingredient or juice button of the kitchen: it sits on an object with a tappableObject, and
// a tap raises an InstanciarIngredienteEvent for the button's target location, for its
// ingredient (to a stove or the table) or its juice (to the glasses).
#include <memory>

#include "Domain/Ingrediente/Ubicacion.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEventChannel.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Presentation/tappableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Presentation {

class MesaBtnIngredienteUI : public motor::Component {
public:
    std::shared_ptr<const Infraestructure::IngredienteSO> _ingredienteSo;
    std::shared_ptr<const Infraestructure::JugoSO> _jugoSo;
    Domain::Ubicacion _ubicacionAInstanciar = Domain::Ubicacion::Estufa1;
    std::shared_ptr<Infraestructure::EventChannels::InstanciarIngredienteEventChannel> _eventoInstanciar;
    motor::Ref<tappableObject> _boton;  // fetched on start, not authored
    bool isJugo = false;

    void start() override;

    void AgregarIngrediente();
    void AgregarJugo();
};

}  // namespace Presentation
