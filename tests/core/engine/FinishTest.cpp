// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"

namespace {

using namespace engine_test;
using Batch = std::vector<Session::RiderResults>;

// Checks how batches of finishers and abandons become the stage order and the general order. Tests
// feed batches through Add to Session::AddResults, then read the stage list from the current stage
// and the general list from the overall results. The general list carries totals from stage to
// stage, while each stage has a list of its own. This session holds two stages, 5 and 6, but
// results only for the first: to go on, a test calls NextStage and then CreateStageResults(6)
// before adding more.
Session OneStage() {
    Session s = MakeSession({{"1", {1, 2, 3, 4, 5, 9, 12, 20}}}, {MakeStage(5, 600), MakeStage(6, 660)});
    s.CreateStageResults(5);
    return s;
}

// Lets a test write its batch as a braced list; every call wraps it in a new SharedList.
void Add(Session& s, const Batch& batch) { s.AddResults(SharedList<Session::RiderResults>(batch)); }

TEST(StageOrder, TieBreaks) {
    const struct {
        const char* rule;
        // Each batch is one AddResults call, so the split matters: it tells riders picked together
        // from riders who came in later.
        std::vector<Batch> batches;
        std::vector<std::string> order;
    } cases[] = {
        {"smaller time first", {{At("1", 200, 1), At("2", 100, 2)}}, {"2", "1"}},
        {"riders picked together keep the order picked", {{At("4", 100, 1), At("2", 100, 2), At("3", 100, 3)}}, {"4", "2", "3"}},
        {"no time sorts by race number, not text", {{Dnf("12"), Dnf("9")}}, {"9", "12"}},
        {"no time after every time", {{Dnf("1")}, {At("5", 99999, 1)}}, {"5", "1"}},
        {"an earlier batch stays ahead at the same time", {{At("5", 100, 1)}, {At("1", 100, 2)}}, {"5", "1"}},
    };
    for (const auto& c : cases) {
        Session s = OneStage();
        for (const Batch& b : c.batches) Add(s, b);
        const auto stage = s.GetCurrentStageResults().riderResultsList;
        EXPECT_EQ(Ids(stage), c.order) << c.rule;
        // Ranks are numbered anew after sorting. In the first case rider 1 goes in with rank 1 and
        // comes out with rank 2.
        for (size_t i = 0; i < stage.size(); ++i) EXPECT_EQ(stage[i].rank, static_cast<int32_t>(i) + 1) << c.rule;
        // In the first stage the general list follows the stage list.
        EXPECT_EQ(Ids(s.data.results.overallResults.riderResultsList), c.order) << c.rule;
    }
}

TEST(FinishResults, FirstBatchAndDnf) {
    Session s = OneStage();
    Add(s, {At("3", 36010, 1), At("1", 36010, 2)});
    Add(s, {Dnf("12"), Dnf("9")});
    const auto general = s.data.results.overallResults.riderResultsList;
    // Asserted first because the four entries are then read by index.
    ASSERT_EQ(general.size(), 4u);
    // Both riders have the same time, so 3 stays ahead of 1 as picked, and finishedStages is
    // already 1 in the general list.
    EXPECT_EQ(general[0], (Session::RiderResults{1, "3", 36010, 1, false}));
    EXPECT_EQ(general[1], (Session::RiderResults{2, "1", 36010, 1, false}));
    // Rider 12 was first in the batch, but without a time the race number decides, so 9 comes
    // ahead.
    EXPECT_EQ(general[2], (Session::RiderResults{3, "9", -1, 1, true}));
    EXPECT_EQ(general[3], (Session::RiderResults{4, "12", -1, 1, true}));
    const auto stage = s.GetCurrentStageResults().riderResultsList;
    EXPECT_EQ(stage[2], (Session::RiderResults{3, "9", -1, 0, true})) << "stage entries keep finishedStages 0";
    // Reading the current stage copies the record but not its lists: the handle still points to
    // the stored entries, so writing through it would change the session.
    EXPECT_TRUE(stage.IsSame(s.data.results.stageResults[0].riderResultsList));
}

TEST(FinishResults, BatchIsCopiedNotShared) {
    Session s = OneStage();
    SharedList<Session::RiderResults> batch{At("1", 100, 1)};
    s.AddResults(batch);
    // Changes the caller's entry after it was handed over; both stored lists must still show 100.
    batch[0].time = 5;
    EXPECT_EQ(s.GetCurrentStageResults().riderResultsList[0].time, 100);
    EXPECT_EQ(s.data.results.overallResults.riderResultsList[0].time, 100);
}

TEST(GeneralOrder, AcrossStages) {
    // Stage 1: 1 < 2 < 3 < 4 by time, 5 abandons.
    Session s = OneStage();
    Add(s, {At("1", 1000, 1), At("2", 1010, 2), At("3", 1020, 3), At("4", 1030, 4)});
    Add(s, {Dnf("5")});
    // The order matters: NextStage makes stage 6 the current one, and the next line gives it a
    // record to take the batches.
    s.NextStage();
    s.CreateStageResults(6);

    // Mid-finish: a rider across the line stands ahead of the leader still racing.
    Add(s, {At("4", 1000, 1)});
    // Rider 4 has a total of 1030 + 1000 = 2030 against 1000 for rider 1, yet leads because the
    // others have not finished this stage.
    EXPECT_EQ(Ids(s.data.results.overallResults.riderResultsList), (std::vector<std::string>{"4", "1", "2", "3", "5"}));

    // 4, 3 and 2 all end level on 2030: the better general place after the previous batch
    // decides (4 first from the mid-finish, then 2, then 3), not this stage's order (3 before 2).
    Add(s, {At("3", 1010, 2), At("2", 1020, 3)});
    Add(s, {Dnf("1")});
    const auto general = s.data.results.overallResults.riderResultsList;
    EXPECT_EQ(Ids(general), (std::vector<std::string>{"4", "2", "3", "1", "5"}));
    // The totals are 1030 + 1000 for rider 4, 1010 + 1020 for rider 2 and 1020 + 1010 for rider 3.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(general[i].time, 2030) << i;
    EXPECT_EQ(Ids(s.GetCurrentStageResults().riderResultsList), (std::vector<std::string>{"4", "3", "2", "1"}));
    // The 1000 from the first stage is dropped: a stage without a time makes the whole total -1.
    EXPECT_EQ(general[3], (Session::RiderResults{4, "1", -1, 2, false}))
        << "abandoning keeps the first stage's disabled flag and counts the stage";
    // Rider 5 had no entry in the second stage, so only the first one is counted.
    EXPECT_EQ(general[4].finishedStages, 1);
}

TEST(GeneralOrder, WithoutATimeOnceMeansWithoutForGood) {
    // A rider who left the race is not offered again by the panels; if a time still arrives,
    // it must not turn -1 into a real-looking total.
    Session s = OneStage();
    Add(s, {Dnf("5")});
    s.NextStage();
    s.CreateStageResults(6);
    Add(s, {At("5", 1000, 1)});
    const auto general = s.data.results.overallResults.riderResultsList;
    // Plain adding would give -1 + 1000 = 999, which would put the rider in front.
    EXPECT_EQ(general[0].time, -1);
    // The stage is counted even though its time is not.
    EXPECT_EQ(general[0].finishedStages, 2);
}

TEST(FinishResults, NoCurrentStageResultsChangesNothing) {
    Session s = MakeSession({{"1", {1}}}, {MakeStage(5, 600)});
    s.data.results.overallResults.initialized = true;
    // CreateStageResults was not called, so there is no record to add to. The check after it shows
    // that the general list was not touched before the throw.
    EXPECT_THROW(Add(s, {At("1", 100, 1)}), std::out_of_range);
    EXPECT_TRUE(s.data.results.overallResults.riderResultsList.empty());
}

TEST(TimeReduction, Table) {
    // The index is the rank: 10, 6 and 4 for the first three places, and 0 for the unused rank 0
    // and from fourth place on.
    const int32_t expected[] = {0, 10, 6, 4, 0, 0};
    for (int32_t rank = 0; rank < 6; ++rank) EXPECT_EQ(Session::GetTimeReduction(rank), expected[rank]) << rank;
    EXPECT_EQ(Session::GetTimeReduction(-1), 0);
}

TEST(RankGroups, InsertRanks) {
    SharedList<Session::TeamResults> teams{{0, 0, 10, "1", false}, {0, 0, 20, "2", false}, {0, 0, 20, "3", false}};
    // Starts at index 1, the place of rank 2, and gives each team reached a first rank of 2 and a
    // last rank of 2 + 5 = 7. The last rank is not cut to the length of the list.
    Session::InsertTeamRank(teams, 2, 5);  // runs past the end: stops there
    EXPECT_EQ(teams[0].sRank, 0);
    EXPECT_EQ(teams[1].sRank, 2);
    EXPECT_EQ(teams[1].eRank, 7);
    EXPECT_EQ(teams[2].eRank, 7);

    SharedList<Session::RiderBonusResults> points{{0, 0, "1", 5}, {0, 0, "2", 3}};
    // The last argument counts the entries after the first, so 0 still marks one: its range is 1
    // to 1, and the second entry stays as it was.
    Session::InsertBonusRank(points, 1, 0);
    EXPECT_EQ(points[0], (Session::RiderBonusResults{1, 1, "1", 5}));
    EXPECT_EQ(points[1], (Session::RiderBonusResults{0, 0, "2", 3}));
}

}  // namespace
