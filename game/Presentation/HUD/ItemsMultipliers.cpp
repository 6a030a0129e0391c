#include "Presentation/HUD/ItemsMultipliers.h"

#include <string>

#include "Infraestructure/Database/kitchenUtensil/Upgrades.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Presentation::HUD {

using Infraestructure::Database::Upgrade;
using Infraestructure::Database::UpgradeEntityRepository;
using Infraestructure::Database::Upgrades;
using Infraestructure::Helpers::Logger;

namespace {
bool isUpgrade(int value) { return value >= 0 && value < static_cast<int>(Infraestructure::Database::kTodasLasMejoras.size()); }
}  // namespace

void ItemsMultipliers::awake() {
    // One table of upgrade levels lives across scene loads: a scene that carries its own copy
    // (every kitchen does, so that any of them can start the game) leaves the kept one in
    // charge, or each "Reintentar" would keep one more.
    for (const auto& kept : world().persistentRoots())
        if (kept.get() != &gameObject() && kept->name() == gameObject().name() && kept->getComponent<ItemsMultipliers>()) {
            world().destroy(&gameObject());
            return;
        }
    // Only a top-level object can outlive its scene; the authored scenes put it there.
    if (gameObject().parent())
        motor::Log::warning("ItemsMultipliers: \"" + gameObject().path() +
                            "\" no es un objeto de primer nivel y no sobrevivirá a su escena");
    else
        world().keepAlive(&gameObject());
    // Database failures are not caught here: the engine reports them, and the multipliers
    // read 1.0 until a copy loads.
    upgradeEntityRepository = std::make_unique<UpgradeEntityRepository>();
    upgradeEntityRepository->InitializeUpgrades();
    itemsIndex = upgradeEntityRepository->GetAllUpgradesLevels();
    std::string levels;
    for (std::size_t i = 0; i < itemsIndex.size(); ++i) levels += (i ? ", " : "") + std::to_string(itemsIndex[i]);
    Logger::Info("ItemsMultipliers initialized with itemsIndex: " + levels);
}

float ItemsMultipliers::MultiplierForLevel(std::int32_t level) {
    switch (level) {
        case 1: return 0.75f;
        case 2: return 0.5f;
        case 3: return 0.25f;
        default: return 1.0f;
    }
}

float ItemsMultipliers::getMultipliers(int index) const {
    // Callers pass the fixed Upgrades values; anything else (or a list that never loaded)
    // reads as no upgrade rather than past the end of the list.
    if (index < 0 || static_cast<std::size_t>(index) >= itemsIndex.size()) return 1.0f;
    return MultiplierForLevel(itemsIndex[static_cast<std::size_t>(index)]);
}

void ItemsMultipliers::setItemIndex(int NumeroMejora, int index) {
    if (!isUpgrade(NumeroMejora) || static_cast<std::size_t>(NumeroMejora) >= itemsIndex.size() || !upgradeEntityRepository) {
        Logger::Error("No existe la mejora " + std::to_string(NumeroMejora) + "; no se guarda el nivel " + std::to_string(index));
        return;
    }
    const auto mejora = static_cast<Upgrades>(NumeroMejora);
    const std::string nombre(Infraestructure::Database::NombreDe(mejora));
    itemsIndex[static_cast<std::size_t>(NumeroMejora)] = index;
    upgradeEntityRepository->SaveUpgrade(Upgrade{nombre, index});
    Logger::Info("Se mejora: " + std::to_string(NumeroMejora) + " " + nombre + ", a nivel: " + std::to_string(index));
}

}  // namespace Presentation::HUD
