// SPDX-License-Identifier: GPL-3.0-or-later
// Times, scores and stage counts are 32-bit fields and a save file can hold any value in them:
// a sum that does not fit must end in a clear error that leaves the game as it was, never in a
// wrapped value (undefined behaviour).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "TempDir.h"
#include "core/DataHandler.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

using namespace engine_test;
namespace fs = std::filesystem;

namespace {

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Team 1 (riders 1, 2, 3) and team 2 (riders 4, 5) on two stages; stage 1 started.
Session TwoTeams() {
    Session s = MakeSession({{"1", {1, 2, 3}}, {"2", {4, 5}}}, {MakeStage(1, 100, 0, 1), MakeStage(2, 100)});
    s.CreateStageResults(1);
    return s;
}

// Puts a finish batch in as stored values, bypassing the race clock (a save file can).
void Place(Session& s, const std::vector<std::pair<std::string, int32_t>>& riders) {
    const int32_t already = static_cast<int32_t>(s.GetCurrentStageResults().riderResultsList.size());
    SharedList<Session::RiderResults> batch;
    for (size_t i = 0; i < riders.size(); ++i)
        batch.push_back(At(riders[i].first, riders[i].second, already + static_cast<int32_t>(i) + 1));
    s.AddResults(batch);
}

void SetGeneral(Session& s, const std::string& riderId, const std::function<void(Session::RiderResults&)>& change) {
    for (Session::RiderResults& r : s.data.results.overallResults.riderResultsList)
        if (r.riderId == riderId) change(r);
}

}  // namespace

// Three times that sum to the largest time once the bonuses (10, 6, 4) are taken off.
constexpr int32_t EDGE = 715827889;

TEST(Overflow, SumsThatDoNotFitThrowAndLeaveTheGameAsItWas) {
    const struct Case {
        const char* name;
        std::function<void(Session&)> prepare;  // stored values as a save file may hold them
        std::function<void(Session&)> operation;
        const char* error;  // empty: the operation succeeds
    } cases[] = {
        {"a team time of exactly the largest time",
         [](Session& s) { Place(s, {{"1", EDGE}, {"2", EDGE}, {"3", EDGE}}); },
         [](Session& s) { s.StageFinished(); }, ""},
        {"a team time one second beyond it",
         [](Session& s) { Place(s, {{"1", EDGE}, {"2", EDGE}, {"3", EDGE + 1}}); },
         [](Session& s) { s.StageFinished(); }, "Time out of range for team 1"},
        {"three riders at 2147483000 s",
         [](Session& s) { Place(s, {{"1", 2147483000}, {"2", 2147483000}, {"3", 2147483000}}); },
         [](Session& s) { s.StageFinished(); }, "Time out of range for team 1"},
        {"a time bonus below the smallest time",
         [](Session& s) { Place(s, {{"4", MIN + 5}, {"1", 10000}}); },
         [](Session& s) { s.StageFinished(); }, "Time out of range for rider 4"},
        {"a general team time that cannot take the stage's",
         [](Session& s) {
             Place(s, {{"1", 10000}, {"2", 10000}, {"3", 10000}, {"4", 10000}, {"5", 10000}});
             s.StageFinished();
             Session::TeamResults team = s.data.results.overallResults.teamResultsList[0];
             team.time = MAX - 100;
             s.data.results.overallResults.teamResultsList[0] = team;
             s.NextStage();
             s.CreateStageResults(2);
             Place(s, {{"1", 10000}, {"2", 10000}, {"3", 10000}, {"4", 10000}, {"5", 10000}});
         },
         [](Session& s) { s.StageFinished(); }, "Time out of range for team 1"},
        {"a general time that cannot take the stage time",
         [](Session& s) {
             Place(s, {{"1", 10000}, {"2", 10000}, {"3", 10000}, {"4", 10000}, {"5", 10000}});
             s.StageFinished();
             SetGeneral(s, "2", [](Session::RiderResults& r) { r.time = 2147483000; });
             s.NextStage();
             s.CreateStageResults(2);
             Place(s, {{"1", 6000}});
         },
         [](Session& s) { Place(s, {{"2", 6000}}); }, "Time out of range for rider 2"},
        {"a general time that just takes it",
         [](Session& s) {
             Place(s, {{"1", 10000}, {"2", 10000}, {"3", 10000}, {"4", 10000}, {"5", 10000}});
             s.StageFinished();
             SetGeneral(s, "2", [](Session::RiderResults& r) { r.time = MAX - 6000; });
             s.NextStage();
             s.CreateStageResults(2);
         },
         [](Session& s) { Place(s, {{"2", 6000}}); }, ""},
        {"finished stages beyond count",
         [](Session& s) {
             Place(s, {{"1", 10000}, {"2", 10000}, {"3", 10000}, {"4", 10000}, {"5", 10000}});
             s.StageFinished();
             SetGeneral(s, "5", [](Session::RiderResults& r) { r.finishedStages = MAX; });
             s.NextStage();
             s.CreateStageResults(2);
         },
         [](Session& s) { Place(s, {{"5", 6000}}); }, "Finished stages out of range for rider 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = TwoTeams();
        c.prepare(s);
        const std::string before = StoreJson::Write(s.data);
        if (*c.error) {
            try {
                c.operation(s);
                ADD_FAILURE() << "no error";
            } catch (const std::overflow_error& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
            EXPECT_EQ(StoreJson::Write(s.data), before) << "the game changed";
        } else {
            EXPECT_NO_THROW(c.operation(s));
            EXPECT_NE(StoreJson::Write(s.data), before);
        }
    }
}

// An abandon that cannot be counted leaves the riders in the race, offered again.
TEST(Overflow, AnAbandonThatCannotBeCountedLeavesTheRidersInTheRace) {
    Session s = TwoTeams();
    Place(s, {{"1", 10000}, {"2", 10000}, {"3", 10000}, {"4", 10000}, {"5", 10000}});
    s.StageFinished();
    SetGeneral(s, "5", [](Session::RiderResults& r) { r.finishedStages = MAX; });
    s.NextStage();
    s.CreateStageResults(2);
    const std::string before = StoreJson::Write(s.data);
    EXPECT_THROW(RaceActions::EnterFinishGroup(s, RaceActions::ABANDON, {"4", "5"}), std::overflow_error);
    EXPECT_EQ(StoreJson::Write(s.data), before);
    EXPECT_EQ(RaceActions::RidersToPlace(s).size(), 5u);
}

// Entering riders into a bonus puts them in the bonus's list first, whatever follows; the points
// lists stay as they were.
TEST(Overflow, AGeneralScoreThatCannotTakeThePointsThrowsAndLeavesThePointsAsTheyWere) {
    Session s = MakeSession({{"1", {1, 2, 3}}}, {MakeStage(1, 100, 0, 2)});
    s.CreateStageResults(1);
    Bonus(s, BonusType::S, 0, {"3"});
    auto& general = s.data.results.overallResults.sRiderResultsList;
    general[0].score = MAX - 2;
    Bonus(s, BonusType::S, 1, {"2"});
    ASSERT_EQ(general[0].riderId, "3");

    const std::vector<Session::RiderBonusResults> stageBefore = s.GetCurrentStageResults().sRiderResultsList.Vec();
    const std::vector<Session::RiderBonusResults> generalBefore = general.Vec();
    try {
        Bonus(s, BonusType::S, 1, {"3"});  // second place: 3 more points
        ADD_FAILURE() << "no error";
    } catch (const std::overflow_error& e) {
        EXPECT_EQ(std::string(e.what()), "Score out of range for rider 3");
    }
    EXPECT_EQ(s.GetCurrentStageResults().sprintResultsList[1].riderIds, (SharedList<std::string>{"2", "3"}));
    EXPECT_EQ(s.GetCurrentStageResults().sRiderResultsList.Vec(), stageBefore);
    EXPECT_EQ(general.Vec(), generalBefore);
}

// The crafted save: the golden game saved at the end of its last stage with three riders of one
// team at 2147483000 s. Loading it and running the stage's completion again, as resuming does,
// ends in the clear error with the loaded game unchanged.
TEST(Overflow, ACraftedEndOfStageSaveEndsInAClearErrorWhenTheStageIsClosedAgain) {
    TempDir dir;
    fs::create_directories(dir.Path() / "saves");
    fs::copy_file(fs::path(PELORAMA_SOURCE_DIR) / "tests/core/overflow/data/time_overflow.json",
                  dir.Path() / "saves" / "22-12-26_AB.json");
    DataHandler::SetDataFolder(dir.Str());
    SessionManager manager;
    ASSERT_NO_THROW(manager.LoadSession("22-12-26_AB"));
    Session& s = *manager.session;
    ASSERT_TRUE(s.data.saveOnStageFinished);
    s.BuildDictionaries();
    s.OnLoadSession();
    const std::string loaded = StoreJson::Write(s.data);
    try {
        s.StageFinished();
        ADD_FAILURE() << "no error";
    } catch (const std::overflow_error& e) {
        EXPECT_EQ(std::string(e.what()), "Time out of range for team 1");
    }
    EXPECT_EQ(StoreJson::Write(s.data), loaded);
}

// A script whose stages start so late that two stage times pass the largest general time: the
// replay tool refuses it in one line on standard error (status 2), as it does any script it
// cannot play.
TEST(Overflow, TheReplayToolRefusesARaceWhoseGeneralTimeDoesNotFit) {
    TempDir dir;
    const std::string stage = R"("officialNum": 1, "minutes": 20000000, "length": 100, "mountainBonuses": 0, "sprintBonuses": 0})";
    std::ofstream(dir.Path() / "script.json") << R"({"key": "22-12-26_OV",
      "teams": [{"teamId": "1", "name": "Rossa", "color": [1, 0, 0, 1], "riders": [
        {"teamId": "1", "name": "Ana", "number": 1}, {"teamId": "1", "name": "Bo", "number": 2}]}],
      "riders": [{"teamId": "1", "name": "Ana", "number": 1}, {"teamId": "1", "name": "Bo", "number": 2}],
      "stages": [{"name": "One", "stageId": 1, )" + stage + R"(, {"name": "Two", "stageId": 2, )" + stage + R"(],
      "actions": [{"do": "finish", "seconds": 0, "riders": ["1", "2"]},
                  {"do": "finish", "seconds": 0, "riders": ["1", "2"]}]})";
    const std::string command = "'" + std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama-replay' '" +
                                (dir.Path() / "script.json").string() + "' --data-dir '" + (dir.Path() / "data").string() +
                                "' > '" + (dir.Path() / "out").string() + "' 2> '" + (dir.Path() / "err").string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(ReadFile(dir.Path() / "out"), "");
    const std::string err = ReadFile(dir.Path() / "err");
    // Stages that start this late are refused before a time can overflow.
    EXPECT_NE(err.find("stages[0]: its starting time in minutes is 20000000"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
