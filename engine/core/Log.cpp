#include "engine/core/Log.h"

#include <cstdio>

namespace motor {
namespace {
struct LogState {
    std::vector<LogEntry> entries;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
const char* prefix(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Warning: return "[warning] ";
        case LogSeverity::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Log::write(LogSeverity severity, std::string_view text) {
    auto& s = state();
    s.entries.push_back({severity, std::string(text)});
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", prefix(severity), static_cast<int>(text.size()), text.data());
    }
}

const std::vector<LogEntry>& Log::entries() { return state().entries; }
void Log::clear() { state().entries.clear(); }
void Log::setEcho(bool echo) { state().echo = echo; }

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
        if (e.severity == severity) out.push_back(e.text);
    return out;
}

}  // namespace motor
