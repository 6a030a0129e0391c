#pragma once
// Frame pacing for the window backend: real time drives the frame time, and the loop waits
// for the next frame's due time when the game asks for a frame rate. Due times are kept on a
// fixed grid (not "now + period"), so a rate of 60 stays 60 instead of drifting to 58; a
// frame that runs late moves the grid instead of rushing several short frames to catch up.
#include <chrono>

namespace motor {

// What the window does for the game's settings (Screen: targetFrameRate, vSyncCount).
struct PacingPlan {
    bool rendererVSync = false;  // ask the renderer to wait for the display on present
    int framesPerSecond = 0;     // the loop's own cap; 0: none
    bool operator==(const PacingPlan&) const = default;
};

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // vSyncCount 1 or more: frames follow the display (refresh / count); where presenting
    // cannot wait for the display (the software renderer), the loop's own cap does it, and a
    // loose cap (1.5 x refresh) guards against drivers that accept vertical sync but never wait.
    // vSyncCount 0: the target rate, or no cap for -1.
    // maxFramesPerSecond above 0 lowers the loop's cap to it whatever the game asks (a scripted
    // run that looks only at some frames); 0 leaves the plan as the game's settings make it.
    static PacingPlan plan(int targetFrameRate, int vSyncCount, int refreshRate, bool canVSync, int maxFramesPerSecond = 0);

    // The due time of the frame after one that was due at `due` and ended at `now`.
    static Clock::time_point nextDue(Clock::time_point due, Clock::time_point now, Clock::duration period);
    static Clock::duration periodFor(int framesPerSecond);

    // Real seconds since the previous call (0 on the first), for World::step.
    double beginFrame();
    // Sleeps until the next frame is due; returns at once when the rate is 0 or less.
    void waitForNextFrame(int framesPerSecond);

private:
    Clock::time_point m_last{};
    Clock::time_point m_due{};
    bool m_started = false;
    bool m_hasDue = false;
};

}  // namespace motor
