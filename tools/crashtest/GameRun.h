#pragma once
// One run of the game program as a child process, with the save's fault layer set up through
// its environment (ZAMPIRA_SAVE_FAULTS, ZAMPIRA_SAVE_TRACE).
#include <filesystem>
#include <string>
#include <vector>

namespace crashtest {

struct GameRun {
    std::vector<std::string> args;  // after the program's name
    std::string faults;             // "" or e.g. "kill-after=37"
    std::filesystem::path trace;    // where the write and sync points are listed
    std::filesystem::path output;   // the run's stdout and stderr
};

struct RunEnd {
    bool killed = false;  // ended by SIGKILL
    int exitCode = -1;    // when it exited by itself
    int signal = 0;       // any other signal
};

RunEnd runGame(const std::filesystem::path& program, const GameRun& run);

// The points a trace lists, one per line: "N write|sync|truncate|delete FILE".
struct TracePoint {
    std::string kind;
    std::string file;
};
std::vector<TracePoint> readTrace(const std::filesystem::path& trace);

}  // namespace crashtest
