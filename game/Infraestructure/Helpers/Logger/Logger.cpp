#include "Infraestructure/Helpers/Logger/Logger.h"

#include <exception>

#include "Infraestructure/Helpers/Logger/CallingClassName.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Infraestructure::Helpers {
namespace {
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";  // yyyy-MM-dd HH:mm:ss
constexpr std::string_view kFileFailure = "[Logger] No se pudo escribir en el archivo de logs: ";

motor::LogSeverity severityOf(std::string_view level) {
    if (level == "ERROR") return motor::LogSeverity::Error;
    if (level == "WARNING") return motor::LogSeverity::Warning;
    return motor::LogSeverity::Plain;
}
}  // namespace

// Read at every message rather than fixed at first use: the game never moves its data folder,
// but tests give each case a folder of its own.
std::string Logger::logFilePath() { return (motor::DataFolder::path() / "game_log.txt").string(); }

std::string Logger::GetCallingClassName(const LogOrigin& origin) { return ClassNameFromFunction(origin.function_name()); }

void Logger::Log(std::string_view level, std::string_view message, std::string_view levelColor, const LogOrigin& origin) {
    const std::string caller = GetCallingClassName(origin);

    std::string line;
    line.reserve(96 + message.size() + caller.size());
    line += "<color=#00FFFFFF>[";
    line += motor::localTimeText(kTimeFormat);
    line += "]</color> <color=";
    line += levelColor;
    line += ">[";
    line += level;
    line += "]</color> <color=#FF00FF>[";
    line += caller;
    line += "]</color> <color=white>";
    line += message;
    line += "</color>";
    motor::Log::write(severityOf(level), line);

    if (!enableFileLogging) return;
    // The time is read again for the file line. The file is opened, appended to and closed per
    // message, so no handle is held and a crash loses nothing already logged. Nothing here
    // reaches the caller: a failure becomes one engine error line, and the next message tries
    // the file again.
    try {
        std::string fileLine;
        fileLine.reserve(32 + level.size() + caller.size() + message.size());
        fileLine += '[';
        fileLine += motor::localTimeText(kTimeFormat);
        fileLine += "] [";
        fileLine += level;
        fileLine += "] [";
        fileLine += caller;
        fileLine += "] ";
        fileLine += message;
        fileLine += '\n';
        const std::string path = logFilePath();
        if (const std::string failure = motor::appendTextToFile(path, fileLine); !failure.empty())
            motor::Log::error(std::string(kFileFailure) + path + ": " + failure);
    } catch (const std::exception& e) {
        motor::Log::error(std::string(kFileFailure) + e.what());
    }
}

}  // namespace Infraestructure::Helpers
