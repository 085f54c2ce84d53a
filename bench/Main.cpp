// SPDX-License-Identifier: GPL-3.0-or-later
// `make bench`: runs every benchmark group and prints one table, each figure beside its floor
// measured in the same run, so that the ratios hold on a noisy machine. A group of several rounds
// runs all its benchmarks once per round (a figure and its floor a moment apart each time) and
// keeps each one's median over the rounds, so a burst of other work on the machine moves neither.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "Bench.h"

namespace {

std::vector<BenchGroup>& Groups() {
    static std::vector<BenchGroup> groups;
    return groups;
}

// Seconds per iteration of each benchmark, one value per round it ran in.
std::map<std::string, std::vector<double>>& Times() {
    static std::map<std::string, std::vector<double>> times;
    return times;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The registered name, without the options Google Benchmark appends ("/real_time",
// "/iterations:10").
std::string BaseName(std::string name) {
    for (const char* option : {"/iterations:", "/real_time", "/min_time:"}) {
        const size_t at = name.find(option);
        if (at != std::string::npos) {
            const size_t end = name.find('/', at + 1);
            name.erase(at, end == std::string::npos ? std::string::npos : end - at);
        }
    }
    return name;
}

// Collects the mean time per iteration of each run; prints one progress line per benchmark.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            if (run.error_occurred) {
                std::fprintf(stderr, "  %s: FAILED: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                failed = true;
                continue;
            }
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = BaseName(run.benchmark_name());
            Times()[name].push_back(seconds);
            std::fprintf(stderr, "  %-30s %12.3f ms  (%lld iterations)\n", name.c_str(),
                         seconds * 1e3, static_cast<long long>(run.iterations));
        }
    }
    bool failed = false;
};

std::string Duration(double seconds) {
    char text[32];
    if (seconds < 0) return "-";
    if (seconds < 1e-3) std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    else if (seconds < 1) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// Pads to a width in characters (the table has a few non-ASCII ones).
std::string Pad(const std::string& text, size_t width) {
    size_t chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return text + std::string(chars < width ? width - chars : 0, ' ');
}

double NLogN(double n) { return n * std::log2(n); }

std::string RegexQuoted(const std::string& text) {
    std::string quoted;
    for (char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c)) quoted += '\\';
        quoted += c;
    }
    return quoted;
}

// The group's benchmarks (those its rows name) that the user's filter also matches, as one
// filter; empty when there are none.
std::string GroupFilter(const BenchGroup& group, const std::string& userFilter) {
    const std::regex user(userFilter);
    std::set<std::string> names;
    for (const BenchRow& row : group.rows)
        for (const std::string* name : {&row.bench, &row.floor})
            if (!name->empty() && std::regex_search(*name, user)) names.insert(*name);
    std::string alternatives;
    for (const std::string& name : names) alternatives += (alternatives.empty() ? "" : "|") + RegexQuoted(name);
    return alternatives.empty() ? "" : "^(" + alternatives + ")(/|$)";
}

}  // namespace

void AddGroup(BenchGroup group) { Groups().push_back(std::move(group)); }

double Seconds(const std::string& bench) {
    const auto it = Times().find(bench);
    return it == Times().end() || it->second.empty() ? -1 : Median(it->second);
}

int main(int argc, char** argv) {
    // The screens need a QApplication; offscreen unless a display is asked for.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--memory-probe") == 0) MemoryProbe(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);

    RegisterRaceBenchmarks();
    RegisterStoreBenchmarks();
    RegisterEntryBenchmarks();
    RegisterUndoBenchmarks();
    RegisterLoadBenchmarks();
    RegisterScreenBenchmarks();
    RegisterLiveBenchmarks();
    RegisterStartupBenchmarks();

    Collector collector;
    std::map<std::string, std::string> skipped;
    // PELORAMA_BENCH_ONLY=text runs only the groups whose title holds the text;
    // --benchmark_filter=REGEX runs, in each group run, only the benchmarks it matches.
    const char* only = std::getenv("PELORAMA_BENCH_ONLY");
    const std::string userFilter = benchmark::GetBenchmarkFilter();
    const bool filtered = !userFilter.empty() && userFilter != "all" && userFilter != ".";
    // The memory figures are each a process of their own that waits for its tables to fill (a
    // minute with 5000 riders), read by their resident memory alone: they run beside the timed
    // groups rather than after them.
    std::vector<MemoryFigure> memory;
    std::map<std::string, std::string> memorySkipped;
    std::thread memoryProbes;
    const std::string memoryTitle = "Memory (every results table shown, each size in a process of its own)";
    if (only && memoryTitle.find(only) == std::string::npos) skipped[memoryTitle] = "PELORAMA_BENCH_ONLY";
    else if (filtered && !std::regex_search("mem/", std::regex(userFilter))) skipped[memoryTitle] = "--benchmark_filter";
    else {
        std::fprintf(stderr, "%s, beside the groups below\n", memoryTitle.c_str());
        memoryProbes = std::thread([&memory, &memorySkipped] { memory = MeasureMemory(memorySkipped); });
    }
    for (const BenchGroup& group : Groups()) {
        std::string reason = group.before ? group.before() : "";
        if (only && group.title.find(only) == std::string::npos) reason = "PELORAMA_BENCH_ONLY";
        const std::string filter = filtered ? GroupFilter(group, userFilter) : group.filter;
        if (reason.empty() && filter.empty()) reason = "--benchmark_filter";
        if (!reason.empty()) {
            std::fprintf(stderr, "%s: not run (%s)\n", group.title.c_str(), reason.c_str());
            skipped[group.title] = reason;
            continue;
        }
        for (int round = 1; round <= group.rounds; ++round) {
            if (group.rounds > 1) std::fprintf(stderr, "%s, round %d of %d\n", group.title.c_str(), round, group.rounds);
            else std::fprintf(stderr, "%s\n", group.title.c_str());
            benchmark::RunSpecifiedBenchmarks(&collector, filter);
        }
    }

    // Idle wake-ups, measured in the screen figures' window before it closes.
    std::vector<IdleFigure> idle;
    const std::string idleTitle = "Idle wake-ups (five seconds on each screen, nothing happening)";
    if (only && idleTitle.find(only) == std::string::npos) skipped[idleTitle] = "PELORAMA_BENCH_ONLY";
    else if (filtered && !std::regex_search("idle/", std::regex(userFilter))) skipped[idleTitle] = "--benchmark_filter";
    else {
        std::fprintf(stderr, "%s\n", idleTitle.c_str());
        idle = MeasureIdleScreens();
    }
    TearDownScreens();

    if (memoryProbes.joinable()) memoryProbes.join();
    for (const auto& [title, reason] : memorySkipped) skipped[title] = reason;

    std::printf("\n%s%s%s%s%s%s\n", Pad("Figure", 58).c_str(), Pad("time", 12).c_str(), Pad("floor", 12).c_str(),
                Pad("ratio", 9).c_str(), Pad("growth", 10).c_str(), "n log n growth");
    std::printf("%s\n", std::string(115, '-').c_str());
    const BenchRow* previous = nullptr;
    std::vector<std::string> verdicts;
    for (const BenchGroup& group : Groups()) {
        for (const BenchRow& row : group.rows) {
            const double t = Seconds(row.bench), f = Seconds(row.floor);
            std::string ratio = "-", growth, expected;
            char text[32];
            if (t > 0 && f > 0) {
                std::snprintf(text, sizeof text, "%.2f", t / f);
                ratio = text;
            }
            if (row.n > 0 && previous && previous->n > 0) {
                const double tp = Seconds(previous->bench);
                if (t > 0 && tp > 0) {
                    std::snprintf(text, sizeof text, "x%.1f", t / tp);
                    growth = text;
                }
                std::snprintf(text, sizeof text, "x%.1f", NLogN(row.n) / NLogN(previous->n));
                expected = text;
                const double ratioOfGrowth = (t / tp) / (NLogN(row.n) / NLogN(previous->n));
                if (t > 0 && tp > 0 && ratioOfGrowth > 1.5) {
                    char verdict[200];
                    std::snprintf(verdict, sizeof verdict,
                                  "%s from %.0f to %.0f: x%.1f, %.1f times the n log n growth",
                                  row.label.substr(0, row.label.find(',')).c_str(), previous->n, row.n, t / tp,
                                  ratioOfGrowth);
                    verdicts.push_back(verdict);
                }
            }
            std::string label = row.label;
            if (row.note) label += " " + row.note();
            if (skipped.count(group.title)) label += " (not run)";
            std::printf("%s%s%s%s%s%s\n", Pad(label, 58).c_str(), Pad(Duration(t), 12).c_str(),
                        Pad(Duration(f), 12).c_str(), Pad(ratio, 9).c_str(), Pad(growth, 10).c_str(), expected.c_str());
            previous = &row;
        }
    }
    if (!verdicts.empty()) std::printf("\nGrowth above n log n:\n");
    for (const std::string& verdict : verdicts) std::printf("  %s\n", verdict.c_str());

    // One line per figure with an id, for scripts; then the goals each one missed.
    std::printf("\n");
    std::vector<std::string> missed;
    for (const BenchGroup& group : Groups()) {
        for (const BenchRow& row : group.rows) {
            if (row.id.empty()) continue;
            const double t = Seconds(row.bench), f = Seconds(row.floor);
            if (t <= 0 || f <= 0) continue;
            std::printf("bench %s time_ms=%.3f floor_ms=%.3f ratio=%.2f\n", row.id.c_str(), t * 1e3, f * 1e3, t / f);
            char text[200];
            if (row.maxRatio > 0 && t / f > row.maxRatio) {
                std::snprintf(text, sizeof text, "%s: ratio %.2f, goal at most %.2f", row.id.c_str(), t / f, row.maxRatio);
                missed.push_back(text);
            }
            if (row.maxMs > 0 && t * 1e3 > row.maxMs) {
                std::snprintf(text, sizeof text, "%s: %.2f ms, goal at most %.1f ms", row.id.c_str(), t * 1e3, row.maxMs);
                missed.push_back(text);
            }
        }
    }
    // At most one wake-up a second: a clock blinking its colon, were there one.
    constexpr double MAX_IDLE_WAKEUPS_PER_S = 1;
    for (const IdleFigure& figure : idle) {
        std::printf("bench %s wakeups_per_s=%.1f\n", figure.id.c_str(), figure.wakeupsPerSecond);
        if (figure.wakeupsPerSecond > MAX_IDLE_WAKEUPS_PER_S) {
            char text[200];
            std::snprintf(text, sizeof text, "%s: %.1f wake-ups a second, goal at most %.0f (%s)", figure.id.c_str(),
                          figure.wakeupsPerSecond, MAX_IDLE_WAKEUPS_PER_S, figure.sources.c_str());
            missed.push_back(text);
        }
    }
    for (const MemoryFigure& figure : memory) {
        char text[200];
        if (figure.floorMb > 0) {
            const double ratio = figure.rssMb / figure.floorMb;
            std::printf("bench %s rss_mb=%.1f floor_mb=%.1f ratio=%.2f\n", figure.id.c_str(), figure.rssMb,
                        figure.floorMb, ratio);
            if (figure.maxRatio > 0 && ratio > figure.maxRatio) {
                std::snprintf(text, sizeof text, "%s: ratio %.2f, goal at most %.2f", figure.id.c_str(), ratio,
                              figure.maxRatio);
                missed.push_back(text);
            }
        } else {
            std::printf("bench %s rss_mb=%.1f\n", figure.id.c_str(), figure.rssMb);
        }
        if (figure.maxMb > 0 && figure.rssMb > figure.maxMb) {
            std::snprintf(text, sizeof text, "%s: %.1f MB, goal at most %.0f MB", figure.id.c_str(), figure.rssMb,
                          figure.maxMb);
            missed.push_back(text);
        }
    }
    if (!missed.empty()) std::printf("\nGoals missed:\n");
    for (const std::string& line : missed) std::printf("  %s\n", line.c_str());
    for (const auto& [title, reason] : skipped) std::printf("\n%s: not run, %s\n", title.c_str(), reason.c_str());
    benchmark::Shutdown();
    return collector.failed ? 1 : 0;
}
