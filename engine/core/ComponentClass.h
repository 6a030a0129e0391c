#pragma once
// Component classes by number: each concrete class a component is made of gets a small id
// the first time one is added, and each type a lookup asks for keeps, per class id, whether
// that class is one. A lookup by type is then a table read, not a dynamic_cast per
// component. The tables are filled on first use from any thread; racing fills write the
// same answer.
#include <array>
#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace motor {

using ComponentClassId = std::uint16_t;
inline constexpr ComponentClassId kMaxComponentClasses = 1024;
// Past the table's size a class falls back to dynamic_cast.
inline constexpr ComponentClassId kUnknownComponentClass = kMaxComponentClasses;

// The id of a concrete class (the dynamic type of a component).
ComponentClassId componentClassOf(const std::type_info& type);

inline constexpr std::uint8_t kKinUnknown = 0;
inline constexpr std::uint8_t kKinYes = 1;
inline constexpr std::uint8_t kKinNo = 2;

template <class T>
struct ComponentKinship {
    static inline std::array<std::atomic<std::uint8_t>, kMaxComponentClasses> table{};
};

}  // namespace motor
