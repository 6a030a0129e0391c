#pragma once
// A customer's order: a dish and, at times, a juice. A plain record, not an asset; the customer
// controller makes one per customer and the seat keeps it.
#include <memory>
#include <optional>
#include <string>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/ListaIngredientesSO.h"
#include "Infraestructure/Content/SpriteRef.h"

namespace Infraestructure {

struct PedidoNPC {
    std::string nombrePlato;
    SpriteRef imagenplato;
    std::optional<std::string> nombreJugo;       // absent: no juice ordered
    SpriteRef imagenJugo;                        // absent with the juice
    ListaIngredientesSO ingredientesRequeridos;  // the dish asset's own list, shared
    ListaIngredientesSO ingredientesOpcionales;  // the dish asset's own list, shared

    PedidoNPC() = default;
    // From a dish asset and, when the order has one, a juice asset.
    PedidoNPC(const IngredienteSO& plato, const JugoSO* jugo);

    bool TieneJugo() const { return nombreJugo.has_value(); }
};

}  // namespace Infraestructure
