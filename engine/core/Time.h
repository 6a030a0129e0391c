#pragma once
// Frame time as the game reads it. The world advances it once per step; everything the
// game times (cooking, patience, waits) reads the scaled values.
#include <cstdint>

namespace motor {

class Time {
public:
    // A real frame longer than this (a hitch, a debugger stop) counts as this much.
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    // Scaled seconds of the current frame (32-bit, as game code stores its timers).
    static float deltaTime() { return static_cast<float>(s_delta); }
    static double deltaTimeExact() { return s_delta; }
    static float unscaledDeltaTime() { return static_cast<float>(s_unscaledDelta); }
    // Sum of scaled frame times since start ("game time"), summed in double precision.
    static double time() { return s_time; }
    static double unscaledTime() { return s_unscaledTime; }
    static float timeScale() { return s_timeScale; }
    static void setTimeScale(float scale) { s_timeScale = scale < 0.f ? 0.f : scale; }
    static std::uint64_t frameCount() { return s_frame; }

    // Called by the world at the start of each step with the real frame time.
    static void advance(double realSeconds);
    // A fresh clock (a new world, a test).
    static void reset();

private:
    static inline double s_delta = 0.0;
    static inline double s_unscaledDelta = 0.0;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline float s_timeScale = 1.f;
    static inline std::uint64_t s_frame = 0;
};

// Waits compare against this tolerance, far below one frame, so that thirty steps of
// 1/60 s make exactly half a second.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace motor
