// SPDX-License-Identifier: GPL-3.0-or-later
// peak-run REPORT SECONDS PROGRAM [ARGUMENT...]
//
// Runs PROGRAM and writes its peak resident memory in kilobytes (wait4's ru_maxrss) to REPORT;
// exits with its exit code, or 125 when it was killed or ran past SECONDS. A child's peak
// counts the memory of the process it was started from, so a test that is large by then starts
// the program through this small one to measure the program alone.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: peak-run REPORT SECONDS PROGRAM [ARGUMENT...]\n");
        return 126;
    }
    const double seconds = std::atof(argv[2]);
    const pid_t pid = fork();
    if (pid < 0) return 126;
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    rusage usage{};
    bool late = false;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            late = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (FILE* report = std::fopen(argv[1], "w")) {
        std::fprintf(report, "%ld\n", usage.ru_maxrss);
        std::fclose(report);
    }
    if (late || !WIFEXITED(status)) return 125;
    return WEXITSTATUS(status);
}
