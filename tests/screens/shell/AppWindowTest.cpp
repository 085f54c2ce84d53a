// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWindowFixture.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "TouchTargets.h"
#include "app/AppWindow.h"
#include "app/Startup.h"
#include "core/SessionManager.h"
#include "core/DataHandler.h"
#include "core/Session.h"
#include "core/StageChain.h"
#include "export/CSVFileBuilder.h"
#include "screens/FinishFolded.h"
#include "screens/MenuScene.h"
#include "screens/NotificationHandler.h"
#include "screens/SceneManager.h"
#include "screens/TimerScene.h"
#include "ui/FocusRing.h"
#include "ui/Guard.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFocusFrame>
#include <QFrame>
#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace {

// Drives a real AppWindow with simulated clicks, keys and close events, then checks what is on
// screen and what lies in the saves folder. The class adds helpers over the fixture's `window` and
// `data`: widgets are found by object name, saves by the session's key. Clicks move the sequencer,
// and the tests compare its sceneIndex, the visible screens and the overlay with what is expected.
// Two of the table-driven tests destroy and rebuild the window for each case, so that no race
// carries over. The Startup tests at the end need no window; they check the data folder and the
// log route, and undo the process-wide settings they make.
class AppWindowTest : public AppWindowFixture {
protected:
    // Searches the whole window and gives null when no such button has been built; unlike Click it
    // does not check that the button is visible.
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Clicks the named button of the screen shown now.
    void Click(const char* screen, const char* button) {
        // The button is looked up below its own screen, so one of the same name elsewhere cannot
        // be hit. A failed ASSERT here only returns from Click: the test is marked failed, but its
        // next lines still run.
        QWidget* scene = window->findChild<QWidget*>(QString::fromLatin1(screen));
        ASSERT_TRUE(scene && scene->isVisible()) << screen;
        auto* b = scene->findChild<QPushButton*>(QString::fromLatin1(button));
        // Being visible matters as well as existing, because a screen that was left stays in the
        // window, hidden.
        ASSERT_TRUE(b && b->isVisible()) << screen << "." << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Whether the game of `key` has its save file.
    bool Written(const std::string& key) const {
        // Without a game the key is empty, and the answer is false before a file named just
        // ".json" could be looked for.
        return !key.empty() && std::filesystem::exists(data.Path() / "saves" / (key + ".json"));
    }
    std::string Key() const {
        const SessionManager& sessions = window->sessionManager();
        // The session is null until a game is started or loaded; the empty string stands for that
        // and Written relies on it.
        return sessions.session ? sessions.session->data.key : "";
    }
    // A new game of two teams of three riders on one stage, on the timer screen.
    void StartRace() {
        Click("MenuScene", "newGameBtn");
        StartTwoTeamRace();
    }
    // What the window manager's close does; true when the window agreed to close.
    bool CloseWindow() {
        // A QCloseEvent starts out accepted, so it reads as agreed unless the window ignores it.
        // Only the event is sent: QWidget::close, which would also hide the window, is not
        // involved.
        QCloseEvent close;
        QApplication::sendEvent(window.get(), &close);
        // Runs whatever the close has queued, so that the caller sees the overlay in its settled
        // state.
        QApplication::processEvents();
        return close.isAccepted();
    }
    void Screenshot(const char* name) {
        // Pending layout and show events are handled first, or the picture could show the state
        // before the last step.
        QApplication::processEvents();
        // The folder macro must be a string literal, since it is joined to "/" by the compiler. A
        // folder that does not exist makes save return false and fails the assertion.
        const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
        ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    }
};

}  // namespace

TEST_F(AppWindowTest, OpensOnTheMenuInAPhoneSizedWindowWithItsServicesComposed) {
    EXPECT_EQ(window->size(), AppWindow::DEFAULT_SIZE);
    ASSERT_NE(window->sceneManager(), nullptr);
    // Addresses are compared, so the sequencer must use the very session manager the window owns
    // and not another one.
    EXPECT_EQ(window->sceneManager()->sessionManager, &window->sessionManager());
    EXPECT_EQ(window->sceneManager()->notificationHandler, window->notificationHandler());
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "saves"));
    EXPECT_EQ(CSVFileBuilder::GetSavePath(), data.Str()) << "CSV files go to the data folder";

    // Asking for the list builds the screens that have not been shown yet, which is why all six
    // can be checked straight after start-up.
    const std::vector<Scene*>& scenes = window->sceneList().scenes;
    const char* order[] = {"MenuScene", "TeamsScene", "StageScene", "StartingListScene", "TimerScene", "EndScene"};
    // Stops the test here on a wrong count, before the loop reads scenes[0] to scenes[5].
    ASSERT_EQ(scenes.size(), 6u);
    // The position in this list is the sequencer's sceneIndex, so the order is part of the
    // contract. Hidden screens must have the full size too.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scenes[i]->objectName().toStdString(), order[i]);
        EXPECT_EQ(scenes[i]->isVisible(), i == 0) << order[i];
        EXPECT_EQ(scenes[i]->geometry(), window->sceneRoot()->rect()) << order[i];
    }
    // The saved games screen has its own pointer outside the list, as no sceneIndex belongs to it.
    ASSERT_NE(window->sceneList().loadScene, nullptr);
    EXPECT_EQ(window->sceneList().loadScene->objectName(), QStringLiteral("LoadScene"));
    EXPECT_FALSE(window->sceneList().loadScene->isVisible());

    ExpectTouchSized(window.get());
    Screenshot("menu.png");
}

TEST_F(AppWindowTest, StartUpBuildsTheMenuAloneAndEachScreenWhenFirstShown) {
    // Looks at the direct children of the scene root instead of calling sceneList(), which would
    // build every screen and spoil the check.
    auto built = [this] {
        std::vector<std::string> names;
        for (const Scene* scene : window->sceneRoot()->findChildren<Scene*>(Qt::FindDirectChildrenOnly))
            names.push_back(scene->objectName().toStdString());
        // Children come in the order they were built; sorting lets the expected lists be written
        // alphabetically.
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(built(), (std::vector<std::string>{"MenuScene"}));

    Click("MenuScene", "savedGamesBtn");
    EXPECT_EQ(built(), (std::vector<std::string>{"LoadScene", "MenuScene"}));
    // Found by name and not through sceneList(), again so that the remaining screens stay unbuilt.
    QWidget* load = window->findChild<QWidget*>(QStringLiteral("LoadScene"));
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->isVisible());
    EXPECT_EQ(load->geometry(), window->sceneRoot()->rect());
    load->hide();

    Click("MenuScene", "newGameBtn");
    EXPECT_EQ(built(), (std::vector<std::string>{"LoadScene", "MenuScene", "TeamsScene"}));
    QWidget* teams = window->findChild<QWidget*>(QStringLiteral("TeamsScene"));
    EXPECT_TRUE(teams->isVisible());
    EXPECT_EQ(teams->geometry(), window->sceneRoot()->rect());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("MenuScene"))->isVisible());

    // The rest, built for whoever asks for the whole list, stay hidden until started.
    const std::vector<Scene*>& scenes = window->sceneList().scenes;
    // Index 1 is the TeamsScene opened above; the screens built just now for the list must not
    // show themselves.
    for (std::size_t i = 0; i < scenes.size(); ++i) EXPECT_EQ(scenes[i]->isVisible(), i == 1) << i;
    // The six screens of the list and the LoadScene make seven.
    EXPECT_EQ(built().size(), 7u);
}

TEST_F(AppWindowTest, NewGameFromTheMenuThenAgainGivesAFreshSessionWithAnotherKey) {
    const std::string today = SceneManager::DatePrefix(std::chrono::system_clock::now());
    Click("MenuScene", "newGameBtn");
    EXPECT_EQ(window->sceneManager()->sceneIndex, 1);
    const std::string first = Key();
    // The key is the day's prefix and two characters out of 36, hence the 36 x 36 = 1296 possible
    // keys counted on below.
    EXPECT_TRUE(std::regex_match(first, std::regex(today + "[A-Z0-9]{2}"))) << first;

    window->sceneManager()->PreviousScene();
    EXPECT_EQ(window->sceneManager()->sceneIndex, 0);
    // Another draw could hit the same free key by chance (1 in 1296): start over until it
    // does not, which still checks that each new game replaces the session.
    std::string second = first;
    // Going back happens only after a repeated key, because the next click needs the menu visible.
    // Five repeats in a row end the loop with both keys equal and fail the check after it.
    for (int tries = 0; tries < 5 && second == first; ++tries) {
        Click("MenuScene", "newGameBtn");
        second = Key();
        if (second == first) window->sceneManager()->PreviousScene();
    }
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::filesystem::is_empty(data.Path() / "saves")) << "nothing was saved on the way";
}

TEST_F(AppWindowTest, SavedGamesOpensOverTheMenuAndClosesBackToIt) {
    Click("MenuScene", "savedGamesBtn");
    EXPECT_TRUE(window->sceneList().loadScene->isVisible());
    EXPECT_EQ(window->sceneManager()->sceneIndex, 0) << "no index leads to the saved games";
    window->sceneList().loadScene->hide();
    EXPECT_TRUE(window->sceneList().scenes[0]->isVisible());
}

TEST_F(AppWindowTest, TheOverlayStaysAboveAScreenStartedWhileItIsUp) {
    window->notificationHandler()->DisplayNotification("Game saved!");
    window->sceneManager()->StartSceneWithoutRun(SceneManager::GAME_TIMER);
    QWidget* root = window->sceneRoot();
    // childAt gives the topmost visible widget at a point. If the started screen had raised itself
    // over the overlay, one of the three points would return a widget of the timer screen.
    for (const QPoint at : {QPoint(5, 5), root->rect().center(), QPoint(root->width() - 5, root->height() - 5)})
        EXPECT_TRUE(window->notificationHandler()->isAncestorOf(root->childAt(at))) << at.x() << "," << at.y();
}

TEST_F(AppWindowTest, TheStoresMessagesAppearOnTheOverlay) {
    Click("MenuScene", "newGameBtn");
    NotificationHandler* overlay = window->notificationHandler();
    // Establishes that the message seen below comes from the save and was not already up.
    ASSERT_FALSE(overlay->isVisible());
    // The store is called directly, with no save button involved, so the text can reach the
    // overlay only through the connection between the two.
    ASSERT_TRUE(window->sessionManager().SaveSession(""));
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_EQ(overlay->notificationsText->text(), QStringLiteral("Game saved!"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "saves" / (Key() + ".json")));
}

TEST_F(AppWindowTest, OverlayScreenshots) {
    NotificationHandler* overlay = window->notificationHandler();
    overlay->DisplayNotification("Game saved!");
    Screenshot("overlay-message.png");
    overlay->Hide();
    overlay->onConfirmation = [](bool) {};
    overlay->DisplayConfirmation("Save before quitting?", "YES", "NO");
    ExpectTouchSized(overlay);
    Screenshot("overlay-question.png");
}

TEST_F(AppWindowTest, AnExceptionInAButtonsCallbackIsLoggedAndTheAppKeepsRunning) {
    LogCapture log;
    // The menu screen is the parent and deletes the button together with the window.
    auto* faulty = new QPushButton(QStringLiteral("Faulty"), window->sceneList().scenes[0]);
    faulty->setGeometry(10, 10, 120, 48);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    faulty->show();
    // Qt does not support exceptions leaving a slot, so Guard::Connect has to catch this one. The
    // log check below looks for its text at error level.
    Guard::Connect(faulty, &QPushButton::clicked, faulty, [] { throw std::out_of_range("no stage 9"); });

    QTest::mouseClick(faulty, Qt::LeftButton);

    EXPECT_TRUE(log.Has(Log::Level::Error, "no stage 9"));
    Click("MenuScene", "newGameBtn");
    EXPECT_EQ(window->sceneManager()->sceneIndex, 1) << "the app goes on";
}

TEST_F(AppWindowTest, QuitButtonExitsTheApp) {
    // The real quit ends every event loop of the test binary for good; the app's own start-and-
    // quit run (tests/app) covers it. Here: the button reaches the sequencer's quit.
    int quits = 0;
    // The sequencer's quit is a replaceable function; counting its calls stands in for ending the
    // application.
    window->sceneManager()->quit = [&quits] { ++quits; };
    Click("MenuScene", "quitBtn");
    EXPECT_EQ(quits, 1);
}

TEST_F(AppWindowTest, ClosingTheWindowMidRaceAsksTheQuitQuestionFirst) {
    // The state the race is in when the close arrives.
    enum class Before { Nothing, Saved, Unsaved };
    // The button pressed on the question; None goes with the cases where no question is asked.
    enum class Answer { None, Yes, YesButTheSaveFails, No, Stay };
    struct Case {
        const char* rule;
        Before race;
        Answer answer;
        // The close event itself is accepted and no question appears.
        bool closesAtOnce;
        // The answer leads to the sequencer's quit. It is false for a window that closes at once,
        // since that path does not call quit.
        bool quits;
        // The save file exists when the case is over, whether from before the close or from the
        // answer.
        bool written;
    };
    const Case cases[] = {
        {"no game: closes at once", Before::Nothing, Answer::None, true, false, false},
        {"a saved race: closes at once", Before::Saved, Answer::None, true, false, true},
        {"YES saves, then quits", Before::Unsaved, Answer::Yes, false, true, true},
        {"YES with a failed save keeps the app open", Before::Unsaved, Answer::YesButTheSaveFails, false, false, false},
        {"NO quits without saving", Before::Unsaved, Answer::No, false, true, false},
        {"CANCEL stays in the race", Before::Unsaved, Answer::Stay, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        window.reset();  // one sequencer at a time
        window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true});
        window->show();
        QApplication::processEvents();
        int quits = 0;
        // Each window has its own sequencer, so the counter is installed anew after every rebuild.
        window->sceneManager()->quit = [&quits] { ++quits; };
        NotificationHandler* overlay = window->notificationHandler();
        if (c.race != Before::Nothing) {
            StartRace();
            Click("TimerScene", "endTurnBtn");
        }
        // The save puts its message on the overlay; hiding it leaves the race alone on screen
        // before the close.
        if (c.race == Before::Saved) {
            Click("TimerScene", "saveBtn");
            overlay->Hide();
        }
        const std::string key = Key();
        // Checks the starting point: only the saved case may have a file now, otherwise a file
        // found at the end would prove nothing.
        ASSERT_EQ(Written(key), c.race == Before::Saved);

        EXPECT_EQ(CloseWindow(), c.closesAtOnce);
        // The question is up exactly when the close was refused.
        EXPECT_EQ(overlay->confirmationBox->isVisible(), !c.closesAtOnce);
        if (!c.closesAtOnce) {
            EXPECT_EQ(overlay->confirmationText->text(), QStringLiteral("Save before quitting?"));
            if (c.answer == Answer::Yes) Screenshot("close-question.png");
            // The hook throws from within the save, which imitates a folder that cannot be
            // written.
            if (c.answer == Answer::YesButTheSaveFails)
                DataHandler::SetFaultHook([](DataHandler::SaveStep) { throw std::runtime_error("read-only folder"); });
            // Both YES cases press the same button and differ only in the hook. Answer::None does
            // not get here, as its cases close at once.
            QPushButton* pressed = c.answer == Answer::No     ? overlay->denyBtn
                                   : c.answer == Answer::Stay ? overlay->stayBtn
                                                              : overlay->confirmBtn;
            ASSERT_TRUE(pressed->isVisible());
            QTest::mouseClick(pressed, Qt::LeftButton);
            // The hook is shared by the whole process; left in place it would make the saves of
            // later cases and tests fail.
            DataHandler::SetFaultHook(nullptr);
        }
        EXPECT_EQ(quits, c.quits ? 1 : 0);
        EXPECT_EQ(Written(key), c.written);
        // After a failed save the race exists only in memory, so the player must be told and must
        // still be on the timer.
        if (c.answer == Answer::YesButTheSaveFails) {
            EXPECT_TRUE(overlay->notificationsText->text().contains("NOT saved"));
            EXPECT_EQ(window->sceneManager()->sceneIndex, SceneManager::GAME_TIMER);
        }
        // CANCEL must leave no trace that lets the next close through: the second close is refused
        // and asks again.
        if (c.answer == Answer::Stay) {
            EXPECT_FALSE(overlay->isVisible());
            EXPECT_TRUE(window->findChild<TimerScene*>()->isVisible());
            EXPECT_FALSE(CloseWindow()) << "the next close asks again";
            EXPECT_TRUE(overlay->confirmationBox->isVisible());
        }
        // Keys are drawn at random and could repeat, so a file left here might be taken for the
        // next case's save.
        std::filesystem::remove_all(data.Path() / "saves");
    }
}

// The keyboard's commands do what their controls do: Ctrl+Z takes back the last entry as the
// Undo control in sight does, Ctrl+S saves the race on the timer, Ctrl+Q closes the way the
// window's close does. An open box waits for its answer.
TEST_F(AppWindowTest, KeyboardCommandsDoWhatTheirControlsDo) {
    enum class Before { Menu, TwoTurns, TwoTurnsFinishOpen, TwoTurnsMessageUp, TwoTurnsSaved };
    struct Case {
        const char* rule;
        Before before;
        Qt::Key key;
        // The menu cases carry -1 as a filler; it is not compared, since they have no timer
        // screen.
        int turns;      // turns played afterwards
        bool written;   // the running save exists afterwards
        bool question;  // "Save before quitting?" is up
        bool closed;    // the window closed
    };
    const Case cases[] = {
        {"Ctrl+Z takes back the last turn", Before::TwoTurns, Qt::Key_Z, 1, false, false, false},
        {"Ctrl+Z with a panel being filled in takes back nothing", Before::TwoTurnsFinishOpen, Qt::Key_Z, 2, false, false, false},
        {"Ctrl+Z while a message is up takes back nothing", Before::TwoTurnsMessageUp, Qt::Key_Z, 2, false, false, false},
        {"Ctrl+S saves the race", Before::TwoTurns, Qt::Key_S, 2, true, false, false},
        {"Ctrl+S saves with a panel open, the panel kept", Before::TwoTurnsFinishOpen, Qt::Key_S, 2, true, false, false},
        {"Ctrl+S while a message is up saves nothing", Before::TwoTurnsMessageUp, Qt::Key_S, 2, false, false, false},
        {"Ctrl+S on the menu saves nothing", Before::Menu, Qt::Key_S, -1, false, false, false},
        {"Ctrl+Q mid-race asks the closing question", Before::TwoTurns, Qt::Key_Q, 2, false, true, false},
        {"Ctrl+Q on a saved race closes at once", Before::TwoTurnsSaved, Qt::Key_Q, 2, true, false, true},
        {"Ctrl+Q on the menu closes at once", Before::Menu, Qt::Key_Q, -1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The old window must be gone before the new one is constructed; plain assignment would
        // build the second while the first still exists.
        window.reset();  // one sequencer at a time
        // A fresh folder: no race of the case before is offered for resuming.
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(entry.path());
        window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true});
        window->show();
        QApplication::processEvents();
        int quits = 0;
        window->sceneManager()->quit = [&quits] { ++quits; };
        NotificationHandler* overlay = window->notificationHandler();
        // A race left in the folder would bring up the question about resuming it, and the keys
        // would then meet that box.
        ASSERT_FALSE(overlay->isVisible());
        TimerScene* timer = nullptr;
        if (c.before != Before::Menu) {
            StartRace();
            timer = window->findChild<TimerScene*>();
            // With two turns played, taking back one leaves 1, which differs both from nothing
            // undone (2) and from everything undone (0).
            Click("TimerScene", "endTurnBtn");
            Click("TimerScene", "endTurnBtn");
        }
        if (c.before == Before::TwoTurnsFinishOpen) Click("TimerScene", "finishBtn");
        if (c.before == Before::TwoTurnsMessageUp) overlay->DisplayNotification("A message");
        // The message of the save is hidden so that the key meets the race and not an open box.
        if (c.before == Before::TwoTurnsSaved) {
            Click("TimerScene", "saveBtn");
            overlay->Hide();
        }
        const std::string key = Key();
        ASSERT_EQ(Written(key), c.before == Before::TwoTurnsSaved);

        // As the platform delivers a key: to the widget with the focus, else the window.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(), c.key, Qt::ControlModifier);
        QApplication::processEvents();

        // On the menu there need not be a session, so the turn is read only in the cases that
        // started a race.
        if (timer) {
            EXPECT_EQ(window->sessionManager().session->GetTurn(), c.turns);
        }
        EXPECT_EQ(Written(key), c.written);
        EXPECT_EQ(overlay->confirmationBox->isVisible(), c.question);
        if (c.question) {
            EXPECT_EQ(overlay->confirmationText->text(), QStringLiteral("Save before quitting?"));
        }
        // Unlike CloseWindow, the command really closes the window, and a closed window is no
        // longer visible.
        EXPECT_EQ(!window->isVisible(), c.closed);
        EXPECT_EQ(quits, 0) << "nothing quits before the answer";
        if (c.before == Before::TwoTurnsFinishOpen) {
            EXPECT_TRUE(timer->finish->isVisible()) << "the panel is kept";
        }
        if (c.before == Before::TwoTurnsMessageUp) {
            EXPECT_TRUE(overlay->notificationBox->isVisible());
        }
        // Answers the question to show that Ctrl+Q has led to the same path as the window's close:
        // NO reaches quit once.
        if (c.question) {
            QTest::mouseClick(overlay->denyBtn, Qt::LeftButton);
            EXPECT_EQ(quits, 1) << "NO quits as the window's close does";
        }
    }
}

// The control the keyboard is on carries a clear ring, drawn outside it so that nothing moves;
// it follows Tab and Shift+Tab and goes at the next tap.
TEST_F(AppWindowTest, TheFocusedControlShowsARingWhileThePlayerMovesByKeys) {
    auto* ring = window->findChild<FocusRing*>(QStringLiteral("focusRing"));
    ASSERT_NE(ring, nullptr);
    // Collects the visible buttons' places in window coordinates. Comparing two such lists reveals
    // a button that moved or changed size, and also one that appeared or vanished.
    auto geometries = [this] {
        std::vector<QRect> places;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible()) places.push_back(QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size()));
        return places;
    };
    // The window's pixel just above the middle of `control`'s top edge.
    auto above = [this](const QWidget* control) {
        // For a control 120 pixels wide this is the point (60, -2) in its own coordinates: outside
        // the control, where only the ring can colour the pixel.
        const QPoint at = control->mapTo(window.get(), QPoint(control->width() / 2, -2));
        return window->grab().toImage().pixelColor(at);
    };
    // Taken before the first key press, so it describes the menu without a ring.
    const std::vector<QRect> before = geometries();
    struct Case {
        const char* rule;
        std::function<void()> press;
        bool ring;
    };
    const Case cases[] = {
        {"Tab", [this] { QTest::keyClick(window.get(), Qt::Key_Tab); }, true},
        {"Tab again", [this] { QTest::keyClick(window.get(), Qt::Key_Tab); }, true},
        {"Shift+Tab", [this] { QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier); }, true},
        {"a tap", [this] { QTest::mouseClick(Button("savedGamesBtn"), Qt::LeftButton); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        c.press();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        // The tap may leave the focus on a control, so only the ring is checked here, not the
        // focus.
        if (!c.ring) {
            EXPECT_EQ(ring->Around(), nullptr) << "a tap needs no ring";
            continue;
        }
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(ring->Around(), focus) << "the ring is round the control with the focus";
        // Two objects work together: the FocusRing knows which control is marked, and this
        // QFocusFrame is what is seen around it.
        auto* frame = window->findChild<QFocusFrame*>(QStringLiteral("focusFrame"));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isVisible());
        const QRect control(focus->mapTo(window.get(), QPoint(0, 0)), focus->size());
        const QRect around(frame->mapTo(window.get(), QPoint(0, 0)), frame->size());
        // The control's rectangle grown by 2 pixels on each side must fit in the frame: one of 100
        // x 40 at (10, 10) becomes 104 x 44 at (8, 8).
        EXPECT_TRUE(around.contains(control.adjusted(-2, -2, 2, 2))) << "outside the control";
        EXPECT_EQ(above(focus), QColor(Qt::white)) << "a ring the player can see";
        EXPECT_EQ(geometries(), before) << "nothing moved for it";
        // Converted to a string so that the text is compared and not the pointers; "Tab again"
        // does not match, so one picture is taken.
        if (std::string(c.rule) == "Tab") Screenshot("focus-ring.png");
    }
    // Back on the menu from the saved games the tap opened: every control where it was.
    window->sceneList().loadScene->hide();
    QApplication::processEvents();
    EXPECT_EQ(geometries(), before);
}

TEST_F(AppWindowTest, ALandscapeTabletWindowStillFillsEveryScreen) {
    window->resize(1280, 800);
    QApplication::processEvents();
    // The menu existed before the resize and has to follow it; the other screens are built by this
    // call and have to start out at the new size.
    for (Scene* scene : window->sceneList().scenes) EXPECT_EQ(scene->geometry(), window->sceneRoot()->rect());
    EXPECT_EQ(window->sceneRoot()->size(), QSize(1280, 800));
    Screenshot("menu-landscape.png");
}

TEST(Startup, DataFolderComesFromTheEnvironmentAndIsCreated) {
    TempDir dir;
    // Neither "nested" nor "data" exists yet, so the missing parent folder has to be created as
    // well.
    const std::string wanted = dir.Str() + "/nested/data";
    qputenv("PELORAMA_DATA_DIR", QByteArray::fromStdString(wanted));
    EXPECT_EQ(Startup::DataFolder(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    // With the variable gone, a fallback folder must still be named, and later tests do not
    // inherit this one.
    qunsetenv("PELORAMA_DATA_DIR");
    EXPECT_FALSE(Startup::DataFolder().empty());
}

namespace {
// At namespace level because a Qt message handler is a plain function pointer and cannot carry
// captured state.
QStringList routed;
void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only critical messages are told apart; a warning or debug line would also read "info".
    routed << QStringLiteral("%1 %2 %3").arg(type == QtCriticalMsg ? "critical" : "info", context.category, message);
}
}  // namespace

TEST(Startup, LogLinesGoToQtLogging) {
    // SetSink hands back the sink it replaces, which is kept to be restored below.
    const Log::Sink previous = Log::SetSink(nullptr);
    Startup::RouteLogToQt();
    // Installed just around the two log calls, so that `routed` holds their lines.
    const QtMessageHandler old = qInstallMessageHandler(Capture);
    Log::Info("File saved [k.json]");
    Log::Error("Cannot create multiple SceneManagers in one scene");
    // Handler and sink are restored before the first ASSERT, which on failure would leave the test
    // and skip the clean-up.
    qInstallMessageHandler(old);
    Log::SetSink(previous);
    // Guards the two index accesses that follow.
    ASSERT_EQ(routed.size(), 2);
    EXPECT_EQ(routed[0], QStringLiteral("info pelorama File saved [k.json]"));
    EXPECT_EQ(routed[1], QStringLiteral("critical pelorama Cannot create multiple SceneManagers in one scene"));
}
