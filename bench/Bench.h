// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// One line of the table `make bench` prints: a figure and its floor, two benchmarks measured in
// the same run. Rows with `n` set form a growth series with the row before them.
struct BenchRow {
    std::string label;
    std::string bench;  // Google Benchmark name of the figure
    std::string floor;  // ... and of its floor
    double n = 0;       // problem size, for the growth columns (0: not part of a series)
    // Appended to the label once the figures are known ("(1234 widgets)").
    std::function<std::string()> note;
    // With an id, the row is also printed as one line for scripts
    // ("bench <id> time_ms=<t> floor_ms=<f> ratio=<r>") and checked against its goals: at most
    // `maxRatio` times its floor and, when set, at most `maxMs` milliseconds.
    std::string id;
    double maxRatio = 0;
    double maxMs = 0;
};

// One group of benchmarks, run with one filter; `before` may skip the group (returning the
// reason) once the figures of the groups before it are known.
struct BenchGroup {
    std::string title;
    std::string filter;
    std::vector<BenchRow> rows;
    std::function<std::string()> before;
    // Rounds of the whole group; each figure and floor is the median of its rounds.
    int rounds = 1;
};

void AddGroup(BenchGroup group);
// Seconds per iteration of a benchmark that has already run; negative if it has not.
double Seconds(const std::string& bench);

// Each file registers its benchmarks and adds its rows.
void RegisterRaceBenchmarks();
void RegisterStoreBenchmarks();
void RegisterEntryBenchmarks();
void RegisterUndoBenchmarks();
void RegisterLoadBenchmarks();
void RegisterStartupBenchmarks();
void RegisterScreenBenchmarks();
void RegisterLiveBenchmarks();
// How often the app's thread woke for a timer while a screen stood idle (the app window of the
// screen figures), one figure per screen.
struct IdleFigure {
    std::string id;           // "idle/timer"
    double wakeupsPerSecond;  // measured over five seconds
    std::string sources;      // what woke it
};
std::vector<IdleFigure> MeasureIdleScreens();
// Closes the app window of the screen figures (before the QApplication goes).
void TearDownScreens();
// Resident memory figures (MB, heap the allocator keeps after frees not counted), each from a
// process of its own: at most `maxRatio` times its floor, or at most `maxMb` when it has none.
struct MemoryFigure {
    std::string id;  // "mem/results"
    double rssMb;
    double floorMb;  // 0: none
    double maxRatio;
    double maxMb;
};
// Sizes left out go into `skipped` (title, reason).
std::vector<MemoryFigure> MeasureMemory(std::map<std::string, std::string>& skipped);
// The child process of the memory figures (`--memory-probe TEAMS`): prints the resident memory
// before the results panel opens, with every table shown, and after it closes; does not return.
[[noreturn]] void MemoryProbe(int teams);
// Seconds allowed for one size of a series whose time is estimated beyond it
// (PELORAMA_BENCH_BUDGET, default 120).
double BenchBudget();
