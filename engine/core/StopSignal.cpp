#include "engine/core/StopSignal.h"

#include <signal.h>

#include <csignal>

namespace motor {
// Written only by the handler; a lock-free atomic int is what a handler may touch.
volatile std::sig_atomic_t detail::g_stopSignal = 0;

namespace {
using detail::g_stopSignal;

extern "C" void askToStop(int signal) {
    if (g_stopSignal != 0) {
        // Asked twice: the frame did not end, so the default action ends the process now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_stopSignal = signal;
}
}  // namespace

void installStopSignals() {
#if !defined(__EMSCRIPTEN__)  // a page is closed by its browser, not signalled
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;  // a write or a read the signal interrupts just goes on
        for (const int signal : {SIGINT, SIGTERM}) {
            // A signal the process was started ignoring (nohup, a shell's background job) stays ignored.
            struct sigaction before {};
            if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
            sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
#endif
}

const char* stopSignalName(int signal) {
    switch (signal) {
        case 0: return "";
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "signal";
    }
}

}  // namespace motor
