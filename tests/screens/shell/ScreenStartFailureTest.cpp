// SPDX-License-Identifier: GPL-3.0-or-later
// A screen whose start fails never leaves the player before an empty window: the screen they
// were on comes back as it was, the overlay says which screen could not open and why, and the
// app goes on.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppWindowFixture.h"
#include "LogCapture.h"
#include "PanelProbes.h"
#include "PlayerTaps.h"
#include "SmallGame.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "screens/EndScene.h"
#include "screens/FinishFolded.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/NotificationHandler.h"
#include "screens/RaceLogFolded.h"
#include "screens/SceneManager.h"
#include "screens/StartingListScene.h"
#include "screens/TimerScene.h"
#include "widgets/UIRider.h"
#include "widgets/UISession.h"

namespace {

using PlayerTaps::Settle;
using PlayerTaps::Tap;

// Key of the game the player is in; the saved game of the last case uses a different one.
constexpr const char* KEY = "22-12-26_SF";

// Stands in for a screen whose start throws, whatever the cause.
class FailingScene : public Scene {
public:
    FailingScene(const QString& name, const ScreenContext& context, QWidget* parent) : Scene(name, context, parent) {}
    // The base start runs first and the throw comes after it, so the sequencer has to recover from
    // a screen that is already partly started.
    void RunScene() override {
        Scene::RunScene();
        throw std::runtime_error("the screen's lists could not be built");
    }
};

class ScreenStartFailureTest : public AppWindowFixture {
protected:
    SceneManager& Scenes() const { return *window->sceneManager(); }
    SessionManager& Manager() const { return window->sessionManager(); }
    // Reads the sequencer's list on each call, so it follows a replaced slot; at() throws on an
    // index outside the list.
    Scene* ScreenAt(int index) const { return Scenes().scenes.at(static_cast<size_t>(index)); }
    // Gives null when the screen in that slot is not a T.
    template <typename T>
    T* Screen(int index) const { return qobject_cast<T*>(ScreenAt(index)); }
    TimerScene* Timer() const { return Screen<TimerScene>(SceneManager::GAME_TIMER); }

    // The settle time after a screen change drops a tap that comes too soon.
    static void Wait() { QTest::qWait(400); }

    // Hidden buttons are skipped, since a grid may keep some that the player cannot see. A missing
    // rider ends only this helper, leaving the later numbers untapped.
    void TapRiders(QWidget* grid, const std::vector<int>& numbers) {
        for (int n : numbers) {
            UIRider* button = nullptr;
            for (UIRider* r : grid->findChildren<UIRider*>())
                if (!r->isHidden() && r->rider.number == n) button = r;
            ASSERT_NE(button, nullptr) << "rider " << n;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        Settle();
    }

    // Fails only when the image cannot be written; the picture is not compared with anything.
    static void ScreenshotOf(QWidget* widget, const char* name) {
        Settle();
        const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    }

    // The small game with stage 2 (id 8) complete.
    void StageTwoComplete() {
        StartSmallGame(Manager(), KEY);
        Session& s = *Manager().session;
        RaceActions::EnterFinishGroup(s, 30, {"2", "3", "12", "13"});
        s.StageFinished();
    }

    // That game crafted so that the next stage already has results, brought from its
    // end-of-stage screen to the next stage's starting list: starting its timer fails.
    EndScene* OnTheStartingListOfACraftedNextStage() {
        StageTwoComplete();
        Session& s = *Manager().session;
        Session::StageResults stageNine;
        stageNine.stageId = 9;
        s.data.results.stageResults.push_back(stageNine);
        s.OnLoadSession();
        EXPECT_TRUE(Scenes().StartScene(SceneManager::END_OF_STAGE));
        EndScene* end = Screen<EndScene>(SceneManager::END_OF_STAGE);
        Wait();
        Tap(end->nextStageBtn);
        Wait();
        Tap(end->startingListBtn);
        Wait();
        return end;
    }
};

}  // namespace

TEST_F(ScreenStartFailureTest, TheScreenThePlayerWasOnComesBackWithTheReason) {
    struct Case {
        const char* rule;
        // Puts the player where they start from and returns what they see on top.
        std::function<QWidget*()> before;
        // The tap that starts the screen that fails.
        std::function<void()> tap;
        int current;  // the sequencer's screen once back
        const char* message;
        // A control of the screen they are back on, and what it does.
        std::function<void()> after;
        std::function<bool()> afterWorked;
    };
    QWidget* const menu = ScreenAt(SceneManager::MENU);
    LoadScene* const load = qobject_cast<LoadScene*>(window->sceneList().loadScene);
    Scene* const end = ScreenAt(SceneManager::END_OF_STAGE);
    auto* failing = new FailingScene(QStringLiteral("FailingScene"), end->Context(), end->parentWidget());
    failing->hide();
    const Case cases[] = {
        {"the game timer, when the next stage already has results (a crafted game)",
         [this]() -> QWidget* { return OnTheStartingListOfACraftedNextStage(); },
         [this] { Tap(Screen<EndScene>(SceneManager::END_OF_STAGE)->continueBtn); }, SceneManager::END_OF_STAGE,
         "The game timer could not be opened.\n\nstage 9 already has a results record",
         // Its one control answers again, with the same message.
         [this] { Tap(Screen<EndScene>(SceneManager::END_OF_STAGE)->continueBtn); },
         [this] {
             return window->notificationHandler()->isVisible() &&
                    Screen<EndScene>(SceneManager::END_OF_STAGE)->startingListPanel->isVisible();
         }},
        {"the final results, when the general classification names a rider not in the game (a crafted game)",
         [this]() -> QWidget* {
             StageTwoComplete();
             Session& s = *Manager().session;
             RaceActions::StartNextStage(s);
             s.data.results.overallResults.riderResultsList.push_back(Session::RiderResults{0, "999", 40, 2});
             Timer()->LoadScene();
             EXPECT_TRUE(Scenes().StartSceneWithoutRun(SceneManager::GAME_TIMER));
             Wait();
             return Timer();
         },
         [this] {
             TimerScene* timer = Timer();
             Tap(timer->finishBtn);
             Tap(TimeButton(timer->finish, 10));
             TapRiders(timer->finish->contentRiders, {1, 2, 3, 11, 12, 13});
             Tap(timer->finish->saveBtn);
             PlayerTaps::EndTheStageWhenAsked(window->notificationHandler());
         },
         SceneManager::GAME_TIMER, "The end-of-stage screen could not be opened.\n\n",
         [this] { Tap(Timer()->raceLogBtn); }, [this] { return Timer()->raceLog->isVisible(); }},
        {"a screen whose start throws, opened from the saved games (an end-of-stage save)",
         [this, end, failing, menu, load]() -> QWidget* {
             {
                 SessionManager other;
                 StartSmallGame(other, "22-12-26_LS");
                 RaceActions::EnterFinishGroup(*other.session, 30, {"2", "3", "12", "13"});
                 EXPECT_TRUE(other.SaveSession("2"));
             }
             Scenes().scenes[SceneManager::END_OF_STAGE] = failing;
             Manager().CreateSession(KEY);
             Wait();
             Tap(qobject_cast<MenuScene*>(menu)->savedGamesBtn);
             Wait();
             (void)end;
             return load;
         },
         [load] {
             for (UISession* row : load->Rows())
                 if (row->key == "22-12-26_LS_2") Tap(row->btn);
         },
         SceneManager::MENU, "The end-of-stage screen could not be opened.\n\nthe screen's lists could not be built",
         [load] { Tap(load->backBtn); }, [this, menu] { return window->TopLayer() == menu; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Scenes().StartScene(SceneManager::MENU);
        window->notificationHandler()->Hide();
        Settle();
        QWidget* from = c.before();
        ASSERT_TRUE(from && from->isVisible());
        const std::shared_ptr<Session> game = Manager().session;
        LogCapture log;
        c.tap();
        Settle();

        EXPECT_EQ(window->TopLayer(), window->notificationHandler()) << "the message is on top";
        const std::string shown = window->notificationHandler()->notificationsText->text().replace(
            QStringLiteral("<br/>"), QStringLiteral("\n")).toStdString();
        EXPECT_EQ(shown.rfind(c.message, 0), 0u) << shown;
        EXPECT_TRUE(log.Has(Log::Level::Error, "Cannot start"));
        EXPECT_EQ(Manager().session, game) << "the game the player had";
        EXPECT_EQ(Scenes().sceneIndex, c.current);
        EXPECT_EQ(Scenes().current, ScreenAt(c.current));
        EXPECT_TRUE(ScreenAt(c.current)->isVisible());
        for (Scene* scene : Scenes().scenes) {
            if (scene != ScreenAt(c.current)) {
                EXPECT_FALSE(scene->isVisible()) << scene->objectName().toStdString();
            }
        }
        const std::string shot = "start-failed-" + std::to_string(&c - cases + 1);
        ScreenshotOf(window.get(), (shot + ".png").c_str());
        // The smallest phone: the whole message still reads.
        window->resize(320, 480);
        ScreenshotOf(window.get(), (shot + "-small.png").c_str());
        window->resize(AppWindow::DEFAULT_SIZE);

        Tap(window->notificationHandler()->closeBtn);
        EXPECT_EQ(window->TopLayer(), from) << "back where the player was";
        Wait();
        c.after();
        EXPECT_TRUE(c.afterWorked()) << "a control of that screen still works";
    }
    Scenes().scenes[SceneManager::END_OF_STAGE] = end;
}

// After the game timer failed to open from the starting list, the player is not left with a
// control that fails again and again: a way to the menu comes up there, by tap and by the back
// key, and a starting list shown afresh offers only the stage's start again.
TEST_F(ScreenStartFailureTest, ATimerThatCannotOpenFromTheStartingListLeavesAWayToTheMenu) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "a tap");
        Scenes().StartScene(SceneManager::MENU);
        window->notificationHandler()->Hide();
        Settle();
        EndScene* end = OnTheStartingListOfACraftedNextStage();
        ASSERT_FALSE(HasFailure());
        EXPECT_FALSE(end->startingListMenuBtn->isVisible()) << "nothing has failed yet";
        Tap(end->continueBtn);
        Settle();
        Tap(window->notificationHandler()->closeBtn);
        Wait();
        ASSERT_TRUE(end->startingListPanel->isVisible());
        ASSERT_TRUE(end->startingListMenuBtn->isVisible());
        if (byBackKey) {
            EXPECT_TRUE(window->GoBack());
        } else {
            Tap(end->startingListMenuBtn);
        }
        Settle();
        EXPECT_EQ(Scenes().current, ScreenAt(SceneManager::MENU));
    }
}
