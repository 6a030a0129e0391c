#pragma once
// A level that has been reached and its best stars (0 to 3). No record: the level is locked;
// 0 stars: unlocked, not yet passed.
#include <cstdint>
#include <string>
#include <string_view>

#include "Infraestructure/Database/DocumentCollection.h"

namespace Infraestructure::Database {

struct RegionLevel {
    std::string Id;  // the level id, e.g. "Caribe-5"; letter case does not matter
    std::int32_t Stars = 0;
};

// The level id: the region's name, "-" and the level number in decimal ("Eje_Cafetero-3").
inline std::string LevelId(std::string_view region, int nivel) { return std::string(region) + "-" + std::to_string(nivel); }

template <>
struct RecordTraits<RegionLevel> {
    static constexpr const char* kCollection = "RegionLevel";
    static constexpr KeyKind kKey = KeyKind::Text;
    static constexpr IntField<RegionLevel> kFields[] = {{"Stars", &RegionLevel::Stars}};
    static DocumentKey key(const RegionLevel& r) { return std::string_view(r.Id); }
    static bool setKey(RegionLevel& r, const DocumentKey& key) {
        r.Id = std::string(std::get<std::string_view>(key));
        return true;
    }
};

}  // namespace Infraestructure::Database
