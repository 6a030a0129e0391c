#include "Infraestructure/Helpers/Logger/Logger.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>

#include "Infraestructure/Helpers/Logger/CallingClassName.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/LogMarkup.h"
#include "engine/core/Platform.h"

namespace Infraestructure::Helpers {
namespace {
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";  // yyyy-MM-dd HH:mm:ss
constexpr std::string_view kFileFailure = "[Logger] No se pudo escribir en el archivo de logs: ";
constexpr std::string_view kFileName = "game_log.txt";

motor::LogSeverity severityOf(std::string_view level) {
    if (level == "ERROR") return motor::LogSeverity::Error;
    if (level == "WARNING") return motor::LogSeverity::Warning;
    return motor::LogSeverity::Plain;
}

// The game's log file, kept open and written at the end of every frame and at exit. Never
// destroyed: a component that logs while the program closes still finds it.
motor::LogFile& gameLogFile() {
    static auto* file = new motor::LogFile(std::string(kFileName), std::string(kFileFailure));
    return *file;
}

// A line's room, kept from message to message and grown to the longest: filling it copies
// each piece once (a string would clear what it grows by first), and allocates nothing once
// it has grown.
class LineRoom {
public:
    std::string_view fill(std::initializer_list<std::string_view> pieces) {
        std::size_t size = 0;
        for (std::string_view p : pieces) size += p.size();
        if (size > capacity_) {
            capacity_ = std::max(size, 2 * capacity_);
            room_.reset(new char[capacity_]);
        }
        char* at = room_.get();
        for (std::string_view p : pieces) {
            if (p.empty()) continue;
            std::memcpy(at, p.data(), p.size());
            at += p.size();
        }
        return {room_.get(), size};
    }

private:
    std::unique_ptr<char[]> room_;
    std::size_t capacity_ = 0;
};

// The rooms the lines are built in. Never destroyed, like the file.
struct LineBuffers {
    std::mutex mutex;  // worlds on other threads log too
    LineRoom engineLine, fileLine;
    std::string plainLine;
    std::time_t stampTime = -1;
    char stamp[32] = {};
    std::size_t stampLength = 0;

    // The time of the line, formatted again only when the second has changed.
    std::string_view timeStamp() {
        const std::time_t now = std::time(nullptr);
        if (now != stampTime) {
            stampTime = now;
            const std::string formatted = motor::localTimeText(kTimeFormat);
            stampLength = std::min(formatted.size(), sizeof stamp);
            std::memcpy(stamp, formatted.data(), stampLength);
        }
        return {stamp, stampLength};
    }
};
LineBuffers& lineBuffers() {
    static auto* buffers = new LineBuffers;
    return *buffers;
}

// The class a call site logs from, worked out once per site: a function's name is the same
// text at the same address every time it logs. The table has room for every site the game
// logs from, so a level works each one out once.
std::string_view callerOf(const LogOrigin& origin) {
    struct Site {
        const char* function = nullptr;
        std::string_view caller;
    };
    constexpr unsigned kSiteBits = 9;
    thread_local std::array<Site, std::size_t{1} << kSiteBits> sites{};
    const char* function = origin.function_name();
    // Fibonacci hashing: the names lie close together, so their addresses' low bits alone
    // would crowd a few slots.
    const auto slot =
        static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(function) * 0x9E3779B97F4A7C15ull) >> (64 - kSiteBits));
    Site& site = sites[slot];
    if (site.function != function) site = {function, ClassNameFromFunction(function)};
    return site.caller;
}

}  // namespace

std::string Logger::logFilePath() { return gameLogFile().path().string(); }

void Logger::FlushLogFile() { gameLogFile().flush(); }

void Logger::SetLogFileRotationBytes(std::size_t bytes) { gameLogFile().setRotateBytes(bytes); }

std::string_view Logger::GetCallingClassName(const LogOrigin& origin) { return ClassNameFromFunction(origin.function_name()); }

void Logger::Log(std::string_view level, std::string_view message, std::string_view levelColor, const LogOrigin& origin) {
    const std::string_view caller = callerOf(origin);
    LineBuffers& buffers = lineBuffers();
    const std::lock_guard lock(buffers.mutex);
    const std::string_view stamp = buffers.timeStamp();

    // "[stamp] [LEVEL] [Class] message": the file's line, and the engine line's text once its
    // colours are taken out.
    const std::string_view fileLine = buffers.fileLine.fill({"[", stamp, "] [", level, "] [", caller, "] ", message, "\n"});
    const std::size_t heading = fileLine.size() - message.size() - 1;

    constexpr std::string_view kLineEnd = "</color>";
    const std::string_view line =
        buffers.engineLine.fill({"<color=#00FFFFFF>[", stamp, "]</color> <color=", levelColor, ">[", level,
                                 "]</color> <color=#FF00FF>[", caller, "]</color> <color=white>", message, kLineEnd});
    const std::size_t messageStart = line.size() - message.size() - kLineEnd.size();
    // The heading's tags are all whole and its texts hold no '<', so the plain line is the
    // plain heading and the message read as markup up to the end of the line.
    std::string_view plain = fileLine.substr(0, fileLine.size() - 1);
    if (message.find('<') != std::string_view::npos) {
        std::string& rendered = buffers.plainLine;
        rendered.assign(fileLine.substr(0, heading));
        motor::renderMarkup(line.substr(messageStart), motor::MarkupOutput::Plain, rendered);
        plain = rendered;
    }
    const motor::LogSeverity severity = severityOf(level);
    motor::Log::write(severity, line, plain);

    if (!enableFileLogging) return;
    // The file line goes to the open log file, which writes it out with the frame's end once it
    // has waited a moment, or at once for an error, which is what tells why if the game goes
    // down next. Nothing here reaches the caller: a file that cannot be opened becomes one
    // engine error line, and the next message tries it again.
    try {
        gameLogFile().append(fileLine, severity == motor::LogSeverity::Error);
    } catch (const std::exception& e) {
        motor::Log::error(std::string(kFileFailure) + e.what());
    }
}

}  // namespace Infraestructure::Helpers
