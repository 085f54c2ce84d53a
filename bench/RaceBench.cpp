// SPDX-License-Identifier: GPL-3.0-or-later
// A whole race of the standard game through the session's operations, with its field of 160
// riders and with 600 and 5000 (the most a save may hold). Floor: sorting a list of the whole
// field once per finish batch, the least that keeping a sorted general classification after
// every batch costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "Bench.h"
#include "Race.h"

namespace {

// Times whole race replays against a floor that only sorts, for fields of growing size. PlayRace
// changes its session, so each iteration gets a new one, built and destroyed with the clock
// paused. A field's figure and floor share a name prefix, by which its group's filter selects
// them. The third field's group also carries a check that extrapolates from the two smaller
// fields' figures, so the fields must stay in ascending order and the smaller ones be measured
// first.
void Replay(benchmark::State& state, const RaceSetup& setup) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Session> session = NewSession(setup);
        state.ResumeTiming();
        PlayRace(*session);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void SortFloor(benchmark::State& state, size_t riders, int batches) {
    std::mt19937 rng(7);
    std::vector<Session::RiderResults> pool(riders);
    for (size_t i = 0; i < riders; ++i)
        pool[i] = Session::RiderResults{0, std::to_string(i + 1), static_cast<int32_t>(rng() % 100000), 1, false};
    for (auto _ : state) {
        for (int b = 0; b < batches; ++b) {
            // Each round sorts a fresh copy of the unsorted pool; sorting in place would leave
            // every later round an already sorted list. The copy is part of the timed floor.
            std::vector<Session::RiderResults> list = pool;
            std::sort(list.begin(), list.end(), [](const auto& a, const auto& c) {
                // Ids break ties as text, so "10" comes before "2"; that is enough to make the
                // order definite.
                return a.time != c.time ? a.time < c.time : a.riderId < c.riderId;
            });
            benchmark::DoNotOptimize(list.data());
        }
    }
}

double Budget() { return BenchBudget(); }

}  // namespace

double BenchBudget() {
    const char* text = std::getenv("PELORAMA_BENCH_BUDGET");
    // In seconds. A value that is not a number reads as 0, which puts any positive estimate over
    // the budget.
    return text ? std::atof(text) : 120.0;
}

void RegisterRaceBenchmarks() {
    const int fields[] = {STANDARD_RIDERS, MEDIUM_RIDERS, LARGE_RIDERS};
    std::vector<std::string> names;
    for (int field : fields) {
        const RaceSetup setup = FieldOf(field);
        const size_t riders = setup.riders.size();
        const std::string name = "race/" + std::to_string(riders);
        // The setup is captured by value because the benchmark runs after this loop's variables
        // are gone.
        benchmark::RegisterBenchmark((name + "/figure").c_str(), [setup](benchmark::State& s) { Replay(s, setup); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        const int batches = FinishBatches(setup);
        benchmark::RegisterBenchmark((name + "/floor").c_str(),
                                     [riders, batches](benchmark::State& s) { SortFloor(s, riders, batches); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();

        BenchGroup group;
        group.title = "Race replay, " + std::to_string(riders) + " riders, " + std::to_string(setup.stages.size()) +
                      " stages";
        // The closing slash keeps the filter to this field: "^race/160/" does not match a name
        // such as race/1600/figure.
        group.filter = "^" + name + "/";
        group.rows.push_back({"Race replay, " + std::to_string(riders) + " riders", name + "/figure", name + "/floor",
                              static_cast<double>(riders)});
        if (names.size() >= 2) {
            const std::string last = names[names.size() - 1], before = names[names.size() - 2];
            group.before = [last, before, riders]() -> std::string {
                const double tl = Seconds(last), tb = Seconds(before);
                // Without a time for both smaller fields there is nothing to extrapolate from, so
                // no objection is raised.
                if (tl <= 0 || tb <= 0) return "";
                // Applies the last step's growth factor once more: 0.2 s followed by 2 s is a
                // factor of 10 and gives an estimate of 20 s.
                const double estimate = tl * (tl / tb);
                if (estimate <= Budget()) return "";
                char text[200];
                std::snprintf(text, sizeof text,
                              "estimated %.0f s for %zu riders at the growth seen up to %s, over the %.0f s budget "
                              "(PELORAMA_BENCH_BUDGET)",
                              estimate, riders, last.substr(5, last.find('/', 5) - 5).c_str(), Budget());
                return text;
            };
        }
        // Added after the check above, so `names` holds only smaller fields when it is read.
        names.push_back(name + "/figure");
        AddGroup(group);
    }
}
