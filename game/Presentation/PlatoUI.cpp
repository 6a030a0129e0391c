/*
 * Passes a served dish's taps to the table, naming the dish by its slot number, so `currentIndex`
 * and `mesaUI` must be set before a tap; without a table nothing is delivered or removed.
 */
#include "Presentation/PlatoUI.h"

#include "Presentation/MesaUI.h"
#include "engine/core/Log.h"

namespace Presentation {

void PlatoUI::start() {
    if (!ing) return;
    secondaryIngs = Infraestructure::ListaIngredientesSO::De(ing, ing->ingsSecundarios);
    terciaryIngs = Infraestructure::ListaIngredientesSO::De(ing, ing->ingsTerciarios);
}

void PlatoUI::entregar() {
    if (MesaUI* mesa = mesaUI.get()) mesa->EntregarPedidoPlato(currentIndex);
}

void PlatoUI::botar() {
    motor::Log::plain("Botando plato con ingredientes: " + (ing ? ing->Nombre() : std::string()));
    if (MesaUI* mesa = mesaUI.get()) mesa->EliminarPlato(currentIndex);
}

}  // namespace Presentation
