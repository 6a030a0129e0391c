/*
 * Advances a clock by one frame: a 2 s hitch at timeScale 0.5 adds 1/3 s unscaled, 1/6 s scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace motor {

void Clock::advance(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, Time::kMaxFrameSeconds);
    unscaledDelta = real;
    delta = real * static_cast<double>(timeScale);
    time += delta;
    unscaledTime += real;
    ++frame;
}

}  // namespace motor
