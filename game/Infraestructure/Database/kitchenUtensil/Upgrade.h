#pragma once
// One upgrade and how many times it was bought.
#include <cstdint>
#include <string>

#include "Infraestructure/Database/DocumentCollection.h"

namespace Infraestructure::Database {

struct Upgrade {
    std::string Id;  // the name of an Upgrades value
    std::int32_t Level = 0;
};

template <>
struct RecordTraits<Upgrade> {
    static constexpr const char* kCollection = "Upgrade";
    static constexpr KeyKind kKey = KeyKind::Text;
    static constexpr IntField<Upgrade> kFields[] = {{"Level", &Upgrade::Level}};
    static DocumentKey key(const Upgrade& u) { return std::string_view(u.Id); }
    static bool setKey(Upgrade& u, const DocumentKey& key) {
        u.Id = std::string(std::get<std::string_view>(key));
        return true;
    }
};

}  // namespace Infraestructure::Database
