/*
 * Registers the shop's row, confirmation panel and stats display, and adds an authoring check that
 * reports rows with too few prices, a price not above zero or an unknown upgrade number.
 */
#include "Presentation/Tienda/TiendaTypes.h"

#include <string>

#include "Infraestructure/Content/Validation/AuthoringChecks.h"
#include "Presentation/Tienda/ConfirmarMejora.h"
#include "Presentation/Tienda/MejorarItems.h"
#include "Presentation/Tienda/StatsManager.h"

namespace Presentation::Tienda {

namespace {
// A row sells one level per star image: each needs its price, and the row its upgrade.
void RevisarFila(const motor::Component& c, const Infraestructure::Validation::AuthoringPlace& at,
                 std::vector<std::string>& problems) {
    const auto& fila = static_cast<const MejorarItems&>(c);
    // Surplus prices pass, since Completa() stops the row at its star count and they are never
    // charged. With 5 stars and 4 prices, the row at level 4 would have nothing to sell.
    if (fila.costos.size() < fila.items.size())
        problems.push_back(at.field("costos") + ": " + std::to_string(fila.costos.size()) + " prices for " +
                           std::to_string(fila.items.size()) + " star images; every level the row sells needs its price");
    // Surplus entries are tested too. The index in the message counts from 0, so the third price
    // is reported as "/2".
    for (std::size_t k = 0; k < fila.costos.size(); ++k)
        if (fila.costos[k] <= 0)
            problems.push_back(at.field("costos") + "/" + std::to_string(k) + ": a price must be above 0, got " +
                               std::to_string(fila.costos[k]));
    if (NombreDeMejora(fila.NumeroMejora).empty())
        problems.push_back(at.field("NumeroMejora") + ": " + std::to_string(fila.NumeroMejora) +
                           " names no upgrade (0 to 5 expected)");
}
}  // namespace

void registerTiendaTypes() {
    MejorarItems::registerType();
    ConfirmarMejora::registerType();
    StatsManager::registerType();
    Infraestructure::Validation::AddAuthoringCheck("MejorarItems", RevisarFila);
}

}  // namespace Presentation::Tienda
