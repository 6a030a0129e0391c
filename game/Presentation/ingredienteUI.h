#pragma once
// The dish on a stove, on a child of the dish's object: a tap asks the table to plate it
// (EmplatarEvent), a discard slides it into the trash and then frees its slot.
#include <memory>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Infraestructure/Content/EventChannels/EmplatarEventChannel.h"
#include "Infraestructure/Content/ListaIngredientesSO.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace Presentation {

class EstufaUI;

class ingredienteUI : public motor::Component {
public:
    int currentIndex = 0;
    Domain::IngredienteRef ingredienteEntity;  // another record: resumeFrames() after setting it
    motor::Ref<EstufaUI> estufaui;
    std::shared_ptr<Infraestructure::EventChannels::EmplatarEventChannel> eventoInstanciar;
    // The record's own list of side ingredients, for inspection (the same list, not a copy).
    Infraestructure::ListaIngredientesSO addedIngredients;

    // Plating request, whatever the cooking state: the table decides.
    void onTap();
    void intentarEmplatar();
    // Discard: slide into the trash, then free the slot.
    void botar();
    motor::Sequence BotarConEspera(float duracion);

    void update() override;

private:
    bool enLaEstufa() const;
};

}  // namespace Presentation
