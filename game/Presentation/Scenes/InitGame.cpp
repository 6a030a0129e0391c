/*
 * When the component awakes, opens the player repository, fetches or creates the default player's
 * record and logs it.
 */
#include "Presentation/Scenes/InitGame.h"

#include <fmt/format.h>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Registry.h"

namespace Presentation {

void InitGame::registerType() { motor::Registry::instance().component<InitGame>("InitGame"); }

void InitGame::awake() {
    // Opens the save database when nothing has opened it yet.
    playerEntityRepository.emplace();
    // Needs the emplace above: the optional starts empty, and using an empty one is undefined
    // behaviour.
    const auto jugador =
        playerEntityRepository->GetOrCreatePlayer(Infraestructure::Database::PlayerEntityRepository::DefaultPlayerId);
    Infraestructure::Helpers::Logger::Info(
        fmt::format("Jugador inicializado: ID = {}, Estrellas = {}, Dinero = {}", jugador.Id, jugador.Stars, jugador.Money));
}

}  // namespace Presentation
