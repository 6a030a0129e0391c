// Whole-process figures of the headless binary (zampira-headless, built without the window
// backend so the dynamic loader brings in no SDL library):
//   - a zero-second run: start-up, the content and the first scene, the report, exit
//     (goal <= 15 ms);
//   - the Caribbean fifth level (180 s of game time) played by the automatic cook's recorded
//     taps (goal: at most 1.5 times the zero-second run).
// The taps are recorded once, before timing, by kitchen_player with the same seed.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
const std::filesystem::path kFolder =
    std::filesystem::temp_directory_path() / ("zampira-bench-startup-" + std::to_string(::getpid()));

// Runs a program to its end, its output thrown away; its exit code.
int runProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> headless(std::vector<std::string> extra) {
    std::vector<std::string> args{ZAMPIRA_HEADLESS_BINARY, "--data-dir", (kFolder / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

const std::string& levelScript() {
    static const std::string file = [] {
        std::filesystem::create_directories(kFolder);
        const std::string f = (kFolder / "caribe-5.json").string();
        runProgram({ZAMPIRA_KITCHEN_PLAYER, "--seed", "7", "--pace", "relaxed", "--script", f, "Caribe", "5"});
        return f;
    }();
    return file;
}

void BM_ZeroSecondHeadlessRun(benchmark::State& state) {
    for (auto _ : state)
        if (runProgram(headless({"--headless", "--seconds", "0"})) != 0) state.SkipWithError("the run failed");
}
BENCHMARK(BM_ZeroSecondHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_WholeLevelHeadlessRun(benchmark::State& state) {
    const std::string script = levelScript();
    for (auto _ : state)
        if (runProgram(headless({"--headless", "--scene", "Caribe", "--level", "5", "--seed", "7", "--seconds", "181",
                                 "--input-script", script})) != 0)
            state.SkipWithError("the run failed");
}
BENCHMARK(BM_WholeLevelHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

struct CleanUp {
    ~CleanUp() {
        std::error_code ec;
        std::filesystem::remove_all(kFolder, ec);
    }
} cleanUp;
}  // namespace

BENCHMARK_MAIN();
