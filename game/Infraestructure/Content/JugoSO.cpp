/*
 * Makes a juice at run time by moving the given name into a blank asset, returned as const.
 */
#include "Infraestructure/Content/JugoSO.h"

#include "Infraestructure/Content/RuntimeAsset.h"

namespace Infraestructure {

std::shared_ptr<const JugoSO> JugoSO::Describir(std::string nombreJugo) {
    auto jugo = CrearAssetEnBlanco<JugoSO>();
    jugo->nombreJugo = std::move(nombreJugo);
    return jugo;
}

}  // namespace Infraestructure
