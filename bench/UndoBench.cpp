// SPDX-License-Identifier: GPL-3.0-or-later
// Undo on a game at the limits a save may hold (5000 riders, 6 stages, some 30,000 entries: a
// finish entry per rider and a turn every minute of them), in its last stage: SessionManager's
// Undo against one ordinary entry made on the same game. An undo plays the entries on from the
// nearest point kept on the way, so it costs a few entries, not the whole race.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "Bench.h"
#include "Race.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int STAGES = 6;

struct Fixture {
    fs::path folder;
    SessionManager manager;
    size_t entries = 0;

    Fixture() {
        Log::SetSink([](Log::Level, const std::string&) {});
        folder = fs::temp_directory_path() / ("pelorama-bench-undo-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        DataHandler::SetDataFolder(folder.string());

        manager.CreateSession("03-01-27_LM");
        Session& s = *manager.session;
        const RaceSetup builtIn = StandardRace();
        AddLimitField(s.data);
        auto chain = std::make_shared<StageChain>();
        for (int i = 0; i < STAGES; ++i) chain->AddStage(builtIn.stages.at(static_cast<size_t>(i)));
        s.data.stageChain = chain;
        s.BuildDictionaries();
        s.CreateStageResults(s.GetCurrentStageId());

        // Every rider crosses alone, a minute every sixty of them; the last stage stops with a
        // fifth of the field still racing.
        for (int stage = 0; stage < STAGES; ++stage) {
            const std::vector<Rider> field = RaceActions::RidersToPlace(*manager.session);
            const size_t racing = stage + 1 == STAGES ? field.size() * 4 / 5 : field.size();
            for (size_t i = 0; i < racing; ++i) {
                if (i > 0 && i % 60 == 0) manager.Enter(RaceEntry::Turn());
                const bool closed = manager.Enter(RaceEntry::Finish(static_cast<int>(i % 60), {field[i].GetNumber()})).closedStage;
                if (closed && RaceActions::HasNextStage(*manager.session)) RaceActions::StartNextStage(*manager.session);
            }
        }
        entries = manager.session->data.entries.size();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The next rider still racing, alone at the line: the ordinary entry.
    RaceEntry Next() const {
        return RaceEntry::Finish(30, {RaceActions::RidersToPlace(*manager.session).front().GetNumber()});
    }
};

Fixture& F() {
    static Fixture fixture;
    return fixture;
}

void UndoAtLimits(benchmark::State& state) {
    SessionManager& manager = F().manager;
    for (auto _ : state) {
        state.PauseTiming();
        const RaceEntry entry = F().Next();
        manager.Enter(entry);
        state.ResumeTiming();
        manager.Undo();
    }
    state.counters["entries"] = static_cast<double>(F().entries);
}

void EntryAtLimits(benchmark::State& state) {
    SessionManager& manager = F().manager;
    for (auto _ : state) {
        state.PauseTiming();
        const RaceEntry entry = F().Next();
        state.ResumeTiming();
        manager.Enter(entry);
        state.PauseTiming();
        manager.Undo();
        state.ResumeTiming();
    }
}

}  // namespace

void RegisterUndoBenchmarks() {
    benchmark::RegisterBenchmark("limits/undo/figure", UndoAtLimits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
    benchmark::RegisterBenchmark("limits/undo/floor", EntryAtLimits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

    BenchGroup group;
    group.title = "Undo at the limits: 5000 riders, 6 stages, some 30,000 entries";
    group.filter = "^limits/";
    BenchRow undo{"SessionManager.Undo / one finish entry", "limits/undo/figure", "limits/undo/floor"};
    undo.note = [] { return "(" + std::to_string(F().entries) + " entries)"; };
    undo.id = "store/undo-at-limits";
    // A few hundred milliseconds at most, whatever the entries before.
    undo.maxMs = 300;
    group.rows = {undo};
    AddGroup(group);
}
