// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"

namespace {

using namespace engine_test;
using Points = std::vector<Session::RiderBonusResults>;

// Checks how riders entered for a sprint or mountain bonus become points lists, both for the stage
// and for the general classification. An entry goes through AddResults, which appends the riders
// to the bonus's stored list and then works out the points lists of that bonus type. The stage
// record must exist before points can be counted, so this helper creates the one for stage 5 and
// leaves stage 6 waiting with one bonus of each type. Lists are shared handles: a copy of a stage
// record taken earlier still sees later entries.
Session Racing(int32_t mountains, int32_t sprints) {
    Session s = MakeSession({{"1", {1, 2, 3, 4, 5, 6, 7, 9}}}, {MakeStage(5, 600, mountains, sprints), MakeStage(6, 660, 1, 1)});
    s.CreateStageResults(5);
    return s;
}

Points Of(const SharedList<Session::RiderBonusResults>& list) { return list.Vec(); }

TEST(BonusScore, Table) {
    // Indexed by rank: places 1, 2 and 3 earn 5, 3 and 2 points, and rank 0 and the places from 4
    // on earn 1.
    const int32_t expected[] = {1, 5, 3, 2, 1, 1};
    for (int32_t rank = 0; rank < 6; ++rank) EXPECT_EQ(Session::GetBonusScore(rank), expected[rank]) << rank;
}

TEST(Points, BonusFilledOverSeveralCalls) {
    Session s = Racing(0, 1);
    // This handle is taken before the first entry, so that IsSame below can tell a refilled list
    // from a replaced one.
    const SharedList<Session::RiderBonusResults> stageList = s.GetCurrentStageResults().sRiderResultsList;
    Bonus(s, BonusType::S, 0, {"4", "7"});
    // The place counts on from the riders already stored, not from the start of this call: 2 is
    // third and gets 2 points, then 9 is fourth and gets 1.
    Bonus(s, BonusType::S, 0, {"2"});
    Bonus(s, BonusType::S, 0, {"9"});

    const Session::StageResults stage = s.GetCurrentStageResults();
    EXPECT_EQ(stage.sprintResultsList[0].riderIds.Vec(), (std::vector<std::string>{"4", "7", "2", "9"}))
        << "the stored bonus list receives the riders";
    const Points expected{{1, 1, "4", 5}, {2, 2, "7", 3}, {3, 3, "2", 2}, {4, 4, "9", 1}};
    EXPECT_EQ(Of(stage.sRiderResultsList), expected);
    EXPECT_TRUE(stage.sRiderResultsList.IsSame(stageList)) << "emptied and refilled, the same list";
    EXPECT_EQ(Of(s.data.results.overallResults.sRiderResultsList), expected) << "no rider counted twice";
    EXPECT_TRUE(stage.mRiderResultsList.empty());
    EXPECT_TRUE(s.data.results.overallResults.mRiderResultsList.empty()) << "a sprint leaves the mountain lists";
}

TEST(Points, StageTotalsOverTwoBonusesAndGeneralSumsStages) {
    Session s = Racing(0, 2);
    Bonus(s, BonusType::S, 1, {"1", "6", "5"});  // bonuses need not be filled in order
    // Rider 5 gets 2 + 5 = 7 and rider 6 gets 3 + 3 = 6, so both pass rider 1, whose 5 points came
    // from winning the other sprint.
    Bonus(s, BonusType::S, 0, {"5", "6"});
    EXPECT_EQ(Of(s.GetCurrentStageResults().sRiderResultsList),
              (Points{{1, 1, "5", 7}, {2, 2, "6", 6}, {3, 3, "1", 5}}));

    s.NextStage();
    // NextStage alone makes no record; without this call the entries below would have no results
    // for stage 6 to go into.
    s.CreateStageResults(6);
    Bonus(s, BonusType::S, 0, {"1"});
    Bonus(s, BonusType::M, 0, {"6"});
    EXPECT_EQ(Of(s.GetCurrentStageResults().sRiderResultsList), (Points{{1, 1, "1", 5}}))
        << "a single rider has places 1 to 1";
    // The general list adds this stage's riders to the first stage's points.
    EXPECT_EQ(Of(s.data.results.overallResults.sRiderResultsList),
              (Points{{1, 1, "1", 10}, {2, 2, "5", 7}, {3, 3, "6", 6}}));
    EXPECT_EQ(Of(s.data.results.overallResults.mRiderResultsList), (Points{{1, 1, "6", 5}}));
}

TEST(Points, TieBreaks) {
    struct Case {
        const char* rule;
        std::vector<Session::RiderResults> general;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"more finished stages first", {{1, "3", 100, 1, false}, {2, "9", 500, 2, false}}, {"9", "3", "1"}},
        {"then the smaller general time", {{1, "9", 100, 1, false}, {2, "3", 200, 1, false}}, {"9", "3", "1"}},
        {"no time counts as the smallest time here", {{1, "3", 100, 1, false}, {2, "9", -1, 1, true}}, {"9", "3", "1"}},
        {"then the smaller race number", {{1, "9", 100, 1, false}, {2, "3", 100, 1, false}}, {"3", "9", "1"}},
        {"a rider not in the general list has time 0 and no stage", {{1, "3", 5, 0, false}}, {"9", "3", "1"}},
    };
    for (const Case& c : cases) {
        Session s = Racing(0, 2);
        // The general list is replaced before the bonuses are entered, because the ties are
        // decided from it while the points lists are worked out.
        s.data.results.overallResults.riderResultsList = SharedList<Session::RiderResults>(c.general);
        // Opposite orders over two sprints: 3 and 9 both reach 8 points; 1 gets 2 + 1.
        Bonus(s, BonusType::S, 0, {"3", "9", "1"});
        // This sprint adds 5 to rider 9 (3 + 5) and 3 to rider 3 (5 + 3). Rider 2 gets 2 points,
        // so the untied places 3 and 4 are covered as well.
        Bonus(s, BonusType::S, 1, {"9", "3", "2", "1"});
        for (const auto& list :
             {s.GetCurrentStageResults().sRiderResultsList, s.data.results.overallResults.sRiderResultsList}) {
            ASSERT_EQ(list.size(), 4u) << c.rule;
            EXPECT_EQ((std::vector<std::string>{list[0].riderId, list[1].riderId, list[2].riderId}), c.order) << c.rule;
            // The tie rules settle only the order in the list. Riders level on points still share
            // places 1 to 2, and the next rider is third, not second.
            EXPECT_EQ(list[0].sRank, 1) << c.rule;
            EXPECT_EQ(list[0].eRank, 2) << c.rule;
            EXPECT_EQ(list[1].sRank, 1) << c.rule;
            EXPECT_EQ(list[1].eRank, 2) << c.rule;
            EXPECT_EQ(list[2], (Session::RiderBonusResults{3, 3, "1", 3})) << c.rule;
            EXPECT_EQ(list[3], (Session::RiderBonusResults{4, 4, "2", 2})) << c.rule;
        }
    }
}

TEST(Points, MountainLeavesSprintsAndOtherTypeOnlyAppends) {
    Session s = Racing(1, 1);
    Bonus(s, BonusType::S, 0, {"2"});
    Bonus(s, BonusType::M, 0, {"4", "2"});
    const Session::StageResults stage = s.GetCurrentStageResults();
    EXPECT_EQ(Of(stage.sRiderResultsList), (Points{{1, 1, "2", 5}}));
    EXPECT_EQ(Of(stage.mRiderResultsList), (Points{{1, 1, "4", 5}, {2, 2, "2", 3}}));

    // The copy shares its riderIds with the stored bonus, so what is appended through it shows up
    // in the stage record.
    Session::BonusResults other = stage.sprintResultsList[0];
    // This value stands for a type other than the two that are counted. Rider 7 is stored as
    // second in the sprint but gets no 3 points, and neither pair of lists changes.
    s.AddResults(other, SharedList<std::string>{"7"}, static_cast<BonusType>(2));
    EXPECT_EQ(stage.sprintResultsList[0].riderIds.Vec(), (std::vector<std::string>{"2", "7"}));
    EXPECT_EQ(Of(stage.sRiderResultsList), (Points{{1, 1, "2", 5}}));
    EXPECT_EQ(Of(s.data.results.overallResults.sRiderResultsList), (Points{{1, 1, "2", 5}}));
    EXPECT_EQ(Of(s.data.results.overallResults.mRiderResultsList), (Points{{1, 1, "4", 5}, {2, 2, "2", 3}}));
}

TEST(Points, RidersHandedInTheBonusOwnList) {
    // The riders list may be the bonus's own list: appending must not loop over itself.
    Session s = Racing(0, 1);
    Session::BonusResults bonus = s.GetCurrentStageResults().sprintResultsList[0];
    bonus.riderIds.push_back("3");
    // Source and target are one list here. Only the entry present before the call is appended, so
    // one rider becomes two, and a repeated rider is not filtered out.
    s.AddResults(bonus, bonus.riderIds, BonusType::S);
    EXPECT_EQ(bonus.riderIds.Vec(), (std::vector<std::string>{"3", "3"}));
}

TEST(Points, NoCurrentStageResultsFailsAfterAppending) {
    Session s = MakeSession({{"1", {1}}}, {MakeStage(5, 600, 0, 1)});
    // The bonus is built by hand because CreateStageResults was not called, so there is no stored
    // one to take.
    Session::BonusResults bonus{5, 0, {}};
    EXPECT_THROW(s.AddResults(bonus, SharedList<std::string>{"1"}, BonusType::S), std::out_of_range);
    // The append is not rolled back when the lookup of the current stage's results throws.
    EXPECT_EQ(bonus.riderIds.size(), 1u);
}

}  // namespace
