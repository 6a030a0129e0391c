/*
 * Sends a misuse report to the innermost recorder of the current thread or, without one, to the
 * error log, after which a build without NDEBUG aborts.
 */
#include "engine/core/Misuse.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace motor {
namespace {
// Per thread, like the world a thread steps.
thread_local MisuseRecorder* g_recorder = nullptr;
}  // namespace

MisuseRecorder::MisuseRecorder() : m_outer(g_recorder) { g_recorder = this; }

// Recorders nest, so they must be destroyed in reverse order, on the thread that made them.
MisuseRecorder::~MisuseRecorder() { g_recorder = m_outer; }

void reportMisuse(std::string_view what) {
    if (g_recorder) {
        g_recorder->m_reports.emplace_back(what);
        return;
    }
    Log::error(what);
#ifndef NDEBUG
    std::fprintf(stderr, "engine misuse (debug builds stop here): %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
#endif
}

}  // namespace motor
