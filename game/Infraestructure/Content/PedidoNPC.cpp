/*
 * Builds an order from a dish, sharing its ingredient lists rather than copying their entries; a
 * null juice leaves both the juice name and picture absent.
 */
#include "Infraestructure/Content/PedidoNPC.h"

namespace Infraestructure {

PedidoNPC::PedidoNPC(const IngredienteSO& plato, const JugoSO* jugo)
    : nombrePlato(plato.nombrePlato),
      imagenplato(plato.ImagenplatoservidoNPC),
      nombreJugo(jugo ? std::optional<std::string>(jugo->nombreJugo) : std::nullopt),
      imagenJugo(jugo ? jugo->ImagenJugoservidoNPC : nullptr),
      ingredientesRequeridos(plato.ingredientesRequeridos),
      ingredientesOpcionales(plato.ingredientesOpcionales) {}

}  // namespace Infraestructure
