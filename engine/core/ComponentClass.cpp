#include "engine/core/ComponentClass.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace motor {

ComponentClassId componentClassOf(const std::type_info& type) {
    // Asked once per component added, never per frame.
    static std::mutex lock;
    static std::unordered_map<std::type_index, ComponentClassId> ids;
    const std::lock_guard<std::mutex> guard(lock);
    const auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<ComponentClassId>(ids.size()));
    return it->second < kMaxComponentClasses ? it->second : kUnknownComponentClass;
}

}  // namespace motor
