#pragma once
// The one player's saved totals: all stars earned and the money available in the shop.
#include <cstdint>

#include "Infraestructure/Database/DocumentCollection.h"

namespace Infraestructure::Database {

struct Player {
    std::int32_t Id = 0;
    std::int32_t Stars = 0;
    std::int32_t Money = 0;
};

template <>
struct RecordTraits<Player> {
    static constexpr const char* kCollection = "Player";
    static constexpr KeyKind kKey = KeyKind::Integer;
    static constexpr IntField<Player> kFields[] = {{"Stars", &Player::Stars}, {"Money", &Player::Money}};
    static DocumentKey key(const Player& p) { return static_cast<std::int64_t>(p.Id); }
    static bool setKey(Player& p, const DocumentKey& key) {
        const auto id = std::get<std::int64_t>(key);
        if (id < INT32_MIN || id > INT32_MAX) return false;
        p.Id = static_cast<std::int32_t>(id);
        return true;
    }
};

}  // namespace Infraestructure::Database
