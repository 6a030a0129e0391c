#pragma once
// The seedable random generator. Uniform integers in [lo, hi), computed by our own rule so a
// seed gives the same run on every standard library. Each world has its own generator (so
// two worlds on two threads draw apart); `Random` draws from the world this thread is
// stepping, or from the thread's own one without a world. A new world takes over the state
// of the generator in use when it is made, and hands it back when it goes, so a seed set
// before a world is made is the seed that world plays with.
#include <cstdint>

namespace motor {

struct RandomState {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
};

class Random {
public:
    static void seed(std::uint64_t seed);
    // A uniform integer in [lo, hi); lo when hi <= lo.
    static int range(int lo, int hi);
    // A uniform float in [0, 1).
    static float value();

    static RandomState& generator() { return t_generator ? *t_generator : t_own; }
    static void use(RandomState* generator) { t_generator = generator; }

private:
    static std::uint64_t next();
    static inline thread_local RandomState t_own{};
    static inline thread_local RandomState* t_generator = nullptr;
};

}  // namespace motor
