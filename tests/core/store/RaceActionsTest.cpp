// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "FileText.h"
#include "TwoTeamRace.h"
#include "core/DataHandler.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

namespace {

// Runs the entry functions of RaceActions, and SessionManager::CloseStage, on a race made anew for
// each test. Finish groups, abandons and bonuses go in through the Enter functions, which change
// the session, while FinishBatch and the Check functions compute an answer and leave the session
// as it was. Once the last rider is placed or has abandoned, EnterFinishGroup returns true; the
// stage can then be closed and the next one started. The fixture collects the manager's messages,
// and this helper reduces riders to their numbers so that lists compare easily.
Ids Numbers(const std::vector<Rider>& riders) {
    Ids ids;
    for (const Rider& r : riders) ids.push_back(r.GetNumber());
    return ids;
}

// Ten riders in two teams; stage 1 (2 sprints, 1 mountain) and stage 2.
class RaceActionsTest : public DataFolderTest {
protected:
    // The notifier is set before the race is made and captures the fixture, so messages holds the
    // manager's texts in the order they came.
    void SetUp() override {
        DataFolderTest::SetUp();
        manager.SetNotifier([this](const std::string& m) { messages.push_back(m); });
        NewTwoTeamRace(manager);
    }
    // Follows the manager's pointer anew at each call, so it needs a race to exist: a null session
    // would be dereferenced.
    Session& S() { return *manager.session; }
    SharedList<Session::RiderResults> StageList() { return S().GetCurrentStageResults().riderResultsList; }

    SessionManager manager;
    std::vector<std::string> messages;
};

}  // namespace

// Follows one stage to its end: 3 placed + 1 abandon + 4 placed + 2 abandons = 10 entries, and
// only the call that brings in the last two returns true.
TEST_F(RaceActionsTest, FinishGroupsAreHandedOverAsThePanelBuildsThem) {
    // 2 hours 05 minutes on the clock, a group at 20 seconds: 125 * 60 + 20 = 7520.
    const auto batch = RaceActions::FinishBatch(S(), 20, {"3", "11"});
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0], (Session::RiderResults{1, "3", 7520, 0, false}));
    EXPECT_EQ(batch[1], (Session::RiderResults{2, "11", 7520, 0, false}));

    // The batch above was built but not entered, so 3 and 11 are still free to be placed here, now
    // together with rider 1.
    EXPECT_FALSE(RaceActions::EnterFinishGroup(S(), 20, {"3", "11", "1"}));
    EXPECT_FALSE(RaceActions::EnterFinishGroup(S(), RaceActions::ABANDON, {"12"}));
    EXPECT_EQ(S().data.results.overallResults.disabledRiders.Vec(), std::vector<int32_t>{12});
    S().NextTurn();
    // Ranks go on after the entries already there, the abandon included: 3 + 1 + position.
    const auto next = RaceActions::FinishBatch(S(), 0, {"2", "4"});
    EXPECT_EQ(next[0].rank, 5);
    // NextTurn moved the clock from 125 to 126 minutes, so a group at 0 seconds gets 126 * 60 =
    // 7560.
    EXPECT_EQ(next[1].time, 126 * 60);
    // An abandon has no place or time: it carries rank 0, time -1 and a true flag instead.
    const auto abandon = RaceActions::FinishBatch(S(), RaceActions::ABANDON, {"2"});
    EXPECT_EQ(abandon[0], (Session::RiderResults{0, "2", -1, 0, true}));

    EXPECT_FALSE(RaceActions::EnterFinishGroup(S(), 0, {"2", "4", "5", "13"}));
    EXPECT_EQ(Numbers(RaceActions::RidersToPlace(S())), (Ids{"14", "15"}));
    // The last two abandon: the stage is over.
    EXPECT_TRUE(RaceActions::EnterFinishGroup(S(), RaceActions::ABANDON, {"14", "15"}));
    EXPECT_EQ(S().data.results.overallResults.disabledRiders.Vec(), (std::vector<int32_t>{12, 14, 15}));
    // Abandons stay in the stage list beside the finishers, which is why it holds ten entries and
    // not seven.
    EXPECT_EQ(StageList().size(), 10u);
    EXPECT_EQ(StageList()[0].riderId, "3");
}

// A check answers with the reason for refusing, or with an empty string when the entry is
// accepted.
TEST_F(RaceActionsTest, RefusedEntries) {
    RaceActions::EnterFinishGroup(S(), 10, {"1"});
    RaceActions::EnterFinishGroup(S(), RaceActions::ABANDON, {"12"});
    RaceActions::EnterBonus(S(), BonusType::S, 0, {"2", "3", "4"});
    struct Case {
        const char* rule;
        std::string reason;
        std::string expected;
    };
    // The reasons are computed while this array is filled, all against the state set above; the
    // loop only compares them. In the fifth-rider case sprint bonus 0 already holds 3 riders and 2
    // more would make 5, over the limit of four; one more makes exactly 4 and passes.
    const Case cases[] = {
        {"empty group", RaceActions::CheckFinishGroup(S(), 5, {}), "a finish group needs at least one rider"},
        {"seconds past the minute", RaceActions::CheckFinishGroup(S(), 60, {"2"}),
         "seconds must be -1 (abandon) or 0 to 59, not 60"},
        {"negative seconds", RaceActions::CheckFinishGroup(S(), -2, {"2"}),
         "seconds must be -1 (abandon) or 0 to 59, not -2"},
        {"unknown rider", RaceActions::CheckFinishGroup(S(), 5, {"2", "99"}), "rider 99 is not in the race"},
        {"already placed", RaceActions::CheckFinishGroup(S(), 5, {"1"}), "rider 1 is already placed in this stage"},
        {"abandoned in this stage", RaceActions::CheckFinishGroup(S(), 5, {"12"}),
         "rider 12 is already placed in this stage"},
        {"twice in the group", RaceActions::CheckFinishGroup(S(), 5, {"2", "2"}), "rider 2 is twice in the group"},
        {"abandon accepted", RaceActions::CheckFinishGroup(S(), -1, {"2", "5"}), ""},
        {"bonus the stage lacks", RaceActions::CheckBonusEntry(S(), BonusType::M, 1, {"2"}),
         "this stage has no mountain bonus 1 (it has 1)"},
        {"negative bonus id", RaceActions::CheckBonusEntry(S(), BonusType::S, -1, {"2"}),
         "this stage has no sprint bonus -1 (it has 2)"},
        {"rider already in the bonus", RaceActions::CheckBonusEntry(S(), BonusType::S, 0, {"3"}),
         "rider 3 is already in this bonus"},
        {"rider twice in the entry", RaceActions::CheckBonusEntry(S(), BonusType::S, 1, {"5", "5"}),
         "rider 5 is twice in the entry"},
        {"fifth rider", RaceActions::CheckBonusEntry(S(), BonusType::S, 0, {"5", "11"}),
         "a bonus takes at most four riders, this entry would make 5"},
        {"fourth rider accepted", RaceActions::CheckBonusEntry(S(), BonusType::S, 0, {"5"}), ""},
        {"empty entry accepted", RaceActions::CheckBonusEntry(S(), BonusType::M, 0, {}), ""},
        {"rider who abandoned in this stage is still offered",
         RaceActions::CheckBonusEntry(S(), BonusType::M, 0, {"12"}), ""},
        {"unknown rider in a bonus", RaceActions::CheckBonusEntry(S(), BonusType::M, 0, {"77"}),
         "rider 77 is not in the race"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.reason, c.expected) << c.rule;
}

TEST_F(RaceActionsTest, RiderOutOfAnEarlierStageIsNotOffered) {
    RaceActions::EnterFinishGroup(S(), RaceActions::ABANDON, {"12"});
    EXPECT_EQ(Numbers(RaceActions::RidersOfStage(S())).size(), 10u) << "still offered in the stage of the abandon";
    // With the abandon, these eight make 9 of 10 entries, so the stage stays open until rider 15
    // comes in.
    RaceActions::EnterFinishGroup(S(), 0, {"1", "2", "3", "4", "5", "11", "13", "14"});
    ASSERT_TRUE(RaceActions::EnterFinishGroup(S(), 30, {"15"}));
    ASSERT_TRUE(manager.CloseStage());
    ASSERT_TRUE(RaceActions::HasNextStage(S()));
    RaceActions::StartNextStage(S());
    // A stage id is not its position in the race: id 5 belongs to stage number 2.
    EXPECT_EQ(S().GetCurrentStageId(), 5);
    EXPECT_EQ(RaceActions::CurrentStageNumber(S()), 2);
    EXPECT_EQ(Numbers(RaceActions::RidersOfStage(S())), (Ids{"1", "2", "3", "4", "5", "11", "13", "14", "15"}));
    EXPECT_EQ(RaceActions::CheckFinishGroup(S(), 0, {"12"}), "rider 12 is out of the race");
    // Rider 12 is out of the race as well, but the missing bonus is what gets reported.
    EXPECT_EQ(RaceActions::CheckBonusEntry(S(), BonusType::S, 0, {"12"}),
              "this stage has no sprint bonus 0 (it has 0)");
    EXPECT_FALSE(RaceActions::HasNextStage(S()));
}

// The order shows in the team results: still empty in the file, filled in memory once CloseStage
// returns.
TEST_F(RaceActionsTest, FinishStageSavesBeforeClosingTheStage) {
    RaceActions::EnterFinishGroup(S(), 0, {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"});
    ASSERT_TRUE(manager.CloseStage());
    EXPECT_EQ(messages, std::vector<std::string>{"Game saved!"});
    const std::string saved = ReadFile(dir.Path() / "saves" / "K_1.json");
    EXPECT_NE(saved.find("\"saveOnStageFinished\":true"), std::string::npos);
    EXPECT_NE(saved.find("\"teamResultsList\":[]"), std::string::npos) << "the save was taken after StageFinished";
    EXPECT_EQ(S().GetCurrentStageResults().teamResultsList.size(), 2u) << "StageFinished did not run";
    // The winner's 125 * 60 = 7500 seconds become 7490 when the stage is finished.
    EXPECT_EQ(StageList()[0].time, 125 * 60 - 10) << "time bonus";
}

TEST_F(RaceActionsTest, FailedEndOfStageSaveStillClosesTheStageAndSaysSo) {
    RaceActions::EnterFinishGroup(S(), 0, {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"});
    // The hook throws whatever step it is called for, so the save cannot complete.
    DataHandler::SetFaultHook([](DataHandler::SaveStep) { throw std::runtime_error("disk full"); });
    // False reports the failed save, not an open stage: the team results below are filled all the
    // same.
    EXPECT_FALSE(manager.CloseStage());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("NOT saved"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.Path() / "saves" / "K_1.json"));
    EXPECT_EQ(S().GetCurrentStageResults().teamResultsList.size(), 2u);
}
