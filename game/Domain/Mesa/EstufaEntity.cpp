/*
 * Logs one line per ingredient held across the taken slots, then returns the slot map itself by
 * reference, unchanged.
 */
#include "Domain/Mesa/EstufaEntity.h"

#include "Domain/Registro/Registro.h"

namespace Domain {

const MapaPosiciones& EstufaEntity::CocinarIngredientes(float /*tiempo*/) {
    for (const auto& [posicion, ingredientes] : posiciones_.ocupadas())
        for (std::size_t i = 0; i < ingredientes.size(); ++i) Registro::Plano("ESTUFA ENTITY");
    return posiciones_.ocupadas();
}

}  // namespace Domain
