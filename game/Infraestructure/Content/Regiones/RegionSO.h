#pragma once
// One map region and its levels in order: entry 0 is level 1.
#include <memory>
#include <string>
#include <vector>

#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "engine/core/Asset.h"

namespace Infraestructure {

class RegionSO : public motor::Asset {
public:
    std::string nombreRegion;
    std::string descripcionRegion;
    std::vector<std::shared_ptr<const NivelRegionSO>> nivelesRegion;

    // The level of that number, or none with the engine error "El nivel N no existe en la región R".
    std::shared_ptr<const NivelRegionSO> ObtenerNivelRegion(int numeroNivel) const;

    void validate(motor::AssetProblems& problems) const override;
};

}  // namespace Infraestructure
