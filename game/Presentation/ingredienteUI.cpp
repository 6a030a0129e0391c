#include "Presentation/ingredienteUI.h"

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/EstufaUI.h"
#include "engine/core/GameObject.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

bool ingredienteUI::enLaEstufa() const { return ingredienteEntity && Domain::EsEstufa(ingredienteEntity->ubicacionActual); }

void ingredienteUI::update() {
    // A view of the record's own list sees its later changes: made again only for another record.
    if (ingredienteEntity && !addedIngredients.Ve(ingredienteEntity->ingsSecundarios))
        addedIngredients = Infraestructure::ListaIngredientesSO::De(ingredienteEntity, ingredienteEntity->ingsSecundarios);
    // The view follows the record's list by itself: nothing to do until another record comes.
    restFromFrames();
}

void ingredienteUI::onTap() {
    if (enLaEstufa()) intentarEmplatar();
}

void ingredienteUI::intentarEmplatar() {
    if (!eventoInstanciar) {
        Logger::Warning("No hay canal de emplatado asignado al plato " + gameObject().name());
        return;
    }
    Infraestructure::EventChannels::EmplatarEvent evt;
    evt.sender = motor::Ref<motor::Component>(estufaui.get());
    evt.indiceEnEstufa = currentIndex;
    evt.entity = ingredienteEntity;
    eventoInstanciar->RaiseEvent(evt);
}

void ingredienteUI::botar() {
    if (enLaEstufa()) startSequence(BotarConEspera(0.5f));
}

motor::Sequence ingredienteUI::BotarConEspera(float duracion) {
    EstufaUI* estufa = estufaui.get();
    motor::GameObject* raiz = gameObject().parent();
    if (!estufa || !raiz) co_return;
    const motor::Ref<EstufaUI> estufaRef(estufa);
    // The slide may outlive this dish (a tap can plate it meanwhile): keep what the clearing needs.
    const int indice = currentIndex;
    const Domain::IngredienteRef plato = ingredienteEntity;
    co_await motor::waitFor(
        estufa->startSequence(estufa->DesecharIngrediente(motor::Ref<motor::GameObject>(raiz), duracion, indice)));
    if (EstufaUI* e = estufaRef.get()) e->eliminarIngredienteSiEs(indice, plato);
}

}  // namespace Presentation
