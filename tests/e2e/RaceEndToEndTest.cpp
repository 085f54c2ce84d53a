// SPDX-License-Identifier: GPL-3.0-or-later
// A whole two-stage race played through the app's window by taps only, from the menu to the
// final results and the shared report. Every screen passed is saved as a screenshot.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerTaps.h"
#include "PanelProbes.h"
#include "TempDir.h"
#include "TouchTargets.h"
#include "app/AppWindow.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/TimeConverter.h"
#include "screens/BonusFolded.h"
#include "screens/EndScene.h"
#include "screens/FinishFolded.h"
#include "screens/NotificationHandler.h"
#include "screens/ResultsFolded.h"
#include "PaintedRows.h"
#include "screens/ShareSheet.h"
#include "screens/SceneManager.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamsScene.h"
#include "screens/TimerScene.h"
#include "ui/FrameLoop.h"
#include "ui/ShareDialog.h"
#include "ui/Theme.h"
#include "widgets/UIRaceStage.h"
#include "widgets/UIRider.h"
#include "widgets/UISelectEditTeam.h"
#include "widgets/UIStage.h"

namespace {

using Type = ResultsFolded::Type;
using Lines = std::vector<std::string>;

// Drives the real window through a two-stage race by taps, then compares what the screens show
// with the session's data and with times worked out by hand. The fixture opens the window on a
// temporary data folder with a fake share dialog. Its helpers fall into three groups: those that
// tap, those that save screenshots and those that turn result tables into lines of text. The
// single test is one long chain: every turn, bonus and finish entered early on feeds the totals
// expected later, so changing one input shifts the tables after it. Helpers using ASSERT only
// return from themselves, so the test wraps such calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class RaceEndToEnd : public ::testing::Test {
protected:
    // The theme goes on before the window is built. The cast result is dereferenced at once, so
    // the test program must have created a QApplication, not a plain QCoreApplication.
    void SetUp() override {
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true, std::nullopt, share});
        window->resize(AppWindow::DEFAULT_SIZE);
        window->show();
        Settle();
    }
    // Destroys the window while the data folder and the fake share dialog it was given still
    // exist.
    void TearDown() override {
        window.reset();
    }

    // Finds a child of the window by type and object name, and gives null when there is none.
    template <typename T>
    T* Screen(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    TimerScene* Timer() const { return Screen<TimerScene>("TimerScene"); }
    EndScene* End() const { return Screen<EndScene>("EndScene"); }
    int Index() const { return window->sceneManager()->sceneIndex; }
    Session& CurrentSession() const { return *window->sessionManager().session; }

    static void Settle() { PlayerTaps::Settle(); }

    // Taps a control the player can see and use.
    static void Tap(QAbstractButton* button) { PlayerTaps::Tap(button); }
    // Taps the visible control of that name on a screen.
    void Tap(const char* screen, const char* name) { PlayerTaps::TapNamed(Screen<QWidget>(screen), screen, name); }

    // Closes the overlay's message ("Game saved!") as the player would.
    void CloseMessage() {
        NotificationHandler* overlay = window->notificationHandler();
        ASSERT_TRUE(overlay->isVisible()) << "a message is up";
        Tap(overlay->closeBtn);
        EXPECT_FALSE(overlay->isVisible());
    }

    // Every screen passed is saved, and its visible controls are checked for fingertip size.
    void Shot(const std::string& name) {
        // Pending events are worked off first, so that the size check and the picture see the
        // finished layout.
        Settle();
        ExpectTouchSized(window.get(), name);
        const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/e2e-") + QString::fromStdString(name) + ".png";
        ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    }

    // --- Race-day taps ---
    static UIRider* RiderButton(QWidget* contentRiders, int number) {
        // Only direct children that RiderPicking counts as offered are considered. A rider who
        // can't be picked therefore gives null, even when a button with that number exists.
        for (UIRider* r : contentRiders->findChildren<UIRider*>(Qt::FindDirectChildrenOnly))
            if (RiderPicking::Offered(r) && r->rider.number == number) return r;
        return nullptr;
    }
    void TapRiders(QWidget* contentRiders, const std::vector<int>& numbers) {
        // The button is looked up afresh for every number, after the tap before it has taken
        // effect. The order of the numbers matters, since it becomes the order of arrival.
        for (int n : numbers) {
            UIRider* button = RiderButton(contentRiders, n);
            ASSERT_NE(button, nullptr) << "rider " << n << " has a button";
            // As a player: scrolled to first.
            RiderPicking::BringIntoView(button);
            Tap(button);
        }
    }
    // Each turn moves the race clock on by one minute; the times expected in the test are built on
    // that.
    void EndTurns(int turns) {
        for (int i = 0; i < turns; ++i) Tap(Timer()->endTurnBtn);
    }
    // Goes from the timer to a bonus panel and back. The riders are tapped in the order they
    // score, and saving must close the panel and bring the timer panel up again.
    void EnterBonus(BonusFolded* panel, QPushButton* opener, const std::vector<int>& riders, const std::string& shot = "") {
        Tap(opener);
        ASSERT_TRUE(panel->isVisible());
        TapRiders(panel->contentRiders, riders);
        if (!shot.empty()) Shot(shot);
        Tap(panel->saveBtn);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(Timer()->timerPanel->isVisible());
    }
    // A finish group: the second, then the riders in crossing order, then save.
    void EnterFinish(int seconds, const std::vector<int>& riders, const std::string& shot = "") {
        Tap(Timer()->finishBtn);
        FinishFolded* finish = Timer()->finish;
        ASSERT_TRUE(finish->selectTimePanel->isVisible());
        // The seconds are those within the current minute of the race clock. RaceActions::ABANDON
        // may be passed instead, which records the riders as out of the race through the same two
        // panels.
        Tap(TimeButton(finish, seconds));
        ASSERT_TRUE(finish->selectRidersPanel->isVisible());
        TapRiders(finish->contentRiders, riders);
        if (!shot.empty()) Shot(shot);
        Tap(finish->saveBtn);
    }

    // What a results table shows, one line per row.
    static Lines Shown(ResultsFolded* panel, Type type) {
        Lines lines;
        // A table is read when its tab opens.
        EXPECT_EQ(panel->type, type) << "the table's tab is open";
        // Reads the rows through PaintedRows and the labels by object name, so the result is what
        // the table displays and not what the session holds.
        for (QWidget* row : PaintedRows(panel->typeToData.at(type).contentRows)) {
            auto text = [row](const char* name) {
                // A label that is missing shows up as a question mark in the line, so the
                // comparison fails with a readable difference instead of a crash on null.
                const QLabel* label = row->findChild<QLabel*>(QString::fromLatin1(name));
                if (!label) return std::string("?");
                // A label's markup property wins over its plain text. That is why the expected
                // lines for riders who did not finish contain the colour tag in front of DNF.
                const QVariant markup = label->property("markup");
                return (markup.isValid() ? markup.toString() : label->text()).toStdString();
            };
            // Team and individual lines have four fields, the bonus tables three. An empty gap
            // still leaves its separator, so such a line ends in a bar.
            if (type == Type::TEAM)
                lines.push_back(text("rank") + "|" + text("team") + "|" + text("times") + "|" + text("gap"));
            else if (type == Type::INDIVIDUAL)
                lines.push_back(text("rank") + "|" + text("riderNO") + "|" + text("times") + "|" + text("gap"));
            else
                lines.push_back(text("rank") + "|" + text("riderNO") + "|" + text("bonus"));
        }
        return lines;
    }
    static std::string T(int seconds) { return TimeConverter::GetTimeFromSeconds(seconds); }
    static std::string G(int seconds) { return TimeConverter::GetTimeForGaps(seconds); }

    // The rider order of a time list and of the table showing it agree.
    static Lines Order(const SharedList<Session::RiderResults>& list) {
        Lines ids;
        for (const auto& r : list) ids.push_back(r.riderId);
        return ids;
    }
    static Lines ShownOrder(ResultsFolded* panel) {
        Lines ids;
        for (const std::string& line : Shown(panel, Type::INDIVIDUAL)) {
            // Cuts out the second field, the rider number. In a line starting 2|1| the bars are at
            // 1 and 3, which leaves the text 1.
            const auto a = line.find('|'), b = line.find('|', a + 1);
            ids.push_back(line.substr(a + 1, b - a - 1));
        }
        return ids;
    }
    // Chooses between the overall and the stage standings first, then opens the table. Shown
    // relies on this, as it expects the requested table's tab to be open.
    void SelectTab(ResultsFolded* panel, const char* tab, bool overall) {
        Tap(panel->findChild<QPushButton*>(overall ? "overallBtn" : "stageBtn"));
        Tap(panel->findChild<QPushButton*>(tab));
    }

    // Saves lie in the saves folder under the data folder, one JSON file per key.
    bool SaveExists(const std::string& key) const {
        return std::filesystem::exists(data.Path() / "saves" / (key + ".json"));
    }

    // Declared ahead of the window, so the folder is removed only after the window is gone.
    TempDir data;
    // Outlives the window, which borrows it.
    FakeShareDialog shareDialog;
    // The window gets this pointer in SetUp, and the test reads the recorded calls back through
    // it.
    FakeShareDialog* share = &shareDialog;
    std::unique_ptr<AppWindow> window;
};

// The steps can't be reordered or run singly: stage 2 starts from the standings of stage 1, and
// the final tables add both. One rider abandons in stage 1 so that the tables, the starting list
// and the rider buttons of stage 2 can all be checked for the absence.
TEST_F(RaceEndToEnd, ATwoStageRaceFromTheMenuToTheSharedReport) {
    // ---- Set-up: three figurines each for four teams, two stages of a stage race ----
    ASSERT_EQ(Index(), 0);
    ASSERT_NO_FATAL_FAILURE(Shot("01-menu"));
    ASSERT_NO_FATAL_FAILURE(Tap("MenuScene", "newGameBtn"));
    ASSERT_EQ(Index(), 1);
    // Kept from the start because the names of both save files are built from it, with _1 and _2
    // added after the stages.
    const std::string key = CurrentSession().data.key;
    ASSERT_NO_FATAL_FAILURE(Shot("02-teams-count"));
    ASSERT_NO_FATAL_FAILURE(Tap("TeamsScene", "countBtn3"));
    auto* teams = Screen<TeamsScene>("TeamsScene");
    for (const char* id : {"1", "2", "3", "4"}) Tap(teams->uISelectEditTeamsDic.at(id)->toggle);
    ASSERT_NO_FATAL_FAILURE(Shot("03-teams"));
    ASSERT_NO_FATAL_FAILURE(Tap("TeamsScene", "saveBtn"));
    ASSERT_EQ(Index(), 2);

    auto* stages = Screen<StageScene>("StageScene");
    ASSERT_NO_FATAL_FAILURE(Shot("04-stage-type"));
    ASSERT_NO_FATAL_FAILURE(Tap("StageScene", "stageRacesBtn"));
    // Without the flag, a race missing from the list would pass the loop silently and fail
    // somewhere later.
    bool opened = false;
    for (UIRaceStage* row : stages->contentRaceStages->findChildren<UIRaceStage*>())
        if (row->raceStage.name == "Three Days of Zilverberg") {
            ASSERT_NO_FATAL_FAILURE(Tap(row->button));
            opened = true;
            break;
        }
    ASSERT_TRUE(opened);
    // The list is searched again after each tap on the add button, and hidden rows are skipped
    // because a player could not choose them.
    for (int stageId : {301, 302}) {
        ASSERT_NO_FATAL_FAILURE(Tap(stages->addStageBtn));
        bool picked = false;
        for (UIStage* row : stages->contentStages->findChildren<UIStage*>(Qt::FindDirectChildrenOnly))
            if (!row->isHidden() && row->stage.stageId == stageId) {
                ASSERT_NO_FATAL_FAILURE(Tap(row->button));
                picked = true;
                break;
            }
        ASSERT_TRUE(picked) << "stage " << stageId;
    }
    ASSERT_NO_FATAL_FAILURE(Shot("05-stage-chain"));
    ASSERT_NO_FATAL_FAILURE(Tap("StageScene", "nextBtn"));
    ASSERT_EQ(Index(), 3);

    auto* starting = Screen<StartingListScene>("StartingListScene");
    ASSERT_NO_FATAL_FAILURE(Shot("06-starting-list"));
    ASSERT_NO_FATAL_FAILURE(Tap("StartingListScene", "teamOrderBtn"));
    starting->waitBetweenShuffle = 0;  // the draw's steps one event-loop turn apart
    ASSERT_NO_FATAL_FAILURE(Tap("StartingListScene", "diceBtn"));
    // The draw runs in steps through the event loop, so the test keeps events going until the next
    // button appears, for at most ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([starting] { return starting->nextBtn->isVisible(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(Shot("07-team-order"));
    ASSERT_NO_FATAL_FAILURE(Tap("StartingListScene", "nextBtn"));
    ASSERT_EQ(Index(), SceneManager::GAME_TIMER);

    // The same reference serves both stages, so the checks further down read the live state of the
    // race.
    Session& session = CurrentSession();
    // Four teams with three figurines each make 12 riders.
    ASSERT_EQ(session.data.riders.size(), 12u);
    ASSERT_EQ(session.GetCurrentStageId(), 301);

    // ---- Stage 1: turns, a mountain in two saves, a sprint, finish groups, one abandon ----
    TimerScene* timer = Timer();
    ASSERT_NO_FATAL_FAILURE(EndTurns(3));
    ASSERT_NO_FATAL_FAILURE(Shot("08-timer"));
    // The mountain is entered in two saves on purpose. Riders 11 and 21 take places one and two,
    // and rider 1 must then come third instead of starting a new ranking.
    ASSERT_NO_FATAL_FAILURE(EnterBonus(timer->mountain, timer->mountainBtn, {11, 21}, "09-bonus-mountain"));
    ASSERT_NO_FATAL_FAILURE(EnterBonus(timer->mountain, timer->mountainBtn, {1}));
    const Session::StageResults stage1 = session.GetCurrentStageResults();
    EXPECT_EQ(stage1.mountainResultsList[0].riderIds.Vec(), (std::vector<std::string>{"11", "21", "1"}))
        << "the second save continues the first";
    ASSERT_NO_FATAL_FAILURE(EnterBonus(timer->sprint, timer->sprintBtn, {12, 2, 31}, "10-bonus-sprint"));

    // Mid-stage results from the timer screen.
    ASSERT_NO_FATAL_FAILURE(Tap(timer->resultsBtn));
    ASSERT_TRUE(timer->results->isVisible());
    ASSERT_NO_FATAL_FAILURE(SelectTab(timer->results, "tabMountain", false));
    // The places are worth 5, 3 and 2 points, and rider 1 gets the 2 for third place although
    // entered alone in the second save.
    EXPECT_EQ(Shown(timer->results, Type::M), (Lines{"1|11|5", "2|21|3", "3|1|2"}));
    ASSERT_NO_FATAL_FAILURE(Shot("11-results-mountain"));
    ASSERT_NO_FATAL_FAILURE(Tap(timer->results->closeBtn));
    ASSERT_TRUE(timer->timerPanel->isVisible());

    EndTurns(2);  // the clock reads 255 + 5 minutes: 15600 s
    // The group crosses at 15600 + 14 = 15614 s. The first three of a stage have 10, 6 and 4
    // seconds taken off, so rider 11 ends on 15604 and rider 1 on 15608.
    ASSERT_NO_FATAL_FAILURE(EnterFinish(14, {11, 1}, "12-finish-riders"));
    // Same second but a separate save: rider 21 is still third across the line and gets 15614 - 4
    // = 15610.
    ASSERT_NO_FATAL_FAILURE(EnterFinish(14, {21}));
    // Places four to seven get no seconds off, so all four riders stand at 15640.
    ASSERT_NO_FATAL_FAILURE(EnterFinish(40, {2, 12, 22, 32}));
    ASSERT_NO_FATAL_FAILURE(EnterFinish(RaceActions::ABANDON, {33}));
    EXPECT_EQ(session.data.results.overallResults.disabledRiders.Vec(), std::vector<int32_t>{33});
    // One more minute puts the clock at 15660 s for the last group.
    ASSERT_NO_FATAL_FAILURE(EndTurns(1));
    // Opened for the screenshot only and closed without saving, so no result changes here.
    ASSERT_NO_FATAL_FAILURE(Tap(timer->finishBtn));
    ASSERT_NO_FATAL_FAILURE(Shot("13-finish-times"));
    ASSERT_NO_FATAL_FAILURE(Tap(timer->finish->closeBtn));
    // 15660 + 6 = 15666 s. With these four, 11 riders have finished and one has abandoned, so all
    // 12 are accounted for and the end of the stage can be asked for.
    EnterFinish(6, {3, 13, 23, 31});  // the last riders of the stage
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::EndTheStageWhenAsked(window->notificationHandler()));

    // ---- End of stage 1 ----
    ASSERT_EQ(Index(), SceneManager::END_OF_STAGE);
    EXPECT_TRUE(SaveExists(key + "_1"));
    ASSERT_NO_FATAL_FAILURE(CloseMessage());
    EndScene* end = End();
    ASSERT_TRUE(end->resultsPanel->isVisible());
    ResultsFolded* results = end->stageResults;
    // The gap is measured to the leader, for example 15640 - 15604 = 36, and is left empty when
    // the time equals that of the row above. Riders level on time still have ranks of their own
    // here, in the order they were tapped.
    const Lines stageOne = {
        "1|11|" + T(15604) + "|",          "2|1|" + T(15608) + "|" + G(4),  "3|21|" + T(15610) + "|" + G(6),
        "4|2|" + T(15640) + "|" + G(36),   "5|12|" + T(15640) + "|",        "6|22|" + T(15640) + "|",
        "7|32|" + T(15640) + "|",          "8|3|" + T(15666) + "|" + G(62), "9|13|" + T(15666) + "|",
        "10|23|" + T(15666) + "|",         "11|31|" + T(15666) + "|",       "-|33|<color=red>DNF|",
    };
    EXPECT_EQ(Shown(results, Type::INDIVIDUAL), stageOne);
    // Ties the table to the stored list, so a display that sorted the riders by itself would be
    // noticed.
    EXPECT_EQ(ShownOrder(results), Order(session.GetCurrentStageResults().riderResultsList));
    ASSERT_NO_FATAL_FAILURE(Shot("14-end-results"));
    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabTeam", false));
    // A team's time is the sum of its three riders: 15604 + 15640 + 15666 = 46910 for riders 11,
    // 12 and 13. Saffron Wheels has lost rider 33 and therefore gets no time or rank.
    EXPECT_EQ(Shown(results, Type::TEAM),
              (Lines{"1|Blue Heron Velo|" + T(46910) + "|", "2|Ember Ridge|" + T(46914) + "|" + G(4),
                     "3|Granite Peak Racing|" + T(46916) + "|" + G(6), "-|Saffron Wheels|<color=red>DNF|"}));
    ASSERT_NO_FATAL_FAILURE(Shot("15-end-results-team"));
    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabSprint", true));
    // After a single stage the overall points are the same as those entered in stage 1.
    EXPECT_EQ(Shown(results, Type::S), (Lines{"1|12|5", "2|2|3", "3|31|2"}));

    ASSERT_NO_FATAL_FAILURE(Tap(end->nextStageBtn));
    ASSERT_TRUE(end->nextStagePanel->isVisible());
    ASSERT_NO_FATAL_FAILURE(Shot("16-end-next-stages"));
    ASSERT_NO_FATAL_FAILURE(Tap(end->startingListBtn));
    ASSERT_TRUE(end->startingListPanel->isVisible());
    ASSERT_NO_FATAL_FAILURE(Shot("17-end-starting-list"));
    // Reads the visible rows from top to bottom; their order is compared, not just who is in them.
    Lines startingNumbers;
    for (QWidget* row : end->contentStartingRows->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!row->isHidden()) startingNumbers.push_back(row->findChild<QLabel*>("riderNO")->text().toStdString());
    EXPECT_EQ(startingNumbers, (Lines{"11", "1", "21", "2", "12", "22", "32", "3", "13", "23", "31"}))
        << "the general classification, without the rider who abandoned";
    ASSERT_NO_FATAL_FAILURE(Tap(end->continueBtn));

    // ---- Stage 2: the abandoned rider has no button any more ----
    ASSERT_EQ(Index(), SceneManager::GAME_TIMER);
    ASSERT_EQ(session.GetCurrentStageId(), 302);
    // The turn count begins again with the new stage, and so does the clock, at 255 minutes.
    EXPECT_EQ(session.GetTurn(), 0);
    ASSERT_NO_FATAL_FAILURE(Shot("18-timer-stage-2"));
    EXPECT_EQ(timer->finish->riderIdToUiDic.count("33"), 0u);
    // Twelve riders less the one who abandoned.
    EXPECT_EQ(timer->finish->riderIdToUiDic.size(), 11u);
    EXPECT_EQ(timer->mountain->riderBtnsDic.count("33"), 0u);
    EndTurns(2);  // 255 + 2 minutes: 15420 s
    // The group stands at 15420 + 10 = 15430 s, less 10, 6 and 4 for the first three: 15420, 15424
    // and 15426.
    ASSERT_NO_FATAL_FAILURE(EnterFinish(10, {1, 2, 3}));
    // Two whole teams cross together at 15450 s, which produces the tie in the team table below.
    ASSERT_NO_FATAL_FAILURE(EnterFinish(30, {11, 12, 13, 21, 22, 23}));
    ASSERT_NO_FATAL_FAILURE(EnterFinish(50, {31, 32}));
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::EndTheStageWhenAsked(window->notificationHandler()));

    // ---- Final results ----
    ASSERT_EQ(Index(), SceneManager::END_OF_STAGE);
    EXPECT_TRUE(SaveExists(key + "_2"));
    ASSERT_NO_FATAL_FAILURE(CloseMessage());
    // After the last stage the end screen shows its final panel in place of the one used between
    // stages.
    ASSERT_TRUE(end->finalResultsPanel->isVisible());
    EXPECT_FALSE(end->resultsPanel->isVisible());
    // From here on the helpers read the final panel's tables.
    results = end->finalResults;
    // Stage 2's team table: Blue Heron Velo and Granite Peak Racing level on time share 2-3.
    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabTeam", false));
    const Lines teamStage = Shown(results, Type::TEAM);
    // The size is asserted before the rows are indexed. The two level teams are matched only by
    // the start and end of their lines, so either may come first.
    ASSERT_EQ(teamStage.size(), 4u);
    // 3 x 15430 less 20 seconds in all gives 46270. The other two teams have 3 x 15450 = 46350, a
    // gap of 80.
    EXPECT_EQ(teamStage[0], "1|Ember Ridge|" + T(46270) + "|");
    EXPECT_EQ(teamStage[1].substr(0, 4), "2-3|");
    EXPECT_TRUE(teamStage[1].ends_with("|" + T(46350) + "|" + G(80))) << teamStage[1];
    EXPECT_EQ(teamStage[2].substr(0, 4), "2-3|");
    EXPECT_TRUE(teamStage[2].ends_with("|" + T(46350) + "|")) << teamStage[2] << ": level with the row above, no gap";
    EXPECT_EQ(teamStage[3], "-|Saffron Wheels|<color=red>DNF|");
    ASSERT_NO_FATAL_FAILURE(Shot("19-final-team-stage"));

    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabIndividual", true));
    // Each time is the sum of both stages. Rider 1 has 15608 + 15420 = 31028 and passes rider 11,
    // who has 15604 + 15450 = 31054.
    const Lines general = {
        "1|1|" + T(31028) + "|",           "2|11|" + T(31054) + "|" + G(26), "3|21|" + T(31060) + "|" + G(32),
        "4|2|" + T(31064) + "|" + G(36),   "5|12|" + T(31090) + "|" + G(62), "6|22|" + T(31090) + "|",
        "7|3|" + T(31092) + "|" + G(64),   "8|32|" + T(31110) + "|" + G(82), "9|13|" + T(31116) + "|" + G(88),
        "10|23|" + T(31116) + "|",         "11|31|" + T(31136) + "|" + G(108), "-|33|<color=red>DNF|",
    };
    EXPECT_EQ(Shown(results, Type::INDIVIDUAL), general);
    EXPECT_EQ(ShownOrder(results), Order(session.data.results.overallResults.riderResultsList));
    ASSERT_NO_FATAL_FAILURE(Shot("20-final-results"));
    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabTeam", true));
    EXPECT_EQ(Shown(results, Type::TEAM).back(), "-|Saffron Wheels|<color=red>DNF|");
    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabMountain", true));
    // No bonus was entered in stage 2, so the overall points must still be those of stage 1.
    EXPECT_EQ(Shown(results, Type::M), (Lines{"1|11|5", "2|21|3", "3|1|2"}));
    ASSERT_NO_FATAL_FAILURE(SelectTab(results, "tabSprint", true));
    EXPECT_EQ(Shown(results, Type::S), (Lines{"1|12|5", "2|2|3", "3|31|2"}));
    ASSERT_NO_FATAL_FAILURE(Shot("21-final-sprint"));

    // ---- The report, shared ----
    ASSERT_NO_FATAL_FAILURE(Tap(results->exportBtn));
    ASSERT_NO_FATAL_FAILURE(Tap(results->shareSheet->csvBtn));
    // Exactly one share per export. The count is asserted first because the next lines read the
    // first call.
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].subject, "Sharing Pelorama results");
    std::ifstream report(share->calls[0].filePath);
    ASSERT_TRUE(report.good()) << share->calls[0].filePath;
    std::stringstream text;
    text << report.rdbuf();
    // Finding the heading at position 0 means that the report starts with it.
    EXPECT_EQ(text.str().rfind("GENERAL RANKING\n", 0), 0u);
    EXPECT_NE(text.str().find("STAGE RANKING\nZilverberg – Kapelrode\n"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(Tap(end->menuBtn));
    EXPECT_EQ(Index(), SceneManager::MENU);
    ASSERT_NO_FATAL_FAILURE(Shot("22-menu-after-race"));
}

}  // namespace
