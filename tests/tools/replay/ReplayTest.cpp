// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FileText.h"
#include "LogCapture.h"
#include "ReplayTool.h"
#include "TempDir.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "export/CSVResultsExporter.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Plays race scripts through the pelorama-replay tool and checks its exit status, its two output
// streams and the files it leaves behind. The main test loads the printed session and the saves
// back through the app's own session classes and compares them with results worked out by hand and
// with each other. The error test makes one change at a time to the same three-stage script and
// expects each to be refused with a message naming the place. The shared data folder setting has
// to point at the replay's folder before a session is loaded.
std::string ThreeStages() {
    return ReadFile(fs::path(PELORAMA_SOURCE_DIR) / "tests/tools/replay/data/three_stages.json");
}

// Keeps the order of the list, so comparing the result checks the ranking and not just who is in
// it.
std::vector<std::string> Ids(const SharedList<Session::RiderResults>& list) {
    std::vector<std::string> ids;
    for (const auto& r : list) ids.push_back(r.riderId);
    return ids;
}

}  // namespace

TEST(Replay, PlaysAThreeStageRaceAndPrintsTheFinalSession) {
    TempDir dir;
    // Lies beside the data folder, not in it, so the report is not among the saves.
    const fs::path report = dir.Path() / "report.csv";
    const ToolRun run = Replay(dir, ThreeStages(), "--report " + Quote(report.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const fs::path saves = dir.Path() / "data" / "saves";
    // The name without a number is the running save; _1 to _3 are the end-of-stage saves.
    for (const char* file : {"22-12-26_R3.json", "22-12-26_R3_1.json", "22-12-26_R3_2.json", "22-12-26_R3_3.json"})
        EXPECT_TRUE(fs::exists(saves / file)) << file;

    // Standard output is exactly what a save of the final session writes.
    LogCapture quiet;
    // LoadSession finds saves by key in this folder, so it must be set before the first load.
    DataHandler::SetDataFolder((dir.Path() / "data").string());
    SessionManager manager;
    // Stored under a key of its own, the printed session can be loaded like any save. The stream
    // closes at the end of the statement, before the load reads the file.
    std::ofstream(saves / "final.json", std::ios::binary) << run.out;
    manager.LoadSession("final");
    // Used only until the next load; the later checks go through manager.session again.
    Session& s = *manager.session;
    // Reading the output and writing it again must give the same bytes, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(StoreJson::Write(s.data), run.out);

    // The hand-worked outcome: abandons in stages 2 and 3, teams 1 and 2 out of the team
    // classification from stage 2 on, the general order with the riders out of the race last.
    const auto& overall = s.data.results.overallResults;
    // These three riders also close the general order below, there as 12, 2, 13, the reverse of
    // this list.
    EXPECT_EQ(overall.disabledRiders.Vec(), (std::vector<int32_t>{13, 2, 12}));
    EXPECT_EQ(overall.disabledTeams.Vec(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Ids(overall.riderResultsList),
              (std::vector<std::string>{"1", "22", "21", "11", "3", "23", "12", "2", "13"}));
    // The sum of the rider's three stage times in seconds: 724 + 12294 + 10976 = 23994. The second
    // rider has 24032 and so trails by 38 seconds.
    EXPECT_EQ(overall.riderResultsList[0].time, 724 + 12294 + 10976);
    EXPECT_EQ(overall.riderResultsList[1].time, 760 + 12290 + 10982);
    EXPECT_EQ(s.data.results.stageResults.size(), 3u);
    // A stage's time counts turns, unlike the riders' times above, which are in seconds.
    EXPECT_EQ(s.data.results.stageResults[1].time, 6) << "turns of stage 2";

    // The last end-of-stage save holds the state just before the stage was closed: closing it
    // again gives the printed session (the saved games screen relies on this).
    manager.LoadSession("22-12-26_R3_3");
    EXPECT_TRUE(manager.session->data.saveOnStageFinished);
    // The loaded session is prepared by these two calls before the stage is closed; the report
    // below needs the same preparation.
    manager.session->BuildDictionaries();
    manager.session->OnLoadSession();
    manager.session->StageFinished();
    EXPECT_EQ(StoreJson::Write(manager.session->data), run.out);

    // The running save was taken mid-stage 2, after one more turn.
    manager.LoadSession("22-12-26_R3");
    // This flag tells a running save from an end-of-stage save, which has it set.
    EXPECT_FALSE(manager.session->data.saveOnStageFinished);
    // Two results although stage 2 is still open: the stage being raced already has its entry, and
    // that entry already holds all 6 of its turns.
    EXPECT_EQ(manager.session->data.results.stageResults.size(), 2u);
    EXPECT_EQ(manager.session->data.results.stageResults[1].time, 6);

    // The report is the exporter's report of the printed session.
    manager.LoadSession("final");
    manager.session->BuildDictionaries();
    manager.session->OnLoadSession();
    // The expected report is written to memory from the printed session, so the tool's file is
    // compared with the exporter and not with a stored copy.
    std::ostringstream expected;
    CSVResultsExporter(&manager).WriteReport(expected);
    EXPECT_EQ(ReadFile(report), expected.str());
    // The name contains a comma, so it must be quoted to remain one CSV field.
    EXPECT_NE(expected.str().find("\"Bo, Jr.\""), std::string::npos);
}

// Every script the panels could not have produced stops the tool with exit status 2, one line on
// standard error naming the place and the reason, and nothing on standard output.
TEST(Replay, BadScriptsExitWithOneLineAndNoOutput) {
    const Json base = Json::parse(ThreeStages());
    // Changes a fresh copy each time, so no case sees the damage done by another.
    auto with = [&](auto change) {
        Json j = base;
        change(j);
        return j.dump();
    };
    struct Case {
        const char* rule;
        std::string script;
        std::string error;
    };
    // Indices count from 0. The added save is refused as actions[20], so the script itself has 20
    // actions. In the fifth-rider case four riders are given, but rider 22 is already in that
    // bonus, which makes five. The turn count 2147483647 still fits a 32-bit integer, so it passes
    // the checks on the number itself and is stopped by the clock.
    const Case cases[] = {
        {"not JSON", ThreeStages().substr(0, 200), "not valid JSON"},
        {"missing field", with([](Json& j) { j["actions"][2].erase("seconds"); }),
         "actions[2]: missing key \"seconds\""},
        {"mistyped field", with([](Json& j) { j["actions"][0]["count"] = "2"; }),
         "actions[0].count: expected an integer, found a string"},
        {"short colour", with([](Json& j) { j["teams"][1]["color"] = Json::array({1, 0}); }), "teams[1].color"},
        {"unknown action", with([](Json& j) { j["actions"][3]["do"] = "jump"; }),
         "actions[3].do: unknown action \"jump\" (turns, bonus, finish, save or undo)"},
        {"negative turn count", with([](Json& j) { j["actions"][0]["count"] = -1; }),
         "actions[0].count: a turn count cannot be negative"},
        {"unknown rider", with([](Json& j) { j["actions"][2]["riders"][1] = "99"; }),
         "actions[2] (finish): rider 99 is not in the race"},
        {"rider number as a number", with([](Json& j) { j["actions"][2]["riders"][1] = 21; }),
         "actions[2].riders[1]: expected a string"},
        {"unknown bonus", with([](Json& j) { j["actions"][1]["bonusId"] = 1; }),
         "actions[1] (bonus): this stage has no sprint bonus 1"},
        {"unknown bonus type", with([](Json& j) { j["actions"][1]["type"] = "X"; }),
         "actions[1].type: unknown bonus type \"X\" (M or S)"},
        {"rider twice in a stage", with([](Json& j) { j["actions"][4]["riders"][0] = "21"; }),
         "actions[4] (finish): rider 21 is already placed in this stage"},
        {"rider twice in a group", with([](Json& j) { j["actions"][2]["riders"][2] = "1"; }),
         "actions[2] (finish): rider 1 is twice in the group"},
        {"rider twice in a bonus", with([](Json& j) { j["actions"][9]["riders"][0] = "22"; }),
         "actions[9] (bonus): rider 22 is already in this bonus"},
        {"fifth rider in a bonus",
         with([](Json& j) { j["actions"][9]["riders"] = Json::array({"21", "1", "13", "3"}); }),
         "actions[9] (bonus): a bonus takes at most four riders"},
        {"rider out of the race", with([](Json& j) { j["actions"][17]["riders"][0] = "13"; }),
         "actions[17] (finish): rider 13 is out of the race"},
        {"seconds out of the minute", with([](Json& j) { j["actions"][2]["seconds"] = 60; }),
         "actions[2] (finish): seconds must be -1 (abandon) or 0 to 59, not 60"},
        {"empty finish group", with([](Json& j) { j["actions"][2]["riders"] = Json::array(); }),
         "actions[2] (finish): a finish group needs at least one rider"},
        {"action after the race", with([](Json& j) { j["actions"].push_back({{"do", "save"}}); }),
         "actions[20] (save): the race is over"},
        {"undo with nothing to take back", with([](Json& j) { j["actions"].insert(j["actions"].begin(), Json::object({{"do", "undo"}})); }),
         "actions[0] (undo): there is no entry to take back"},
        {"undo past the entries", with([](Json& j) {
             // One turn is one entry: the first undo takes it back, and the second, at index 2,
             // finds none left.
             j["actions"] = Json::array({Json::object({{"do", "turns"}, {"count", 1}}), Json::object({{"do", "undo"}}),
                                         Json::object({{"do", "undo"}})});
         }),
         "actions[2] (undo): there is no entry to take back"},
        {"clock past 32-bit seconds", with([](Json& j) { j["actions"][0]["count"] = 2147483647; }),
         "actions[0] (turns): the race clock would pass"},
        {"no stage", with([](Json& j) { j["stages"] = Json::array(); }), "stages: a race needs at least one stage"},
        {"rider in no team", with([](Json& j) { j["riders"][0]["number"] = 7; }), "riders[0]: rider 7 is in no team"},
        {"key reaching outside the saves", with([](Json& j) { j["key"] = "../x"; }), "key:"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no output or save is carried over.
        TempDir dir;
        const ToolRun run = Replay(dir, c.script);
        EXPECT_EQ(run.status, 2) << c.rule << ": " << run.err;
        // Holds even when the mistake is in the last action, so the session may be printed only
        // once the whole script has played.
        EXPECT_EQ(run.out, "") << c.rule;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.rule << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.rule << ": " << run.err;
    }
    TempDir dir;
    // The script is valid here, so the status comes from the unknown option alone.
    EXPECT_EQ(Replay(dir, ThreeStages(), "--bogus").status, 2);
}

TEST(Replay, HelpPrintsTheUsageAndExitsZero) {
    struct Case {
        const char* rule;
        std::string args;
        int status;
        bool usageOnStdout;
    };
    // In the third case the script and the data folder do not have to exist, since help is
    // answered before either is used.
    const Case cases[] = {
        {"--help", "--help", 0, true},
        {"-h", "-h", 0, true},
        {"--help wins over the other arguments", "missing.json --data-dir /nonexistent --help", 0, true},
        {"no arguments is still a usage error", "", 2, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Called directly because Replay would add a script and a data folder, and the case
        // without arguments could not be tested.
        const ToolRun run = RunTool(dir, c.args);
        EXPECT_EQ(run.status, c.status) << c.rule;
        // Compares in both directions: help must open standard output with the usage, and the
        // usage error must not.
        EXPECT_EQ(run.out.rfind("usage: pelorama-replay SCRIPT.json --data-dir DIR", 0) == 0, c.usageOnStdout)
            << c.rule << ": " << run.out;
        if (c.usageOnStdout) {
            EXPECT_EQ(run.err, "") << c.rule;
            EXPECT_NE(run.out.find("--report FILE"), std::string::npos) << c.rule;
        }
    }
}
