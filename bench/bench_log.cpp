// What a log line costs: a Logger::Info as the kitchen writes several per player action (the
// engine line with its markup, the capture, the file line gathered for the end of the frame),
// a bare engine line, and the end-of-frame write of a frame's lines. Reports the heap
// allocations per line (0 once the buffers have grown: the lines are built in reused buffers
// and the capture keeps its texts in large blocks), against the file opened and closed for
// every line. The engine's console echo is off, as under tests, but in the lines with the
// console: stderr to /dev/null, its echo gathered and written with the frame's end (as where
// stderr is not a terminal) against a write per line (as on a terminal); the terminal rendering
// of the markup is measured on its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/LogMarkup.h"
#include "engine/core/Platform.h"

namespace {
using Infraestructure::Helpers::Logger;

constexpr int kLinesBeforeClear = 10'000;  // the capture is emptied now and then, as a test does

struct MesaUI {  // a kitchen class as the caller, as in the game
    static void Avisar() { Logger::Info("Recibiendo emplatado en la mesa"); }
};

void BM_LoggerInfoLine(benchmark::State& state) {
    BenchDataFolder folder("log");
    motor::Log::setEcho(false);
    motor::Log::clear();
    for (int i = 0; i < kLinesBeforeClear; ++i) MesaUI::Avisar();  // buffers and blocks grown
    Logger::FlushLogFile();
    motor::Log::clear();
    int lines = 0;
    const long long before = benchalloc::count();
    for (auto _ : state) {
        MesaUI::Avisar();
        if (++lines == kLinesBeforeClear) {
            lines = 0;
            Logger::FlushLogFile();  // a frame's end, long overdue
            motor::Log::clear();
        }
    }
    state.counters["allocations_per_line"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    Logger::FlushLogFile();
    motor::Log::clear();
}
BENCHMARK(BM_LoggerInfoLine);

void BM_EngineLogLine(benchmark::State& state) {
    motor::Log::setEcho(false);
    motor::Log::clear();
    int lines = 0;
    const long long before = benchalloc::count();
    for (auto _ : state) {
        motor::Log::plain("ESTUFA SERVICE");
        if (++lines == kLinesBeforeClear) {
            lines = 0;
            motor::Log::clear();
        }
    }
    state.counters["allocations_per_line"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    motor::Log::clear();
}
BENCHMARK(BM_EngineLogLine);

// Ten lines and the end of the frame that writes them: one write to the open file.
void BM_TenLinesAndTheFrameEnd(benchmark::State& state) {
    BenchDataFolder folder("log-frame");
    motor::Log::setEcho(false);
    motor::Log::clear();
    int frames = 0;
    const long long before = benchalloc::count();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) MesaUI::Avisar();
        motor::LogFile::flushAll();
        if (++frames == kLinesBeforeClear / 10) {
            frames = 0;
            motor::Log::clear();
        }
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    motor::Log::clear();
}
BENCHMARK(BM_TenLinesAndTheFrameEnd);

// Ten lines echoed to a stderr that goes to /dev/null, and their frame's end. Argument 1:
// the echo gathered and written with the frame's end, once the lines have waited (every
// frame here: no delay), so ten lines are two writes (console and file); 0: a write per line.
void BM_TenLinesWithTheConsoleAndTheFrameEnd(benchmark::State& state) {
    BenchDataFolder folder("log-console");
    const int savedStderr = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    motor::Log::setEcho(true);
    motor::Log::setEchoGathered(state.range(0) == 1);
    motor::LogFile::setWriteOutDelay(std::chrono::nanoseconds(0));
    motor::Log::clear();
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) MesaUI::Avisar();
        motor::LogFile::endOfFrame();
        if (++frames == kLinesBeforeClear / 10) {
            frames = 0;
            motor::Log::clear();
        }
    }
    motor::LogFile::flushAll();
    motor::LogFile::setWriteOutDelay(motor::LogFile::kWriteOutDelay);
    motor::Log::setEcho(false);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    motor::Log::resetEchoGathered();
    ::close(nowhere);
    motor::Log::clear();
}
BENCHMARK(BM_TenLinesWithTheConsoleAndTheFrameEnd)->Arg(0)->Arg(1);

// The yardstick: the file line opened, appended and closed for every line, as the log did
// before it kept its file open.
void BM_OpenAppendClosePerLine(benchmark::State& state) {
    BenchDataFolder folder("log-each");
    const auto file = folder.data / "game_log.txt";
    const std::string line = "[2026-12-25 03:00:00] [INFO] [MesaUI] Recibiendo emplatado en la mesa\n";
    for (auto _ : state) benchmark::DoNotOptimize(motor::appendTextToFile(file, line));
}
BENCHMARK(BM_OpenAppendClosePerLine);

// A Logger line's markup as a terminal shows it, into a reused buffer.
void BM_MarkupForATerminal(benchmark::State& state) {
    const std::string line =
        "<color=#00FFFFFF>[2026-12-25 03:00:00]</color> <color=green>[INFO]</color> <color=#FF00FF>[MesaUI]</color> "
        "<color=white>Recibiendo emplatado en la mesa</color>";
    std::string out;
    out.reserve(256);
    const long long before = benchalloc::count();
    for (auto _ : state) {
        out.clear();
        motor::renderMarkup(line, motor::MarkupOutput::Terminal, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocations_per_line"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MarkupForATerminal);

}  // namespace

BENCHMARK_MAIN();
