/*
 * Every draw advances the generator in use by one fixed step and mixes the new state, so the same
 * seed and the same calls give the same values.
 */
#include "engine/core/Random.h"

namespace motor {

void Random::seed(std::uint64_t seed) { generator().state = seed ^ 0x9E3779B97F4A7C15ull; }

// splitmix64: tiny, fast, and good enough for games.
std::uint64_t Random::next() {
    std::uint64_t z = (generator().state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    // With lo = 2 and hi = 5 the span is 3, r % 3 is 0 to 2, and the result is 2 to 4.
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }

}  // namespace motor
