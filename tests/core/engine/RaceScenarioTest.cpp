// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using namespace engine_test;
using Times = std::vector<Session::RiderResults>;
using Teams = std::vector<Session::TeamResults>;
using Points = std::vector<Session::RiderBonusResults>;
using Names = std::vector<std::string>;

// A whole three-stage race played through the session's operations in the order the screens
// call them: stage results, turns, bonus entries, finish groups and abandons, stage finished,
// next stage. The expected classifications were worked out by hand from the rules.
TEST(RaceScenario, ThreeStages) {
    // MakeStage takes the id, the start in minutes after midnight, and the numbers of mountain and
    // sprint bonuses. The ids 5, 2 and 9 are out of order, so the race must follow the chain and
    // not the size of the id.
    Session s = MakeSession({{"1", {1, 2, 3}}, {"2", {11, 12, 13}}, {"3", {21, 22, 23, 24}}},
                            {MakeStage(5, 600, 1, 1), MakeStage(2, 660, 0, 2), MakeStage(9, 630, 2, 0)});
    // A reference into the session, not a copy, so each check below reads the general record as it
    // stands at that moment.
    const auto& overall = s.data.results.overallResults;

    // Stage 1 (id 5) starts at 10:00.
    s.CreateStageResults(s.GetCurrentStageId());
    Turns(s, 3);
    Bonus(s, BonusType::S, 0, {"21", "1"});
    // Rider 12 is third in this sprint, behind the two entered before, and gets 2 points.
    Bonus(s, BonusType::S, 0, {"12"});
    Turns(s, 2);
    Bonus(s, BonusType::M, 0, {"2", "21", "13", "3"});
    Turns(s, 5);
    ASSERT_EQ(s.GetTime(), 610);
    Finish(s, 12, {"22", "1", "11"});  // 36612 s
    Finish(s, 40, {"2", "21"});        // 36640 s
    // One turn is one minute: 611 minutes are 36660 s, so second 5 below gives 36665.
    s.NextTurn();
    Abandon(s, {"13"});
    Finish(s, 5, {"3", "12", "23", "24"});  // 36665 s
    s.StageFinished();

    EXPECT_EQ(Ids(s.GetCurrentStageResults().riderResultsList),
              (Names{"22", "1", "11", "2", "21", "3", "12", "23", "24", "13"}));
    // A team's time is the sum of its best three riders, with the time bonuses of 10, 6 and 4 s
    // taken off. Team 3 counts 22, 21 and 23 but not 24. Team 2 has only 11 and 12 left, which
    // puts it out with -1.
    EXPECT_EQ(s.GetCurrentStageResults().teamResultsList.Vec(),
              (Teams{{1, 1, 36602 + 36640 + 36665, "3", false}, {2, 2, 36606 + 36640 + 36665, "1", false},
                     {3, 3, -1, "2", true}}));
    // Rider 13 keeps the 2 points won before abandoning.
    EXPECT_EQ(s.GetCurrentStageResults().mRiderResultsList.Vec(),
              (Points{{1, 1, "2", 5}, {2, 2, "21", 3}, {3, 3, "13", 2}, {4, 4, "3", 1}}));

    // Stage 2 (id 2) starts at 11:00; rider 13 is out of the race.
    s.NextStage();
    s.CreateStageResults(s.GetCurrentStageId());
    ASSERT_EQ(s.GetCurrentStageId(), 2);
    Turns(s, 4);
    Bonus(s, BonusType::S, 0, {"1", "21", "22"});
    Bonus(s, BonusType::S, 1, {"22"});
    Bonus(s, BonusType::S, 1, {"1", "3"});
    Turns(s, 6);
    // Ten turns after 660 make 670 minutes, or 40200 s, plus 30.
    Finish(s, 30, {"21", "1"});  // 40230 s
    // Across the line twice, 1 and 21 stand ahead of the leader 22 who is still racing.
    EXPECT_EQ(Ids(overall.riderResultsList), (Names{"1", "21", "22", "11", "2", "3", "12", "23", "24", "13"}));
    Abandon(s, {"11"});
    s.NextTurn();
    Finish(s, 0, {"22", "2", "3", "12"});  // 40260 s
    Finish(s, 59, {"23", "24"});           // 40319 s
    s.StageFinished();

    EXPECT_EQ(s.GetCurrentStageResults().sRiderResultsList.Vec(),
              (Points{{1, 1, "1", 8}, {2, 2, "22", 7}, {3, 3, "21", 3}, {4, 4, "3", 2}}));
    // The time bonuses decide second place. Rider 22 has 36612 + 40260 less 10 and 4, which is
    // 76858; rider 21 has 36640 + 40230 less 10, which is 76860. Without them 21 would be ahead by
    // 2 s.
    EXPECT_EQ(Ids(overall.riderResultsList), (Names{"1", "22", "21", "2", "3", "12", "23", "24", "11", "13"}));
    // Each sum starts from the team's total after stage 1. Team 3 led by 4 s then, but 230702
    // against team 1's 230655 now puts it second.
    EXPECT_EQ(overall.teamResultsList.Vec(),
              (Teams{{1, 1, 109911 + 40224 + 40260 + 40260, "1", false},
                     {2, 2, 109907 + 40220 + 40256 + 40319, "3", false},
                     {3, 3, -1, "2", true}}));

    // Stage 3 (id 9), the last, starts at 10:30; rider 11 is out too.
    ASSERT_EQ(s.data.stageChain->stageRun.size(), 2u);
    s.NextStage();
    s.CreateStageResults(s.GetCurrentStageId());
    Turns(s, 2);
    // Over the two climbs rider 12 gets 3 + 5 = 8, rider 22 gets 5 + 2 = 7 and rider 2 gets 3.
    Bonus(s, BonusType::M, 0, {"22", "12"});
    Bonus(s, BonusType::M, 1, {"12"});
    Bonus(s, BonusType::M, 1, {"2"});
    Bonus(s, BonusType::M, 1, {"22"});
    Turns(s, 8);
    Finish(s, 20, {"2", "3"});  // 38420 s
    Abandon(s, {"24"});
    Finish(s, 20, {"12"});  // the same second, a later group: behind 2 and 3
    s.NextTurn();
    Finish(s, 1, {"21", "22", "1", "23"});  // 38461 s
    s.StageFinished();

    const Session::StageResults last = s.GetCurrentStageResults();
    // The first three times carry the bonuses: 38420 becomes 38410, 38414 and 38416. The four
    // riders at 38461 keep the order in which they were entered, and each has a place of its own.
    EXPECT_EQ(last.riderResultsList.Vec(),
              (Times{{1, "2", 38410, 0, false}, {2, "3", 38414, 0, false}, {3, "12", 38416, 0, false},
                     {4, "21", 38461, 0, false}, {5, "22", 38461, 0, false}, {6, "1", 38461, 0, false},
                     {7, "23", 38461, 0, false}, {8, "24", -1, 0, true}}));
    EXPECT_EQ(last.mRiderResultsList.Vec(), (Points{{1, 1, "12", 8}, {2, 2, "22", 7}, {3, 3, "2", 3}}));
    // Team 3 loses rider 24 but still has three riders with a time, so it stays in.
    EXPECT_EQ(last.teamResultsList.Vec(),
              (Teams{{1, 1, 38410 + 38414 + 38461, "1", false}, {2, 2, 38461 * 3, "3", false}, {3, 3, -1, "2", true}}));

    // The final general classifications, in full.
    EXPECT_EQ(overall.riderResultsList.Vec(),
              (Times{{1, "1", 115291, 3, false},
                     {2, "2", 115310, 3, false},
                     {3, "22", 115319, 3, false},
                     {4, "21", 115321, 3, false},
                     {5, "3", 115339, 3, false},
                     {6, "12", 115341, 3, false},
                     {7, "23", 115445, 3, false},
                     {8, "24", -1, 3, false},
                     {9, "11", -1, 2, false},
                     {10, "13", -1, 1, true}}));
    EXPECT_EQ(overall.teamResultsList.Vec(),
              (Teams{{1, 1, 345940, "1", false}, {2, 2, 346085, "3", false}, {3, 3, -1, "2", true}}));
    // Riders 3 and 12 are level on 2 points and share places 4 to 5.
    EXPECT_EQ(overall.sRiderResultsList.Vec(),
              (Points{{1, 1, "1", 11}, {2, 2, "21", 8}, {3, 3, "22", 7}, {4, 5, "3", 2}, {4, 5, "12", 2}}));
    // Riders 2 (5 + 3) and 12 (8 in the last stage) share places 1 to 2; 2 is listed first with
    // the smaller general time.
    EXPECT_EQ(overall.mRiderResultsList.Vec(),
              (Points{{1, 2, "2", 8}, {1, 2, "12", 8}, {3, 3, "22", 7}, {4, 4, "21", 3}, {5, 5, "13", 2}, {6, 6, "3", 1}}));
    // Riders are kept in the order they abandoned, one in each stage.
    EXPECT_EQ(overall.disabledRiders.Vec(), (std::vector<int32_t>{13, 11, 24}));
    EXPECT_EQ(overall.disabledTeams.Vec(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(s.data.results.stageResults.size(), 3u);
    // The count belongs to the last stage alone: 2 + 8 + 1 turns.
    EXPECT_EQ(s.GetTurn(), 11);
    EXPECT_EQ(s.data.stageChain->stageRun.size(), 1u) << "the last stage stays current for the final results";
}

}  // namespace
