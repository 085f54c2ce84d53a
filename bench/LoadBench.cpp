// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a game at the limits a save may hold (5000 riders, 6 stages, some 30,000 entries: a
// finish entry per rider, now and then two riders level in time, and a turn every sixty of
// them; the last stage stops with a fifth of the field still racing), against the app's plain
// JSON parse of the same text. A load checks the game and plays every entry once to confirm it
// gives the saved record, so its cost is that of the entries on top of the parse.
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "CrossingRace.h"
#include "Race.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

namespace {

constexpr int STAGES = 6;
const std::string KEY = "03-01-27_LL";

struct Fixture {
    std::string text;
    size_t entries = 0;

    Fixture() {
        Log::SetSink([](Log::Level, const std::string&) {});
        Session::Data data;
        data.key = KEY;
        AddLimitField(data);
        CrossingRace race = PlayCrossingRace(std::move(data), LIMIT_TEAMS * LIMIT_RIDERS_PER_TEAM, STAGES);
        text = std::move(race.text);
        entries = race.entries;
    }
};

Fixture& F() {
    static Fixture fixture;
    return fixture;
}

void LoadAtLimits(benchmark::State& state) {
    for (auto _ : state) {
        SessionManager manager;
        manager.LoadGameText(F().text, KEY);
        benchmark::DoNotOptimize(manager.session);
    }
}

void ParseAtLimits(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StoreJson::ParseData(F().text));
}

}  // namespace

void RegisterLoadBenchmarks() {
    benchmark::RegisterBenchmark("loadlimits/figure", LoadAtLimits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    benchmark::RegisterBenchmark("loadlimits/floor", ParseAtLimits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

    BenchGroup group;
    group.title = "Load at the limits: 5000 riders, 6 stages, some 30,000 entries";
    group.filter = "^loadlimits/";
    BenchRow load{"SessionManager.LoadGameText / StoreJson.ParseData", "loadlimits/figure", "loadlimits/floor"};
    load.note = [] { return "(" + std::to_string(F().entries) + " entries, " + std::to_string(F().text.size() / 1000) + " kB)"; };
    load.id = "store/load-at-limits";
    // A few hundred milliseconds at most, whatever the entries.
    load.maxMs = 300;
    group.rows = {load};
    AddGroup(group);
}
