#pragma once
// On the root of each served dish: forwards the dish's taps (deliver, throw away) to the table.
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Infraestructure/Content/ListaIngredientesSO.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Presentation {

class MesaUI;

class PlatoUI : public motor::Component {
public:
    int currentIndex = 0;        // the plate slot
    motor::Ref<MesaUI> mesaUI;   // the table
    Domain::IngredienteRef ing;  // the plated dish's record
    // For inspection: on start they show the record's own lists (not copies).
    Infraestructure::ListaIngredientesSO secondaryIngs;
    Infraestructure::ListaIngredientesSO terciaryIngs;

    void entregar();
    void botar();

    void start() override;
};

}  // namespace Presentation
