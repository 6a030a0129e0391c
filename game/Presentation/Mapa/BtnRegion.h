#pragma once
// A region's button on the country map. It opens the region's own view once the last level of
// the region before it has a star; otherwise the map stays, the log gets a Warning and the
// player reads on screen which level opens the region. The first region has nothing to finish
// before it: ultimoNivelRegionPasada 0 opens its view at once.
#include <optional>
#include <string>

#include "Domain/Ingrediente/Region.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Presentation {

class AvisoMapa;

class BtnRegion : public motor::Component {
public:
    static void registerType();

    Domain::Region regionPasada = Domain::Region::Caribe;  // the region to finish first
    int ultimoNivelRegionPasada = 5;
    motor::Ref<motor::GameObject> fondoRegion;  // this region's own view
    motor::Ref<motor::GameObject> mapa;         // the country map
    // Optional: where a locked region tells the player what opens it, and its name there.
    motor::Ref<AvisoMapa> aviso;
    std::string nombreRegion;

    void ClickBtn();
    // The on-screen line for a locked region.
    std::string LineaBloqueada() const;

private:
    void Abrir();

    std::optional<Infraestructure::Database::LevelEntityRepository> levelEntityRepository;
};

}  // namespace Presentation
