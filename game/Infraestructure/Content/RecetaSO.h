#pragma once
// A recipe: its name and its steps in the order they must be done.
#include <memory>
#include <string>
#include <vector>

#include "Domain/Receta/RecetaEntity.h"
#include "Infraestructure/Content/PasoRecetaSO.h"
#include "engine/core/Asset.h"

namespace Infraestructure {

class RecetaSO : public motor::Asset {
public:
    std::string nombreReceta;
    std::vector<std::shared_ptr<const PasoRecetaSO>> PasosRecetaSO;

    // Every step converted, in list order.
    Domain::RecetaEntity ConvertirAEntidad() const;

    void validate(motor::AssetProblems& problems) const override;
};

}  // namespace Infraestructure
