#pragma once
// Frame time as the game reads it. Each world keeps its own clock and advances it once per
// step; `Time` reads the clock of the world this thread is stepping (or made last), so two
// worlds on two threads keep two times. Without a world, a thread has a clock of its own
// (plain tests of timers use it). Everything the game times (cooking, patience, waits) reads
// the scaled values.
#include <cstdint>

namespace motor {

// One world's time. Summed in double precision so thirty steps of 1/60 s make 0.5 s.
struct Clock {
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.f;
    std::uint64_t frame = 0;

    void advance(double realSeconds);
    void reset() { *this = Clock{}; }
};

class Time {
public:
    // A real frame longer than this (a hitch, a debugger stop) counts as this much.
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    // Scaled seconds of the current frame (32-bit, as game code stores its timers).
    static float deltaTime() { return static_cast<float>(clock().delta); }
    static double deltaTimeExact() { return clock().delta; }
    static float unscaledDeltaTime() { return static_cast<float>(clock().unscaledDelta); }
    // Sum of scaled frame times since start ("game time"), summed in double precision.
    static double time() { return clock().time; }
    static double unscaledTime() { return clock().unscaledTime; }
    static float timeScale() { return clock().timeScale; }
    static void setTimeScale(float scale) { clock().timeScale = scale < 0.f ? 0.f : scale; }
    static std::uint64_t frameCount() { return clock().frame; }

    // Called by the world at the start of each step with the real frame time.
    static void advance(double realSeconds) { clock().advance(realSeconds); }
    // A fresh clock (a new world, a test).
    static void reset() { clock().reset(); }

    // The clock this thread reads: its current world's, or its own.
    static Clock& clock() { return t_clock ? *t_clock : t_own; }
    // Worlds point the thread at their clock; null goes back to the thread's own.
    static void use(Clock* clock) { t_clock = clock; }

private:
    static inline thread_local Clock t_own{};
    static inline thread_local Clock* t_clock = nullptr;
};

// Inline: once a frame, with nothing to it. A real frame below zero counts as none, one
// beyond kMaxFrameSeconds as that much.
inline void Clock::advance(double realSeconds) {
    const double real = realSeconds < 0.0 ? 0.0 : (Time::kMaxFrameSeconds < realSeconds ? Time::kMaxFrameSeconds : realSeconds);
    unscaledDelta = real;
    delta = real * static_cast<double>(timeScale);
    time += delta;
    unscaledTime += real;
    ++frame;
}

// Waits compare against this tolerance, far below one frame, so that thirty steps of
// 1/60 s make exactly half a second.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace motor
