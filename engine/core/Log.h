#pragma once
// The engine log: three severities, echoed to stderr and kept in an in-memory capture
// that tests and run reports read. Lines keep their colour markup in the capture; stderr shows
// it as colours on a terminal and as plain text anywhere else (LogMarkup.h). The capture keeps
// its texts in large blocks, so a line allocates nothing once the blocks are there.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogMarkup.h"

namespace motor {

enum class LogSeverity { Plain, Warning, Error };

struct LogEntry {
    LogSeverity severity;
    std::string_view text;  // valid until the next clear
};

class Log {
public:
    static void plain(std::string_view text) { write(LogSeverity::Plain, text); }
    static void warning(std::string_view text) { write(LogSeverity::Warning, text); }
    static void error(std::string_view text) { write(LogSeverity::Error, text); }
    static void write(LogSeverity severity, std::string_view text);
    // The same line from a caller that has it without its markup at hand already (`plain` is
    // plainText(text)): a plain echo writes that instead of reading the markup again.
    static void write(LogSeverity severity, std::string_view text, std::string_view plain);

    // Every line since the last clear, in order.
    static const std::vector<LogEntry>& entries();
    static void clear();
    static std::size_t count(LogSeverity severity);
    // True when some captured line of that severity contains the text.
    static bool contains(std::string_view text, LogSeverity severity);
    static bool contains(std::string_view text);

    // Tests silence the console; the capture keeps every line either way.
    static void setEcho(bool echo);
    // Writes out the console lines gathered so far (stderr that is not a terminal gathers them,
    // LogFile.h says when they go out). Call it before writing to stderr directly, so the lines
    // keep the order they were made in.
    static void flushConsole();
    // The same for a program that is going down: false, with nothing written, when another
    // call holds the log (the failing code may be inside one).
    static bool tryFlushConsole();
    // From a crash's signal handler: no lock, no allocation (LogFile::writeOutOnCrash).
    static void flushConsoleOnCrash() noexcept;
    // How stderr shows the markup; chosen at start from where stderr goes (stderrMarkupOutput).
    static void setMarkupOutput(MarkupOutput output);
    // Whether the echo is gathered (true when stderr is not a terminal); tests choose.
    static void setEchoGathered(bool gather);
    // Back to what stderr calls for as it is now: gathered unless it is a terminal.
    static void resetEchoGathered();
};

// Keeps the capture for one scope and restores echo on exit: the usual test fixture piece.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogEntry>& entries() const { return Log::entries(); }
    std::vector<std::string> lines(LogSeverity severity) const;
};

}  // namespace motor
