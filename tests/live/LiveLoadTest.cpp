// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <chrono>

#include "LiveFixture.h"
#include "core/RaceActions.h"
#include "core/StageChain.h"

namespace {

constexpr int STAGES = 21;
constexpr int VIEWERS = 64;

// A generated race of 21 stages, 20 riders in two teams, each stage a mountain and a sprint.
void NewLongRace(SessionManager& manager) {
    manager.CreateSession("Long");
    Session& s = *manager.session;
    AddTwoTeams(s, 10);
    auto chain = std::make_shared<StageChain>();
    for (int i = 1; i <= STAGES; ++i) chain->AddStage(Stage{"Stage " + std::to_string(i), 100 + i, i, 60 * i, 150, 1, 1});
    s.data.stageChain = chain;
    manager.PrepareRace();
    manager.OpenStage();
}

// One stage as the panels hand it over: a turn, both bonuses, the field in groups of four.
// Returns the time each entry took, in microseconds.
std::vector<double> PlayStage(SessionManager& manager) {
    std::vector<double> taps;
    const auto tap = [&](const RaceEntry& e) {
        const auto start = std::chrono::steady_clock::now();
        manager.Enter(e);
        taps.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // The app's event loop runs between taps: the page is built and sent from there.
        QTest::qWait(2);
    };
    tap(RaceEntry::Turn());
    tap(RaceEntry::Bonus(BonusType::M, 0, {"1", "11"}));
    tap(RaceEntry::Bonus(BonusType::S, 0, {"12", "2", "3"}));
    std::vector<Rider> left = RaceActions::RidersToPlace(*manager.session);
    for (size_t i = 0; i < left.size(); i += 4) {
        std::vector<std::string> group;
        for (size_t j = i; j < left.size() && j < i + 4; ++j) group.push_back(left[j].GetNumber());
        tap(RaceEntry::Finish(static_cast<int32_t>(i % 60), group));
    }
    return taps;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class LiveLoadTest : public LiveFixture {};

// 64 viewers on loopback through the whole race: each gets every change, in order, and the
// taps do not wait for them.
TEST_F(LiveLoadTest, SixtyFourViewersGetEveryChangeOfAWholeRaceInOrder) {
    feed.reset();
    NewLongRace(manager);
    feed = std::make_unique<LiveFeed>(manager, *server);
    feed->BuildNow();
    std::vector<uint64_t> told;
    const int listener = manager.Subscribe([&told](const GameEvent& e) { told.push_back(e.sequence); });

    // The first stage alone, with nobody watching: the taps' own time.
    const std::vector<double> alone = PlayStage(manager);
    manager.OpenNextStage();
    feed->BuildNow();

    std::vector<std::unique_ptr<LiveClient::Viewer>> viewers;
    const uint64_t from = server->Sequence();
    for (int i = 0; i < VIEWERS; ++i)
        viewers.push_back(std::make_unique<LiveClient::Viewer>(LiveClient::SocketUrl(server->Url(), from)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->Viewers() == VIEWERS; }, 20000)) << server->Viewers();
    told.clear();

    QElapsedTimer clock;
    clock.start();
    std::vector<double> watched;
    for (int stage = 2; stage <= STAGES; ++stage) {
        const std::vector<double> taps = PlayStage(manager);
        watched.insert(watched.end(), taps.begin(), taps.end());
        if (RaceActions::HasNextStage(*manager.session)) manager.OpenNextStage();
        ASSERT_LT(clock.elapsed(), 120000) << "the race takes too long";
    }
    manager.Unsubscribe(listener);
    ASSERT_FALSE(told.empty());
    const uint64_t last = told.back();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(viewers.begin(), viewers.end(), [last](const auto& v) { return v->LastSequence() == last; });
    }, 20000)) << "a viewer did not get the last change";
    for (size_t i = 0; i < viewers.size(); ++i) {
        std::vector<uint64_t> got;
        for (const auto& m : viewers[i]->messages)
            for (const auto& c : m.at("changes")) got.push_back(c.at("sequence"));
        size_t differ = 0;
        while (differ < got.size() && differ < told.size() && got[differ] == told[differ]) ++differ;
        EXPECT_EQ(got, told) << "viewer " << i << ": " << got.size() << " changes got, " << told.size()
                             << " told, first difference at " << differ << ": got "
                             << (differ < got.size() ? got[differ] : 0) << ", told "
                             << (differ < told.size() ? told[differ] : 0);
        EXPECT_FALSE(viewers[i]->closed) << "viewer " << i;
    }
    // The last message shows the race over, as the core has it.
    const nlohmann::json* state = viewers.front()->LastState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->at("state").at("race").at("over"), true);
    EXPECT_EQ(state->at("state").at("race").at("stageNumber"), STAGES);
    // A tap while 64 viewers watch is not held up by them: the page is built and sent after it.
    EXPECT_LT(Median(watched), 3.0 * Median(alone) + 5000.0) << "median tap " << Median(watched) << " us watched, "
                                                                << Median(alone) << " us alone";
}

}  // namespace
