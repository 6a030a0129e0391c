#pragma once
// The player's upgrade levels in memory and the multiplier each level gives. It lives on the
// persistent scene object "Multiplicadores": the stoves, the glasses and the level flow find it
// by that name and ask for multipliers; the shop tells it when a level was bought.
#include <cstdint>
#include <memory>
#include <vector>

#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "engine/core/Component.h"

namespace Presentation::HUD {

class ItemsMultipliers : public motor::Component {
public:
    // Position i: the level of the upgrade whose Upgrades value is i; six entries once loaded.
    std::vector<std::int32_t> itemsIndex;

    void awake() override;

    // Level 1, 2, 3 give 0.75, 0.5, 0.25; any other level gives 1.0. `index` is an Upgrades value.
    float getMultipliers(int index) const;
    // Sets the level of upgrade `NumeroMejora` in memory and in the save database together.
    void setItemIndex(int NumeroMejora, int index);

    static float MultiplierForLevel(std::int32_t level);

private:
    std::unique_ptr<Infraestructure::Database::UpgradeEntityRepository> upgradeEntityRepository;
};

}  // namespace Presentation::HUD
