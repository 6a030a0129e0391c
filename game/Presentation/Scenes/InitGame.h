#pragma once
// The start of the game: makes sure the player's save record (player 1) exists.
#include <optional>

#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "engine/core/Component.h"

namespace Presentation {

class InitGame : public motor::Component {
public:
    static void registerType();

    void awake() override;

private:
    std::optional<Infraestructure::Database::PlayerEntityRepository> playerEntityRepository;
};

}  // namespace Presentation
