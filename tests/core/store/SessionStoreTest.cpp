// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "FileText.h"
#include "content/Content.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "core/StageData.h"
#include "core/StoreJson.h"
#include "core/TeamsData.h"

namespace fs = std::filesystem;

namespace {

// Checks that a game survives the trip from the session through SessionManager, DataHandler and
// StoreJson to a file and back, and that damaged files or failed saves leave the current game and
// the previous file as they were. Games come either from a golden file, sometimes altered by
// Replace, or from PlayRace, which drives the session directly. Most comparisons use the text
// StoreJson writes, so one string stands for the whole record. The fixture shares one manager, its
// messages and lastKey, which a test sets before saving if it wants to know whether the file was
// there when the message came.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Read from the source tree, not from the test's own data folder, so tests work on copies of the
// text. The cases built with Replace depend on its exact wording.
std::string Golden() { return ReadFile(fs::path(PELORAMA_SOURCE_DIR) / "tests/core/store/data/golden_session.json"); }

// Replaces the first occurrence of `from` in `text`; the test fails if there is none.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // A missing fragment is a non-fatal failure: the text comes back unchanged and the test runs
    // on. The second check is needed because replacing at npos would throw.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class SessionStoreTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Each message adds one element to both vectors, so equal indexes belong together. The
        // file is looked for while the message is being delivered, which proves that the save was
        // finished before it was announced.
        manager.SetNotifier([this](const std::string& message) {
            messages.push_back(message);
            fileExistedAtMessage.push_back(fs::exists(Saves() / (lastKey + ".json")));
        });
    }
    // A small race played through the engine: two teams, two stages, bonuses, a finish with an
    // abandon, the first stage closed and the second started.
    void PlayRace() {
        // The order matters: teams, riders and the stage chain are in place before
        // BuildDictionaries, and a stage has its results record, made by CreateStageResults,
        // before anything is added to it.
        manager.CreateSession("22-12-26_RT");
        Session& s = *manager.session;
        SharedList<Rider> a{Rider{"1", "Ana", 1}, Rider{"1", "Bea", 2}, Rider{"1", "Cai", 3}};
        SharedList<Rider> b{Rider{"2", "Dan", 11}, Rider{"2", "Eve, Jr.", 12}, Rider{"2", "Fay", 13}};
        // The colours include values without an exact binary form, such as 1/3 and 1e-7, to try
        // the writing of floats. The comma in "Eve, Jr." tries a separator inside a name.
        s.data.teams = SharedList<Team>{Team("Red", SharedList<float>{0.1f, 1.0f / 3.0f, 1e-7f, 1.0f}, a, "1"),
                                        Team("Blue", SharedList<float>{0.86f, 0.18f, 0.0f, 0.5f}, b, "2")};
        s.data.riders = SharedList<Rider>{a[0], a[1], a[2], b[0], b[1], b[2]};
        auto chain = std::make_shared<StageChain>();
        chain->AddStage(Stage{"One", 7, 1, 200, 150, 1, 1});
        chain->AddStage(Stage{"Two", 9, 2, 230, 160, 0, 2});
        s.data.stageChain = chain;
        s.BuildDictionaries();
        s.CreateStageResults(s.GetCurrentStageId());
        s.NextTurn();
        Session::StageResults stage = s.GetCurrentStageResults();
        s.AddResults(stage.mountainResultsList[0], SharedList<std::string>{"11", "2"}, BonusType::M);
        s.AddResults(stage.sprintResultsList[0], SharedList<std::string>{"3"}, BonusType::S);
        s.AddResults(SharedList<Session::RiderResults>{{1, "1", 12030, 0, false}, {2, "11", 12030, 0, false},
                                                       {3, "2", 12030, 0, false}});
        // The abandon is put down twice: as a number in the overall disabled list and as an entry
        // with rank 0 and time -1 in the stage.
        s.data.results.overallResults.disabledRiders.push_back(13);
        s.AddResults(SharedList<Session::RiderResults>{{0, "13", -1, 0, true}});
        // Ranks go on from 5, since the abandon takes up the fourth entry.
        s.AddResults(SharedList<Session::RiderResults>{{5, "3", 12100, 0, false}, {6, "12", 12100, 0, false}});
        // The first stage is finished before the chain moves on. The second stage then gets its
        // own record and one turn, so the game is left at time 1 in stage 9, which later tests
        // rely on.
        s.StageFinished();
        s.NextStage();
        s.CreateStageResults(s.GetCurrentStageId());
        s.NextTurn();
    }

    SessionManager manager;
    std::vector<std::string> messages;
    std::vector<bool> fileExistedAtMessage;
    // Name, without extension, of the file the notifier looks for; it has to include the postfix
    // if the save has one.
    std::string lastKey;
};

}  // namespace

// No manager is shared: each one made holds its own game and tells its own listeners.
TEST_F(SessionStoreTest, EachManagerIsItsOwn) {
    manager.CreateSession("22-12-26_AA");
    int heard = 0;
    // The listener joins after the first game is made, so the count starts at 0 and only
    // "22-12-26_CC" raises it to 1.
    const int id = manager.Subscribe([&heard](const GameEvent&) { ++heard; });
    SessionManager other;
    other.CreateSession("22-12-26_BB");
    EXPECT_EQ(manager.session->data.key, "22-12-26_AA");
    EXPECT_EQ(other.session->data.key, "22-12-26_BB");
    EXPECT_NE(manager.session, other.session);
    EXPECT_EQ(heard, 0) << "another manager's new game is not this one's change";
    manager.CreateSession("22-12-26_CC");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(other.session->data.key, "22-12-26_BB");
    // The listener refers to the local variable heard, while the manager belongs to the fixture
    // and outlives this body.
    manager.Unsubscribe(id);
}

TEST_F(SessionStoreTest, GoldenFileLoadsAndSavesBackByteForByte) {
    WriteFile(Saves() / "22-12-26_AB.json", Golden());
    manager.LoadSession("22-12-26_AB");
    const Session::Data& d = manager.session->data;
    EXPECT_EQ(d.key, "22-12-26_AB");
    ASSERT_EQ(d.teams.size(), 2u);
    EXPECT_EQ(d.teams[0].riders[0].name, "Zoë Kralina");
    // Exact equality is meant: the digits in the file must read as the nearest float to 0.92, with
    // nothing lost on the way.
    EXPECT_EQ(d.teams[1].color[2], 0.92f);
    EXPECT_EQ(d.stageChain->stageRun.size(), 1u);
    EXPECT_EQ(d.results.overallResults.disabledRiders[0], 13);
    EXPECT_EQ(d.results.stageResults[1].sprintResultsList[1].riderIds.size(), 0u);

    // Without this removal the comparison below could pass on the file the test wrote itself, even
    // if nothing was saved.
    fs::remove(Saves() / "22-12-26_AB.json");
    lastKey = "22-12-26_AB";
    ASSERT_TRUE(manager.SaveSession(""));
    EXPECT_EQ(ReadFile(Saves() / "22-12-26_AB.json"), Golden());
}

TEST_F(SessionStoreTest, SaveAndLoadGiveTheSameRecord) {
    PlayRace();
    // Text of the record before saving, to compare with the text of the loaded game.
    const std::string before = StoreJson::Write(manager.session->data);
    lastKey = "22-12-26_RT";
    ASSERT_TRUE(manager.SaveSession(""));
    // Keeps the played game alive after the manager moves to another one, so its fields can be
    // compared one by one.
    const std::shared_ptr<Session> original = manager.session;
    // Puts a different game in place first; otherwise a load that did nothing would leave the
    // right record and pass.
    manager.CreateSession("other");
    manager.LoadSession("22-12-26_RT");
    const Session::Data& d = manager.session->data;
    EXPECT_EQ(StoreJson::Write(d), before);
    // Field by field, independent of the writer.
    const Session::Data& o = original->data;
    EXPECT_EQ(d.key, o.key);
    EXPECT_EQ(d.saveOnStageFinished, o.saveOnStageFinished);
    EXPECT_EQ(d.stageChain->stages, o.stageChain->stages);
    EXPECT_EQ(d.stageChain->stageRun, o.stageChain->stageRun);
    EXPECT_EQ(d.riders, o.riders);
    ASSERT_EQ(d.teams.size(), o.teams.size());
    for (size_t i = 0; i < d.teams.size(); ++i) {
        EXPECT_EQ(d.teams[i].teamId, o.teams[i].teamId);
        EXPECT_EQ(d.teams[i].name, o.teams[i].name);
        EXPECT_EQ(d.teams[i].riders, o.teams[i].riders);
        EXPECT_EQ(d.teams[i].color, o.teams[i].color);
    }
    EXPECT_TRUE(d.results == o.results);
    // Every field is written, so equal texts mean equal records; the colours are checked bit
    // for bit as well, the one place where digits could lose something.
    const float expected[] = {0.1f, 1.0f / 3.0f, 1e-7f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        const float got = d.teams[0].color[i];
        // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&got, &expected[i], sizeof got), 0) << "colour element " << i;
    }
    EXPECT_EQ(d.results.stageResults.size(), 2u);
    // The single turn PlayRace takes in the second stage, carried through the file.
    EXPECT_EQ(d.results.stageResults[1].time, 1);

    // The loaded game continues: lookups rebuild and the turn count goes on.
    manager.session->BuildDictionaries();
    // Called after BuildDictionaries. Turn 1 and stage 9 then match where PlayRace stopped.
    manager.session->OnLoadSession();
    EXPECT_EQ(manager.session->GetTurn(), 1);
    EXPECT_EQ(manager.session->GetCurrentStageId(), 9);
}

// The postfix changes the file name and sets saveOnStageFinished in that file. The key inside
// stays without postfix, so both files belong to the same game.
TEST_F(SessionStoreTest, StagePostfixNamesTheFileAndMarksTheSave) {
    PlayRace();
    lastKey = "22-12-26_RT_2";
    ASSERT_TRUE(manager.SaveSession("2"));
    lastKey = "22-12-26_RT";
    ASSERT_TRUE(manager.SaveSession(""));
    const std::string atStage = ReadFile(Saves() / "22-12-26_RT_2.json");
    const std::string running = ReadFile(Saves() / "22-12-26_RT.json");
    EXPECT_NE(atStage.find("\"key\":\"22-12-26_RT\",\"stageChain\""), std::string::npos);
    EXPECT_NE(atStage.find("\"saveOnStageFinished\":true"), std::string::npos);
    EXPECT_NE(running.find("\"saveOnStageFinished\":false"), std::string::npos);
    // The mark belongs to the stage file and does not stay on the running game; the second save,
    // made without postfix, has it false.
    EXPECT_FALSE(manager.session->data.saveOnStageFinished);
    EXPECT_EQ(messages, (std::vector<std::string>{"Game saved!", "Game saved!"}));
    EXPECT_EQ(fileExistedAtMessage, (std::vector<bool>{true, true})) << "\"Game saved!\" came before the file";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"File saved [22-12-26_RT_2.json]", "File saved [22-12-26_RT.json]"}));
}

TEST_F(SessionStoreTest, FailedSaveIsToldAndReachesTheCaller) {
    PlayRace();
    lastKey = "22-12-26_RT";
    ASSERT_TRUE(manager.SaveSession(""));
    const std::string previous = ReadFile(Saves() / "22-12-26_RT.json");
    // Takes the game in memory to turn 2 while the file still holds turn 1, so the two can be told
    // apart after the failed save.
    manager.session->NextTurn();
    messages.clear();
    DataHandler::SetFaultHook([](DataHandler::SaveStep step) {
        // Fails when part of the new text has been written, the moment at which writing straight
        // over the old file would have destroyed it.
        if (step == DataHandler::SaveStep::PartlyWritten) throw std::runtime_error("No space left on device");
    });
    // The error does not escape as an exception: the caller gets false, the player one message,
    // and the log the same text without the opening sentence.
    EXPECT_FALSE(manager.SaveSession(""));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The game was NOT saved. Cannot save \"22-12-26_RT.json\": No space left on device");
    EXPECT_EQ(ReadFile(Saves() / "22-12-26_RT.json"), previous);
    EXPECT_EQ(log.lines.back().second, "Cannot save \"22-12-26_RT.json\": No space left on device");

    // The previous file is still a whole game.
    manager.LoadSession("22-12-26_RT");
    // Turn 1 comes from the earlier save; the turn taken since then was never stored.
    EXPECT_EQ(manager.session->data.results.stageResults[1].time, 1);
}

// Each damaged file fails with one error naming the file and the place, and the game that was
// current stays current, untouched.
TEST_F(SessionStoreTest, DamagedFilesFailClearlyAndKeepTheCurrentGame) {
    const std::string golden = Golden();
    struct Case {
        const char* rule;
        std::string text;
        std::string error;
    };
    // Each error text is the part that follows the file name. 4294967296 is 2^32, one more than 32
    // bits can hold, and 1e400 is beyond the largest double, about 1.8e308, so it already fails as
    // JSON. Stage 103 is not in the chain, while renaming 102 to 101 gives that stage two records.
    // The 70 brackets go past the limit of 64 levels even though no field reads that key.
    const Case cases[] = {
        {"truncated", golden.substr(0, golden.size() / 2), "not valid JSON"},
        {"empty file", "", "not valid JSON"},
        {"not an object", "[1,2]", "expected an object, found an array"},
        {"wrong type", Replace(golden, "\"time\":12,", "\"time\":\"12\","),
         "results.stageResults[0].time: expected an integer, found a string"},
        {"null", Replace(golden, "\"saveOnStageFinished\":false", "\"saveOnStageFinished\":null"),
         "saveOnStageFinished: expected true or false, found null"},
        {"short colour", Replace(golden, "[0.86,0.18,0.18,1.0]", "[0.86,0.18,0.18]"),
         "teams[0].color: a colour needs 4 numbers (red, green, blue, alpha), found 3"},
        {"missing key", Replace(golden, "\"riders\":[{\"teamId\":\"1\",\"name\":\"Zoë Kralina\",\"number\":1},{\"teamId\":\"1\",\"name\":\"Kamil",
                                "\"riders\":[{\"teamId\":\"1\",\"name\":\"Zoë Kralina\"},{\"teamId\":\"1\",\"name\":\"Kamil"),
         "teams[0].riders[0]: missing key \"number\""},
        {"unknown stage", Replace(golden, "{\"stageId\":102,\"time\":3", "{\"stageId\":103,\"time\":3"),
         "results.stageResults[1]: results for stage 103, which is not in the stage chain"},
        {"duplicate stage results", Replace(golden, "{\"stageId\":102,\"time\":3", "{\"stageId\":101,\"time\":3"),
         "results.stageResults[1]: a second results record for stage 101"},
        {"integer out of range", Replace(golden, "\"minutes\":225", "\"minutes\":4294967296"),
         "stageChain.stages[0].minutes: integer out of range"},
        {"number beyond a double", Replace(golden, "\"length\":182", "\"length\":1e400"), "not valid JSON"},
        {"fraction for an integer", Replace(golden, "\"length\":182", "\"length\":182.5"),
         "stageChain.stages[0].length: expected an integer, found a fraction"},
        {"team list instead of a game", "{\"teams\":[]}", "missing key \"key\""},
        {"a syntax error inside a key no field reads", Replace(golden, "{\"key\":", "{\"note\":[1,}],\"key\":"),
         "not valid JSON"},
        {"nesting too deep under a key no field reads",
         Replace(golden, "{\"key\":", "{\"note\":" + std::string(70, '[') + std::string(70, ']') + ",\"key\":"),
         "nested deeper than 64 levels"},
    };
    PlayRace();
    // Holding the pointer and the text checks two things: that the manager still has the same
    // session object, and that nothing inside it changed.
    const std::shared_ptr<Session> current = manager.session;
    const std::string currentText = StoreJson::Write(current->data);
    for (const Case& c : cases) {
        WriteFile(Saves() / "bad.json", c.text);
        try {
            manager.LoadSession("bad");
            // Records the failure without throwing or returning, so the remaining cases still run.
            ADD_FAILURE() << c.rule << ": loaded";
        } catch (const StoreError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can only match at the start, so this tests the
            // beginning of the message.
            EXPECT_EQ(what.rfind("Cannot load \"bad.json\": ", 0), 0u) << c.rule << ": " << what;
            EXPECT_NE(what.find(c.error), std::string::npos) << c.rule << ": " << what;
        }
        EXPECT_EQ(manager.session, current) << c.rule;
        EXPECT_EQ(StoreJson::Write(manager.session->data), currentText) << c.rule;
    }
    // A file that does not exist fails with the same error type and also leaves the current game
    // in place.
    EXPECT_THROW(manager.LoadSession("missing"), StoreError);
    EXPECT_EQ(manager.session, current);
}

TEST_F(SessionStoreTest, ReadingMatchesKeysByName) {
    // Keys in another order and keys no field matches, whatever they hold, read the same record.
    const std::string golden = Golden();
    // The second case puts a "key" and a "teams" inside an unknown key; they must not be taken for
    // the fields of the same name at the top.
    const struct {
        const char* rule;
        std::string text;
    } cases[] = {
        {"keys in another order, unknown keys at the top and in a stage",
         Replace(Replace(golden, "{\"name\":\"Valmora – Porto Celso\",\"stageId\":101,",
                         "{\"stageId\":101,\"comment\":[1,{}],\"name\":\"Valmora – Porto Celso\","),
                 "{\"key\":\"22-12-26_AB\",", "{\"version\":3,\"key\":\"22-12-26_AB\",")},
        {"an unknown key holding field names, deep lists and long texts",
         Replace(golden, "{\"key\":\"22-12-26_AB\",",
                 "{\"extra\":{\"key\":\"x\",\"teams\":[[[{\"name\":\"" + std::string(100, 'n') +
                     "\"}]],null,true,-1.5e3]},\"key\":\"22-12-26_AB\",")},
        {"a key given twice: the last value counts",
         Replace(golden, "{\"key\":\"22-12-26_AB\",", "{\"key\":\"elsewhere\",\"key\":\"22-12-26_AB\",")},
    };
    for (const auto& c : cases) {
        WriteFile(Saves() / "shuffled.json", c.text);
        manager.LoadSession("shuffled");
        // The writer uses its own key order and writes no unknown keys, so a correct reading gives
        // the golden text again.
        EXPECT_EQ(StoreJson::Write(manager.session->data), golden) << c.rule;
    }
}

// What reading leaves out of the tree is only what no record reads: every key written by the
// store is a field name.
TEST_F(SessionStoreTest, EveryKeyTheStoreWritesIsReadBack) {
    PlayRace();
    Session::Data game = manager.session->data;
    // One entry of each kind is added because their fields must show up among the collected keys;
    // a game without entries is written without the "entries" key at all.
    game.entries.push_back(RaceEntry::Turn());
    game.entries.push_back(RaceEntry::Bonus(BonusType::M, 0, {"11"}));
    game.entries.push_back(RaceEntry::Finish(30, {"1"}));
    std::vector<std::string> keys;
    // A std::function captured by reference lets the lambda call itself. It gathers keys at each
    // depth, going through objects and arrays alike.
    const std::function<void(const StoreJson::Json&)> collect = [&](const StoreJson::Json& j) {
        if (j.is_object())
            for (const auto& [key, value] : j.items()) {
                keys.push_back(key);
                collect(value);
            }
        if (j.is_array())
            for (const auto& value : j) collect(value);
    };
    for (const std::string& text : {StoreJson::Write(game), StoreJson::Write(StoreJson::Read<TeamsData>(Content::TeamsJson())),
                                    StoreJson::Write(StoreJson::Read<StageData>(Content::StagesJson()))})
        collect(StoreJson::Json::parse(text));
    // Makes sure the sample data really reached these fields; the next check says nothing about a
    // key that was never written.
    for (const char* key : {"entries", "do", "count", "type", "bonusId", "riders", "seconds", "raceStages", "allStages"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << "the records write " << key;
    for (const std::string& key : keys) EXPECT_TRUE(StoreJson::IsFieldName(key)) << key;
    EXPECT_FALSE(StoreJson::IsFieldName("extra"));
    // Names are matched by case, so "Key" is not "key".
    EXPECT_FALSE(StoreJson::IsFieldName("Key"));
    EXPECT_FALSE(StoreJson::IsFieldName(""));
}

TEST_F(SessionStoreTest, SetUpFilesRoundTrip) {
    // The built-in content reads as the two set-up records and survives the store unchanged.
    const TeamsData teams = StoreJson::Read<TeamsData>(Content::TeamsJson());
    const StageData stages = StoreJson::Read<StageData>(Content::StagesJson());
    // Later lines index element 0 of both lists, so an empty one has to stop the test here.
    ASSERT_FALSE(teams.teams.empty());
    ASSERT_FALSE(stages.raceStages.empty());
    DataHandler::Save(teams, "teams_data");
    DataHandler::Save(stages, "stages_data");
    const TeamsData teamsBack = DataHandler::Load<TeamsData>("teams_data");
    const StageData stagesBack = DataHandler::Load<StageData>("stages_data");
    EXPECT_EQ(StoreJson::Write(teamsBack), StoreJson::Write(teams));
    EXPECT_EQ(StoreJson::Write(stagesBack), StoreJson::Write(stages));
    EXPECT_EQ(teamsBack.teams[0].color[0], teams.teams[0].color[0]);
    EXPECT_EQ(stagesBack.raceStages[0].stageIds.size(), stages.raceStages[0].stageIds.size());
    // The race stages are written first, each beginning with its name.
    EXPECT_EQ(ReadFile(Saves() / "stages_data.json").rfind("{\"raceStages\":[{\"name\":", 0), 0u);
    // Valid JSON of the wrong record is refused instead of giving an empty team list.
    EXPECT_THROW(DataHandler::Load<TeamsData>("stages_data"), StoreError);
}

// Fixes the field order and shows that empty lists are written as [] and not left out. A new field
// that is written even when empty changes this text, and the golden file with it.
TEST_F(SessionStoreTest, NewSessionWritesEveryFieldEmpty) {
    manager.CreateSession("K");
    EXPECT_EQ(StoreJson::Write(manager.session->data),
              "{\"key\":\"K\",\"stageChain\":{\"stages\":[],\"stageRun\":[]},\"saveOnStageFinished\":false,"
              "\"teams\":[],\"riders\":[],\"results\":{\"stageResults\":[],\"overallResults\":{\"initialized\":false,"
              "\"mRiderResultsList\":[],\"sRiderResultsList\":[],\"riderResultsList\":[],\"teamResultsList\":[],"
              "\"disabledRiders\":[],\"disabledTeams\":[]}}}");
}
