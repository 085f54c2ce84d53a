// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"

namespace {

using namespace engine_test;

// Follows a session from empty to the end of its race, and once through a load. BuildDictionaries
// fills the lookup tables from the stored data, CreateStageResults opens a record for a stage,
// turns move its clock, and NextStage takes the finished stage off the run. Each stage record is
// held twice, in the stored list and in a table by stage id. The two share their result lists but
// not the plain turn counter, and OnLoadSession builds the table again from the stored list.
TEST(SessionLife, NewSessionIsEmpty) {
    const Session s;
    EXPECT_TRUE(s.data.key.empty());
    EXPECT_EQ(s.data.stageChain, nullptr);
    EXPECT_FALSE(s.data.saveOnStageFinished);
    EXPECT_FALSE(s.data.results.overallResults.initialized);
    EXPECT_TRUE(s.data.teams.empty());
    EXPECT_TRUE(s.data.results.stageResults.empty());
    EXPECT_TRUE(s.stageIdToStage.empty());
    // EXPECT_THROW also accepts derived types, and std::out_of_range is a logic_error, so this
    // would pass with either.
    EXPECT_THROW(s.GetCurrentStageId(), std::logic_error) << "no stage chain yet";
    EXPECT_THROW(s.GetTurn(), std::out_of_range);
}

TEST(SessionLife, BuildDictionariesLaterEntriesWin) {
    Session s = MakeSession({{"1", {1, 2}}, {"2", {3}}}, {MakeStage(5, 600), MakeStage(6, 660)});
    // A second team "1" whose roster has another rider 2; a stage 5 that differs.
    s.data.teams.push_back(Team("Other", SharedList<float>{0, 0, 0, 1}, SharedList<Rider>{{"", "Late", 2}}, "1"));
    s.data.stageChain->AddStage(Stage{"Late five", 5, 9, 700, 80, 0, 0});
    // A leftover entry, put in to show that building the tables clears this one.
    s.stageIdToStageResultsDic[77] = {};
    s.BuildDictionaries();
    EXPECT_EQ(s.teamIdToTeamDic.at("1").name, "Other");
    EXPECT_EQ(s.riderIdToRiderDic.at("2").name, "Late");
    // Rider 1 is only in the first roster, so the later team with the same id does not push it
    // out.
    EXPECT_EQ(s.riderIdToRiderDic.at("1").teamId, "1");
    EXPECT_EQ(s.stageIdToStage.at(5).name, "Late five");
    EXPECT_TRUE(s.stageIdToStageResultsDic.empty()) << "the stage-results table starts empty too";
    EXPECT_THROW(s.riderIdToRiderDic.at("42"), std::out_of_range);
}

TEST(SessionLife, BuildDictionariesReadsTheWholeRoster) {
    Session s = MakeSession({{"1", {1, 2, 3}}}, {MakeStage(5, 600)});
    s.data.riders = SharedList<Rider>{s.data.teams[0].riders[0]};  // only one figurine rides
    s.BuildDictionaries();
    EXPECT_EQ(s.riderIdToRiderDic.size(), 3u);
}

TEST(SessionLife, CreateStageResults) {
    Session s = MakeSession({{"1", {1, 2, 3}}}, {MakeStage(5, 600, 2, 3), MakeStage(6, 660, 0, 0)});
    s.CreateStageResults(s.GetCurrentStageId());

    const auto& overall = s.data.results.overallResults;
    EXPECT_TRUE(overall.initialized);
    ASSERT_EQ(s.data.results.stageResults.size(), 1u);
    const Session::StageResults stage = s.GetCurrentStageResults();
    EXPECT_EQ(stage.stageId, 5);
    EXPECT_EQ(stage.time, 0);
    ASSERT_EQ(stage.mountainResultsList.size(), 2u);
    ASSERT_EQ(stage.sprintResultsList.size(), 3u);
    // Bonus ids count from 0 within their type, so an id is also the index into the list.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stage.sprintResultsList[i].bonusId, i);
        EXPECT_EQ(stage.sprintResultsList[i].stageId, 5);
        EXPECT_TRUE(stage.sprintResultsList[i].riderIds.empty());
    }
    // Each bonus needs a list of its own; with a shared one, riders entered for one sprint would
    // appear in all of them.
    EXPECT_FALSE(stage.sprintResultsList[0].riderIds.IsSame(stage.sprintResultsList[1].riderIds));

    // The table and the stored list hold the same lists: a write through one is seen in the other.
    EXPECT_TRUE(stage.riderResultsList.IsSame(s.data.results.stageResults[0].riderResultsList));
    EXPECT_TRUE(stage.mountainResultsList.IsSame(s.data.results.stageResults[0].mountainResultsList));

    // The second stage leaves the general record exactly as it was.
    const auto generalTimes = overall.riderResultsList;
    const auto disabledRiders = overall.disabledRiders;
    // With one rider in the list, a reset by the second CreateStageResults would also show in the
    // size.
    s.data.results.overallResults.disabledRiders.push_back(3);
    s.NextStage();
    s.CreateStageResults(s.GetCurrentStageId());
    EXPECT_TRUE(s.data.results.overallResults.riderResultsList.IsSame(generalTimes));
    EXPECT_TRUE(s.data.results.overallResults.disabledRiders.IsSame(disabledRiders));
    EXPECT_EQ(s.data.results.overallResults.disabledRiders.size(), 1u);
    const Session::StageResults second = s.GetCurrentStageResults();
    // A stage without bonuses gets empty lists.
    EXPECT_TRUE(second.mountainResultsList.empty());
    EXPECT_TRUE(second.sprintResultsList.empty());
    EXPECT_EQ(s.data.results.stageResults.size(), 2u);
}

TEST(SessionLife, CreateStageResultsFailures) {
    Session s = MakeSession({{"1", {1}}}, {MakeStage(5, 600)});
    EXPECT_THROW(s.CreateStageResults(8), std::out_of_range) << "unknown stage";
    // The unknown id is refused before anything is stored, unlike the repeated id below.
    EXPECT_TRUE(s.data.results.stageResults.empty());
    s.CreateStageResults(5);
    EXPECT_THROW(s.CreateStageResults(5), DuplicateKeyError);
    EXPECT_EQ(s.data.results.stageResults.size(), 2u) << "appended before the table refused it";
}

TEST(SessionLife, TurnsAndClock) {
    Session s = MakeSession({{"1", {1}}}, {MakeStage(5, 600), MakeStage(6, 660)});
    s.CreateStageResults(5);
    EXPECT_EQ(s.GetTurn(), 0);
    Turns(s, 3);
    EXPECT_EQ(s.GetTurn(), 3);
    // The clock is the start minute plus the turns taken: 600 + 3. The stage's own minutes stay as
    // they were.
    EXPECT_EQ(s.GetTime(), 603);
    EXPECT_EQ(s.GetCurrentStageResults().time, 0) << "the counter lives in the stored list only";
    EXPECT_EQ(s.GetCurrentStage().minutes, 600);

    s.NextStage();
    EXPECT_EQ(s.GetCurrentStageId(), 6);
    EXPECT_EQ(s.GetTurn(), 3) << "still the finished stage's record until the next one is created";
    s.CreateStageResults(6);
    s.NextTurn();
    // The new record counts from 0 again, so one turn gives 660 + 1.
    EXPECT_EQ(s.GetTime(), 661);
    // Leaving the last stage is allowed and empties the run; only asking for a current stage, or
    // moving on once more, throws.
    s.NextStage();
    EXPECT_TRUE(s.data.stageChain->stageRun.empty());
    EXPECT_THROW(s.GetCurrentStageId(), std::out_of_range);
    EXPECT_THROW(s.NextStage(), std::out_of_range);
    // Only the run is used up. The full list of stages keeps both.
    EXPECT_EQ(s.data.stageChain->stages.size(), 2u);
}

TEST(SessionLife, OnLoadSessionRebuildsTheStageTable) {
    Session s = MakeSession({{"1", {1}}}, {MakeStage(5, 600), MakeStage(6, 660)});
    s.CreateStageResults(5);
    s.NextStage();
    s.CreateStageResults(6);
    Turns(s, 2);

    Session loaded;
    loaded.data = Fresh(s.data);
    // This has to come before OnLoadSession, because BuildDictionaries empties the stage-results
    // table that OnLoadSession fills.
    loaded.BuildDictionaries();
    loaded.OnLoadSession();
    EXPECT_EQ(loaded.stageIdToStageResultsDic.size(), 2u);
    EXPECT_EQ(loaded.GetCurrentStageId(), 6);
    EXPECT_EQ(loaded.GetTurn(), 2) << "the turn count continues from the save";
    loaded.NextTurn();
    // Two turns from before the load and one after it: 660 + 3.
    EXPECT_EQ(loaded.GetTime(), 663);
    // The sharing between table and stored list must be restored by the load, or results entered
    // afterwards would reach only one of them.
    EXPECT_TRUE(loaded.GetCurrentStageResults().riderResultsList.IsSame(
        loaded.data.results.stageResults[1].riderResultsList));

    // A second record for stage 5: a repeated id raises an error and does not silently replace the
    // first record.
    loaded.data.results.stageResults.push_back(loaded.data.results.stageResults[0]);
    EXPECT_THROW(loaded.OnLoadSession(), DuplicateKeyError);
}

}  // namespace
