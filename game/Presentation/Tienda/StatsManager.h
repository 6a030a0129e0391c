#pragma once
// The shop's stars and money display: the player's total stars and money, money in the game's
// money text ("1.234.567"). Refreshed on start and after every purchase; each row is told the
// money too, so it can show whether its next level is within reach.
#include <optional>
#include <vector>

#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace motor {
class Text;
}

namespace Presentation::Tienda {

class MejorarItems;

class StatsManager : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::Text> stars;
    motor::Ref<motor::Text> money;

    void start() override;
    // Rereads player 1 and refreshes both labels.
    void UpdateStats();

private:
    std::optional<Infraestructure::Database::PlayerEntityRepository> playerEntityRepository;
    std::vector<MejorarItems*> filas_;  // only inside UpdateStats
};

}  // namespace Presentation::Tienda
