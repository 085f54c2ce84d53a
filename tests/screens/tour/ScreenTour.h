// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole app walked by taps through every screen, panel and box a player meets: the set-up
// screens, the timer with each race-day panel, the quit question, the saved games, the question
// before a stage ends with a bonus left empty, the end of a stage and the final results. Each
// named stop is a state for a test to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QSize>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayerTaps.h"
#include "PanelProbes.h"
#include "TempDir.h"
#include "app/AppWindow.h"
#include "screens/BonusFolded.h"
#include "screens/EndScene.h"
#include "screens/FinishFolded.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/NotificationHandler.h"
#include "screens/ResultsFolded.h"
#include "screens/SceneManager.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamEditFolded.h"
#include "screens/TeamsScene.h"
#include "screens/TimerScene.h"
#include "ui/FrameLoop.h"
#include "ui/Theme.h"
#include "widgets/UIRaceStage.h"
#include "widgets/UIRider.h"
#include "widgets/UISelectEditTeam.h"
#include "widgets/UISession.h"
#include "widgets/UIStage.h"

class ScreenTour : public ::testing::Test {
protected:
    using Visit = std::function<void(const std::string& stop)>;

    static constexpr QSize PHONE{390, 844};

    // The theme is applied to the QApplication, which outlives the test, so it is applied once
    // more without this test's fontScale; otherwise a larger text size would carry over into the
    // next test.
    void TearDown() override {
        window.reset();
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // A fresh app window of `size` on the menu, with a data folder of its own.
    void Open(QSize size = PHONE) {
        // The old window goes first because it was opened on the path of the old data folder,
        // which the next line replaces.
        window.reset();
        data = std::make_unique<TempDir>();
        // Comes before the window is made, so the screens are built with the scaled text. A test
        // that wants another fontScale has to set it before Open or Walk.
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()), fontScale);
        window = std::make_unique<AppWindow>(AppWindow::Options{data->Str(), true, screenSaverBus});
        window->resize(size);
        window->show();
        Settle();
    }

    // Every stop's name, in tour order.
    static std::vector<std::string> Stops() {
        // Tests compare the number of names with the number of visits they counted, which shows up
        // a walk that ended early.
        std::vector<std::string> names;
        for (const Step& step : Steps())
            if (!step.stop.empty()) names.push_back(step.stop);
        return names;
    }

    // Walks from the menu of a fresh window, calling `visit` at each stop; ends after `last`
    // when given. Stops after a fatal failure.
    void Walk(const Visit& visit, const std::string& last = std::string(), QSize size = PHONE) {
        Open(size);
        for (const Step& step : Steps()) {
            step.go(*this);
            // An ASSERT inside a step returns only from the function it stands in, so control
            // comes back here as if the tap had worked. Without this check the visit would look at
            // the wrong screen and the later steps would tap on from there.
            if (::testing::Test::HasFatalFailure()) return;
            if (step.stop.empty()) continue;
            Settle();
            // The trace is set after the step has run, so it names the stop for failures in the
            // visit, not for those in the taps leading there.
            SCOPED_TRACE("at " + step.stop);
            visit(step.stop);
            // An empty `last` matches no stop, since unnamed steps were skipped above, and the
            // walk runs to its end. So does a `last` that is no stop's name.
            if (::testing::Test::HasFatalFailure() || step.stop == last) return;
        }
    }

    // Where the player is: a box of the overlay, the screen, and its panels in sight.
    std::string Where() const {
        // Builds the answer from left to right: the overlay's box if one is open, the screen's
        // object name, then "/" and the name of each visible panel. A message on a screen named X
        // with a panel named Y reads "message over X/Y".
        std::string where;
        NotificationHandler* overlay = window->notificationHandler();
        if (overlay->isVisible()) where = overlay->notificationBox->isVisible() ? "message over " : "question over ";
        // The load screen is asked for first and, while visible, counts as the screen the player
        // is on, whatever the scene manager holds as current. It may be null, hence the check.
        Scene* load = window->sceneList().loadScene;
        QWidget* screen = load && load->isVisible() ? load : window->sceneManager()->current;
        where += screen->objectName().toStdString();
        for (QWidget* child : screen->findChildren<QWidget*>()) {
            const QString name = child->objectName();
            // A panel is known by an object name ending in "Panel" or by being one of these four
            // types, whatever their names are.
            const bool panel = name.endsWith(QLatin1String("Panel")) || qobject_cast<BonusFolded*>(child) ||
                               qobject_cast<FinishFolded*>(child) || qobject_cast<ResultsFolded*>(child) ||
                               qobject_cast<TeamEditFolded*>(child);
            if (panel && child->isVisible()) where += "/" + name.toStdString();
        }
        return where;
    }

    template <typename T>
    T* Screen() const {
        // Searches all the window's descendants by type, hidden ones included, so getting a screen
        // back does not mean the player is on it. Null when there is none.
        return window->findChild<T*>();
    }

    static void Settle() { PlayerTaps::Settle(); }

    // A tap on a control the player can see and use.
    static void Tap(QAbstractButton* button) { PlayerTaps::Tap(button); }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the folder has to outlast the window using it.
    std::unique_ptr<TempDir> data;
    std::unique_ptr<AppWindow> window;
    // The text size the player asked the desktop for (the offscreen platform's own is 1).
    double fontScale = Theme::SystemFontScale();
    // Where the app asks for the screen to stay on; the session bus when not set.
    std::optional<QDBusConnection> screenSaverBus;

private:
    // The list of steps is static and belongs to no test, so each function is handed the running
    // fixture instead of capturing it.
    struct Step {
        std::string stop;  // empty: a step on the way
        std::function<void(ScreenTour&)> go;
    };

    // The riders left to place: a rider placed already keeps its cell but takes no tap.
    static UIRider* RiderButton(QWidget* content, int index) {
        int seen = 0;
        for (UIRider* rider : content->findChildren<UIRider*>(Qt::FindDirectChildrenOnly))
            if (!rider->isHidden() && rider->isEnabled() && seen++ == index) return rider;
        return nullptr;
    }
    static int RidersLeft(QWidget* content) {
        int left = 0;
        for (UIRider* rider : content->findChildren<UIRider*>(Qt::FindDirectChildrenOnly))
            if (!rider->isHidden() && rider->isEnabled()) ++left;
        return left;
    }
    // The finish panel on the rider step with `count` riders picked (all that are left: -1).
    void OpenFinish(int seconds, int count) {
        TimerScene* timer = Screen<TimerScene>();
        ASSERT_NO_FATAL_FAILURE(Tap(timer->finishBtn));
        ASSERT_NO_FATAL_FAILURE(Tap(TimeButton(timer->finish, seconds)));
        const int picks = count < 0 ? RidersLeft(timer->finish->contentRiders) : count;
        for (int i = 0; i < picks; ++i) ASSERT_NO_FATAL_FAILURE(Tap(RiderButton(timer->finish->contentRiders, i)));
    }
    void CloseMessage() { ASSERT_NO_FATAL_FAILURE(Tap(window->notificationHandler()->closeBtn)); }
    void PickStage(int stageId) {
        auto* stages = Screen<StageScene>();
        ASSERT_NO_FATAL_FAILURE(Tap(stages->addStageBtn));
        for (UIStage* row : stages->contentStages->findChildren<UIStage*>(Qt::FindDirectChildrenOnly))
            if (!row->isHidden() && row->stage.stageId == stageId) return Tap(row->button);
        FAIL() << "no stage " << stageId;
    }

    static const std::vector<Step>& Steps() {
        static const std::vector<Step> steps = {
            {"menu", [](ScreenTour&) {}},
            {"figurines", [](ScreenTour& t) { Tap(t.Screen<MenuScene>()->newGameBtn); }},
            {"teams", [](ScreenTour& t) { Tap(t.Screen<TeamsScene>()->countBtns.front()); }},
            {"team editor", [](ScreenTour& t) {
                 auto* teams = t.Screen<TeamsScene>();
                 for (const char* id : {"1", "2"}) ASSERT_NO_FATAL_FAILURE(Tap(teams->uISelectEditTeamsDic.at(id)->toggle));
                 ASSERT_NO_FATAL_FAILURE(Tap(teams->uISelectEditTeamsDic.at("1")->button));
             }},
            {"", [](ScreenTour& t) { Tap(t.Screen<TeamsScene>()->teamEdit->cancelBtn); }},
            {"race type", [](ScreenTour& t) { Tap(t.Screen<TeamsScene>()->saveBtn); }},
            {"stage races", [](ScreenTour& t) { Tap(t.Screen<StageScene>()->stageRacesBtn); }},
            {"stage chain", [](ScreenTour& t) {
                 for (UIRaceStage* row : t.Screen<StageScene>()->contentRaceStages->findChildren<UIRaceStage*>())
                     if (row->raceStage.name == "Three Days of Zilverberg") return Tap(row->button);
                 FAIL() << "no built-in race to pick";
             }},
            {"available stages", [](ScreenTour& t) { Tap(t.Screen<StageScene>()->addStageBtn); }},
            {"", [](ScreenTour& t) {
                 auto* stages = t.Screen<StageScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(stages->stagesBackBtn));
                 ASSERT_NO_FATAL_FAILURE(t.PickStage(301));
                 ASSERT_NO_FATAL_FAILURE(t.PickStage(302));
             }},
            {"starting list", [](ScreenTour& t) { Tap(t.Screen<StageScene>()->nextBtn); }},
            {"team order", [](ScreenTour& t) {
                 auto* starting = t.Screen<StartingListScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(starting->teamOrderBtn));
                 starting->waitBetweenShuffle = 0;  // the draw's steps one event-loop turn apart
                 ASSERT_NO_FATAL_FAILURE(Tap(starting->diceBtn));
                 ASSERT_TRUE(QTest::qWaitFor([starting] { return starting->nextBtn->isVisible(); }, 10000));
             }},
            {"timer", [](ScreenTour& t) {
                 ASSERT_NO_FATAL_FAILURE(Tap(t.Screen<StartingListScene>()->nextBtn));
                 for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(Tap(t.Screen<TimerScene>()->endTurnBtn));
             }},
            {"mountain", [](ScreenTour& t) {
                 TimerScene* timer = t.Screen<TimerScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->mountainBtn));
                 ASSERT_NO_FATAL_FAILURE(Tap(RiderButton(timer->mountain->contentRiders, 0)));
             }},
            {"sprint", [](ScreenTour& t) {
                 TimerScene* timer = t.Screen<TimerScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->mountain->closeBtn));
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->sprintBtn));
             }},
            {"finish times", [](ScreenTour& t) {
                 TimerScene* timer = t.Screen<TimerScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->sprint->closeBtn));
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->finishBtn));
             }},
            {"finish riders", [](ScreenTour& t) {
                 TimerScene* timer = t.Screen<TimerScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->finish->closeBtn));
                 ASSERT_NO_FATAL_FAILURE(t.OpenFinish(14, 2));
             }},
            {"results", [](ScreenTour& t) {
                 TimerScene* timer = t.Screen<TimerScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->finish->saveBtn));
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->resultsBtn));
             }},
            {"quit question", [](ScreenTour& t) {
                 TimerScene* timer = t.Screen<TimerScene>();
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->results->closeBtn));
                 ASSERT_NO_FATAL_FAILURE(Tap(timer->menuBtn));
             }},
            {"saved games", [](ScreenTour& t) {
                 ASSERT_NO_FATAL_FAILURE(Tap(t.window->notificationHandler()->confirmBtn));
                 if (t.window->notificationHandler()->isVisible()) {
                     ASSERT_NO_FATAL_FAILURE(t.CloseMessage());
                 }
                 ASSERT_NO_FATAL_FAILURE(Tap(t.Screen<MenuScene>()->savedGamesBtn));
             }},
            // The stage's bonuses were left empty: its last group is asked about.
            {"end stage question", [](ScreenTour& t) {
                 auto* load = t.Screen<LoadScene>();
                 UISession* row = load->contentSession->findChild<UISession*>();
                 ASSERT_NE(row, nullptr);
                 ASSERT_NO_FATAL_FAILURE(Tap(row->btn));
                 ASSERT_NO_FATAL_FAILURE(t.OpenFinish(20, -1));
                 ASSERT_NO_FATAL_FAILURE(Tap(t.Screen<TimerScene>()->finish->saveBtn));
                 ASSERT_TRUE(t.window->notificationHandler()->confirmationBox->isVisible());
             }},
            {"stage saved message", [](ScreenTour& t) { Tap(t.window->notificationHandler()->confirmBtn); }},
            {"stage results", [](ScreenTour& t) { t.CloseMessage(); }},
            {"stages to come", [](ScreenTour& t) { Tap(t.Screen<EndScene>()->nextStageBtn); }},
            {"next starting list", [](ScreenTour& t) { Tap(t.Screen<EndScene>()->startingListBtn); }},
            {"final results", [](ScreenTour& t) {
                 ASSERT_NO_FATAL_FAILURE(Tap(t.Screen<EndScene>()->continueBtn));
                 ASSERT_NO_FATAL_FAILURE(t.OpenFinish(30, -1));
                 ASSERT_NO_FATAL_FAILURE(Tap(t.Screen<TimerScene>()->finish->saveBtn));
                 ASSERT_NO_FATAL_FAILURE(PlayerTaps::EndTheStageWhenAsked(t.window->notificationHandler()));
                 ASSERT_NO_FATAL_FAILURE(t.CloseMessage());
             }},
        };
        return steps;
    }
};
