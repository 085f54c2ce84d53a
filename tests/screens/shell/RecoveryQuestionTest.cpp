/*
 * Starts the whole application on the files of an interrupted race and answers the question it
 * then asks. SetUp plays that race through a short-lived SessionManager, leaving a recovery file
 * and the save of stage 1, and only then does a test call Start to open the window. YES must bring
 * the race back on the timer screen, while NO must move the recovery file away and leave the save
 * as it was.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "FileText.h"
#include "TempDir.h"
#include "TwoTeams.h"
#include "app/AppWindow.h"
#include "app/Recovery.h"
#include "core/DataHandler.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/SceneManager.h"
#include "screens/TimerScene.h"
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
    // Thirteen turns were played in stage 2, so the question names the next one, 14, while GetTurn
    // below still counts 13.
    EXPECT_EQ(overlay->confirmationText->text().toStdString(), "Resume the race you were playing? Stage 2, turn 14");
    QApplication::processEvents();
    ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/recovery-question.png")));
    QTest::mouseClick(overlay->confirmBtn, Qt::LeftButton);
    QApplication::processEvents();

    auto* timer = window->findChild<TimerScene*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isVisible());
    const Session& s = *SessionManager::Instance->session;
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
