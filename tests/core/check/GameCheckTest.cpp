// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "DataFolderTest.h"
#include "FileText.h"
#include "PlayOut.h"
#include "SmallGame.h"
#include "TwoTeams.h"
#include "core/RaceActions.h"
#include "core/DataHandler.h"
#include "core/GameCheck.h"
#include "core/GameLimits.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Tests which saved games are accepted and which are refused. The tests start from a sound small
// game, as text or as a running session, and put altered, renamed or played-on versions through
// SessionManager. Refusals must leave the current session and the saves folder as they were;
// accepted games must also play on to the end of the race, since loading alone would not show that
// the data is usable. The fixture supplies the folder, the sound text and a snapshot of the files
// for comparing before and after.
constexpr const char* KEY = "22-12-26_GC";

// Builds the saves folder and the sound game anew for each test, so a test may overwrite or add
// files without regard to the others.
class GameCheckTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        fs::create_directories(Saves());
        base = SmallGameText(KEY);
    }
    // Binary mode keeps the bytes exactly as given, which the comparisons with base rely on. The
    // temporary stream closes at the end of the statement, so the file is complete before anything
    // loads it. An existing file of that key is replaced.
    void Put(const std::string& key, const std::string& text) { std::ofstream(Saves() / (key + ".json"), std::ios::binary) << text; }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Folder() const {
        // Keyed by file name, so comparing two snapshots shows a file that was added, removed or
        // renamed as well as one whose bytes changed.
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(Saves())) files[e.path().filename().string()] = ReadFile(e.path());
        return files;
    }
    std::string base;
};

// Results of stage 8, the second stage and the one being raced in the small game. Returns a
// reference into j, so edits through it change the document; adding to the stageResults array can
// invalidate it.
Json& Stage2(Json& j) { return j["results"]["stageResults"][1]; }

// Nested(3) gives "[[[]]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

// Crafted and damaged files: each refused with its reason naming the file, the current game
// kept, no file of the folder changed, in bounded time; afterwards a sound game still loads
// and plays to the end of the race.
TEST_F(GameCheckTest, CraftedFilesAreRefusedWithTheirReasonAndNothingChanges) {
    using Edit = std::function<std::string(Json)>;
    // Turns a change made in place into a function from the sound game to file text. The Json is
    // taken by value, so no case sees the changes of another.
    const auto edit = [](std::function<void(Json&)> f) -> Edit {
        return [f](Json j) {
            f(j);
            return j.dump();
        };
    };
    // Each row makes the text of one file from the parsed sound game, and gives a fragment that
    // the refusal must contain. Rows that need text no JSON value could produce, such as a cut-off
    // file, ignore the argument and return their own string.
    const struct {
        const char* name;
        Edit make;
        const char* reason;
    } cases[] = {
        // Ordinary damage, as before.
        {"an empty file", [](Json) { return std::string(); }, "not valid JSON"},
        {"a cut-off file", [&](Json) { return base.substr(0, base.size() / 2); }, "not valid JSON"},
        {"a wrong kind of value", edit([](Json& j) { j["teams"] = "many"; }), "teams: expected an array"},
        {"a missing key", edit([](Json& j) { j.erase("riders"); }), "missing key \"riders\""},
        // Crafted.
        {"arrays nested 12000 deep", edit([](Json& j) { j["weather"] = nullptr; }), "nested deeper than 64 levels"},
        {"a bonus not at its position", edit([](Json& j) { Stage2(j)["mountainResultsList"][1]["bonusId"] = 7; }),
         "mountain bonus 2 has bonusId 7 where 1 belongs"},
        {"a bonus id below zero", edit([](Json& j) { Stage2(j)["mountainResultsList"][0]["bonusId"] = -1; }),
         "has bonusId -1"},
        {"results for a stage still to come",
         edit([](Json& j) {
             // Has to be a copy: only its id may change, and pushing a reference into the same
             // array could read it after the array has moved.
             Json third = Stage2(j);
             third["stageId"] = 9;
             j["results"]["stageResults"].push_back(third);
         }),
         "results for stage 9, which is still to come"},
        {"2^31 mountain bonuses on a stage to come",
         edit([](Json& j) {
             // The number is changed in the stage's record and in its copy among the stages to
             // race, so the two agree and the range check is what refuses it. The next rows change
             // the copy alone and are refused for the difference instead. Index 2 of the record
             // matches index 1 of stageRun because the run starts at the stage being raced, stage
             // 8.
             j["stageChain"]["stages"][2]["mountainBonuses"] = 2147483647;
             j["stageChain"]["stageRun"][1]["mountainBonuses"] = 2147483647;
         }),
         "number of mountain bonuses is 2147483647, outside 0 to 99"},
        {"the last stage to race with 2^31-1 mountains in its copy only",
         edit([](Json& j) { j["stageChain"]["stageRun"][1]["mountainBonuses"] = 2147483647; }),
         "the stages to race hold a copy of stage 9 that differs from its record"},
        {"the stage being raced starting at minute 2147483000 in its copy only",
         edit([](Json& j) { j["stageChain"]["stageRun"][0]["minutes"] = 2147483000; }),
         "the stages to race hold a copy of stage 8 that differs from its record"},
        {"a stage to race renamed in its copy only", edit([](Json& j) { j["stageChain"]["stageRun"][1]["name"] = "Other"; }),
         "a copy of stage 9 that differs"},
        {"200000 bonus records on the current stage",
         [](Json j) {
             // The records are added as text after the dump, not as values of j.
             Stage2(j)["sprintResultsList"].push_back(GROWN);
             return Grown(j.dump(), SprintRecordsText(1, 199999));
         },
         "an array of more than 100000 values"},
        {"five riders on one bonus",
         edit([](Json& j) { Stage2(j)["mountainResultsList"][0]["riderIds"] = Json{"1", "2", "3", "11", "12"}; }),
         "5 riders in the results of stage 8: mountain bonus 1"},
        {"more riders than a game holds",
         edit([](Json& j) {
             // Adds as many riders as the limit allows on top of those already there, so the total
             // is over it. Numbering from 100 stays clear of the existing riders, which end at 13,
             // so no number is used twice.
             for (int n = 100; n < 100 + GameLimits::MAX_RIDERS; ++n)
                 j["riders"].push_back(Json{{"teamId", "1"}, {"name", "X"}, {"number", n}});
         }),
         "riders, more than the 5000"},
        {"a reserved key", edit([](Json& j) { j["key"] = "teams_data"; }), "\"teams_data\" cannot be the name of a saved game"},
        {"a key that is a path", edit([](Json& j) { j["key"] = "../../x"; }), "\"../../x\" cannot be the name of a saved game"},
        {"a rider listed under another team", edit([](Json& j) { j["teams"][0]["riders"][0]["teamId"] = "2"; }),
         "team \"1\" lists rider 1 of team \"2\""},
        {"two teams with one id", edit([](Json& j) { j["teams"][1]["teamId"] = "1"; }), "two teams have the id \"1\""},
        {"a team id that is no number",
         edit([](Json& j) {
             j["teams"][1]["teamId"] = "B";
         }),
         "team id \"B\" is not a whole number"},
        {"a clock past its limit", edit([](Json& j) { Stage2(j)["time"] = GameLimits::MAX_CLOCK_MINUTES; }),
         "the race clock is out of range"},
        {"a general time beyond the stages finished",
         edit([](Json& j) { j["results"]["overallResults"]["riderResultsList"][0]["time"] = 2000000000; }),
         "rider 1's time is 2000000000"},
        {"team times on the stage being raced",
         edit([](Json& j) { Stage2(j)["teamResultsList"] = j["results"]["stageResults"][0]["teamResultsList"]; }),
         "team times for a stage that is not complete"},
        {"every rider out of the race",
         edit([](Json& j) { j["results"]["overallResults"]["disabledRiders"] = Json{1, 2, 3, 11, 12, 13}; }),
         "no rider is left to finish the stage"},
        {"a colour channel beyond a float", edit([](Json& j) { j["teams"][0]["color"][0] = 1e300; }), "number out of range"},
        {"a team name of 20000 characters", edit([](Json& j) { j["teams"][1]["name"] = std::string(20000, 'x'); }),
         "the name of team \"2\" is longer than 40 characters"},
        {"a rider name one past the editor's limit", edit([](Json& j) { j["riders"][0]["name"] = std::string(41, 'x'); }),
         "the name of rider 1 is longer than 40 characters"},
        {"a rider name in a roster one past the limit in two-byte letters",
         edit([](Json& j) {
             // 41 letters of two bytes each make 82 bytes. The limit counts characters, so this is
             // one too many, while 40 such letters are accepted in the test below.
             std::string name;
             for (int i = 0; i < 41; ++i) name += "\xC3\xA9";
             j["teams"][0]["riders"][0]["name"] = name;
         }),
         "the name of rider 1 is longer than 40 characters"},
    };
    // One manager serves all the rows, so harm done by any refused load would also show in the
    // later rows and in the sound game loaded at the end.
    SessionManager manager;
    manager.CreateSession("current");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.make(Json::parse(base));
        // The deep arrays are put in as text in place of the null that the row set, because
        // dumping a Json value nested 12000 deep would recurse once per level in the test itself.
        // The row is recognised by the start of its name, so the two must be changed together.
        if (std::string(c.name).rfind("arrays nested", 0) == 0) {
            const size_t at = text.find("null");
            text.replace(at, 4, Nested(12000));
        }
        Put("crafted", text);
        // Taken after the crafted file is written, so the comparison also covers that file: a
        // refused file must not be repaired, renamed or deleted.
        const auto before = Folder();
        // Compared below by identity: the manager must still hold the very same session object,
        // not a rebuilt one.
        const auto current = manager.session;
        const auto start = std::chrono::steady_clock::now();
        try {
            manager.LoadGame("crafted");
            ADD_FAILURE() << "loaded";
        } catch (const StoreError& e) {
            const std::string message = e.what();
            // rfind with position 0 matches only at the start, so the message has to open with the
            // file's name. The reason may stand anywhere after it.
            EXPECT_EQ(message.rfind("Cannot load \"crafted.json\": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(manager.session, current) << "the current game is kept";
        EXPECT_EQ(Folder(), before) << "no file changed";
    }

    // Still usable: the sound game loads and plays to the end of the race.
    Put(KEY, base);
    // Uses the manager that has just refused every crafted file.
    ASSERT_NO_THROW(manager.LoadGame(KEY));
    EXPECT_EQ(PlayOut(manager), 2) << "stages 2 and 3";
    // The save written as stage 3 finishes shows that the race was played through to its last
    // stage.
    EXPECT_TRUE(fs::exists(Saves() / (std::string(KEY) + "_3.json")));
}

// Names as long as the editor takes, counted in characters whatever their bytes, load.
TEST_F(GameCheckTest, NamesAtTheEditorsLimitLoad) {
    struct Case {
        const char* rule;
        std::string letter;  // forty of it make each name
    };
    const Case cases[] = {
        {"forty plain letters", "x"},
        {"forty two-byte letters", "\xC3\xA9"},
        {"forty four-byte signs", "\xF0\x9F\x9A\xB4"},
    };
    for (const Case& c : cases) {
        // Forty letters come to 40, 80 and 160 bytes in the three rows, so a limit counted in
        // bytes would refuse the last two.
        std::string name;
        for (int i = 0; i < 40; ++i) name += c.letter;
        Json j = Json::parse(base);
        // The name goes to the team, to a rider in its roster and to the first entry of the riders
        // list, so the limit is tried in each of these places.
        j["teams"][0]["name"] = name;
        j["teams"][0]["riders"][0]["name"] = name;
        j["riders"][0]["name"] = name;
        Put(KEY, j.dump());
        SessionManager manager;
        EXPECT_NO_THROW(manager.LoadGame(KEY)) << c.rule;
    }
}

// Saves one game twice, in the middle of stage 2 and at its end, and expects both files to resume
// at the same stage and turn and to play to the end.
TEST_F(GameCheckTest, AcceptedGamesPlayToTheEndRunningOrSavedAtTheEndOfAStage) {
    SessionManager manager;
    StartSmallGame(manager, KEY);
    ASSERT_TRUE(manager.SaveSession());
    // Finish stage 2: the end-of-stage save K_2 is written before the stage is closed.
    RaceActions::EnterFinishGroup(*manager.session, 30, {"2", "3", "12", "13"});
    ASSERT_TRUE(manager.CloseStage());
    // The end-of-stage save first: playing the running save on writes a new one.
    for (const std::string& key : {std::string(KEY) + "_2", std::string(KEY)}) {
        SCOPED_TRACE(key);
        ASSERT_NO_THROW(manager.LoadGame(key));
        // Loading KEY_2 must give the key without its suffix. Otherwise playing on would save
        // under a new name and split one game into two sets of files.
        EXPECT_EQ(manager.session->data.key, KEY) << "its own saves keep the game's key";
        const GameCheck::Summary s = GameCheck::Summarize(manager.session->data);
        EXPECT_EQ(s.stage, 2);
        EXPECT_EQ(s.stages, 3);
        EXPECT_EQ(s.turn, 3);
        EXPECT_NO_THROW(PlayOut(manager));
    }
}

// A copied or renamed file resumes under its own name: saving it never replaces the file of
// the game it was copied from.
TEST_F(GameCheckTest, ACopiedSaveTakesItsFileNameAsItsKey) {
    Put(KEY, base);
    Put("copy", base);
    Put("copy_2", base);  // not an end-of-stage save: saveOnStageFinished is false
    SessionManager manager;
    // The second name looks like an end-of-stage save, but the suffix alone does not decide: the
    // content says it is not one, so the whole file name becomes the key.
    for (const std::string& file : {std::string("copy"), std::string("copy_2")}) {
        SCOPED_TRACE(file);
        manager.LoadGame(file);
        EXPECT_EQ(manager.session->data.key, file);
        manager.session->BuildDictionaries();
        manager.session->OnLoadSession();
        // Moves the game on by a turn, so the save that follows has something new to write.
        manager.session->NextTurn();
        ASSERT_TRUE(manager.SaveSession());
        EXPECT_EQ(ReadFile(Saves() / (std::string(KEY) + ".json")), base) << "the original is untouched";
        EXPECT_NE(ReadFile(Saves() / (file + ".json")), base) << "the copy was saved";
    }
}

// Whatever the app writes, it loads: each file a game leaves in the saves folder on its way, the
// end-of-stage saves and the ones tapped on the timer, passes the check and plays on from there
// to the end of the race.
TEST_F(GameCheckTest, EveryFileTheAppWritesLoadsAndPlaysOn) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    struct Case {
        const char* rule;
        SharedList<float> color;  // the first team's
        std::vector<std::vector<RaceEntry>> stages;  // entered stage by stage, the next opened between
        bool saveOnTheTimer;                         // the player taps Save once the last entry is in
        int stagesLeftToPlay;                        // from the last file, the race's own end included
    };
    const std::vector<std::string> all{"1", "2", "3", "11", "12", "13"};
    // The stages left include the one the newest file stands in, since an end-of-stage save is
    // written before its stage is closed. If everyone abandons in stage 1, only that stage is left
    // to close: 1. If one rider remains, stages 1, 2 and 3 are left: 3. A finish time of -1 enters
    // the riders as having abandoned.
    const Case cases[] = {
        {"every rider abandons in the first of three stages: the race ends there", {1, 0, 0, 1},
         {{RaceEntry::Finish(-1, all)}}, false, 1},
        {"every rider abandons in the second stage", {1, 0, 0, 1},
         {{RaceEntry::Finish(10, all)}, {RaceEntry::Turn(), RaceEntry::Finish(-1, all)}}, false, 1},
        {"all but one abandon: the race goes on", {1, 0, 0, 1},
         {{RaceEntry::Finish(-1, {"1", "2", "3", "11", "12"}), RaceEntry::Finish(4, {"13"})}}, false, 3},
        {"a colour channel of the largest float", {LARGEST, 0, 0, 1}, {{RaceEntry::Turn()}}, true, 3},
        {"colour channels at the float's ends", {-LARGEST, std::numeric_limits<float>::min(),
                                                  std::numeric_limits<float>::denorm_min(), LARGEST},
         {{RaceEntry::Turn()}}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Every row reuses the same key, so the data is cleared first; the files found below then
        // come from this row alone.
        DataHandler::ClearData();
        fs::create_directories(Saves());
        SessionManager manager;
        manager.CreateSession(KEY);
        Session& s = *manager.session;
        TwoTeamsLook look;
        look.firstColor = c.color;
        AddTwoTeams(s, 3, look);
        auto chain = std::make_shared<StageChain>();
        // The ids 7 to 9 differ from the places 1 to 3, so an end-of-stage file named by id
        // instead of by place would not be found below.
        chain->AddStage(Stage{"One", 7, 1, 120, 100, 0, 0});
        chain->AddStage(Stage{"Two", 8, 2, 60, 100, 0, 0});
        chain->AddStage(Stage{"Three", 9, 3, 90, 100, 0, 0});
        s.data.stageChain = chain;
        s.BuildDictionaries();
        s.CreateStageResults(s.GetCurrentStageId());
        for (size_t stage = 0; stage < c.stages.size(); ++stage) {
            // The first stage was opened above by creating its results, so only the later ones are
            // started here.
            if (stage > 0) RaceActions::StartNextStage(*manager.session);
            for (const RaceEntry& entry : c.stages[stage]) {
                ASSERT_NO_THROW(manager.Enter(entry));
            }
        }
        // The colour rows enter a single turn and finish no stage, so the save they resume from is
        // this one.
        if (c.saveOnTheTimer) {
            ASSERT_TRUE(manager.SaveSession(""));
        }
        // The texts are held in memory because playing each file on writes new saves to the same
        // folder. Without the snapshot, later rounds could read files that this game did not
        // leave.
        const std::map<std::string, std::string> files = Folder();
        ASSERT_FALSE(files.empty());
        for (const auto& [name, text] : files) {
            const std::string key = fs::path(name).stem().string();
            // The check is run on its own first, so a refusal by the check can be told from a
            // failure later in loading.
            EXPECT_NO_THROW(GameCheck::ReadGame(text, key)) << name;
            SessionManager other;
            try {
                other.LoadGameText(text, key);
            } catch (const std::exception& e) {
                // Recorded rather than thrown on, so the remaining files are still tried.
                ADD_FAILURE() << name << " does not load: " << e.what();
                continue;
            }
            // Exact equality is meant: the largest float and the smallest positive one must
            // survive being written as decimal text and read back.
            EXPECT_EQ(other.session->data.teams[0].color.Vec(), c.color.Vec()) << name << ": the colour read back";
            EXPECT_NO_THROW(PlayOut(other)) << name;
        }
        // The newest file: the end-of-stage save of the last stage entered, or the timer's.
        const std::string newest = c.saveOnTheTimer ? std::string(KEY) + ".json"
                                                    : std::string(KEY) + "_" + std::to_string(c.stages.size()) + ".json";
        // With one stage entered the name is KEY_1.json, with two KEY_2.json.
        ASSERT_TRUE(files.count(newest)) << newest;
        SessionManager resumed;
        try {
            resumed.LoadGameText(files.at(newest), fs::path(newest).stem().string());
            // A fresh manager plays from the file's text alone, so the count cannot lean on state
            // left by the session that wrote it.
            EXPECT_EQ(PlayOut(resumed), c.stagesLeftToPlay) << newest;
        } catch (const std::exception& e) {
            ADD_FAILURE() << newest << ": " << e.what();
        }
    }
}
