// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame of the menu, as whole processes: the app quitting after
// its first frame (PELORAMA_SCREENSHOT_AND_QUIT) against a bare Qt window program with the
// app's style sheet doing the same grab and quit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Bench.h"

// Times whole child processes from spawn to exit. The registering function sets up two benchmarks
// that share one timing routine, which picks the program, its arguments and its environment, then
// launches it once per iteration and waits for it. A nonzero result or a missing image turns the
// benchmark into an error instead of a figure. Both write into one per-process temporary folder,
// made on first use.
extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("pelorama-bench-start-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// Runs the program to its end with the extra environment; its output goes nowhere.
int Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // Names are compared up to and including the '=', so QT_QPA_PLATFORM=offscreen displaces
        // an inherited QT_QPA_PLATFORM but leaves QT_QPA_PLATFORMTHEME alone.
        for (const std::string& extra : extraEnv)
            replaced |= entry.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced) env.push_back(entry);
    }
    // These arrays point into the strings of args and env, so neither vector may change until the
    // spawn has returned. Both must end in a null pointer.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno; -1 cannot be mistaken for an
    // exit status, which is 0 to 255.
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal reports as a shell would: signal 6 gives 134.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Start(benchmark::State& state, bool app) {
    const std::string png = (Folder() / (app ? "app.png" : "bare.png")).string();
    const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                          "PELORAMA_DATA_DIR=" + (Folder() / "data").string(),
                                          "PELORAMA_SCREENSHOT_AND_QUIT=" + png};
    const std::vector<std::string> args = app ? std::vector<std::string>{PELORAMA_APP}
                                              : std::vector<std::string>{BARE_WINDOW, png};
    for (auto _ : state) {
        const int code = Run(args, env);
        if (code != 0) {
            // The loop must be left after SkipWithError, which does not end it by itself.
            state.SkipWithError(("exit code " + std::to_string(code)).c_str());
            break;
        }
    }
    if (!fs::exists(png)) state.SkipWithError("no first frame was written");
}

}  // namespace

void RegisterStartupBenchmarks() {
    benchmark::RegisterBenchmark("startup/app", [](benchmark::State& s) { Start(s, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark("startup/app/floor", [](benchmark::State& s) { Start(s, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    BenchGroup group;
    group.title = "Start-up to the first painted frame (offscreen)";
    group.filter = "^startup/";
    group.rounds = 3;
    // The two names must match the registered ones, figure first and floor second.
    BenchRow row{"Start-up to the first frame / bare Qt window, same style", "startup/app", "startup/app/floor"};
    row.id = "startup";
    row.maxRatio = 1.3;
    group.rows = {row};
    AddGroup(group);
}
