#include "Presentation/Tienda/StatsManager.h"

#include <string>

#include <fmt/format.h>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Tienda/MejorarItems.h"
#include "engine/core/World.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"

namespace Presentation::Tienda {

using Infraestructure::Database::PlayerEntityRepository;

void StatsManager::registerType() {
    motor::Registry::instance()
        .component<StatsManager>("StatsManager")
        .field("stars", &StatsManager::stars)
        .field("money", &StatsManager::money)
        .operation("UpdateStats", &StatsManager::UpdateStats);
}

void StatsManager::start() {
    if (!playerEntityRepository) playerEntityRepository.emplace();
    UpdateStats();
}

void StatsManager::UpdateStats() {
    // A purchase may come before this display's first frame: the repository is made then.
    if (!playerEntityRepository) playerEntityRepository.emplace();
    const auto player = playerEntityRepository->GetOrCreatePlayer(PlayerEntityRepository::DefaultPlayerId);
    const std::string dinero = motor::formatCurrency(player.Money);
    if (money) money->setText(dinero);
    if (stars) stars->setText(std::to_string(player.Stars));
    // Each row on screen shows whether its next level is within reach of this money (the copy
    // in the hidden panel is left out: it is shown again only as a new copy).
    filas_.clear();
    world().findComponents(filas_);
    for (MejorarItems* fila : filas_) fila->MostrarAlcance(player.Money);
    Infraestructure::Helpers::Logger::Info(fmt::format("Estrellas: {}, Dinero: {}", player.Stars, dinero));
}

}  // namespace Presentation::Tienda
