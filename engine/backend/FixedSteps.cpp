/*
 * Saves real seconds in m_pending and pays them out as whole steps; the remainder waits for the
 * next take().
 */
#include "engine/backend/FixedSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace motor {

FixedSteps::FixedSteps(double step, int maxSteps)
    : m_step(step > 0.0 ? std::min(step, Time::kMaxFrameSeconds) : 1.0 / 60.0),
      m_maxSteps(maxSteps > 0 ? maxSteps
                              : std::max(1, static_cast<int>(std::ceil(Time::kMaxFrameSeconds / m_step - kTimeEpsilon)))) {}

int FixedSteps::take(double realSeconds) {
    if (realSeconds > 0.0) m_pending += realSeconds;
    // The tolerance keeps a frame of exactly one step from waiting for the next one.
    auto due = static_cast<long long>(std::floor(m_pending / m_step + kTimeEpsilon));
    // With step 0.02 and at most 5 steps, 0.25 pending makes 12 due: 0.15 is dropped, 5 are
    // returned and nothing stays pending.
    if (due > m_maxSteps) {
        m_dropped += m_pending - static_cast<double>(m_maxSteps) * m_step;
        m_pending = static_cast<double>(m_maxSteps) * m_step;
        due = m_maxSteps;
    }
    // The tolerance can pay a step slightly early, so the subtraction may fall just below zero.
    m_pending = std::max(0.0, m_pending - static_cast<double>(due) * m_step);
    return static_cast<int>(due);
}

void FixedSteps::giveBack(int steps) {
    if (steps > 0) m_pending += static_cast<double>(steps) * m_step;
}

}  // namespace motor
