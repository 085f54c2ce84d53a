// SPDX-License-Identifier: GPL-3.0-or-later
// The live page with 64 viewers on loopback (127.0.0.1), in the last stage of the standard race
// (160 riders): a finish-group tap while they watch against the same tap with sharing off, and
// the time from an entry to the last of the 64 having it against one viewer having it.
#include <QCoreApplication>
#include <QTest>
#include <QWebSocket>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "Bench.h"
#include "Race.h"
#include "Rss.h"
#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "live/LiveFeed.h"
#include "live/LiveServer.h"

namespace {

constexpr int VIEWERS = 64;
// Resident memory the server and its 64 viewers added, in kB (both in this process).
long g_viewersKb = 0;

// The standard race in its last stage, a few turns in, as a save holds it.
const std::string& Record() {
    static const std::string record = [] {
        Log::SetSink([](Log::Level, const std::string&) {});
        std::unique_ptr<Session> session = NewSession(StandardRace());
        PlayRace(*session, static_cast<int>(session->data.stageChain->stages.size()) - 1);
        session->CreateStageResults(session->GetCurrentStageId());
        for (int t = 0; t < TURNS_PER_STAGE; ++t) session->NextTurn();
        return StoreJson::Write(session->data);
    }();
    return record;
}

std::shared_ptr<Session> Fresh() {
    auto session = std::make_shared<Session>();
    session->data = StoreJson::Read<Session::Data>(Record());
    session->data.entriesBase = std::make_shared<EntryBase>(EntryBase{Record(), false});
    session->BuildDictionaries();
    session->OnLoadSession();
    return session;
}

// A group of three riders still to place, none when it would close the stage.
std::optional<RaceEntry> Group(const Session& session) {
    const std::vector<Rider> racing = RaceActions::RidersToPlace(session);
    if (racing.size() <= 3) return std::nullopt;
    return RaceEntry::Finish(20, {racing[0].GetNumber(), racing[1].GetNumber(), racing[2].GetNumber()});
}

// The game shared with `viewers` viewers (none: sharing off).
struct Shared {
    SessionManager manager;
    std::unique_ptr<LiveServer> server;
    std::unique_ptr<LiveFeed> feed;
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    std::vector<uint64_t> seen;

    explicit Shared(int viewers) {
        manager.session = Fresh();
        if (viewers == 0) return;
        const long before = ResidentKb();
        server = std::make_unique<LiveServer>();
        if (!server->Start(QHostAddress(QStringLiteral("127.0.0.1")), 0, LiveServer::NewToken())) return;
        feed = std::make_unique<LiveFeed>(manager, *server);
        feed->BuildNow();
        QString url = server->Url();
        url.replace(QStringLiteral("http://"), QStringLiteral("ws://"));
        seen.assign(static_cast<size_t>(viewers), 0);
        for (int i = 0; i < viewers; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [this, i](const QString& m) {
                const auto at = m.indexOf(QStringLiteral("\"sequence\":"));
                if (at >= 0) seen[static_cast<size_t>(i)] = m.mid(at + 11, 20).section(QLatin1Char(','), 0, 0).toULongLong();
            });
            socket->open(QUrl(url + QStringLiteral("/socket")));
            sockets.push_back(std::move(socket));
        }
        (void)QTest::qWaitFor([this] { return server->Viewers() == static_cast<int>(sockets.size()); }, 20000);
        (void)QTest::qWaitFor([this] { return AllHave(server->Sequence()); }, 20000);
        if (viewers == VIEWERS) g_viewersKb = ResidentKb() - before;
    }
    bool AllHave(uint64_t sequence) const {
        return std::all_of(seen.begin(), seen.end(), [sequence](uint64_t s) { return s >= sequence; });
    }
    // The next tap's entry; the game starts again from its save before the stage would close.
    RaceEntry Next() {
        std::optional<RaceEntry> entry = Group(*manager.session);
        if (!entry) {
            manager.session = Fresh();
            entry = Group(*manager.session);
        }
        return *entry;
    }
};

void Tap(benchmark::State& state, int viewers) {
    Shared shared(viewers);
    for (auto _ : state) {
        state.PauseTiming();
        const RaceEntry entry = shared.Next();
        state.ResumeTiming();
        shared.manager.Enter(entry);
        state.PauseTiming();
        // The page is built and sent from the event loop after the tap, before the next one.
        if (shared.feed) shared.feed->BuildNow();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void Update(benchmark::State& state, int viewers) {
    Shared shared(viewers);
    for (auto _ : state) {
        state.PauseTiming();
        const RaceEntry entry = shared.Next();
        // Changes further apart than the send interval: each goes out at once.
        QTest::qWait(220);
        state.ResumeTiming();
        shared.manager.Enter(entry);
        const uint64_t sequence = shared.server->Sequence() + 1;
        (void)QTest::qWaitFor([&] { return shared.AllHave(sequence); }, 10000);
    }
}

}  // namespace

void RegisterLiveBenchmarks() {
    for (const auto& [name, viewers] : {std::pair{"live/tap/figure", VIEWERS}, std::pair{"live/tap/floor", 0}})
        benchmark::RegisterBenchmark(name, [viewers = viewers](benchmark::State& s) { Tap(s, viewers); })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Iterations(300);
    for (const auto& [name, viewers] : {std::pair{"live/update/figure", VIEWERS}, std::pair{"live/update/floor", 1}})
        benchmark::RegisterBenchmark(name, [viewers = viewers](benchmark::State& s) { Update(s, viewers); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(20);

    BenchGroup group;
    group.title = "Live page, 64 viewers on loopback, last stage of the standard race";
    group.filter = "^live/";
    group.rows = {
        {"Finish group: Enter with 64 viewers / sharing off", "live/tap/figure", "live/tap/floor", 0, nullptr,
         "live/tap", 1.2},
        {"An entry to the last of 64 viewers / to one viewer", "live/update/figure", "live/update/floor", 0,
         [] { return "(server and 64 viewers: +" + std::to_string(g_viewersKb / 1024) + " MB)"; }, "live/update", 0},
    };
    AddGroup(group);
}
