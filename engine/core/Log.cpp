#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/core/LogFile.h"
#include "engine/core/LogMarkup.h"

#if !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

namespace motor {
namespace {
// The captured texts live in blocks of this size (a longer line gets a block of its own);
// entries point into them, so growing never moves a text another entry points at.
constexpr std::size_t kTextBlock = std::size_t{64} << 10;

bool echoGathered() {
#if defined(__EMSCRIPTEN__)
    return false;  // the browser's console takes each line as it comes
#else
    return ::isatty(STDERR_FILENO) != 1;
#endif
}

struct LogState {
    std::mutex mutex;  // worlds on other threads log too
    std::vector<LogEntry> entries;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t usedInLast = 0, lastSize = 0;
    bool echo = true;
    MarkupOutput output = stderrMarkupOutput();
    // A terminal shows each line as it is logged, in its place among whatever else writes
    // there. Anywhere else (a file, a pipe, nothing) the lines are gathered and written out
    // with the log files (LogFile): once the oldest has waited a moment, at exit, on a crash,
    // and at once with an error line, so a level writes its hundreds of lines in a few calls.
    bool gather = echoGathered();
    std::string echoed;  // the stderr lines not yet written out (one at a time on a terminal)

    LogState() {
        if (gather) echoed.reserve(LogFile::kGatherBytes);
    }

    std::string_view keep(std::string_view text) {
        if (blocks.empty() || lastSize - usedInLast < text.size()) {
            lastSize = std::max(kTextBlock, text.size());
            // Not cleared: each byte is written once, by the line kept there.
            blocks.push_back(std::unique_ptr<char[]>(new char[lastSize]));
            usedInLast = 0;
        }
        char* at = blocks.back().get() + usedInLast;
        std::copy(text.begin(), text.end(), at);
        usedInLast += text.size();
        return {at, text.size()};
    }
};
// The state once made, for a crash's handler: making it there would take the heap's lock,
// which a crash inside malloc still holds.
std::atomic<LogState*> g_madeState{nullptr};
LogState& state() {
    static auto* s = [] {  // never destroyed: code that runs at exit may still log
        auto* made = new LogState;
        g_madeState.store(made);
        return made;
    }();
    return *s;
}
const char* prefix(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Warning: return "[warning] ";
        case LogSeverity::Error: return "[error] ";
        default: return "";
    }
}
// stderr takes no buffer, so stdio would write the line out at once as well: straight to the
// descriptor costs the same system call without stdio's own work on every line.
void writeToStderr(std::string_view line) {
#if defined(__EMSCRIPTEN__)
    std::fwrite(line.data(), 1, line.size(), stderr);
#else
    while (!line.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // nowhere to show it: the capture still has the line
        line.remove_prefix(static_cast<std::size_t>(written));
    }
#endif
}

void writeOutLocked(LogState& s) {
    writeToStderr(s.echoed);
    s.echoed.clear();  // keeps its room
}

void writeLine(LogSeverity severity, std::string_view text, const std::string_view* plain) {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.entries.push_back({severity, s.keep(text)});
    if (!s.echo) return;
    std::string& echoed = s.echoed;
    if (!s.gather) echoed.clear();
    echoed += prefix(severity);
    if (plain && s.output == MarkupOutput::Plain)
        echoed += *plain;
    else
        renderMarkup(text, s.output, echoed);
    echoed += '\n';
    // An error is what tells why when something goes wrong next: it is out before the caller
    // goes on, with every line before it.
    if (!s.gather || severity == LogSeverity::Error || echoed.size() >= LogFile::kGatherBytes || !LogFile::noteGathered())
        writeOutLocked(s);
}
}  // namespace

void Log::write(LogSeverity severity, std::string_view text) { writeLine(severity, text, nullptr); }
void Log::write(LogSeverity severity, std::string_view text, std::string_view plain) { writeLine(severity, text, &plain); }

const std::vector<LogEntry>& Log::entries() { return state().entries; }
void Log::clear() {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.entries.clear();
    // The first block stays for the next lines; the rest go.
    if (s.blocks.size() > 1 || (s.blocks.size() == 1 && s.lastSize != kTextBlock)) s.blocks.clear();
    s.usedInLast = 0;
    s.lastSize = s.blocks.empty() ? 0 : kTextBlock;
}
void Log::setEcho(bool echo) {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    if (!echo) writeOutLocked(s);  // what was shown so far stays shown
    s.echo = echo;
}
void Log::setEchoGathered(bool gather) {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    writeOutLocked(s);
    s.gather = gather;
}
void Log::resetEchoGathered() { setEchoGathered(echoGathered()); }
void Log::flushConsole() {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.echoed.empty()) writeOutLocked(s);
}
void Log::flushConsoleOnCrash() noexcept {
    const LogState* s = g_madeState.load();
    if (s && s->gather) writeToStderr(s->echoed);
}
bool Log::tryFlushConsole() {
    auto& s = state();
    const std::unique_lock lock(s.mutex, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    if (!s.echoed.empty()) writeOutLocked(s);
    return true;
}
void Log::setMarkupOutput(MarkupOutput output) { state().output = output; }

std::size_t Log::count(LogSeverity severity) {
    std::size_t n = 0;
    for (const auto& e : state().entries) n += e.severity == severity ? 1 : 0;
    return n;
}

bool Log::contains(std::string_view text, LogSeverity severity) {
    for (const auto& e : state().entries)
        if (e.severity == severity && e.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::contains(std::string_view text) {
    for (const auto& e : state().entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

LogCapture::LogCapture(bool echo) {
    Log::clear();
    Log::setEcho(echo);
}
LogCapture::~LogCapture() {
    Log::setEcho(true);
    Log::clear();
}
std::vector<std::string> LogCapture::lines(LogSeverity severity) const {
    std::vector<std::string> out;
    for (const auto& e : Log::entries())
        if (e.severity == severity) out.emplace_back(e.text);
    return out;
}

}  // namespace motor
