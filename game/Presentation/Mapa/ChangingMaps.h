#pragma once
// The country map follows the progress: the lock over a region goes once the region before it
// is finished, and the map shows the picture of the most advanced finished region (a map that
// changes with the progress must not stop at the first region). The five records are read on
// start; progress made elsewhere shows when the map is loaded again.
//
// Positions 0 to 4: Caribe-5, Centro_Oriente-5, Eje_Cafetero-5, Pacifico-5, Amazonas-5; overlay
// i is the lock that finishing position i takes away. Fewer than five pictures or overlays is
// an authoring fault: it is logged once and nothing beyond the authored lists is touched.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/level/RegionLevel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/world/Sprite.h"

namespace motor {
class Image;
}

namespace Presentation {

class ChangingMaps : public motor::Component {
public:
    static void registerType();

    static constexpr std::size_t kRegiones = 5;
    static constexpr std::array<std::string_view, kRegiones> kNivelesFinales = {"Caribe-5", "Centro_Oriente-5", "Eje_Cafetero-5",
                                                                                "Pacifico-5", "Amazonas-5"};

    motor::Ref<motor::Image> mapImage;
    std::vector<motor::SpriteRef> maps;
    std::vector<motor::Ref<motor::GameObject>> botonesBloqueados;

    void start() override;
    void update() override;

    const std::vector<std::optional<Infraestructure::Database::RegionLevel>>& RegionLevels() const { return regionLevels; }
    // The most advanced finished position, or nothing.
    std::optional<std::size_t> PosicionMasAvanzada() const;

private:
    static bool Pasado(const std::optional<Infraestructure::Database::RegionLevel>& r) { return r && r->Stars >= 1; }

    std::optional<Infraestructure::Database::LevelEntityRepository> levelEntityRepository;
    std::vector<std::optional<Infraestructure::Database::RegionLevel>> regionLevels;
};

}  // namespace Presentation
