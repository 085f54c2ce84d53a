// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"

namespace {

using namespace engine_test;
using Batch = std::vector<Session::RiderResults>;

// Checks what closing a stage does to the rider and team classifications. Riders come in by
// AddResults, one batch for each group, which adds their raw times to the general list.
// StageFinished then takes 10, 6 and 4 s off the first three, in the stage and in the general
// list, sorts the general list again and works out the team lists. A team's time is the sum of its
// best three riders; with fewer than three times it gets -1 and goes out of the classification. It
// therefore has to run after the last group and before NextStage.
void Add(Session& s, const Batch& batch) { s.AddResults(SharedList<Session::RiderResults>(batch)); }

// The id must be in the general list, since the search result is dereferenced without a test for
// the end. The reference points into that list, so read it before the next operation that changes
// the list.
const Session::RiderResults& InGeneral(const Session& s, const std::string& id) {
    const auto& general = s.data.results.overallResults.riderResultsList;
    return *std::find_if(general.begin(), general.end(), [&](const auto& r) { return r.riderId == id; });
}

TEST(StageFinished, TimeBonusesForTheFirstThree) {
    Session s = MakeSession({{"1", {8, 3, 11}}, {"2", {4, 5, 6}}}, {MakeStage(5, 150)});
    s.CreateStageResults(5);
    // Riders 8 and 3 have the same time, so the order of entry alone decides who gets 10 s and who
    // gets 6.
    Add(s, {At("8", 10000, 1), At("3", 10000, 2)});
    Add(s, {At("11", 10010, 3), At("4", 10010, 4), At("5", 10020, 5), At("6", 10030, 6)});
    s.StageFinished();

    const auto stage = s.GetCurrentStageResults().riderResultsList;
    EXPECT_EQ(Ids(stage), (std::vector<std::string>{"8", "3", "11", "4", "5", "6"}));
    // Rider 11 is third and gets 10010 - 4 = 10006. Rider 4 crossed in the same second but is
    // fourth and keeps 10010.
    const int32_t stageTimes[] = {9990, 9994, 10006, 10010, 10020, 10030};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stage[i].time, stageTimes[i]) << stage[i].riderId;
    // After a single stage the general time equals the stage time, bonus included.
    EXPECT_EQ(InGeneral(s, "8").time, 9990);
    EXPECT_EQ(InGeneral(s, "3").time, 9994);
    EXPECT_EQ(InGeneral(s, "11").time, 10006);
    EXPECT_EQ(InGeneral(s, "4").time, 10010);
}

TEST(StageFinished, GeneralListIsSortedAgainWithTheBonuses) {
    // Before this stage A (1) leads B (2) by 5 s; B wins it, A is fourth at the same time.
    Session s = MakeSession({{"1", {1, 2, 3, 4}}}, {MakeStage(5, 150)});
    s.CreateStageResults(5);
    // Put in after CreateStageResults, which sets up the general record for the first stage. The
    // fourth value is the number of stages ridden, and it becomes 2 below.
    s.data.results.overallResults.riderResultsList = SharedList<Session::RiderResults>{
        {1, "1", 10000, 1, false}, {2, "2", 10005, 1, false}, {3, "3", 10100, 1, false}, {4, "4", 10200, 1, false}};
    Add(s, {At("2", 10000, 1), At("3", 10000, 2), At("4", 10000, 3), At("1", 10000, 4)});
    // Before the stage is closed the sums hold raw times, so rider 1 still leads by 5 s.
    EXPECT_EQ(InGeneral(s, "1").time, 20000);
    EXPECT_EQ(InGeneral(s, "2").time, 20005);
    s.StageFinished();

    const auto general = s.data.results.overallResults.riderResultsList;
    // 20005 - 10 = 19995 moves rider 2 ahead of rider 1, who got no bonus. Taking off the seconds
    // without sorting again would leave the old leader on top.
    EXPECT_EQ(general[0], (Session::RiderResults{1, "2", 19995, 2, false}));
    EXPECT_EQ(general[1], (Session::RiderResults{2, "1", 20000, 2, false}));
    EXPECT_EQ(general[2], (Session::RiderResults{3, "3", 20094, 2, false}));
    EXPECT_EQ(general[3], (Session::RiderResults{4, "4", 20196, 2, false}));
}

TEST(StageFinished, OnlyRidersWithATimeGetABonus) {
    Session s = MakeSession({{"1", {1, 2, 3, 4}}}, {MakeStage(5, 150)});
    s.CreateStageResults(5);
    Add(s, {At("1", 500, 1), At("2", 510, 2)});
    // The third place of this stage falls to a rider without a time. The 4 s must not be taken off
    // there, or the mark -1 would turn into -5.
    Add(s, {Dnf("4"), Dnf("3")});
    s.StageFinished();
    const auto stage = s.GetCurrentStageResults().riderResultsList;
    // Riders 4 and 3 were handed in that way round, yet 3 is listed first.
    EXPECT_EQ(Ids(stage), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(stage[0].time, 490);
    EXPECT_EQ(stage[1].time, 504);
    EXPECT_EQ(stage[2].time, -1);
    EXPECT_EQ(stage[3].time, -1);
    EXPECT_EQ(InGeneral(s, "3").time, -1);
    EXPECT_EQ(InGeneral(s, "4").time, -1);
}

TEST(StageFinished, TeamsWithAndWithoutThreeRidersOverTwoStages) {
    // Team 1 has four riders, one abandons in stage 1; team 2 has two riders with a time.
    Session s = MakeSession({{"1", {1, 2, 3, 4}}, {"2", {21, 22, 23}}}, {MakeStage(5, 150), MakeStage(6, 160)});
    s.CreateStageResults(5);
    // With the bonuses 21 has 990, 2 has 1004 and 3 has 1016; 22 and 1 keep 1030 and 1040.
    Add(s, {At("21", 1000, 1), At("2", 1010, 2), At("3", 1020, 3), At("22", 1030, 4), At("1", 1040, 5)});
    Add(s, {Dnf("4"), Dnf("23")});
    s.StageFinished();

    const auto stageTeams = s.GetCurrentStageResults().teamResultsList;
    ASSERT_EQ(stageTeams.size(), 2u);
    // Riders 2, 3 and 1 count. The fourth rider's abandoning does no harm, as three times are
    // left.
    EXPECT_EQ(stageTeams[0], (Session::TeamResults{1, 1, 1004 + 1016 + 1040, "1", false}));
    EXPECT_EQ(stageTeams[1], (Session::TeamResults{2, 2, -1, "2", true}));
    EXPECT_EQ(s.data.results.overallResults.disabledTeams.Vec(), (std::vector<std::string>{"2"}));
    // After the first stage there is nothing earlier to add, so both team lists are equal.
    EXPECT_EQ(s.data.results.overallResults.teamResultsList.Vec(), stageTeams.Vec());

    s.NextStage();
    s.CreateStageResults(6);
    // Team 2 again has only two riders with a time, so it meets the condition for going out a
    // second time.
    Add(s, {At("22", 900, 1), At("1", 910, 2), At("2", 920, 3), At("3", 930, 4), At("21", 940, 5)});
    s.StageFinished();
    EXPECT_EQ(s.data.results.overallResults.disabledTeams.Vec(), (std::vector<std::string>{"2"}))
        << "an id is added once";
    const auto general = s.data.results.overallResults.teamResultsList;
    // The 3060 of the first stage plus 910 - 6, 920 - 4 and 930, which makes 5810.
    EXPECT_EQ(general[0], (Session::TeamResults{1, 1, 3060 + 904 + 916 + 930, "1", false}));
    EXPECT_EQ(general[1], (Session::TeamResults{2, 2, -1, "2", true}));
}

TEST(StageFinished, TeamOrderAndRankGroups) {
    Session s = MakeSession({{"12", {121, 122, 123}},
                             {"5", {51, 52, 53}},
                             {"4", {41, 42, 43}},
                             {"2", {21, 22, 23}},
                             {"10", {101, 102, 103}},
                             {"3", {31, 32, 33}}},
                            {MakeStage(5, 150)});
    s.CreateStageResults(5);
    // Teams 2 and 10 are made level by different routes: 1050 + 1100 + 1150 and three times 1100
    // both give 3300. Team 4 has 3600, team 12 has two times and team 5 only one.
    Add(s, {At("31", 1000, 1), At("32", 1000, 2), At("33", 1000, 3), At("21", 1050, 4), At("101", 1100, 5),
            At("102", 1100, 6), At("103", 1100, 7), At("22", 1100, 8), At("23", 1150, 9), At("41", 1200, 10),
            At("42", 1200, 11), At("43", 1200, 12), At("121", 1300, 13), At("122", 1300, 14), At("51", 1300, 15)});
    Add(s, {Dnf("123"), Dnf("52"), Dnf("53")});
    s.StageFinished();

    // With one stage raced, the stage and general lists must agree in order, places and times.
    for (const auto& teams : {s.GetCurrentStageResults().teamResultsList, s.data.results.overallResults.teamResultsList}) {
        ASSERT_EQ(teams.size(), 6u);
        EXPECT_EQ(teams[0], (Session::TeamResults{1, 1, 990 + 994 + 996, "3", false}));
        // Level teams share places 2 to 3, in either order.
        const std::vector<std::string> level{teams[1].teamId, teams[2].teamId};
        // Nothing is promised about the order within a level group, so both orders pass.
        EXPECT_TRUE(level == (std::vector<std::string>{"2", "10"}) || level == (std::vector<std::string>{"10", "2"}));
        for (int i : {1, 2}) EXPECT_EQ(teams[i].time, 3300);
        for (int i : {1, 2}) EXPECT_EQ((std::pair{teams[i].sRank, teams[i].eRank}), (std::pair{2, 3}));
        // The place after a shared 2 to 3 is 4, not 3.
        EXPECT_EQ(teams[3], (Session::TeamResults{4, 4, 3600, "4", false}));
        // Out of the classification: last, by team id as a number (5 before 12), one group.
        EXPECT_EQ(teams[4], (Session::TeamResults{5, 6, -1, "5", true}));
        EXPECT_EQ(teams[5], (Session::TeamResults{5, 6, -1, "12", true}));
    }
    // The ids stand here in the order in which the session lists its teams, not in the
    // classification's order, where 5 comes before 12.
    EXPECT_EQ(s.data.results.overallResults.disabledTeams.Vec(), (std::vector<std::string>{"12", "5"}));
}

TEST(StageFinished, EmptyStageListKeepsEveryTeamIn) {
    Session s = MakeSession({{"2", {1, 2, 3}}, {"1", {4, 5, 6}}}, {MakeStage(5, 150)});
    s.CreateStageResults(5);
    // No rider has been entered at all. The rule of three times does not apply to an empty stage
    // list: teams get time 0 instead of -1, and being level they share places 1 to 2.
    s.StageFinished();
    const auto teams = s.GetCurrentStageResults().teamResultsList;
    ASSERT_EQ(teams.size(), 2u);
    for (const auto& t : teams) {
        EXPECT_EQ(t.time, 0);
        EXPECT_FALSE(t.disabled);
        EXPECT_EQ((std::pair{t.sRank, t.eRank}), (std::pair{1, 2}));
    }
    EXPECT_TRUE(s.data.results.overallResults.disabledTeams.empty());
}

TEST(StageFinished, OutOfTheTeamClassificationStaysOut) {
    // A team out in stage 1 whose three riders all have a time in stage 2 (a hand-made file
    // can say so): its general time must stay -1, not become -1 plus a stage time.
    Session s = MakeSession({{"1", {1, 2, 3}}, {"2", {21, 22, 23}}}, {MakeStage(5, 150), MakeStage(6, 160)});
    s.CreateStageResults(5);
    Add(s, {At("1", 1000, 1), At("2", 1000, 2), At("3", 1000, 3), At("21", 1100, 4), At("22", 1100, 5)});
    Add(s, {Dnf("23")});
    s.StageFinished();
    s.NextStage();
    s.CreateStageResults(6);
    Add(s, {At("21", 900, 1), At("22", 900, 2), At("23", 900, 3), At("1", 950, 4), At("2", 950, 5), At("3", 950, 6)});
    s.StageFinished();
    // The stage classification judges this stage alone, so team 2 can win it while it stays out of
    // the general one.
    EXPECT_EQ(s.GetCurrentStageResults().teamResultsList[0], (Session::TeamResults{1, 1, 890 + 894 + 896, "2", false}));
    const auto general = s.data.results.overallResults.teamResultsList;
    EXPECT_EQ(general[0], (Session::TeamResults{1, 1, 2980 + 2850, "1", false}));
    // Adding to the mark would give -1 + 2680 = 2679, which would put team 2 ahead of the 5830 of
    // team 1.
    EXPECT_EQ(general[1], (Session::TeamResults{2, 2, -1, "2", true}));
    // The same holds for a rider: the time in stage 2 does not bring 23 back after the abandon in
    // stage 1.
    EXPECT_EQ(InGeneral(s, "23").time, -1);
}

TEST(StageFinished, ReplayOnALoadedRecordGivesTheSameClassifications) {
    Session s = MakeSession({{"1", {1, 2, 3}}, {"2", {4, 5, 6}}}, {MakeStage(5, 150, 1, 1), MakeStage(6, 160)});
    s.CreateStageResults(5);
    Turns(s, 4);
    Bonus(s, BonusType::S, 0, {"4", "1"});
    Finish(s, 10, {"1", "4", "5"});
    Abandon(s, {"6"});
    Finish(s, 30, {"2", "3"});

    // The end-of-stage save holds the state just before StageFinished.
    Session loaded;
    // Taken before StageFinished runs on s, so both sessions start from the same raw times with no
    // bonus taken off yet.
    loaded.data = Fresh(s.data);
    loaded.BuildDictionaries();
    loaded.OnLoadSession();

    s.StageFinished();
    loaded.StageFinished();
    // Compares the whole record, stage and general, so closing a stage may depend only on what the
    // data holds and on the tables rebuilt from it.
    EXPECT_EQ(loaded.data.results, s.data.results);
    // Makes sure the comparison above was not between two records without team results.
    EXPECT_EQ(loaded.data.results.stageResults[0].teamResultsList.size(), 2u);
}

}  // namespace
