#include "Presentation/MesaBtnIngredienteUI.h"

#include <string>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/GameObject.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

void MesaBtnIngredienteUI::start() {
    tappableObject* boton = gameObject().getComponent<tappableObject>();
    _boton = boton;
    if (!boton) {
        // A button without its tap input could never be pressed: say so instead of failing later.
        Logger::Warning("No se encontró un tappableObject en el botón " + gameObject().name());
        return;
    }
    // Chosen once: a button is either an ingredient button or a juice button for its whole life.
    motor::Ref<MesaBtnIngredienteUI> self(this);
    if (isJugo)
        boton->onTap.addListener([self] {
            if (self) self->AgregarJugo();
        });
    else
        boton->onTap.addListener([self] {
            if (self) self->AgregarIngrediente();
        });
}

void MesaBtnIngredienteUI::AgregarIngrediente() {
    if (!_ingredienteSo || !_eventoInstanciar) {
        Logger::Warning("Dependencias no inicializadas");
        return;
    }
    Infraestructure::EventChannels::InstanciarIngredienteEvent evt;
    evt.NombreIngrediente = _ingredienteSo->nombreIngrediente;
    evt.IngredienteSO = _ingredienteSo;
    evt.Estado = _ingredienteSo->estadoInicial;
    evt.ubicacion = _ubicacionAInstanciar;
    evt.iniciarPedido = false;
    _eventoInstanciar->RaiseEvent(evt);
    Logger::Info("Evento lanzado: " + _ingredienteSo->nombreIngrediente + " → " +
                 std::string(Domain::NombreDe(_ubicacionAInstanciar)));
}

void MesaBtnIngredienteUI::AgregarJugo() {
    if (!_jugoSo || !_eventoInstanciar) {
        Logger::Warning("Dependencias no inicializadas");
        return;
    }
    Infraestructure::EventChannels::InstanciarIngredienteEvent evt;
    evt.NombreIngrediente = _jugoSo->nombreJugo;
    // A run-time ingredient asset whose only set field is the juice it names.
    evt.IngredienteSO = Infraestructure::IngredienteSO::DescribirJugo(_jugoSo);
    evt.Estado = Domain::EstadoIngrediente::Servido;
    evt.ubicacion = _ubicacionAInstanciar;
    evt.iniciarPedido = false;
    _eventoInstanciar->RaiseEvent(evt);
    Logger::Info("Evento lanzado: " + _jugoSo->nombreJugo + " → " + std::string(Domain::NombreDe(_ubicacionAInstanciar)));
}

}  // namespace Presentation
