/*
 * Runs a program as a child process to its end and reduces its wait status to a RunEnd;
 * separately, it parses the trace file that such a run may be told to write. The two functions
 * meet only in that file, so the trace is read once runGame has returned. The parent's environment
 * is read but not changed.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

extern char** environ;

namespace crashtest {
namespace fs = std::filesystem;

RunEnd runGame(const fs::path& program, const GameRun& run) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        // Inherited save settings are dropped, so this run's own faults and trace are the only
        // ones the child sees.
        if (v.starts_with("ZAMPIRA_SAVE_")) continue;
        env.emplace_back(v);
    }
    if (!run.faults.empty()) env.push_back("ZAMPIRA_SAVE_FAULTS=" + run.faults);
    if (!run.trace.empty()) env.push_back("ZAMPIRA_SAVE_TRACE=" + run.trace.string());
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must not change until the spawn is done.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> args{program.string()};
    args.insert(args.end(), run.args.begin(), run.args.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out = run.output.empty() ? std::string("/dev/null") : run.output.string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added, so stderr joins the file just opened as stdout.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    RunEnd end;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn leaves the defaults: not killed, exit code -1.
    if (spawned != 0) return end;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return end;
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
        end.killed = end.signal == SIGKILL;
    }
    return end;
}

std::vector<TracePoint> readTrace(const fs::path& trace) {
    std::vector<TracePoint> points;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        long n = 0;
        TracePoint p;
        // A line short of a field, such as "7 sync", is skipped.
        if (words >> n >> p.kind >> p.file) points.push_back(std::move(p));
    }
    return points;
}

}  // namespace crashtest
