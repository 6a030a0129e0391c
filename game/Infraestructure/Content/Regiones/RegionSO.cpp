/*
 * Finds a region's level by its number, counted from 1, and checks the authored list. The lookup
 * goes by position and never reads numeroNivel, so validate compares the two.
 */
#include "Infraestructure/Content/Regiones/RegionSO.h"

#include "engine/core/Log.h"

namespace Infraestructure {

std::shared_ptr<const NivelRegionSO> RegionSO::ObtenerNivelRegion(int numeroNivel) const {
    // Without the lower bound, 0 would pass the size test and wrap to a huge index. With three
    // levels, 3 returns entry 2, while 4 logs the error and returns null.
    if (numeroNivel >= 1 && static_cast<std::size_t>(numeroNivel) <= nivelesRegion.size())
        return nivelesRegion[static_cast<std::size_t>(numeroNivel) - 1];
    motor::Log::error("El nivel " + std::to_string(numeroNivel) + " no existe en la región " + nombreRegion);
    return nullptr;
}

void RegionSO::validate(motor::AssetProblems& problems) const {
    for (std::size_t i = 0; i < nivelesRegion.size(); ++i) {
        const std::string at = "nivelesRegion/" + std::to_string(i);
        if (!nivelesRegion[i]) {
            problems.add(at, "expected a level asset id, got null");
        } else if (nivelesRegion[i]->numeroNivel != static_cast<int>(i) + 1) {
            // Entry i is played as level i + 1; a different number would show in the wrong logs.
            problems.add(at, "expected the level numbered " + std::to_string(i + 1) + " here, got \"" + nivelesRegion[i]->id() +
                                 "\" numbered " + std::to_string(nivelesRegion[i]->numeroNivel));
        }
    }
}

}  // namespace Infraestructure
