#pragma once
// Runs a world without a window or audio device, at a fixed time step, so a run is exact
// and repeatable: N seconds of game time take N / step frames, as fast as the CPU allows.
#include <cstdint>
#include <functional>

namespace motor {

class World;

struct HeadlessOptions {
    double step = 1.0 / 60.0;     // seconds of real time per frame
    double seconds = 0.0;         // game seconds to run; 0 runs no frame
    std::uint64_t maxFrames = 0;  // safety stop when time is paused (0: ten times the frames planned)
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(World& world) : m_world(world) {}
    // Steps until the game time has passed `seconds`, the game asks to end the run
    // (AppEvents::quitRequested, at the end of that frame), SIGINT or SIGTERM comes (at the end
    // of that frame; see StopSignal.h), or the frame limit is reached when
    // the game keeps time paused. Calls `afterFrame` after each step (scripted input, dumps).
    std::uint64_t run(const HeadlessOptions& options, const std::function<void()>& afterFrame = {});

private:
    World& m_world;
};

}  // namespace motor
