#include "engine/backend/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/compat/Browser.h"

namespace motor {

FramePacer::Clock::duration FramePacer::periodFor(int framesPerSecond) {
    if (framesPerSecond <= 0) return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

FramePacer::Clock::time_point FramePacer::nextDue(Clock::time_point due, Clock::time_point now, Clock::duration period) {
    const Clock::time_point next = due + period;
    // A little late: the next frame is due at once and the grid holds (the rate averages out).
    // More than a whole frame late: a new grid starts now, with no burst of short frames.
    return next + period < now ? now : next;
}

namespace {
PacingPlan gamesPlan(int targetFrameRate, int vSyncCount, int refreshRate, bool canVSync) {
    const int refresh = refreshRate > 0 ? refreshRate : 60;
    if (vSyncCount <= 0) return {false, targetFrameRate > 0 ? targetFrameRate : 0};
    // Presenting waits for the display; the loose cap only stops a spin where the driver
    // accepts vertical sync but does not wait (a virtual display), and never beats with a real one.
    if (vSyncCount == 1 && canVSync) return {true, refresh * 3 / 2};
    // Every second refresh, or no real vertical sync: the loop keeps the display's pace itself.
    return {canVSync, std::max(1, refresh / vSyncCount)};
}
}  // namespace

PacingPlan FramePacer::plan(int targetFrameRate, int vSyncCount, int refreshRate, bool canVSync, int maxFramesPerSecond) {
    PacingPlan p = gamesPlan(targetFrameRate, vSyncCount, refreshRate, canVSync);
    if (maxFramesPerSecond > 0 && (p.framesPerSecond <= 0 || p.framesPerSecond > maxFramesPerSecond))
        p.framesPerSecond = maxFramesPerSecond;
    return p;
}

double FramePacer::beginFrame() {
    const Clock::time_point now = Clock::now();
    const double seconds = m_started ? std::chrono::duration<double>(now - m_last).count() : 0.0;
    m_last = now;
    m_started = true;
    return seconds;
}

void FramePacer::waitForNextFrame(int framesPerSecond) {
    if constexpr (browser::kInPage) return;  // the browser paces; waiting would freeze the page
    const Clock::duration period = periodFor(framesPerSecond);
    if (period == Clock::duration::zero()) {
        m_hasDue = false;
        return;
    }
    const Clock::time_point now = Clock::now();
    if (!m_hasDue) {
        m_due = now;
        m_hasDue = true;
    }
    m_due = nextDue(m_due, now, period);
    // Sleep most of the way, then yield: sleeping is coarse on some systems.
    constexpr auto kSpin = std::chrono::milliseconds(1);
    if (m_due - now > kSpin) std::this_thread::sleep_until(m_due - kSpin);
    while (Clock::now() < m_due) std::this_thread::yield();
}

}  // namespace motor
