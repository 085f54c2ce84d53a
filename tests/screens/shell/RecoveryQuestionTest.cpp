// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "CraftedJournals.h"
#include "FileText.h"
#include "TempDir.h"
#include "TwoTeams.h"
#include "app/AppWindow.h"
#include "app/Recovery.h"
#include "core/DataHandler.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/NotificationHandler.h"
#include "screens/SceneManager.h"
#include "screens/TimerScene.h"
#include "screens/UndoBar.h"
#include "widgets/UISession.h"
#include "ui/Theme.h"

namespace fs = std::filesystem;

namespace {

const std::string KEY = "23-12-26_RQ";

// A game killed in stage 2 after 13 turns: its recovery file is all that is left of it, beside
// the end-of-stage save of stage 1.
void KilledGame(const TempDir& data) {
    DataHandler::SetDataFolder(data.Str());
    // The manager lives only as long as this function, so what the window later restores has to
    // come from the files.
    SessionManager manager;
    // The recovery file is named before the session exists, so the race entered below is kept in
    // it.
    manager.SetRecoveryFile(Recovery::File(data.Str()));
    manager.CreateSession(KEY);
    Session& s = *manager.session;
    AddTwoTeams(s, 3, {"Ember Ridge", "Blue Heron", {0.86f, 0.18f, 0.18f, 1}, {0.18f, 0.45f, 0.92f, 1}});
    auto chain = std::make_shared<StageChain>();
    chain->AddStage(Stage{"Lisandra", 4, 1, 215, 164, 1, 1});
    chain->AddStage(Stage{"Belvento", 5, 2, 205, 158, 0, 2});
    s.data.stageChain = chain;
    s.BuildDictionaries();
    s.CreateStageResults(s.GetCurrentStageId());
    manager.Enter(RaceEntry::Turn());
    // The finish lists all six riders, 1 to 3 and 11 to 13, which closes stage 1. A failed
    // assertion leaves only this helper, which has to return void for that.
    ASSERT_TRUE(manager.Enter(RaceEntry::Finish(10, {"1", "2", "3", "11", "12", "13"})).closedStage);
    RaceActions::StartNextStage(s);
    for (int t = 0; t < 13; ++t) manager.Enter(RaceEntry::Turn());
}

class RecoveryQuestionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        KilledGame(data);
        // The save is read before the application starts, so the NO test can compare its text
        // afterwards. An empty text would make that comparison worthless.
        saved = ReadFile(data.Path() / "saves" / (KEY + "_1.json"));
        ASSERT_FALSE(saved.empty());
    }
    // Kept apart from SetUp so that a test can start the application a second time on the same
    // folder. The overlay pointer belongs to the current window and is looked up again on each
    // start.
    void Start() {
        window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true});
        window->resize(430, 900);
        window->show();
        QApplication::processEvents();
        overlay = window->findChild<NotificationHandler*>();
        ASSERT_NE(overlay, nullptr);
    }
    // Destroys the window while the temporary folder still exists.
    void TearDown() override { window.reset(); }

    TempDir data;
    std::string saved;
    std::unique_ptr<AppWindow> window;
    NotificationHandler* overlay = nullptr;
};

}  // namespace

TEST_F(RecoveryQuestionTest, YesBringsTheRaceBackOnTheTimerUnsaved) {
    Start();
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->confirmationText->text().toStdString(), "Resume the race you were playing? Stage 2, turn 14");
    QApplication::processEvents();
    ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/recovery-question.png")));
    QTest::mouseClick(overlay->confirmBtn, Qt::LeftButton);
    QApplication::processEvents();

    auto* timer = window->findChild<TimerScene*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isVisible());
    const Session& s = *window->sessionManager().session;
    EXPECT_EQ(s.data.key, KEY);
    EXPECT_EQ(RaceActions::CurrentStageNumber(s), 2);
    EXPECT_EQ(s.GetTurn(), 13);
    EXPECT_EQ(s.data.results.overallResults.riderResultsList.size(), 6u) << "stage 1 is in the classification";
    EXPECT_TRUE(timer->saveBtn->isEnabled()) << "a recovered game is not saved yet";
    EXPECT_TRUE(timer->undoBtn->isEnabled());
}

// NO moves the recovery file aside and touches no saved game; the next start asks nothing.
TEST_F(RecoveryQuestionTest, NoSetsTheRecoveryAsideAndTouchesNoSave) {
    Start();
    ASSERT_TRUE(overlay->isVisible());
    QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(Recovery::File(data.Str())));
    EXPECT_TRUE(fs::exists(Recovery::File(data.Str()) + ".set-aside"));
    EXPECT_EQ(ReadFile(data.Path() / "saves" / (KEY + "_1.json")), saved);
    // The distance to the end iterator counts the folder's entries: the save of stage 1 is the
    // only one, so answering NO wrote nothing new there.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Path() / "saves"), fs::directory_iterator()), 1);

    // The old window has to go first. Start assigns a new one, which would be built before the
    // assignment destroyed the old, and two application windows would exist at once.
    window.reset();
    Start();
    EXPECT_FALSE(overlay->isVisible()) << "nothing left to offer";
}

namespace {

// The saved games, opened from the menu as the player does.
LoadScene* OpenSavedGames(AppWindow& window) {
    auto* menu = window.findChild<MenuScene*>();
    if (!menu || !menu->isVisible()) return nullptr;
    QTest::mouseClick(menu->savedGamesBtn, Qt::LeftButton);
    QApplication::processEvents();
    auto* load = window.findChild<LoadScene*>();
    return load && load->isVisible() ? load : nullptr;
}

}  // namespace

// NO leaves the race within reach: the saved games list it first as an unsaved race with its
// stage and turn, and its load button resumes it exactly as YES would have.
TEST_F(RecoveryQuestionTest, AfterNoTheSavedGamesListTheRaceAndResumeIt) {
    Start();
    ASSERT_TRUE(overlay->isVisible());
    QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
    QApplication::processEvents();
    LoadScene* load = OpenSavedGames(*window);
    ASSERT_NE(load, nullptr);
    const std::vector<UISession*> rows = load->Rows();
    ASSERT_EQ(rows.size(), 2u) << "the unsaved race and the end-of-stage save";
    ASSERT_EQ(rows[0], load->unsavedRace) << "listed first";
    EXPECT_EQ(rows[0]->key, KEY);
    EXPECT_EQ(rows[0]->detailText->text().toStdString(), "Unsaved race · Stage 2, turn 14");
    EXPECT_TRUE(rows[0]->btn->isVisible() && rows[0]->deleteBtn->isVisible());
    ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/saved-games-unsaved-race.png")));

    QTest::mouseClick(rows[0]->btn, Qt::LeftButton);
    QApplication::processEvents();
    auto* timer = window->findChild<TimerScene*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_FALSE(load->isVisible());
    const Session& s = *window->sessionManager().session;
    EXPECT_EQ(s.data.key, KEY);
    EXPECT_EQ(RaceActions::CurrentStageNumber(s), 2);
    EXPECT_EQ(s.GetTurn(), 13);
    EXPECT_TRUE(timer->saveBtn->isEnabled()) << "still unsaved";
    // Its file is the recovery file again, and nothing is set aside to list twice.
    EXPECT_TRUE(RecoveryJournal(Recovery::File(data.Str())).Pending());
    EXPECT_FALSE(fs::exists(Recovery::File(data.Str()) + ".set-aside"));
    EXPECT_EQ(ReadFile(data.Path() / "saves" / (KEY + "_1.json")), saved);
}

// Deleting the unsaved race works as for a saved game: its row goes, Undo brings it back,
// and it is gone for good only when the offer ends. No saved game is touched.
TEST_F(RecoveryQuestionTest, TheUnsavedRaceIsDeletedLikeASavedGame) {
    Start();
    QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
    QApplication::processEvents();
    LoadScene* load = OpenSavedGames(*window);
    ASSERT_NE(load, nullptr);
    ASSERT_NE(load->unsavedRace, nullptr);
    const std::string aside = Recovery::File(data.Str()) + ".set-aside";
    const std::string bytes = ReadFile(aside);

    QTest::mouseClick(load->unsavedRace->deleteBtn, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(load->Rows().size(), 1u);
    EXPECT_TRUE(load->undoBar->isVisible());
    EXPECT_FALSE(fs::exists(aside));
    QTest::mouseClick(load->undoBar->undoBtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(load->unsavedRace, nullptr) << "back in the list";
    EXPECT_EQ(ReadFile(aside), bytes);

    QTest::mouseClick(load->unsavedRace->deleteBtn, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(load->backBtn, Qt::LeftButton);  // leaving the list ends the offer
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(aside));
    for (const auto& entry : fs::directory_iterator(data.Path()))
        EXPECT_EQ(entry.path().filename().string().find("recovery.jsonl.set-aside"), std::string::npos)
            << entry.path() << " left behind";
    EXPECT_EQ(ReadFile(data.Path() / "saves" / (KEY + "_1.json")), saved);
    window.reset();
    Start();
    EXPECT_FALSE(overlay->isVisible());
    load = OpenSavedGames(*window);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->unsavedRace, nullptr);
}

// A newer race set aside takes the older one's place; one the check refuses is not listed.
TEST_F(RecoveryQuestionTest, TheListedRaceIsTheNewestSetAsideThatTheCheckAccepts) {
    Start();
    QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
    QApplication::processEvents();
    window.reset();
    const std::string file = Recovery::File(data.Str());
    std::ofstream(file, std::ios::binary) << CraftedJournals::FromStart();
    Start();
    ASSERT_TRUE(overlay->isVisible());
    QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
    QApplication::processEvents();
    LoadScene* load = OpenSavedGames(*window);
    ASSERT_NE(load, nullptr);
    ASSERT_NE(load->unsavedRace, nullptr);
    EXPECT_EQ(load->unsavedRace->key, CraftedJournals::KEY);
    EXPECT_EQ(load->unsavedRace->detailText->text().toStdString(), "Unsaved race · Stage 1, turn 4");

    // Damaged behind the app's back: the list no longer offers it.
    std::ofstream(file + ".set-aside", std::ios::binary) << "{\"recovery\":1e40}\n";
    QTest::mouseClick(load->backBtn, Qt::LeftButton);
    QApplication::processEvents();
    load = OpenSavedGames(*window);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->unsavedRace, nullptr);
    EXPECT_EQ(load->Rows().size(), 1u);
}

// NO to resuming what could be read of a damaged file keeps that part within reach too: the
// saved games list it, and the damaged file stays as it was.
TEST_F(RecoveryQuestionTest, AfterNoToAPartTheSavedGamesListThatPart) {
    std::vector<std::string> lines = CraftedJournals::Lines(CraftedJournals::FromStart());
    lines.at(3) = "{\"entry\":{\"do\":\"bon";
    const std::string damaged = CraftedJournals::Joined(lines);
    std::ofstream(Recovery::File(data.Str()), std::ios::binary | std::ios::trunc) << damaged;
    Start();
    ASSERT_TRUE(overlay->isVisible());
    ASSERT_NE(overlay->confirmationText->text().toStdString().find("last good entry"), std::string::npos);
    QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
    QApplication::processEvents();
    LoadScene* load = OpenSavedGames(*window);
    ASSERT_NE(load, nullptr);
    ASSERT_NE(load->unsavedRace, nullptr);
    EXPECT_EQ(load->unsavedRace->key, CraftedJournals::KEY);
    EXPECT_EQ(load->unsavedRace->detailText->text().toStdString(), "Unsaved race · Stage 1, turn 3");
    size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(data.Path()))
        if (entry.path().filename().string().rfind("recovery.jsonl.unreadable-", 0) == 0) {
            ++kept;
            EXPECT_EQ(ReadFile(entry.path()), damaged);
        }
    EXPECT_EQ(kept, 1u);

    QTest::mouseClick(load->unsavedRace->btn, Qt::LeftButton);
    QApplication::processEvents();
    const Session& s = *window->sessionManager().session;
    EXPECT_EQ(s.data.key, CraftedJournals::KEY);
    EXPECT_EQ(s.GetTurn(), 2);
}
