#pragma once
// The window's world clock: real time piles up and is paid out in whole steps of one fixed
// length, the same step a headless run takes, so the world sees the same frame times whatever
// the screen's pace. A drawn frame then runs as many steps as real time asks; after a stall
// (a slow machine, a debugger stop) at most `maxSteps` run and the rest of the stall is
// dropped, so the game slows down for a moment instead of spiralling into ever longer frames.
#include <cstdint>

namespace motor {

class FixedSteps {
public:
    // `step` seconds per world step (more than 0); `maxSteps` per drawn frame (0: enough for
    // the longest frame the engine counts, Time::kMaxFrameSeconds).
    explicit FixedSteps(double step = 1.0 / 60.0, int maxSteps = 0);

    // Adds a drawn frame's real seconds; returns how many steps are due now.
    int take(double realSeconds);
    // Steps handed out by take() but not run (the frame stopped early to draw): due again next frame.
    void giveBack(int steps);

    double step() const { return m_step; }
    int maxSteps() const { return m_maxSteps; }
    // Real seconds owed that do not yet make a whole step.
    double pending() const { return m_pending; }
    // Real seconds dropped after stalls so far.
    double dropped() const { return m_dropped; }

private:
    double m_step;
    int m_maxSteps;
    double m_pending = 0.0;
    double m_dropped = 0.0;
};

}  // namespace motor
