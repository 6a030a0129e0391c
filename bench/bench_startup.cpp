// Whole-process figures of the headless binary (zampira-headless, built without the window
// backend so the dynamic loader brings in no SDL library):
//   - a zero-second run: start-up, the content and the first scene, the report, exit
//     (goal <= 15 ms): the start screen and the Caribbean fifth level, each with a data folder
//     kept from run to run or made new for every run (a first start: the save is created);
//   - the Caribbean fifth level (180 s of game time) played by the automatic cook's recorded
//     taps (goal: at most 1.5 times the zero-second run of the same level).
// Each run reports its wall time (the benchmark's time) and, as counters, the CPU time the
// child itself used (user and system, from wait4) and the times it waited on the disk's
// syncs are not part of that CPU time: on a busy machine compare the cpu_ms counters.
// The taps are recorded once, before timing, by kitchen_player with the same seed.
//   taskset -c 4-14 build/bench/bench_startup --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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

struct Outcome {
    int exitCode = -1;
    double cpuMs = 0.0;  // user + system time of the child
};

// Runs a program to its end, its output thrown away.
Outcome runProgram(std::vector<std::string> args) {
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
    Outcome out;
    if (failed) return out;
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    out.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return out;
}

std::filesystem::path dataFolder() { return kFolder / "data"; }

std::vector<std::string> headless(std::vector<std::string> extra) {
    std::vector<std::string> args{ZAMPIRA_HEADLESS_BINARY, "--data-dir", dataFolder().string()};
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

// Times each run of `args`; a fresh data folder is made (untimed) before each when asked.
void timeRuns(benchmark::State& state, const std::vector<std::string>& args, bool freshData) {
    double cpu = 0.0;
    for (auto _ : state) {
        if (freshData) {
            state.PauseTiming();
            std::error_code ec;
            std::filesystem::remove_all(dataFolder(), ec);
            state.ResumeTiming();
        }
        const Outcome run = runProgram(args);
        if (run.exitCode != 0) state.SkipWithError("the run failed");
        cpu += run.cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_ZeroSecondHeadlessRun(benchmark::State& state) { timeRuns(state, headless({"--headless", "--seconds", "0"}), false); }
BENCHMARK(BM_ZeroSecondHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ZeroSecondHeadlessFirstStart(benchmark::State& state) {
    timeRuns(state, headless({"--headless", "--seconds", "0"}), true);
}
BENCHMARK(BM_ZeroSecondHeadlessFirstStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

const std::vector<std::string> kKitchenZero{"--scene", "Caribe", "--level", "5", "--seed", "7", "--seconds", "0"};

void BM_ZeroSecondKitchenFirstStart(benchmark::State& state) { timeRuns(state, headless(kKitchenZero), true); }
BENCHMARK(BM_ZeroSecondKitchenFirstStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ZeroSecondKitchenRun(benchmark::State& state) { timeRuns(state, headless(kKitchenZero), false); }
BENCHMARK(BM_ZeroSecondKitchenRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_WholeLevelHeadlessRun(benchmark::State& state) {
    const std::string script = levelScript();
    timeRuns(state,
             headless({"--headless", "--scene", "Caribe", "--level", "5", "--seed", "7", "--seconds", "181", "--input-script",
                       script}),
             false);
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
