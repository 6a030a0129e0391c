#pragma once
// The player record (collection "Player"). The game has one player, id 1.
#include <optional>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/player/Player.h"

namespace Infraestructure::Database {

class PlayerEntityRepository : public DBConnection {
public:
    static constexpr std::int32_t DefaultPlayerId = 1;

    // Opens the save database if it is not open yet.
    PlayerEntityRepository();

    std::optional<Player> GetPlayer(std::int32_t playerId);
    // The stored player, or a new one with no stars and no money, saved first.
    Player GetOrCreatePlayer(std::int32_t playerId);
    void SavePlayer(const Player& player);

    // Amount first, player second. A missing player is left missing: nothing is stored.
    void SavePlayerStars(std::int32_t stars, std::int32_t playerId);
    void AddPlayerStars(std::int32_t stars, std::int32_t playerId);
    void SavePlayerMoney(std::int32_t money, std::int32_t playerId);
    void AddPlayerMoney(std::int32_t money, std::int32_t playerId);

    void DeletePlayer(std::int32_t playerId);

private:
    DocumentCollection<Player> playerCollection;
};

}  // namespace Infraestructure::Database
