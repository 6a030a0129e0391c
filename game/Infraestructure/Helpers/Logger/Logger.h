#pragma once
// The game's logger. Each message goes to the engine log, decorated and at the matching
// severity, and as a plain line appended to "game_log.txt" in the data folder. Each line names
// the short name of the class whose code logged.
//
// The file is kept open and its lines are written together (motor::LogFile): at the end of a
// frame once they have waited a moment, at once after an error, and at exit; past 5 MB it is
// renamed "game_log.1.txt" and a new one starts.
//
// How the class is found: the call site's function name is captured by a defaulted
// std::source_location argument (so callers write just `Logger::Info("...")`), and the class
// is read out of it. This costs nothing when not logging, needs no stack walk at run time and
// no per-class boilerplate. A compiler without std::source_location logs "UnknownClass".
#include <cstddef>
#include <string>
#include <string_view>

#include "Domain/Registro/Registro.h"

namespace Infraestructure::Helpers {

using LogOrigin = Domain::LugarEnElCodigo;

class Logger {
public:
    static void Info(std::string_view message, LogOrigin origin = LogOrigin::current()) { Log("INFO", message, "green", origin); }
    static void Warning(std::string_view message, LogOrigin origin = LogOrigin::current()) {
        Log("WARNING", message, "yellow", origin);
    }
    static void Error(std::string_view message, LogOrigin origin = LogOrigin::current()) { Log("ERROR", message, "red", origin); }

    // The file every message is appended to: the data folder's "game_log.txt".
    static std::string logFilePath();
    static constexpr bool enableFileLogging = true;
    // Writes out the lines not yet in the file (the end of a frame does it too, once they waited).
    static void FlushLogFile();
    // The size past which the file is renamed "game_log.1.txt" (5 MB; tests use less).
    static void SetLogFileRotationBytes(std::size_t bytes);

private:
    static void Log(std::string_view level, std::string_view message, std::string_view levelColor, const LogOrigin& origin);
    static std::string_view GetCallingClassName(const LogOrigin& origin);
};

}  // namespace Infraestructure::Helpers
