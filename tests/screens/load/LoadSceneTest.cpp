// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLayout>
#include <QScrollArea>
#include <chrono>
#include <functional>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "PanelProbes.h"
#include "FileText.h"
#include "LogCapture.h"
#include "TimerFixture.h"
#include "TouchTargets.h"
#include "app/AppWindow.h"
#include "screens/UndoBar.h"
#include "core/RaceActions.h"
#include "screens/EndScene.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/ResultsFolded.h"
#include "PaintedRows.h"
#include "widgets/UIResultsTypeBtn.h"
#include "ui/CustomContentSizeFitter.h"
#include "widgets/UISession.h"

namespace {

// Stage 2's classifications as the uninterrupted game had them.
struct Snapshot {
    // The lists are held by value, so a snapshot keeps its own elements after the manager has
    // moved on to another Session.
    std::vector<Session::RiderResults> stageRiders, overallRiders;
    std::vector<Session::TeamResults> stageTeams, overallTeams;
    std::vector<Session::RiderBonusResults> stageSprint, overallSprint;

    static Snapshot Of(const Session& s, int32_t stageId) {
        const Session::StageResults stage = s.stageIdToStageResultsDic.at(stageId);
        const Session::OverallResults& overall = s.data.results.overallResults;
        // The order must follow the member declarations: stage then overall, for riders, teams and
        // sprint in turn. Both lists of a pair have the same type, so swapping them would still
        // compile and would compare the wrong classifications.
        return {stage.riderResultsList.Vec(),  overall.riderResultsList.Vec(), stage.teamResultsList.Vec(),
                overall.teamResultsList.Vec(), stage.sRiderResultsList.Vec(),  overall.sRiderResultsList.Vec()};
    }
    // Compares the six vectors element by element, so a different order of rows counts as a
    // difference too.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Moves the file's modification time into the past without touching its content. Saves written
// during one test lie too close together to give a dependable newest-first order, so tests set the
// gaps themselves. Writing the file again resets its time, so call this after the last write.
void Age(const std::filesystem::path& file, int seconds) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

}  // namespace

// Adds a LoadScene and a real EndScene to the timer fixture. A typical test runs PlayTwoStages()
// to get three saves on disk, calls Open() to list them, clicks a row and then checks the session,
// the scene index and the files.
class LoadSceneTest : public TimerFixture {
protected:
    // Shown() and the resume tests static_cast the END_OF_STAGE scene to EndScene, so this
    // override must go on returning one.
    Scene* MakeEndScene(QWidget* host) override { return new EndScene(context, host); }

    void SetUp() override {
        // The base set-up comes first because context, window and timer are used right below.
        TimerFixture::SetUp();
        load = new LoadScene(context, window.get());
        load->setGeometry(0, 0, WIDTH, HEIGHT);
        // The link to the timer scene is made by hand here; the AppWindow test further down checks
        // that the real application makes the same link.
        load->timerScene = timer;
        // Starts hidden, so that the visibility check in Open() shows that RunScene() brought the
        // screen up.
        load->hide();
    }

    // Enters one finish group as a player would: open the finish panel, pick the seconds within
    // the minute, tap the riders in finishing order, save. The order of `riders` is therefore part
    // of the result.
    void EnterGroup(int seconds, const std::vector<int>& riders) {
        Click(timer, "finishBtn");
        Click(TimeButton(timer->finish, seconds));
        TapRiders(timer->finish->contentRiders, riders);
        Click(timer->finish->saveBtn);
        // Called after every group although not every group ends the stage. In stage 1 the group
        // at 0 places 8 of the 16 riders and play goes on; the one at 30 places the other 8 and
        // the end screen follows.
        EndTheStageWhenAsked();
    }

    // Plays the two stages by the timer's controls: KEY_1 at the end of stage 1, KEY during
    // stage 2 (after two turns, a sprint and a first group), KEY_2 at its end. Returns stage 2's
    // classifications as the uninterrupted game left them.
    Snapshot PlayTwoStages() {
        EnterGroup(0, {1, 2, 3, 4, 11, 12, 13, 14});
        EnterGroup(30, {31, 32, 33, 34, 51, 52, 53, 54});
        EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
        overlay->Hide();
        // The session moves on before the timer scene starts, so that the scene opens on stage 2
        // and not on the stage just closed.
        session().NextStage();
        sequencer->StartScene(SceneManager::GAME_TIMER);
        Settle();

        // The turn counter starts at 1, so two ended turns put the save made below at turn 3, the
        // number the plain save must resume with.
        Click(timer, "endTurnBtn");
        Click(timer, "endTurnBtn");
        Click(timer, "sprintBtn");
        TapRiders(timer->sprint->contentRiders, {11, 1});
        Click(timer->sprint->saveBtn);
        // These eight riders are placed before the save. The other eight, 31 to 34 and 51 to 54,
        // are still racing in the file, which is what the resume test looks for.
        EnterGroup(12, {11, 12, 13, 14, 1, 2, 3, 4});
        Click(timer->saveBtn);
        overlay->Hide();
        // Read straight after the save and before another turn ends, so this is the clock text
        // that the plain save has to bring back.
        savedTurnClock = Plain(timer->timeClock);

        Click(timer, "finishBtn");
        Click(timer->finish, "abandonBtn");
        // Rider 31 drops out only after the plain save. That leaves 32 to 34 and 51 to 54 for the
        // last group, and 8 placed, 1 out and 7 placed make up the 16 riders that end the stage.
        TapRiders(timer->finish->contentRiders, {31});
        Click(timer->finish->saveBtn);
        Click(timer, "endTurnBtn");
        EnterGroup(44, {32, 33, 34, 51, 52, 53, 54});
        EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
        overlay->Hide();
        // Both records are taken while the original game is still current and its end screen is
        // up; after the change to the menu, Shown() would find its panel hidden.
        const Snapshot uninterrupted = Snapshot::Of(session(), SecondStage().stageId);
        shownAtEnd = Shown();

        // The order the rows must show: newest first.
        Age(data.Path() / "saves" / (std::string(KEY) + "_1.json"), 300);
        // KEY_2 is not aged and stays the newest. Ages of about 0, 120 and 300 seconds give the
        // list order KEY_2, KEY, KEY_1.
        Age(data.Path() / "saves" / (std::string(KEY) + ".json"), 120);
        sequencer->StartScene(SceneManager::MENU);
        return uninterrupted;
    }

    // The keys come in the order of the rows, so comparing the result with a vector checks the
    // sorting as well as the content.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (UISession* row : load->Rows()) keys.push_back(row->key);
        return keys;
    }
    // Returns nullptr when no row has the key. Tests that click the result need the row to be
    // listed, while the undo test uses the null to show that a row has gone. Look a row up again
    // after each deletion or reopening instead of keeping the pointer.
    UISession* Row(const std::string& key) const {
        for (UISession* row : load->Rows())
            if (row->key == key) return row;
        return nullptr;
    }
    void Open() {
        // Runs the scene directly and not through the sequencer, so sceneIndex keeps its value.
        // That is why tests can expect MENU while the list is showing, and take any other index as
        // a sign that a game was loaded.
        load->RunScene();
        Settle();
        ASSERT_TRUE(load->isVisible());
    }
    void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the function returns. An existing file is overwritten, but the saves
        // folder must already be there, since a stream creates no folders.
        std::ofstream(data.Path() / "saves" / name) << text;
    }

    LoadScene* load = nullptr;
    std::string savedTurnClock;
    std::vector<std::string> shownAtEnd;

    // What the end-of-stage screen shows after the last stage: every row of its four tables,
    // for the stage and then for the general classification, with the heading of each mode.
    std::vector<std::string> Shown() {
        // Needs the final results panel on show, that is, the last stage finished. It works by
        // clicking through the modes and tabs, so it changes what the panel displays while reading
        // it.
        auto* end = static_cast<EndScene*>(scenes[SceneManager::END_OF_STAGE]);
        EXPECT_TRUE(end->finalResultsPanel->isVisible());
        ResultsFolded* results = end->finalResults;
        std::vector<std::string> shown;
        for (UIResultsTypeBtn* mode : {results->stageBtn, results->overallBtn}) {
            Click(mode->image);
            shown.push_back(results->modeText->text().toStdString());
            // Each table as its tab shows it (a table is read when its tab opens).
            for (const ResultsFolded::ResultsData& table : results->resultsData) {
                Click(results->typeToTab.at(table.type)->button.data());
                for (QWidget* row : PaintedRows(table.contentRows)) {
                    std::string line;
                    // Each row becomes one string of its label texts, every text followed by a
                    // bar: labels "1" and "7" give "1|7|". Comparing the strings checks texts and
                    // their order, not colours or positions.
                    for (QLabel* label : row->findChildren<QLabel*>()) line += label->text().toStdString() + "|";
                    shown.push_back(line);
                }
            }
        }
        // The loop ends on the general classification; this click leaves the panel on the stage's
        // tables again.
        Click(results->stageBtn->image);
        return shown;
    }
};

TEST_F(LoadSceneTest, ListsTheGamesSavesNewestFirstAndResumesTheEndOfStageSaveOnTheEndScreen) {
    const Snapshot uninterrupted = PlayTwoStages();
    // The 16 riders are the 15 placed and rider 31, who gave up, and the sprint list holds riders
    // 11 and 1. Fixing the sizes first keeps the later comparison from passing on two equally
    // empty snapshots.
    ASSERT_EQ(uninterrupted.stageRiders.size(), 16u);
    ASSERT_EQ(uninterrupted.stageTeams.size(), 4u);
    ASSERT_EQ(uninterrupted.stageSprint.size(), 2u);
    const std::string key = KEY;
    Open();
    EXPECT_EQ(Keys(), (std::vector<std::string>{key + "_2", key, key + "_1"}));
    EXPECT_EQ(Row(key + "_2")->id->text().toStdString(), key + "_2");
    EXPECT_TRUE(Row(key + "_2")->detailText->text().startsWith("End of stage 2"));
    EXPECT_TRUE(Row(key)->detailText->text().startsWith("Game in progress"));
    EXPECT_FALSE(load->emptyText->isVisible());

    // Holding the shared_ptr keeps the old Session alive, so a newly loaded one cannot land at the
    // same address and be mistaken for it.
    const std::shared_ptr<Session> before = manager->session;
    LogCapture log;
    Click(Row(key + "_2")->btn);
    EXPECT_NE(manager->session, before) << "the file's game is the current one";
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
    EXPECT_TRUE(scenes[SceneManager::END_OF_STAGE]->isVisible());
    EXPECT_FALSE(timer->isVisible());
    EXPECT_FALSE(load->isVisible());
    EXPECT_TRUE(log.Has(Log::Level::Info, "Starting Scene 5 with Results"));
    // Completing the stage again gives what the uninterrupted game had.
    EXPECT_TRUE(Snapshot::Of(session(), SecondStage().stageId) == uninterrupted);
    // ... and the screen shows it as it did.
    const std::vector<std::string> shown = Shown();
    // A lower bound on the lines read, so that two nearly empty screens cannot count as a match.
    EXPECT_GT(shown.size(), 40u);
    EXPECT_EQ(shown, shownAtEnd);
    // Closing stage 2 again must fill its existing record; a third entry would mean that the
    // resume had added one.
    EXPECT_EQ(session().data.results.stageResults.size(), 2u);
}

// The save that closed stage 1 resumes between the stages: the end-of-stage screen shows stage
// 1's results, then leads to stage 2 on the timer, which starts it afresh.
TEST_F(LoadSceneTest, TheFirstStagesEndOfStageSaveResumesBetweenTheStages) {
    PlayTwoStages();
    Open();
    Click(Row(std::string(KEY) + "_1")->btn);
    auto* end = static_cast<EndScene*>(scenes[SceneManager::END_OF_STAGE]);
    ASSERT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
    // Stage 1 is not the last, so the ordinary results panel is expected here and not the final
    // one that Shown() reads.
    ASSERT_TRUE(end->resultsPanel->isVisible());
    EXPECT_FALSE(end->finalResultsPanel->isVisible());
    EXPECT_EQ(session().GetCurrentStageId(), FirstStage().stageId);
    EXPECT_EQ(session().GetCurrentStageResults().riderResultsList.size(), 16u);
    // The file was written before NextStage(), so it holds stage 1's record alone. The second
    // record appears only once the buttons below have led on to stage 2.
    EXPECT_EQ(session().data.results.stageResults.size(), 1u);

    Click(end->nextStageBtn);
    Click(end->startingListBtn);
    Click(end->continueBtn);
    ASSERT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(session().GetCurrentStageId(), SecondStage().stageId);
    EXPECT_EQ(session().data.results.stageResults.size(), 2u);
    EXPECT_EQ(Plain(timer->turnText), "1");
    EXPECT_TRUE(timer->saveBtn->isEnabled()) << "the new stage is not on disk yet";
}

TEST_F(LoadSceneTest, ThePlainSaveResumesOnTheTimerAtItsTurnWithOnlyTheRidersStillRacing) {
    PlayTwoStages();
    Open();
    LogCapture log;
    Click(Row(KEY)->btn);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_FALSE(load->isVisible());
    EXPECT_TRUE(log.Has(Log::Level::Info, "Starting Scene 4 with Game Timer"));
    EXPECT_EQ(session().data.results.stageResults.size(), 2u) << "the stage is not restarted";
    EXPECT_EQ(Plain(timer->turnText), "3");
    EXPECT_EQ(Plain(timer->timeClock), savedTurnClock);
    // The game in memory is the same as the file just read, so there is nothing to save yet.
    EXPECT_FALSE(timer->saveBtn->isEnabled());
    EXPECT_EQ(Plain(timer->stageIdHeader).substr(0, 7), "Rocca L");

    Click(timer, "finishBtn");
    Click(TimeButton(timer->finish, 0));
    // Rider 31 is among those still to place, because he gave up only after this save was written.
    EXPECT_EQ(ToPlace(timer->finish->contentRiders), (std::vector<int>{31, 32, 33, 34, 51, 52, 53, 54}));
    EXPECT_EQ(Placed(timer->finish->contentRiders).size(), 8u) << "the riders placed before the save keep their cells";
}

TEST_F(LoadSceneTest, DeletingARowRemovesOnlyItsFileAndShrinksTheListAtOnce) {
    PlayTwoStages();
    Open();
    const std::string key = KEY;
    const std::shared_ptr<Session> before = manager->session;
    // Each row takes its own height plus 10, the last one included, so three rows measure three
    // times this value and an empty list measures 0.
    const int rowHeight = UISession::HEIGHT + 10;
    EXPECT_EQ(load->contentSession->height(), 3 * rowHeight);

    Click(Row(key)->deleteBtn);
    EXPECT_EQ(load->contentSession->height(), 2 * rowHeight) << "before the row is destroyed";
    EXPECT_EQ(Keys(), (std::vector<std::string>{key + "_2", key + "_1"}));
    EXPECT_FALSE(SaveFileExists(key));
    EXPECT_TRUE(SaveFileExists(key + "_1"));
    EXPECT_TRUE(SaveFileExists(key + "_2"));
    // The tap did not load anything.
    EXPECT_EQ(manager->session, before);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
    EXPECT_TRUE(load->isVisible());

    // A file already gone: its row goes all the same, quietly.
    std::filesystem::remove(data.Path() / "saves" / (key + "_1.json"));
    Click(Row(key + "_1")->deleteBtn);
    EXPECT_EQ(Keys(), (std::vector<std::string>{key + "_2"}));
    EXPECT_FALSE(overlay->notificationBox->isVisible());
    Click(Row(key + "_2")->deleteBtn);
    EXPECT_TRUE(load->Rows().empty());
    EXPECT_TRUE(load->emptyText->isVisible());
    EXPECT_EQ(load->contentSession->height(), 0);
    Screenshot("saved-games-empty.png");
}

TEST_F(LoadSceneTest, LoadingAFileRemovedSinceTheListWasShownSaysSoAndDropsItsRow) {
    PlayTwoStages();
    Open();
    const std::string key = KEY;
    const std::shared_ptr<Session> before = manager->session;
    std::filesystem::remove(data.Path() / "saves" / (key + "_2.json"));
    // The list is not read again when a file vanishes, so the row is still there to click and the
    // loss shows only when the load is tried.
    Click(Row(key + "_2")->btn);
    ASSERT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_TRUE(overlay->notificationsText->text().startsWith("This saved game is no longer there."));
    EXPECT_EQ(Keys(), (std::vector<std::string>{key, key + "_1"}));
    EXPECT_EQ(manager->session, before);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
    EXPECT_TRUE(load->isVisible());
}

TEST_F(LoadSceneTest, TheStoresOwnFilesAndNamelessFilesAreNotListedAndDamagedFilesAreReported) {
    WriteFile("teams_data.json", "{\"teams\":[]}");
    WriteFile("stages_data.json", "{\"raceStages\":[],\"allStages\":[]}");
    // std::filesystem takes ".json" as a stem with no extension, but splits "..json" into the stem
    // "." and the extension ".json". The two names therefore reach a filter by different routes,
    // and neither may be listed.
    WriteFile(".json", "{}");
    WriteFile("notes.txt", "not a save");
    WriteFile("..json", "{}");
    // The literal holds a single backslash. Where that is no path separator, it is an ordinary
    // character of the file name.
    WriteFile("back\\slash.json", "{}");
    WriteFile(std::string(KEY) + ".json.tmp4711", "{\"key\":");  // a save cut short
    // A folder whose name ends like a save: a check of the extension alone would list it.
    std::filesystem::create_directory(data.Path() / "saves" / "folder.json");
    // This text breaks off inside a key and does not parse, while the next file is valid JSON that
    // holds no game. Both are listed all the same, and the damage is reported only when the row is
    // clicked.
    WriteFile("21-12-26_DM.json", "{\"key\":\"21-12-26_DM\",\"stageCh");
    WriteFile("20-12-26_FR.json", "{\"hello\":\"world\"}");
    Age(data.Path() / "saves" / "20-12-26_FR.json", 60);
    Click(timer->saveBtn);
    overlay->Hide();
    Age(data.Path() / "saves" / (std::string(KEY) + ".json"), 120);
    sequencer->StartScene(SceneManager::MENU);

    Open();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"21-12-26_DM", "20-12-26_FR", KEY}));

    const std::shared_ptr<Session> before = manager->session;
    for (const char* damaged : {"21-12-26_DM", "20-12-26_FR"}) {
        SCOPED_TRACE(damaged);
        Click(Row(damaged)->btn);
        ASSERT_TRUE(overlay->notificationBox->isVisible());
        EXPECT_TRUE(overlay->notificationsText->text().startsWith("This saved game cannot be opened."));
        EXPECT_TRUE(overlay->notificationsText->text().contains(QString::fromLatin1(damaged)));
        EXPECT_EQ(manager->session, before) << "the previous game is kept";
        EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
        EXPECT_TRUE(load->isVisible());
        EXPECT_FALSE(timer->isVisible());
        EXPECT_TRUE(SaveFileExists(damaged)) << "nothing is deleted";
        if (std::string(damaged) == "21-12-26_DM") Screenshot("saved-games-damaged.png");
        overlay->Hide();
    }
    // The good save still loads afterwards.
    Click(Row(KEY)->btn);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
}

TEST_F(LoadSceneTest, Screenshot) {
    PlayTwoStages();
    std::filesystem::copy_file(data.Path() / "saves" / (std::string(KEY) + ".json"), data.Path() / "saves" / "19-12-26_M4.json");
    // The age is set after the copy, since the new file should rank by this time and not by that
    // of its source. Three days here and forty for the long name put these two rows last.
    Age(data.Path() / "saves" / "19-12-26_M4.json", 86400 * 3);
    // A foreign file with a long name keeps its delete button on the screen.
    const std::string longName = "results-of-the-club-championship-copied-from-a-friend";
    WriteFile(longName + ".json", "{}");
    Age(data.Path() / "saves" / (longName + ".json"), 86400 * 40);
    Open();
    ASSERT_EQ(load->Rows().size(), 5u);
    ExpectTouchSized(load);
    // Both edges are turned into global coordinates because the button sits deeper in the widget
    // tree than the screen. A button that ends exactly at the edge still passes.
    const int right = load->mapToGlobal(QPoint(load->width(), 0)).x();
    for (UISession* row : load->Rows())
        EXPECT_LE(row->deleteBtn->mapToGlobal(QPoint(row->deleteBtn->width(), 0)).x(), right) << row->key;
    EXPECT_EQ(Row(longName)->id->text().toStdString(), longName) << "the label keeps the whole key";
    // A minimum width below that of the row's button lets the layout squeeze the label, so a long
    // name does not push the delete button out.
    EXPECT_LT(Row(longName)->id->minimumSizeHint().width(), Row(longName)->btn->width()) << "it shortens what it shows";
    Screenshot("saved-games.png");
}

// The app's menu opens the screen over itself, and its back control returns to the menu.
TEST(LoadSceneApp, TheMenusSavedGamesButtonOpensTheListAndBackReturnsToTheMenu) {
    // Declared before the window and so destroyed after it: the folder outlasts everything that
    // may still use it.
    TempDir data;
    std::filesystem::create_directories(data.Path() / "saves");
    // An empty object is enough, as this test lists the file and never loads it.
    std::ofstream(data.Path() / "saves" / "22-12-26_AB.json") << "{}";
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    AppWindow window(AppWindow::Options{data.Str(), true});
    window.show();
    QApplication::processEvents();
    auto* menu = qobject_cast<MenuScene*>(window.sceneList().scenes.front());
    auto* load = qobject_cast<LoadScene*>(window.sceneList().loadScene);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->timerScene, qobject_cast<TimerScene*>(window.sceneList().scenes[SceneManager::GAME_TIMER]));
    QTest::mouseClick(menu->savedGamesBtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(load->isVisible());
    ASSERT_EQ(load->Rows().size(), 1u);
    EXPECT_EQ(load->Rows().front()->key, "22-12-26_AB");
    QTest::mouseClick(load->backBtn, Qt::LeftButton);
    EXPECT_FALSE(load->isVisible());
    EXPECT_TRUE(menu->isVisible());
}

// In the app as it is put together: a game saved on the timer resumes there from the menu's
// saved games, with nothing unsaved, so leaving at once asks nothing; a damaged file beside it
// is reported and leaves the list usable.
TEST(LoadSceneApp, AGameSavedOnTheTimerResumesThereFromTheMenuAndLeavesWithoutAQuestion) {
    TempDir data;
    // Must come before DataHandler::Save() below, which writes into this folder; the window is
    // then given the same one.
    DataHandler::SetDataFolder(data.Str());
    {
        // The game lives only in this block. It is gone before the window is built, so what the
        // timer shows later must come from the file.
        Session game;
        game.data.key = "22-12-26_AP";
        for (const char* id : {"1", "2"}) {
            SharedList<Rider> riders;
            // The number is ten times the team id plus i, so team 1 has riders 11 to 13 and team 2
            // has 21 to 23.
            for (int i = 1; i <= 3; ++i) riders.push_back(Rider{id, "Rider", std::stoi(id) * 10 + i});
            game.data.teams.push_back(Team(std::string("Team ") + id, SharedList<float>{0.9f, 0.2f, 0.2f, 1.0f}, riders, id));
            for (const Rider& r : riders) game.data.riders.push_back(r);
        }
        game.data.stageChain = std::make_shared<StageChain>();
        game.data.stageChain->AddStage(Stage{"Porto Vell – Sarrena", 201, 1, 600, 120, 1, 1});
        game.data.stageChain->AddStage(Stage{"Sarrena – Alto Miro", 202, 2, 600, 140, 1, 1});
        // Comes after the teams, riders and stages have been filled in, and before the results
        // record is created and turns are played.
        game.BuildDictionaries();
        game.CreateStageResults(game.GetCurrentStageId());
        for (int turn = 0; turn < 4; ++turn) game.NextTurn();
        // Two of the six riders finish, so the stage is still being raced and the save belongs on
        // the timer.
        ASSERT_FALSE(RaceActions::EnterFinishGroup(game, 10, {"11", "21"}));
        DataHandler::Save(game.data, game.data.key);
    }
    // Valid JSON, but an array where a game needs an object, so it is the content and not the
    // parsing that must be refused.
    std::ofstream(data.Path() / "saves" / "22-12-26_ZZ.json") << "[1, 2, 3]";
    // Sixty seconds older than the good save, which makes the damaged file row 1 and the good one
    // row 0 in the clicks below.
    std::filesystem::last_write_time(data.Path() / "saves" / "22-12-26_ZZ.json",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(60));

    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    AppWindow window(AppWindow::Options{data.Str(), true});
    window.show();
    QApplication::processEvents();
    auto* menu = qobject_cast<MenuScene*>(window.sceneList().scenes.front());
    auto* load = qobject_cast<LoadScene*>(window.sceneList().loadScene);
    auto* timer = qobject_cast<TimerScene*>(window.sceneList().scenes[SceneManager::GAME_TIMER]);
    NotificationHandler* overlay = window.notificationHandler();
    ASSERT_TRUE(menu && load && timer && overlay);
    // A failed ASSERT leaves only the lambda, not the test, but it names the button that was
    // hidden or disabled.
    const auto click = [](QAbstractButton* b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    };
    click(menu->savedGamesBtn);
    ASSERT_EQ(load->Rows().size(), 2u);
    EXPECT_EQ(load->Rows()[0]->key, "22-12-26_AP");

    click(load->Rows()[1]->btn);
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_TRUE(load->isVisible());
    click(overlay->closeBtn);

    click(load->Rows()[0]->btn);
    EXPECT_FALSE(load->isVisible());
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(timer->isVisible());
    EXPECT_EQ(window.sceneManager()->sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_EQ(window.sessionManager().session->data.key, "22-12-26_AP");
    // The label's text carries mark-up, so it is read through a document and only the plain text
    // is compared.
    QTextDocument turn;
    turn.setHtml(timer->turnText->text());
    EXPECT_EQ(turn.toPlainText().toStdString(), "5") << "four turns played";
    EXPECT_FALSE(timer->saveBtn->isEnabled());

    click(timer->menuBtn);
    EXPECT_FALSE(overlay->confirmationBox->isVisible()) << "nothing unsaved: no question";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(window.sceneManager()->sceneIndex, SceneManager::MENU);
}

// Files that read as JSON of the right shape but hold no game the screens can play on: the
// player gets the message and everything stays as it was, for a running save and an
// end-of-stage save alike, and nothing escapes to the guard later. Extra keys (a file from a
// newer version that only adds fields) still load.
TEST_F(LoadSceneTest, AGameTheScreensCannotPlayOnIsReportedAndNothingChanges) {
    using Json = nlohmann::ordered_json;
    PlayTwoStages();
    const std::filesystem::path saves = data.Path() / "saves";
    const auto read = [&](const std::string& key) { return Json::parse(std::ifstream(saves / (key + ".json"))); };
    // Each file is parsed once, and every case below changes its own copy. The ordered JSON type
    // keeps the keys in the order of the file, so a changed file differs from a real save only
    // where the case says so.
    const Json running = read(KEY), closed = read(std::string(KEY) + "_2");
    // The results record of the stage being raced (stage 2 in both files).
    const auto current = [](Json& j) -> Json& { return j["results"]["stageResults"][1]; };
    // Returns a reference into the document it is given, so a case that assigns through it edits
    // that document itself.
    const auto& overall = [](Json& j) -> Json& { return j["results"]["overallResults"]; };
    const struct {
        const char* name;
        std::function<void(Json&)> mutate;
        const char* reason;  // in the log line; empty: the file loads
    } cases[] = {
        {"no stage left", [](Json& j) { j["stageChain"]["stageRun"] = Json::array(); }, "no stage is left to race"},
        {"a stage to race that is not in the race", [](Json& j) { j["stageChain"]["stageRun"][0]["stageId"] = 999; },
         "stage 999, which is not in the race"},
        {"no results for the stage being raced", [](Json& j) { j["results"]["stageResults"].erase(1); },
         "the stage being raced has no results"},
        {"a rider of a team not in the game", [](Json& j) { j["riders"][0]["teamId"] = "99"; }, "team \"99\""},
        {"no teams", [](Json& j) { j["teams"] = Json::array(); }, "which is not in the game"},
        {"no riders", [](Json& j) { j["riders"] = Json::array(); }, "rider \"1\" is not in the game"},
        {"two riders with one number", [](Json& j) { j["riders"][1]["number"] = 1; }, "two riders have the number 1"},
        {"a finish time for an unknown rider",
         [&](Json& j) {
             // The unknown id goes into the stage list and the general list alike, so the message
             // names 777 whichever of them is checked first.
             current(j)["riderResultsList"][0]["riderId"] = "777";
             overall(j)["riderResultsList"][0]["riderId"] = "777";
         },
         "rider \"777\""},
        {"a rider id that is no number", [&](Json& j) { current(j)["riderResultsList"][0]["riderId"] = "abc"; },
         "rider \"abc\""},
        {"a sprint crossed by an unknown rider",
         [&](Json& j) {
             // The sprint's crossing order and the sprint classification both get the unknown
             // rider, for the same reason.
             current(j)["sprintResultsList"][0]["riderIds"][0] = "888";
             current(j)["sRiderResultsList"][0]["riderId"] = "888";
         },
         "rider \"888\""},
        {"an unknown team in the general team times", [&](Json& j) { overall(j)["teamResultsList"][0]["teamId"] = "5"; },
         "team \"5\""},
        {"an unknown rider out of the race", [&](Json& j) { overall(j)["disabledRiders"].push_back(99); },
         "rider \"99\""},
        {"turns beyond the clock", [&](Json& j) { current(j)["time"] = 2147483647; }, "race clock is out of range"},
        {"negative turns", [&](Json& j) { current(j)["time"] = -5; }, "race clock is out of range"},
        {"a newer version's extra keys", [](Json& j) { j["version"] = 7; j["weather"] = Json{{"wind", 3}}; }, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        for (const Json* base : {&running, &closed}) {
            SCOPED_TRACE(std::string(c.name) + (base == &closed ? " (end of stage)" : " (running)"));
            // The letter runs on over the cases and both base files, and 15 cases times 2 files
            // make 30 keys. n = 0 gives "19-12-26_AZ" and n = 26 gives it again, which works
            // because each pass removes its file at the end.
            const std::string key = "19-12-26_" + std::string(1, char('A' + n++ % 26)) + "Z";
            Json j = *base;
            c.mutate(j);
            std::ofstream(saves / (key + ".json")) << j.dump();
            // A case that loads leaves another scene running, so each pass goes back to the menu
            // first. Open() follows the writing of the file, so that the list includes it.
            sequencer->StartScene(SceneManager::MENU);
            Open();
            const std::shared_ptr<Session> before = manager->session;
            LogCapture log;
            Click(Row(key)->btn);
            // Renders the whole window at once, so an error that comes up only while painting
            // happens before the log is checked below.
            window->grab();
            // An empty reason starts with the terminating null character and takes the branch for
            // files that must load.
            if (*c.reason) {
                EXPECT_TRUE(overlay->notificationBox->isVisible());
                const QString shown = overlay->notificationsText->text();
                EXPECT_TRUE(shown.startsWith("This saved game cannot be opened.") && shown.contains(QString::fromStdString(key)))
                    << shown.toStdString();
                EXPECT_TRUE(log.Has(Log::Level::Error, c.reason));
                EXPECT_EQ(manager->session, before);
                EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
                EXPECT_TRUE(load->isVisible());
                EXPECT_FALSE(timer->isVisible());
                EXPECT_FALSE(scenes[SceneManager::END_OF_STAGE]->isVisible());
                EXPECT_TRUE(SaveFileExists(key));
                overlay->Hide();
            } else {
                EXPECT_FALSE(load->isVisible());
                // The same extra keys are tried on both files: the one that closed a stage goes on
                // at the end screen, the running one on the timer.
                EXPECT_EQ(sequencer->sceneIndex, base == &closed ? SceneManager::END_OF_STAGE : SceneManager::GAME_TIMER);
            }
            EXPECT_FALSE(log.Has(Log::Level::Error, "Unhandled")) << "nothing escapes to the guard";
            std::filesystem::remove(saves / (key + ".json"));
        }
    }
}

// A deletion waits a few seconds for its undo: taken back, the game and its row return as they
// were; otherwise (the offer ends, another deletion, leaving the list) the file is gone.
TEST_F(LoadSceneTest, ADeletionCanBeTakenBackUntilItsOfferEnds) {
    PlayTwoStages();
    const std::string key = KEY;
    // Kept to check that an undone deletion restores the file's exact content, and to put back
    // files that an earlier case removed for good.
    const std::string text = ReadFile(data.Path() / "saves" / (key + "_1.json"));
    struct Case {
        const char* rule;
        std::function<void()> then;
        // Whether the save must exist again once `then` has run.
        bool back;
    };
    // The second case emits the bar's signal by hand, so the test does not have to wait for the
    // offer to run out.
    const Case cases[] = {
        {"Undo brings it back", [&] { Click(load->undoBar->undoBtn); }, true},
        {"the offer running out makes it final", [&] { emit load->undoBar->expired(); }, false},
        {"another deletion makes it final", [&] { Click(Row(key + "_2")->deleteBtn); }, false},
        {"leaving the list makes it final", [&] { Click(load->backBtn); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each case starts with nothing held from the one before; remove_all accepts a folder that
        // does not exist.
        std::filesystem::remove_all(data.Path() / "deleted");
        // Earlier cases delete saves for good, the third one both of them. KEY_2 may come back
        // with KEY_1's text, since only its row is needed here.
        for (const char* stage : {"_1", "_2"})
            if (!SaveFileExists(key + stage)) WriteFile(key + stage + ".json", text);
        Open();
        Click(Row(key + "_1")->deleteBtn);
        EXPECT_FALSE(SaveFileExists(key + "_1")) << "out of the list at once";
        EXPECT_EQ(Row(key + "_1"), nullptr);
        ASSERT_TRUE(load->undoBar->isVisible());
        EXPECT_EQ(load->undoBar->text->text().toStdString(), key + "_1 deleted");
        if (c.back) Screenshot("saved-games-delete-undo.png");
        c.then();
        EXPECT_EQ(SaveFileExists(key + "_1"), c.back);
        if (c.back) {
            EXPECT_EQ(ReadFile(data.Path() / "saves" / (key + "_1.json")), text);
            ASSERT_NE(Row(key + "_1"), nullptr);
            EXPECT_TRUE(Row(key + "_1")->isVisible()) << "the row comes back in sight";
        }
        // Held files carry the save's name first.
        bool held = false;
        // Iterating over a missing folder would throw, hence the check. rfind() with position 0
        // tests for a prefix, so only KEY_1's file counts: in the third case KEY_2's own deletion
        // may still be waiting for its undo.
        if (std::filesystem::is_directory(data.Path() / "deleted"))
            for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "deleted"))
                held = held || entry.path().filename().string().rfind(key + "_1.json", 0) == 0;
        EXPECT_FALSE(held) << "nothing left waiting once the offer is over";
    }
}
