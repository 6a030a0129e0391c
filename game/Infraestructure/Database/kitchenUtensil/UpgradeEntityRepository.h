#pragma once
// The upgrade levels (collection "Upgrade"), keyed by upgrade name.
#include <optional>
#include <string>
#include <vector>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/kitchenUtensil/Upgrade.h"
#include "Infraestructure/Database/kitchenUtensil/Upgrades.h"

namespace Infraestructure::Database {

class UpgradeEntityRepository : public DBConnection {
public:
    UpgradeEntityRepository();

    // On an empty collection only: one record per upgrade at level 0, in value order.
    void InitializeUpgrades();
    std::vector<Upgrade> GetAllUpgrades();
    // Always six levels, position i for the upgrade of value i; 0 where no record exists.
    std::vector<std::int32_t> GetAllUpgradesLevels();
    std::optional<Upgrade> GetUpgrade(const std::string& upgradeId);
    void SaveUpgrade(const Upgrade& upgrade);
    void DeleteUpgrade(const std::string& upgradeId);
    void DeleteAllUpgrades();

private:
    DocumentCollection<Upgrade> UpgradesCollection;
};

}  // namespace Infraestructure::Database
