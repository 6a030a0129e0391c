#include "engine/core/Time.h"

#include <algorithm>

namespace motor {

void Time::advance(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
    s_unscaledDelta = real;
    s_delta = real * static_cast<double>(s_timeScale);
    s_time += s_delta;
    s_unscaledTime += real;
    ++s_frame;
}

void Time::reset() {
    s_delta = s_unscaledDelta = 0.0;
    s_time = s_unscaledTime = 0.0;
    s_timeScale = 1.f;
    s_frame = 0;
}

}  // namespace motor
