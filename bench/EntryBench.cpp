// SPDX-License-Identifier: GPL-3.0-or-later
// One race-day tap on the standard race (160 riders), in its last stage: SessionManager::Enter with
// the recovery file flushed to the disk, against the engine's own hand-over of the same entry
// (RaceActions, nothing recorded, nothing written). A tap must stay within one frame (16.7 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "Bench.h"
#include "Race.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
    std::string record;  // the race in its last stage, a few turns in
    fs::path folder;

    Fixture() {
        Log::SetSink([](Log::Level, const std::string&) {});
        std::unique_ptr<Session> session = NewSession(StandardRace());
        const int stages = static_cast<int>(session->data.stageChain->stages.size());
        PlayRace(*session, stages - 1);
        session->CreateStageResults(session->GetCurrentStageId());
        for (int t = 0; t < TURNS_PER_STAGE; ++t) session->NextTurn();
        record = StoreJson::Write(session->data);
        folder = fs::temp_directory_path() / ("pelorama-bench-entry-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The race as a game loaded from its save: entries start here.
    std::shared_ptr<Session> Fresh() const {
        auto session = std::make_shared<Session>();
        session->data = StoreJson::Read<Session::Data>(record);
        session->data.entriesBase = std::make_shared<EntryBase>(EntryBase{record, false});
        session->BuildDictionaries();
        session->OnLoadSession();
        return session;
    }
    // A group of the first three riders still to place; none when it would place the last of
    // them and close the stage (an end-of-stage save, another tap).
    static std::optional<RaceEntry> Group(const Session& session) {
        const std::vector<Rider> racing = RaceActions::RidersToPlace(session);
        if (racing.size() <= GROUP) return std::nullopt;
        std::vector<std::string> ids;
        for (size_t i = 0; i < GROUP; ++i) ids.push_back(racing[i].GetNumber());
        return RaceEntry::Finish(20, ids);
    }
    static constexpr size_t GROUP = 3;
};

Fixture& F() {
    static Fixture fixture;
    return fixture;
}

void Tap(benchmark::State& state, bool recorded, bool finish) {
    DataHandler::SetDataFolder(F().folder.string());
    SessionManager manager;
    manager.SetRecoveryFile((F().folder / "recovery.jsonl").string());
    manager.session = F().Fresh();
    // The first entry of a game writes the whole recovery file; the taps after it append.
    manager.Enter(RaceEntry::Turn());
    // The finish groups follow one another through the stage, as at the table, until the next
    // one would close it; the game then starts again from the loaded save (outside the timing:
    // loading it costs a hundred taps), so every tap is an ordinary one of the last stage.
    int turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<RaceEntry> entry = finish ? F().Group(*manager.session) : RaceEntry::Turn();
        if (finish && !entry) {
            manager.session = F().Fresh();
            entry = F().Group(*manager.session);
        }
        // A stage's clock is bounded: a long run of turns starts again from the loaded game
        // (and its first, whole-file write) well before the bound, outside the timing.
        if (!finish && ++turns % 2000 == 0) {
            manager.session = F().Fresh();
            manager.Enter(RaceEntry::Turn());
        }
        state.ResumeTiming();
        if (recorded) manager.Enter(*entry);
        else RaceLog::Apply(*manager.session, *entry);
    }
}

}  // namespace

void RegisterEntryBenchmarks() {
    // Fixed counts, the mean of each the figure of its round: a finish group's tap is some ten
    // microseconds, and every fifty of them load the game again (milliseconds, untimed), which
    // a count set by time alone would repeat for a minute.
    auto reg = [](const char* name, bool recorded, bool finish) {
        benchmark::RegisterBenchmark(name, [recorded, finish](benchmark::State& s) { Tap(s, recorded, finish); })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Iterations(finish ? 3000 : 30000);
    };
    reg("entry/finish/figure", true, true);
    reg("entry/finish/floor", false, true);
    reg("entry/turn/figure", true, false);
    reg("entry/turn/floor", false, false);

    BenchGroup group;
    group.title = "Race-day taps, last stage of the standard race (a frame is 16.7 ms)";
    group.filter = "^entry/";
    group.rounds = 3;
    group.rows = {
        {"Finish group: Enter + recovery flushed / hand-over only", "entry/finish/figure", "entry/finish/floor"},
        {"End turn: Enter + recovery flushed / hand-over only", "entry/turn/figure", "entry/turn/floor"},
    };
    AddGroup(group);
}
