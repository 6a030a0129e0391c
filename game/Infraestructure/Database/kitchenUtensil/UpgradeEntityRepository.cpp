#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"

namespace Infraestructure::Database {

UpgradeEntityRepository::UpgradeEntityRepository() : UpgradesCollection(Database()) {}

void UpgradeEntityRepository::InitializeUpgrades() {
    // A collection holding any record is left alone, so no existing key is ever inserted twice.
    if (UpgradesCollection.Count() > 0) return;
    // All six in one commit: a game stopped in between never keeps some of them without the
    // rest (which the check above would then leave so), and a first start syncs once, not six
    // times.
    Database()->InTransaction([this] {
        if (UpgradesCollection.Count() > 0) return;
        for (Upgrades upgrade : kTodasLasMejoras) UpgradesCollection.Insert(Upgrade{std::string(NombreDe(upgrade)), 0});
    });
}

std::vector<Upgrade> UpgradeEntityRepository::GetAllUpgrades() { return UpgradesCollection.Find(DocumentFilter{}); }

std::vector<std::int32_t> UpgradeEntityRepository::GetAllUpgradesLevels() {
    std::vector<std::int32_t> levels;
    levels.reserve(kTodasLasMejoras.size());
    for (Upgrades upgrade : kTodasLasMejoras) {
        const auto stored = UpgradesCollection.FindById(NombreDe(upgrade));
        levels.push_back(stored ? stored->Level : 0);
    }
    return levels;
}

std::optional<Upgrade> UpgradeEntityRepository::GetUpgrade(const std::string& upgradeId) {
    return UpgradesCollection.FindById(std::string_view(upgradeId));
}

void UpgradeEntityRepository::SaveUpgrade(const Upgrade& upgrade) { UpgradesCollection.Upsert(upgrade); }

void UpgradeEntityRepository::DeleteUpgrade(const std::string& upgradeId) {
    UpgradesCollection.Delete(std::string_view(upgradeId));
}

void UpgradeEntityRepository::DeleteAllUpgrades() { UpgradesCollection.DeleteAll(); }

}  // namespace Infraestructure::Database
