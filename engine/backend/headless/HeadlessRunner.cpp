#include "engine/backend/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/core/AppEvents.h"
#include "engine/core/StopSignal.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace motor {

std::uint64_t HeadlessRunner::run(const HeadlessOptions& options, const std::function<void()>& afterFrame) {
    const double step = options.step > 0.0 ? options.step : 1.0 / 60.0;
    const auto planned = static_cast<std::uint64_t>(std::ceil(options.seconds / step - kTimeEpsilon));
    const std::uint64_t limit = options.maxFrames ? options.maxFrames : planned * 10 + 10;
    // The world's own clock and its app events, looked up once: a run is thousands of frames,
    // and a service lives as long as its world.
    const Clock& clock = m_world.clock();
    const AppEvents& events = m_world.service<AppEvents>();
    const double start = clock.unscaledTime;
    std::uint64_t frames = 0;
    // Real (unscaled) time decides the end, so a paused game still ends its run.
    while (clock.unscaledTime - start < options.seconds - kTimeEpsilon && frames < limit && !stopSignal()) {
        m_world.step(step);
        ++frames;
        if (afterFrame) afterFrame();
        // The game ends the run itself, as the window's runner lets it,
        // and so does SIGINT or SIGTERM, at the end of the frame it came in.
        if (events.quitRequested) break;
    }
    return frames;
}

}  // namespace motor
