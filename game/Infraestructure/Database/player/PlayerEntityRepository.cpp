/*
 * Reads and writes the player's totals, a whole record at a time. The four amount methods load the
 * record, change one field and write it all back through SavePlayer, so the other total keeps its
 * stored value. They start from GetPlayer, which creates nothing, so GetOrCreatePlayer or
 * SavePlayer has to run first for an amount to be kept.
 */
#include "Infraestructure/Database/player/PlayerEntityRepository.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Infraestructure::Database {
namespace {
// Totals stop at the ends of the 32-bit range instead of wrapping round to a negative amount.
std::int32_t addClamped(std::int32_t a, std::int32_t b) {
    // Added in 64 bits because a 32-bit sum could overflow before the clamp sees it: 2147483000 +
    // 1000 gives 2147484000, which is stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

PlayerEntityRepository::PlayerEntityRepository() : playerCollection(Database()) {}

std::optional<Player> PlayerEntityRepository::GetPlayer(std::int32_t playerId) {
    return playerCollection.FindById(static_cast<std::int64_t>(playerId));
}

Player PlayerEntityRepository::GetOrCreatePlayer(std::int32_t playerId) {
    if (auto stored = GetPlayer(playerId)) return *stored;
    Player created;
    created.Id = playerId;
    SavePlayer(created);
    return created;
}

void PlayerEntityRepository::SavePlayer(const Player& player) { playerCollection.Upsert(player); }

void PlayerEntityRepository::SavePlayerStars(std::int32_t stars, std::int32_t playerId) {
    if (auto player = GetPlayer(playerId)) {
        player->Stars = stars;
        SavePlayer(*player);
    }
}

void PlayerEntityRepository::AddPlayerStars(std::int32_t stars, std::int32_t playerId) {
    if (auto player = GetPlayer(playerId)) {
        player->Stars = addClamped(player->Stars, stars);
        SavePlayer(*player);
    }
}

void PlayerEntityRepository::SavePlayerMoney(std::int32_t money, std::int32_t playerId) {
    if (auto player = GetPlayer(playerId)) {
        player->Money = money;
        SavePlayer(*player);
    }
}

void PlayerEntityRepository::AddPlayerMoney(std::int32_t money, std::int32_t playerId) {
    if (auto player = GetPlayer(playerId)) {
        // A negative amount takes money away, and the total may fall below zero: 50 with -80 is
        // stored as -30.
        player->Money = addClamped(player->Money, money);
        SavePlayer(*player);
    }
}

void PlayerEntityRepository::DeletePlayer(std::int32_t playerId) { playerCollection.Delete(static_cast<std::int64_t>(playerId)); }

}  // namespace Infraestructure::Database
