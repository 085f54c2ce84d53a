// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "EntriesFixture.h"
#include "FileFaults.h"
#include "FileText.h"
#include "core/DataHandler.h"
#include "core/RecoveryJournal.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> ALL = {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"};
// Everyone but rider 1, who finishes alone ahead of them. A stage completed this way takes two
// entries, and the first of them leaves it open.
const std::vector<std::string> REST = {"2", "3", "4", "5", "11", "12", "13", "14", "15"};
constexpr const char* NEW_KEY = "03-01-27_ZZ";

// Builds two branches of one game. The first plays on to stage 2, turn 7, and is saved; the second
// resumes from the end of stage 1 and is behind it. The tests then save the second branch under
// the file names of the first and watch the files in the save folder.
class NewerSaveTest : public EntriesTest {
protected:
    void SetUp() override {
        EntriesTest::SetUp();
        // Keeps the journal in the test's own folder, where a test can read it back.
        manager.SetRecoveryFile((dir.Path() / "recovery.jsonl").string());
    }

    // Stage 1 completed (K_1 written), then six turns of stage 2: the game is at stage 2, turn 7.
    void PlayOnToStageTwoTurnSeven() {
        Enter(manager, {Group(5, {"1"}), Group(10, REST)});
        // A stage begins at turn 1, so six ended turns lead to turn 7.
        for (int t = 0; t < 6; ++t) Enter(manager, {Turn()});
    }

    // What the saved games screen and the timer do with "End of stage 1": the stage closed
    // again, the next one opened.
    void ResumeEndOfStageOne() {
        // ResumeGame answers true for an end-of-stage save. A failure here leaves this helper
        // only, and the calling test goes on.
        ASSERT_TRUE(manager.ResumeGame("K_1"));
        RaceActions::StartNextStage(*manager.session);
    }

    // The text as it lies on disk, so that an untouched file can be told from one written again
    // with other content.
    std::string Saved(const std::string& key) const { return ReadFile(Saves() / (key + ".json")); }
    std::set<std::string> Files() const { return FolderEntries(Saves()); }
};

// The answers lead to ReplaceNewerSave, SaveAsNewGame and KeepNewerSave, in this order.
enum class Answer { Replace, NewGame, Keep };
struct AnswerCase {
    const char* rule;
    Answer answer;
};
const AnswerCase ANSWERS[] = {
    {"Replace writes the resumed game over the newer one", Answer::Replace},
    {"Save as a new game keeps the newer one and gives the game a key of its own", Answer::NewGame},
    {"Cancel writes nothing", Answer::Keep},
};

}  // namespace

// The running save: "End of stage 1" resumed and saved meets KEY.json at stage 2, turn 7.
TEST_F(NewerSaveTest, AResumedGameAsksBeforeReplacingTheNewerSave) {
    for (const AnswerCase& c : ANSWERS) {
        Fresh();
        PlayOnToStageTwoTurnSeven();
        ASSERT_TRUE(manager.SaveSession(""));
        const std::string newer = Saved("K");
        const std::set<std::string> before = Files();

        ResumeEndOfStageOne();
        // The resumed game is now at stage 2, turn 2, behind the turn 7 in the file.
        Enter(manager, {Turn()});
        EXPECT_FALSE(manager.SaveSession("")) << c.rule;
        // Stops the test if no question is pending, since the next lines dereference it.
        ASSERT_TRUE(manager.PendingSave()) << c.rule;
        EXPECT_EQ(manager.PendingSave()->fileKey, "K");
        EXPECT_EQ(SessionManager::ReplaceQuestion(*manager.PendingSave()), "Replace the game saved at stage 2, turn 7?");
        EXPECT_EQ(Saved("K"), newer) << c.rule << ": nothing written before the answer";
        EXPECT_FALSE(manager.IsWritten()) << c.rule;

        // Taken before the answer, as the game that Replace and NewGame have to write.
        const std::string game = Text();
        switch (c.answer) {
            case Answer::Replace:
                ASSERT_TRUE(manager.ReplaceNewerSave()) << c.rule;
                EXPECT_EQ(Game(DataHandler::Load<Session::Data>("K")), game) << c.rule;
                // One more turn makes the game differ from its file again; the save goes through
                // because K.json now holds this same branch.
                Enter(manager, {Turn()});
                EXPECT_TRUE(manager.SaveSession("")) << c.rule << ": asked once";
                break;
            case Answer::NewGame: {
                ASSERT_TRUE(manager.SaveAsNewGame(NEW_KEY)) << c.rule;
                EXPECT_EQ(Saved("K"), newer) << c.rule;
                EXPECT_EQ(manager.session->data.key, NEW_KEY);
                Session::Data saved = DataHandler::Load<Session::Data>(NEW_KEY);
                EXPECT_EQ(saved.key, NEW_KEY);
                // The text to compare with was taken under the old key, so the key is put back and
                // any other difference would show.
                saved.key = "K";
                EXPECT_EQ(Game(saved), game) << c.rule << ": the same game under its new key";
                // It plays on under its key, journal included, and loads as a game.
                Enter(manager, {Turn()});
                // A second reader on the same file: it sees what the manager has written there,
                // not what it holds in memory.
                const auto journal = RecoveryJournal((dir.Path() / "recovery.jsonl").string()).Read();
                ASSERT_TRUE(journal);
                EXPECT_EQ(journal->data.key, NEW_KEY) << c.rule;
                EXPECT_TRUE(manager.SaveSession("")) << c.rule;
                manager.LoadGame(NEW_KEY);
                EXPECT_EQ(manager.session->data.key, NEW_KEY);
                break;
            }
            case Answer::Keep:
                manager.KeepNewerSave();
                EXPECT_FALSE(manager.PendingSave());
                EXPECT_EQ(Saved("K"), newer) << c.rule;
                // Compares the names in the folder, which shows a file added or removed; the line
                // above covers the content of K.json.
                EXPECT_EQ(Files(), before) << c.rule;
                break;
        }
        EXPECT_EQ(ReadFile(Saves() / "K_1.json").empty(), false) << c.rule << ": the point resumed from stays";
    }
}

// The end-of-stage save the resumed game would rewrite: the newer branch had completed stage 2
// at turn 7. The stage closes in memory either way; only the file waits for the answer, and
// an undo of the group that completed it never removes the other branch's save.
TEST_F(NewerSaveTest, AResumedGameAsksBeforeRewritingANewerEndOfStageSave) {
    for (const AnswerCase& c : ANSWERS) {
        Fresh();
        PlayOnToStageTwoTurnSeven();
        Enter(manager, {Group(0, ALL)});
        ASSERT_TRUE(fs::exists(Saves() / "K_2.json"));
        const std::string newer = Saved("K_2");
        const std::set<std::string> before = Files();

        ResumeEndOfStageOne();
        Enter(manager, {Turn()});
        // The group completes stage 2 of the resumed branch, whose end-of-stage save would go to
        // K_2, the file the other branch wrote.
        const SessionManager::EntryDone done = manager.Enter(Group(20, ALL));
        EXPECT_TRUE(done.closedStage) << c.rule;
        EXPECT_FALSE(done.saved) << c.rule;
        ASSERT_TRUE(manager.PendingSave()) << c.rule;
        EXPECT_EQ(manager.PendingSave()->fileKey, "K_2");
        EXPECT_EQ(SessionManager::ReplaceQuestion(*manager.PendingSave()), "Replace the game saved at stage 2, turn 7?");
        EXPECT_EQ(Saved("K_2"), newer) << c.rule;

        switch (c.answer) {
            case Answer::Replace: {
                ASSERT_TRUE(manager.ReplaceNewerSave()) << c.rule;
                const Session::Data saved = DataHandler::Load<Session::Data>("K_2");
                EXPECT_TRUE(saved.saveOnStageFinished) << c.rule;
                // The turn is worked out by Session, so the loaded data is put into one to ask it.
                Session s;
                s.data = saved;
                // GetTurn counts from 0. One turn was entered before the group, so it gives 1
                // here; the newer branch, with its six turns, would give 6.
                EXPECT_EQ(s.GetTurn() + 1, 2) << c.rule << ": the resumed game's end of stage 2";
                break;
            }
            case Answer::NewGame: {
                ASSERT_TRUE(manager.SaveAsNewGame(NEW_KEY)) << c.rule;
                EXPECT_EQ(Saved("K_2"), newer) << c.rule;
                // The stage's number is added to the new key just as it was to the old one.
                ASSERT_TRUE(fs::exists(Saves() / (std::string(NEW_KEY) + "_2.json"))) << c.rule;
                manager.LoadGame(std::string(NEW_KEY) + "_2");
                EXPECT_TRUE(manager.session->data.saveOnStageFinished) << c.rule;
                break;
            }
            case Answer::Keep:
                manager.KeepNewerSave();
                EXPECT_EQ(Files(), before) << c.rule;
                // Takes back the group that closed the stage, while K_2.json on disk belongs to
                // the other branch.
                manager.Undo();
                EXPECT_EQ(Saved("K_2"), newer) << c.rule << ": the undo keeps the newer branch's save";
                break;
        }
    }
}

// What is replaced as before, without a question.
TEST_F(NewerSaveTest, SavesThatLoseNothingAreWrittenWithoutAQuestion) {
    struct Case {
        const char* rule;
        // Runs after K has been saved at stage 2, turn 7, and has to end with a game that the next
        // SaveSession would write to K.json.
        std::function<void()> arrange;  // leaves the game to be saved current
    };
    const Case cases[] = {
        {"the file the game was loaded from, after undos",
         [this] {
             // The game comes from K.json itself, so being two turns behind the file is its own
             // doing and no other branch is lost.
             manager.LoadGame("K");
             manager.session->BuildDictionaries();
             manager.session->OnLoadSession();
             manager.Undo();
             manager.Undo();
         }},
        {"a save of the game that is behind the resumed point",
         [this] {
             // Starts over, so that K is saved after one turn of stage 1. The game resumed later
             // stands at the start of stage 2, ahead of that file.
             Fresh();
             Enter(manager, {Turn()});
             ASSERT_TRUE(manager.SaveSession(""));
             Enter(manager, {Group(5, {"1"}), Group(10, REST)});
             ResumeEndOfStageOne();
         }},
        {"a file that is not a game to keep",
         [this] {
             ResumeEndOfStageOne();
             std::ofstream(Saves() / "K.json", std::ios::trunc) << "{damaged";
         }},
        {"another game under the same name",
         [this] {
             ResumeEndOfStageOne();
             // Changes the key and leaves the rest at stage 2, turn 7, so the key alone decides
             // that no question is asked.
             auto json = StoreJson::Json::parse(Saved("K"));
             json["key"] = "other";
             std::ofstream(Saves() / "K.json", std::ios::trunc) << json.dump();
         }},
    };
    for (const Case& c : cases) {
        Fresh();
        PlayOnToStageTwoTurnSeven();
        ASSERT_TRUE(manager.SaveSession(""));
        c.arrange();
        EXPECT_TRUE(manager.SaveSession("")) << c.rule;
        EXPECT_FALSE(manager.PendingSave()) << c.rule;
        // A true answer is not enough: the file must hold the game now in memory.
        EXPECT_EQ(Game(DataHandler::Load<Session::Data>("K")), Text()) << c.rule;
    }
}
