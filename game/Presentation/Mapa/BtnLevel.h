#pragma once
// A level's spot in a region's view. On start it decides, once, whether the level is open: the
// region's first level always is, a later one when the level before it has a star; a level
// that opens now gets its record with 0 stars. An open spot shows its open picture and, on a
// tap, fills the level start menu and sends the bus there. A locked spot has no click action.
#include <optional>
#include <string>

#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/level/RegionLevel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/world/Sprite.h"

namespace Presentation {

class MovimientoChiva;

class BtnLevel : public motor::Component {
public:
    static void registerType();

    int level = 1;
    std::string regionName;  // as written in level ids: Caribe, Centro_Oriente
    motor::SpriteRef unlockedSprite;
    motor::Ref<motor::GameObject> startLevelMenu;
    motor::Ref<MovimientoChiva> movimientoChiva;

    void start() override;

    bool Abierto() const { return registro_.has_value(); }
    const std::string& IdNivel() const { return idNivel_; }

private:
    bool AbrirSiToca();
    void AlPulsar();

    std::optional<Infraestructure::Database::LevelEntityRepository> levelEntityRepository;
    std::string idNivel_;
    std::optional<Infraestructure::Database::RegionLevel> registro_;  // the record read on start
};

}  // namespace Presentation
