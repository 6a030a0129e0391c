#pragma once
// The one seedable random generator. Uniform integers in [lo, hi), computed by our own
// rule so a seed gives the same run on every standard library.
#include <cstdint>

namespace motor {

class Random {
public:
    static void seed(std::uint64_t seed);
    // A uniform integer in [lo, hi); lo when hi <= lo.
    static int range(int lo, int hi);
    // A uniform float in [0, 1).
    static float value();

private:
    static std::uint64_t next();
    static inline std::uint64_t s_state = 0x9E3779B97F4A7C15ull;
};

}  // namespace motor
