#pragma once
// Ctrl+C (SIGINT) and SIGTERM ask the run to end at the end of its frame, as the game's own
// quit does, so the normal way out still writes the log, the run report and the recording.
// A second signal ends the process at once: a run stuck inside a frame can still be stopped.
// Signals belong to the process, so this is the one process-wide flag the runners read.
#include <csignal>

namespace motor {
namespace detail {
// Written only by the handler (0 until a signal comes); read at the end of every frame.
extern volatile std::sig_atomic_t g_stopSignal;
}  // namespace detail

// Installs the handlers for SIGINT and SIGTERM (once; later calls do nothing).
void installStopSignals();
// The signal that asked the run to end, 0 while none has.
inline int stopSignal() { return detail::g_stopSignal; }
// "SIGINT", "SIGTERM" (what the run report says), empty for 0.
const char* stopSignalName(int signal);

}  // namespace motor
