#pragma once
// The values a number field may take, checked as the field is read: a value outside them
// refuses the scene, template or asset file with its JSON path, in the game and in
// `zampira validate` alike. For the times, sizes, rates and shares whose wrong sign or
// absurd size would make a component misbehave (a negative wait, a zero camera size, a
// million particles), instead of the component finding out while the game runs.
//
//   .field("tiempoEsperaNPC", &NivelRegionSO::tiempoEsperaNPC, motor::Range{0.1, 86400, "seconds"})
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

namespace motor {

struct Range {
    double min;
    double max;
    const char* unit = "";  // "seconds", "pixels"...: said in the message
};

namespace fieldrange {

// Whole numbers in full ("10000000", not "1e+07"); others as printf's %g.
inline std::string number(double v) {
    char buf[48];
    if (std::fabs(v) < 1e15 && v == std::floor(v))
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The bounds are compared as the field's own type holds them: a float field of 0.01 is at a
// bound of 0.01, not just below it.
template <class T>
bool check(T value, const Range& r, LoadContext& ctx, const std::string& path) {
    const auto v = static_cast<double>(value);
    const double lo = std::is_floating_point_v<T> ? static_cast<double>(static_cast<T>(r.min)) : r.min;
    const double hi = std::is_floating_point_v<T> ? static_cast<double>(static_cast<T>(r.max)) : r.max;
    if (v >= lo && v <= hi) return true;  // false for NaN too
    std::string expected = "expected " + number(r.min) + " to " + number(r.max);
    if (*r.unit) expected += std::string(" ") + r.unit;
    ctx.error(path, expected + ", got " + number(v));
    return false;
}

}  // namespace fieldrange

template <class T>
bool withinRange(const T& value, const Range& r, LoadContext& ctx, const std::string& path) {
    if constexpr (std::is_arithmetic_v<T>) {
        return fieldrange::check(value, r, ctx, path);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        const bool x = fieldrange::check(value.x, r, ctx, joinPath(path, std::size_t{0}));
        return fieldrange::check(value.y, r, ctx, joinPath(path, std::size_t{1})) && x;
    } else {
        static_assert(std::is_same_v<T, std::vector<typename T::value_type>>, "a range applies to numbers");
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) ok = withinRange(value[i], r, ctx, joinPath(path, i)) && ok;
        return ok;
    }
}

}  // namespace motor
