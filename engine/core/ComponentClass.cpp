#include "engine/core/ComponentClass.h"

#include <cstdint>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace motor {

ComponentClassId componentClassOf(const std::type_info& type) {
    // Asked once per component added, never per frame. A thread remembers the classes it met
    // by their type's address, so a dish or a customer made in the middle of a level takes no
    // lock and hashes no type name. (A type may have more than one type_info object; each
    // finds the same id through the table.)
    struct Seen {
        const std::type_info* type = nullptr;
        ComponentClassId id = 0;
    };
    constexpr unsigned kSeenBits = 7;
    thread_local std::array<Seen, std::size_t{1} << kSeenBits> seen{};
    Seen& slot =
        seen[static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&type) * 0x9E3779B97F4A7C15ull) >> (64 - kSeenBits))];
    if (slot.type == &type) return slot.id;

    static std::mutex lock;
    static std::unordered_map<std::type_index, ComponentClassId> ids;
    const std::lock_guard<std::mutex> guard(lock);
    const auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<ComponentClassId>(ids.size()));
    const ComponentClassId id = it->second < kMaxComponentClasses ? it->second : kUnknownComponentClass;
    slot = {&type, id};
    return id;
}

}  // namespace motor
