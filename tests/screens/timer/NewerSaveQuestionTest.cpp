// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileText.h"
#include "TimerFixture.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "core/RaceActions.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of the statement, so the text is on disk before the
// caller goes on. Binary mode keeps the bytes as they are, for exact comparison later.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Compares by name alone: a file overwritten in place leaves the set unchanged, so callers check
// contents separately.
std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// The game went on to stage 2, turn 7 and was saved; the player resumes "End of stage 1" and
// taps Save: the timer asks before that save is replaced.
class NewerSaveQuestionTest : public TimerFixture {
protected:
    // Finishing every rider at once closes stage 1, whose save is read back under KEY_1; the
    // running game is then saved under KEY. Both texts are read before the older point is resumed,
    // so each test starts with the newer game on disk and the older one in memory.
    void SetUp() override {
        TimerFixture::SetUp();
        std::vector<std::string> everyone;
        for (const Rider& rider : session().data.riders) everyone.push_back(rider.GetNumber());
        ASSERT_TRUE(manager->Enter(RaceEntry::Finish(0, everyone)).closedStage);
        RaceActions::StartNextStage(session());
        // A stage starts at turn 1, so six turn entries bring it to turn 7, the turn the question
        // names.
        for (int t = 0; t < 6; ++t) manager->Enter(RaceEntry::Turn());
        ASSERT_TRUE(manager->SaveSession(""));
        overlay->Hide();
        newer = ReadFile(SaveFile(KEY));
        endOfStageOne = ReadFile(SaveFile(std::string(KEY) + "_1"));
        ResumeEndOfStageOne();
    }

    // As the saved games screen and the end-of-stage screen do it.
    void ResumeEndOfStageOne() {
        // ResumeGame returns true for an end-of-stage save, which still has to be moved on with
        // NextStage before the timer runs. For a running save it returns false and that step is
        // left out.
        ASSERT_TRUE(manager->ResumeGame(std::string(KEY) + "_1")) << "an end-of-stage save";
        timer->LoadScene();
        session().NextStage();
        sequencer->StartScene(SceneManager::GAME_TIMER);
        Settle();
    }

    fs::path SaveFile(const std::string& key) const { return data.Path() / "saves" / (key + ".json"); }
    // The same box also asks "Save before quitting?", so being visible is not enough: the text
    // must match too.
    bool Asked() const {
        return overlay->confirmationBox->isVisible() &&
               overlay->confirmationText->text() == QStringLiteral("Replace the game saved at stage 2, turn 7?");
    }

    // Kept in memory because the tests replace or delete the files they came from.
    std::string newer;
    std::string endOfStageOne;
};

TEST_F(NewerSaveQuestionTest, SavingAResumedOlderPointAsksBeforeReplacingTheNewerGame) {
    enum class Answer { Replace, NewGame, Cancel };
    struct Case {
        const char* rule;
        Answer answer;
    };
    const Case cases[] = {
        {"Replace writes the game over the newer one", Answer::Replace},
        {"Save as a new game writes it under a new key", Answer::NewGame},
        {"Cancel writes nothing and keeps the game unsaved", Answer::Cancel},
    };
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The answers change the folder: one rewrites KEY, another adds a key. Each case therefore
        // starts from the same two files, which must be in place before the resume reads them.
        fs::remove_all(data.Path() / "saves");
        fs::create_directories(data.Path() / "saves");
        WriteFile(SaveFile(KEY), newer);
        WriteFile(SaveFile(std::string(KEY) + "_1"), endOfStageOne);
        ResumeEndOfStageOne();
        // Puts an unsaved entry in the resumed game, now at stage 2, turn 2, behind the saved turn
        // 7.
        Click(timer, "endTurnBtn");
        // Taken just before the tap on Save, so a difference later can only come from the save or
        // its answer.
        const std::set<std::string> before = Files(data.Path() / "saves");
        Click(timer->saveBtn);
        ASSERT_TRUE(Asked()) << overlay->confirmationText->text().toStdString();
        EXPECT_EQ(overlay->confirmText->text(), "Replace");
        EXPECT_EQ(overlay->denyText->text(), "Save as a new game");
        ASSERT_TRUE(overlay->stayBtn->isVisible());
        EXPECT_EQ(overlay->stayText->text(), "Cancel");
        EXPECT_EQ(ReadFile(SaveFile(KEY)), newer) << "nothing written before the answer";
        if (!shot) {
            Screenshot("replace-newer-save-question.png");
            shot = true;
        }
        switch (c.answer) {
            case Answer::Replace:
                Click(overlay->confirmBtn);
                EXPECT_NE(ReadFile(SaveFile(KEY)), newer);
                EXPECT_EQ(manager->session->data.key, KEY);
                EXPECT_TRUE(timer->sessionSaved);
                break;
            case Answer::NewGame: {
                Click(overlay->denyBtn);
                EXPECT_EQ(ReadFile(SaveFile(KEY)), newer);
                // Read after the answer, since the game in memory takes the new key; the file and
                // the timer's text are checked against it.
                const std::string key = manager->session->data.key;
                EXPECT_NE(key, KEY);
                EXPECT_TRUE(fs::exists(SaveFile(key))) << key;
                EXPECT_EQ(Plain(timer->sessionIdText), key) << "the timer shows the new key";
                EXPECT_TRUE(timer->sessionSaved);
                break;
            }
            case Answer::Cancel:
                Click(overlay->stayBtn);
                // Contents and names are both compared: the first shows that KEY was not
                // overwritten, the second that no file was added or removed.
                EXPECT_EQ(ReadFile(SaveFile(KEY)), newer);
                EXPECT_EQ(Files(data.Path() / "saves"), before);
                EXPECT_FALSE(timer->sessionSaved);
                EXPECT_TRUE(timer->saveBtn->isEnabled());
                break;
        }
        EXPECT_FALSE(overlay->confirmationBox->isVisible());
        overlay->Hide();
    }
}

// Leaving with YES to "Save before quitting?" asks about the newer save next, and leaves once
// the answer has saved the game.
TEST_F(NewerSaveQuestionTest, LeavingAsksAboutTheNewerSaveAndLeavesOnceSaved) {
    // The unsaved turn is what makes leaving ask whether to save first.
    Click(timer, "endTurnBtn");
    Click(timer->menuBtn);
    ASSERT_TRUE(overlay->confirmationBox->isVisible());
    ASSERT_EQ(overlay->confirmationText->text(), QStringLiteral("Save before quitting?"));
    Click(overlay->confirmBtn);
    ASSERT_TRUE(Asked());
    EXPECT_EQ(sequencer->current, timer) << "still on the timer while the question is open";
    // The same button answers both questions: the first click meant saving, this one means
    // Replace.
    Click(overlay->confirmBtn);
    EXPECT_EQ(sequencer->current, scenes[SceneManager::MENU]) << "left once saved";
    EXPECT_NE(ReadFile(SaveFile(KEY)), newer);
}

// The same question for the end-of-stage save: the newer game had completed stage 2 at turn 7;
// the resumed one completes it at turn 2. The stage closes either way; Replace writes its save.
TEST_F(NewerSaveQuestionTest, CompletingAStageAsksBeforeRewritingTheNewerEndOfStageSave) {
    std::vector<std::string> everyone;
    for (const Rider& rider : session().data.riders) everyone.push_back(rider.GetNumber());
    // Goes back to the newer game at turn 7; being a running save, it needs no NextStage.
    ASSERT_FALSE(manager->ResumeGame(KEY)) << "a running save";
    timer->LoadScene();
    // Closes stage 2 with nothing in the way, so its end-of-stage save is written at once and
    // becomes the newer one.
    ASSERT_TRUE(manager->Enter(RaceEntry::Finish(0, everyone)).saved);
    overlay->Hide();
    const std::string endOfStageTwo = std::string(KEY) + "_2";
    const std::string newerEnd = ReadFile(SaveFile(endOfStageTwo));

    ResumeEndOfStageOne();
    Click(timer, "endTurnBtn");
    // The older game closes stage 2 at turn 2. The save from turn 7 is already there, so the stage
    // closes but saved stays false until the question is answered.
    const SessionManager::EntryDone done = manager->Enter(RaceEntry::Finish(5, everyone));
    ASSERT_TRUE(done.closedStage);
    EXPECT_FALSE(done.saved);
    // What the finish panel tells the timer after any entry.
    emit timer->finish->saved();
    Settle();
    ASSERT_TRUE(Asked()) << overlay->confirmationText->text().toStdString();
    EXPECT_EQ(ReadFile(SaveFile(endOfStageTwo)), newerEnd) << "nothing written before the answer";
    Click(overlay->confirmBtn);
    const std::string replaced = ReadFile(SaveFile(endOfStageTwo));
    EXPECT_NE(replaced, newerEnd);
    // Loaded from disk into a separate Session, so the checks see what was written and not the
    // game in memory.
    Session written;
    written.data = DataHandler::Load<Session::Data>(endOfStageTwo);
    EXPECT_TRUE(written.data.saveOnStageFinished);
    // GetTurn counts from zero: turn 2 is stored as 1, hence the added one.
    EXPECT_EQ(written.GetTurn() + 1, 2) << "the resumed game's end of stage 2";
}
