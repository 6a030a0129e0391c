#pragma once
// The simple glass rack: an ingredient event for its location puts the event asset's own
// template on every free slot. It has no readiness, delivery or removal.
#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Ingrediente/Ubicacion.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Presentation {

class VasosUI : public motor::Component {
public:
    Domain::Ubicacion ubicacionActual = Domain::Ubicacion::Vasos1;
    std::vector<motor::Ref<motor::GameObject>> posicionesVaso;
    std::vector<motor::Ref<motor::GameObject>> ingredientesEnMesa;  // per slot: the glass
    std::vector<Domain::IngredienteRef> ingredienteEntities;        // per slot; never filled

    void instanciarVasos(const Infraestructure::EventChannels::InstanciarIngredienteEvent& evt);

    void awake() override;
};

}  // namespace Presentation
