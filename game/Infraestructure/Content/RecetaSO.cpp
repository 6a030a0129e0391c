/*
 * Converts a recipe asset into a domain recipe, step by step in list order, and reports null steps
 * by their index.
 */
#include "Infraestructure/Content/RecetaSO.h"

namespace Infraestructure {

Domain::RecetaEntity RecetaSO::ConvertirAEntidad() const {
    std::vector<Domain::PasoRecetaEntity> pasos;
    pasos.reserve(PasosRecetaSO.size());
    // Null steps are skipped, so three entries with one null give two steps.
    for (const auto& paso : PasosRecetaSO)
        if (paso) pasos.push_back(paso->ConvertirAEntidad());
    return Domain::RecetaEntity(nombreReceta, std::move(pasos));
}

void RecetaSO::validate(motor::AssetProblems& problems) const {
    for (std::size_t i = 0; i < PasosRecetaSO.size(); ++i)
        if (!PasosRecetaSO[i]) problems.add("PasosRecetaSO/" + std::to_string(i), "expected a recipe step id, got null");
}

}  // namespace Infraestructure
