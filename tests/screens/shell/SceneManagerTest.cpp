// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "TempDir.h"
#include "TwoTeamRace.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"
#include "screens/SceneManager.h"
#include "ui/TimedSequence.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {

// A screen that writes down what the sequencer asks of it.
class RecordingScene : public Scene {
public:
    // The journal is held by reference, so all six screens write into one string and its order
    // shows the order of calls across screens.
    RecordingScene(int index, std::string& journal, QWidget* parent)
        : Scene(QStringLiteral("Scene%1").arg(index), ScreenContext{}, parent), m_index(index), m_journal(journal) {}
    // The entry is written before the base class completes, while RunScene writes its entry after
    // the base class has run, so an "R" also shows that the base returned without throwing.
    void CompleteScene() override {
        m_journal += "C" + std::to_string(m_index) + " ";
        Scene::CompleteScene();
    }
    void RunScene() override {
        Scene::RunScene();
        m_journal += "R" + std::to_string(m_index) + " ";
    }

private:
    int m_index;
    std::string& m_journal;
};

// timegm reads the fields as UTC, where mktime would apply the machine's time zone and shift the
// day. The struct counts years from 1900 and months from 0, so Utc(2025, 3, 7, 23, 30) stores 125
// and 2.
std::chrono::system_clock::time_point Utc(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

// The temporary stream closes at the end of the statement, so the file is on disk when the call
// returns. A missing folder makes the open fail silently, so the folder has to exist first.
void Touch(const std::filesystem::path& file) { std::ofstream(file) << "{}"; }

class SceneManagerTest : public ::testing::Test {
protected:
    // Wires one sequencer to real sessions, an overlay and six recording screens, but leaves
    // Launch to the tests, so that each can first change the clock, the start index or the
    // builder.
    void SetUp() override {
        DataHandler::SetDataFolder(data.Str());
        host.resize(400, 800);
        // Made before the screens, so Qt stacks it below them at first; a message is on top only
        // once something raises the overlay.
        overlay = new NotificationHandler(&host);
        // The host owns the screens as their parent; the vectors here and in the sequencer only
        // point to them.
        for (int i = 0; i < 6; ++i) scenes.push_back(new RecordingScene(i, journal, &host));
        host.show();
        sequencer = new SceneManager(&host);
        sequencer->sessionManager = &sessions;
        sequencer->notificationHandler = overlay;
        sequencer->scenes = {scenes.begin(), scenes.end()};
        // A fixed seed makes the drawn keys the same on every run, so tests that compare two keys
        // cannot fail by chance.
        sequencer->random.seed(7);
    }
    // Deletes the sequencer while the session manager, the overlay and the screens it points to
    // are still alive. It also leaves the host's children this way, so the host does not delete it
    // a second time.
    void TearDown() override { delete sequencer; }

    // Gives an empty string while there is no session, so a comparison fails plainly instead of
    // reading through a null pointer.
    std::string Key() const { return sessions.session ? sessions.session->data.key : ""; }
    std::filesystem::path Saves() const { return data.Path() / "saves"; }
    // Counts every entry, whatever its name. The iterator throws when the folder is missing, so
    // call this only after Launch has made it.
    int SaveFiles() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Saves())) ++n;
        return n;
    }

    TempDir data;
    SessionManager sessions;
    QWidget host;
    NotificationHandler* overlay = nullptr;
    // The fixture's own list of the screens. It stays complete when a test empties entries of the
    // sequencer's list.
    std::vector<Scene*> scenes;
    // Calls in order, each followed by a space: "C0 R1 " means that screen 0 was completed and
    // then screen 1 was run.
    std::string journal;
    SceneManager* sequencer = nullptr;
};

}  // namespace

TEST_F(SceneManagerTest, LaunchCreatesTheSavesFolderHidesAllAndRunsTheStartScreen) {
    ASSERT_TRUE(sequencer->Launch());
    EXPECT_TRUE(std::filesystem::is_directory(Saves()));
    EXPECT_EQ(journal, "R0 ");
    EXPECT_EQ(sequencer->current, scenes[0]);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(scenes[i]->isVisible()) << i;
    EXPECT_TRUE(scenes[0]->isVisible());
}

TEST_F(SceneManagerTest, WithoutRunAtLaunchNothingIsStarted) {
    sequencer->runAtLaunch = false;
    // An index other than 0 shows that Launch does not start the screen already chosen either;
    // that would journal "R3 ".
    sequencer->sceneIndex = 3;
    ASSERT_TRUE(sequencer->Launch());
    EXPECT_EQ(journal, "");
    EXPECT_EQ(sequencer->current, nullptr);
}

TEST_F(SceneManagerTest, ASecondSequencerLogsAndDestroysItselfTheFirstStaysInCharge) {
    ASSERT_TRUE(sequencer->Launch());
    LogCapture log;
    // QPointer turns null when its object is destroyed, so the test can watch the deletion without
    // touching freed memory.
    QPointer<SceneManager> second = new SceneManager;
    second->scenes = sequencer->scenes;
    second->sessionManager = &sessions;

    EXPECT_FALSE(second->Launch());
    EXPECT_TRUE(log.Has(Log::Level::Error, "Cannot create multiple SceneManagers in one scene"));
    EXPECT_EQ(journal, "R0 ") << "the second one started no screen";
    // A deferred deletion waits for an event loop, which the test does not run; sending the posted
    // events of this type carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull()) << "destroyed at the end of the frame";
    sequencer->NextScene();
    EXPECT_EQ(sequencer->sceneIndex, 1);
}

TEST_F(SceneManagerTest, NewGameMakesAKeyOfTheUtcDayAndAFreshSession) {
    // Half past eleven at night in UTC is already 8 March in zones further east, so a key built
    // from local time would show the wrong day there.
    sequencer->clock = [] { return Utc(2025, 3, 7, 23, 30); };
    ASSERT_TRUE(sequencer->Launch());
    sequencer->NextScene();

    EXPECT_EQ(journal, "R0 C0 R1 ");
    EXPECT_EQ(sequencer->sceneIndex, 1);
    ASSERT_TRUE(sessions.session);
    // regex_match has to match the whole string, so this also rules out a third character or a
    // suffix after the key.
    EXPECT_TRUE(std::regex_match(Key(), std::regex("07-03-25_[A-Z0-9]{2}"))) << Key();
}

TEST_F(SceneManagerTest, TheDateIsTheUtcDay) {
    struct Case {
        const char* rule;
        std::chrono::system_clock::time_point at;
        const char* prefix;
    };
    const Case cases[] = {
        {"just after UTC midnight", Utc(2025, 1, 1, 0, 5), "01-01-25_"},
        {"just before UTC midnight", Utc(2024, 12, 31, 23, 59), "31-12-24_"},
        {"single digits are padded", Utc(2031, 5, 9, 12, 0), "09-05-31_"},
    };
    // DatePrefix is static and takes the time as an argument, so neither the clock nor a launched
    // sequencer is involved.
    for (const Case& c : cases) EXPECT_EQ(SceneManager::DatePrefix(c.at), c.prefix) << c.rule;
}

TEST_F(SceneManagerTest, StartingANewGameAgainGivesAnotherKeyAndDropsTheFirstSession) {
    ASSERT_TRUE(sequencer->Launch());
    sequencer->NextScene();
    const std::string first = Key();
    // A weak pointer does not keep the session alive, so expired() below is true only if every
    // owner has let go of it.
    const std::weak_ptr<Session> firstSession = sessions.session;
    sequencer->PreviousScene();
    EXPECT_EQ(sequencer->sceneIndex, 0);
    EXPECT_EQ(Key(), first) << "going back to the menu keeps the session until a new game";

    sequencer->NextScene();
    EXPECT_NE(Key(), first);
    EXPECT_TRUE(firstSession.expired()) << "the first session is dropped";
    EXPECT_EQ(SaveFiles(), 0) << "the first, unsaved session is gone without a file";
}

TEST_F(SceneManagerTest, PreviousSceneCompletesNothingAndWritesNothing) {
    ASSERT_TRUE(sequencer->Launch());
    sequencer->NextScene();
    sequencer->NextScene();
    sequencer->NextScene();
    // Drops the entries of the way forward to screen 3, so what follows is the journal of the step
    // back alone.
    journal.clear();

    sequencer->PreviousScene();

    EXPECT_EQ(journal, "R2 ") << "the screen left is not completed";
    EXPECT_EQ(sequencer->sceneIndex, 2);
    EXPECT_FALSE(scenes[3]->isVisible());
    EXPECT_TRUE(scenes[2]->isVisible());
    EXPECT_EQ(SaveFiles(), 0);
}

// Screen 1 gets a new session when it is entered from screen 2 as well, not only from the menu.
// Going back to screen 0, by contrast, keeps the key.
TEST_F(SceneManagerTest, BackToTheFirstSetupScreenStartsAnotherEmptySession) {
    ASSERT_TRUE(sequencer->Launch());
    sequencer->NextScene();
    sequencer->NextScene();
    const std::string key = Key();
    sequencer->PreviousScene();
    EXPECT_EQ(sequencer->sceneIndex, 1);
    EXPECT_NE(Key(), key);
}

TEST_F(SceneManagerTest, StartSceneWithoutRunShowsWithoutRunningAndStartSceneSkipsCompletion) {
    ASSERT_TRUE(sequencer->Launch());
    journal.clear();
    sequencer->StartSceneWithoutRun(4);
    EXPECT_EQ(journal, "");
    // The screen becomes the current one although its RunScene was not called, so a later change
    // of screen leaves it like any other.
    EXPECT_EQ(sequencer->current, scenes[4]);
    EXPECT_TRUE(scenes[4]->isVisible());
    EXPECT_FALSE(scenes[0]->isVisible());

    sequencer->StartScene(5);
    EXPECT_EQ(journal, "R5 ") << "StartScene hides the current screen without completing it";
    EXPECT_FALSE(scenes[4]->isVisible());
}

TEST_F(SceneManagerTest, KeyIsDrawnAgainOnlyWhileItsPlainSaveFileExists) {
    sequencer->clock = [] { return Utc(2025, 3, 7, 10, 0); };
    ASSERT_TRUE(sequencer->Launch());
    // The generator's next two draws, seen on a copy of it.
    std::mt19937 copy = sequencer->random;
    // Never launched and used only as a key generator. It works on a copy of the engine, so the
    // sequencer's own generator does not advance and still has both draws ahead of it.
    SceneManager probe;
    probe.random = copy;
    const std::string firstDraw = "07-03-25_" + probe.GenerateRandomKey(2);
    const std::string secondDraw = "07-03-25_" + probe.GenerateRandomKey(2);
    // With two equal draws the file for the first key would block the second too, and the test
    // could not tell them apart, so it stops here.
    ASSERT_NE(firstDraw, secondDraw);

    // Takes the first key, so the sequencer has to reject its first draw and go on to the next.
    Touch(Saves() / (firstDraw + ".json"));
    Touch(Saves() / (secondDraw + "_1.json"));  // an end-of-stage save alone leaves its key free

    sequencer->NextScene();
    EXPECT_EQ(Key(), secondDraw);
}

TEST_F(SceneManagerTest, WhenAllKeysOfTheDayAreTakenTheUserIsToldAndStaysOnTheMenu) {
    sequencer->clock = [] { return Utc(2025, 3, 7, 10, 0); };
    ASSERT_TRUE(sequencer->Launch());
    sequencer->NextScene();
    const std::string key = Key();
    sequencer->PreviousScene();
    std::filesystem::create_directories(Saves());
    // The alphabet is walked up to its terminating null. Two nested passes give every ordered
    // pair, so its 36 characters make 36 × 36 = 1296 files and leave no two-character key free for
    // that day.
    for (const char* a = SceneManager::KEY_CHARACTERS; *a; ++a)
        for (const char* b = SceneManager::KEY_CHARACTERS; *b; ++b)
            Touch(Saves() / (std::string("07-03-25_") + *a + *b + ".json"));
    journal.clear();

    sequencer->NextScene();

    EXPECT_EQ(journal, "") << "the menu is neither completed nor left";
    EXPECT_EQ(sequencer->sceneIndex, 0);
    EXPECT_TRUE(scenes[0]->isVisible());
    // The key left from the first game has to survive, so the search for a free key must come
    // before the old session is replaced.
    EXPECT_EQ(Key(), key) << "no new session";
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_TRUE(overlay->notificationsText->text().contains(QStringLiteral("No game key is free today")));

    // One key freed: the next try finds exactly that one.
    std::filesystem::remove(Saves() / "07-03-25_Q4.json");
    overlay->Hide();
    sequencer->NextScene();
    EXPECT_EQ(Key(), "07-03-25_Q4");
}

TEST_F(SceneManagerTest, GeneratedKeysUseOnlyTheAlphabetAndItsWholeRange) {
    std::set<char> seen;
    // 400 keys of 5 characters are 2000 draws, about 55 for each of the 36 characters, so one that
    // never turns up means that the range is cut short.
    for (int i = 0; i < 400; ++i)
        for (char c : sequencer->GenerateRandomKey(5)) seen.insert(c);
    EXPECT_EQ(seen.size(), 36u);
    // The casts are needed because isupper and isdigit are undefined for negative values, which a
    // plain char can hold.
    for (char c : seen) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
    EXPECT_EQ(sequencer->GenerateRandomKey(0), "");
}

TEST_F(SceneManagerTest, AnIndexOutsideTheListThrowsAndChangesNothing) {
    ASSERT_TRUE(sequencer->Launch());
    // Valid indexes are 0 to 5, so 6 is the first one past the end; -1 tests the other side
    // through the call that does not run the screen.
    EXPECT_THROW(sequencer->StartScene(6), std::out_of_range);
    EXPECT_THROW(sequencer->StartSceneWithoutRun(-1), std::out_of_range);
    EXPECT_EQ(sequencer->current, scenes[0]);
    EXPECT_TRUE(scenes[0]->isVisible());
}

TEST_F(SceneManagerTest, ExitAppQuits) {
    ASSERT_TRUE(sequencer->Launch());
    int quits = 0;
    // Replaces the quit action with a counter, so the test process goes on and a double call would
    // show.
    sequencer->quit = [&quits] { ++quits; };
    sequencer->ExitApp();
    EXPECT_EQ(quits, 1);
}

TEST_F(SceneManagerTest, LeavingAScreenStopsTheTimedSequencesOfItAndItsPanels) {
    ASSERT_TRUE(sequencer->Launch());
    sequencer->StartScene(3);
    auto* panel = new QWidget(scenes[3]);
    panel->show();
    // Both sequences count into the same variable, so the one check for 0 at the end covers the
    // screen's own and the panel's.
    int ran = 0;
    TimedSequence* own = scenes[3]->NewSequence();
    own->Wait(0.03).Then([&ran] { ++ran; });
    auto* panels = new TimedSequence(panel, nullptr);
    panels->Wait(0.03).Then([&ran] { ++ran; });
    own->Start();
    panels->Start();

    sequencer->StartScene(4);

    // Checked before any event is processed: the sequences have to be stopped by the time
    // StartScene returns. The wait afterwards shows that no callback comes late.
    EXPECT_FALSE(own->IsRunning());
    EXPECT_FALSE(panels->IsRunning());
    QTest::qWait(100);
    EXPECT_EQ(ran, 0);
}

// The sequences a screen stops are its own and its panels', also a panel's that was never shown
// (no hide of its own to stop it); another screen's sequence runs on, and one already destroyed
// is not touched.
TEST_F(SceneManagerTest, LeavingAScreenStopsItsSequencesAloneAlsoOnHiddenPanels) {
    ASSERT_TRUE(sequencer->Launch());
    sequencer->StartScene(3);
    auto* hiddenPanel = new QWidget(scenes[3]);
    hiddenPanel->hide();
    // Sits one level deeper, so stopping has to reach all descendants of the screen and not just
    // its direct children.
    auto* nested = new QWidget(hiddenPanel);
    int hiddenRan = 0;
    int otherRan = 0;
    auto* onHidden = new TimedSequence(nested, nullptr);
    onHidden->Wait(0.03).Then([&hiddenRan] { ++hiddenRan; });
    auto* gone = new TimedSequence(scenes[3], nullptr);
    gone->Wait(0.03);
    // Belongs to a screen that is hidden but is not the one being left, so a stop that went by
    // visibility would wrongly catch it.
    auto* other = new TimedSequence(scenes[5], nullptr);
    other->Wait(0.03).Then([&otherRan] { ++otherRan; });
    onHidden->Start();
    gone->Start();
    other->Start();
    // Destroyed after it was started. A list of sequences that still held it would lead StartScene
    // to a dangling pointer.
    delete gone;

    sequencer->StartScene(4);

    EXPECT_FALSE(onHidden->IsRunning());
    // Long enough for the other screen's step to run, which shows that the hidden panel's step had
    // its time too and was really stopped.
    QTest::qWait(100);
    EXPECT_EQ(hiddenRan, 0);
    EXPECT_EQ(otherRan, 1) << "a screen that is not left keeps its sequences";
}

// The sequencer, not a panel, moves the player on from what changed in the game: the group that
// closes the stage at the timer opens the end-of-stage screen, and taking it back there returns
// to the timer as it was set; a change made while another screen is shown moves nothing.
TEST_F(SceneManagerTest, WhatChangedInTheGameChoosesTheNextScreen) {
    ASSERT_TRUE(sequencer->Launch());
    const std::vector<std::string> all{"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"};
    struct Case {
        const char* rule;
        int shown;  // the screen the change is made on
        // Runs before the screen is set, to bring the game to the state the case starts from.
        std::function<void(SessionManager&)> before;
        std::function<void(SessionManager&)> change;
        int next;
        std::string journal;  // what the screens were asked
    };
    const auto closes = [all](SessionManager& m) { m.Enter(RaceEntry::Finish(10, all)); };
    const auto nothing = [](SessionManager&) {};
    const auto undo = [](SessionManager& m) { m.Undo(); };
    // The undo on the end-of-stage screen expects an empty journal although the index moves to the
    // timer: the timer is shown without being run, since a run would journal "R4 " and set it up
    // anew. Closing the stage does run the next screen, hence "R5 ".
    const Case cases[] = {
        {"the stage closed at the timer", SceneManager::GAME_TIMER, nothing, closes, SceneManager::END_OF_STAGE, "R5 "},
        {"an entry that leaves the stage open", SceneManager::GAME_TIMER, nothing,
         [](SessionManager& m) { m.Enter(RaceEntry::Turn()); }, SceneManager::GAME_TIMER, ""},
        {"a stage closed while the menu is shown", SceneManager::MENU, nothing, closes, SceneManager::MENU, ""},
        {"taken back on the end-of-stage screen", SceneManager::END_OF_STAGE, closes, undo, SceneManager::GAME_TIMER, ""},
        {"taken back at the timer", SceneManager::GAME_TIMER, [](SessionManager& m) { m.Enter(RaceEntry::Turn()); }, undo,
         SceneManager::GAME_TIMER, ""},
        {"a save on the end-of-stage screen", SceneManager::END_OF_STAGE, closes,
         [](SessionManager& m) { ASSERT_TRUE(m.SaveSession("")); }, SceneManager::END_OF_STAGE, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from cleared data and a new race, so a stage closed in one case is not
        // still closed in the next.
        DataHandler::ClearData();
        NewTwoTeamRace(sessions);
        c.before(sessions);
        // Set after the preparation, because that may itself have moved the sequencer from the
        // screen the previous case ended on.
        sequencer->StartScene(c.shown);
        // Only the calls caused by the change count, not those of the preparation or of
        // StartScene.
        journal.clear();
        c.change(sessions);
        // The test runs no event loop after the change, so the move has to be made within the call
        // that changed the game.
        EXPECT_EQ(sequencer->sceneIndex, c.next) << c.rule;
        EXPECT_TRUE(scenes[static_cast<size_t>(c.next)]->isVisible()) << c.rule;
        EXPECT_EQ(journal, c.journal) << c.rule;
    }
}

TEST_F(SceneManagerTest, AMessageShownBeforeAScreenChangeStaysOnTop) {
    ASSERT_TRUE(sequencer->Launch());
    overlay->DisplayNotification("Game saved!");
    sequencer->StartScene(SceneManager::END_OF_STAGE);
    const QPoint middle = host.rect().center();
    // childAt gives the topmost visible child at the point, which may be a label deep inside the
    // overlay, so the check is for ancestry and not equality.
    EXPECT_TRUE(overlay->isAncestorOf(host.childAt(middle))) << "the new screen must not cover the message";
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    // The watched widget owns the filter as its parent, so the two go together.
    explicit PaintCounter(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    // Only counts. The base class does not filter the event out, so the widget still paints as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A screen brought to front lies above the other screens and under the overlay; one already
// there is left as it stands, nothing of it drawn again.
TEST_F(SceneManagerTest, BringingAScreenToFrontRaisesItUnderTheOverlayAndRedrawsNothingWhenAlreadyThere) {
    // Hides the fixture's screens, so only the two made below compete for the front.
    for (Scene* scene : scenes) scene->hide();
    ScreenContext context;
    context.overlay = overlay;
    struct Screen {
        Scene* scene;
        QLabel* label;
        PaintCounter* painted;
    };
    std::vector<Screen> screens;
    for (const char* name : {"First", "Second"}) {
        auto* scene = new Scene(QString::fromLatin1(name), context, &host);
        // Both screens and their labels fill the host, so the label found at the middle tells
        // which screen is in front.
        scene->setGeometry(host.rect());
        auto* label = new QLabel(QString::fromLatin1(name), scene);
        label->setGeometry(scene->rect());
        screens.push_back({scene, label, new PaintCounter(label)});
    }
    // The two screens were made after the overlay and therefore lie above it, so it has to be
    // raised before the steps begin.
    overlay->raise();
    const QPoint middle = host.rect().center();
    auto settle = [] {
        // Handling the first round of events can post further ones, such as repaints, so a second
        // pass picks those up.
        for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
    };
    struct Step {
        const char* what;
        size_t front;
        bool redrawn;
    };
    const Step steps[] = {
        {"the first screen comes to front", 0, true},
        {"the second one over it", 1, true},
        {"the second one again: already in front", 1, false},
        {"the first one back over the second", 0, true},
        {"the first one again", 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        settle();
        // Reset after settling, so paints still due from the previous step are not counted for
        // this one.
        for (Screen& screen : screens) screen.painted->paints = 0;
        screens[step.front].scene->BringToFront();
        settle();
        EXPECT_EQ(host.childAt(middle), screens[step.front].label);
        EXPECT_EQ(screens[step.front].painted->paints > 0, step.redrawn);
        QWidget* top = nullptr;
        // Qt keeps siblings in stacking order and raise() moves a widget to the end, so the last
        // widget child is the topmost one. Children that are not widgets have no place in the
        // stack and are skipped.
        for (QObject* child : host.children())
            if (child->isWidgetType()) top = static_cast<QWidget*>(child);
        EXPECT_EQ(top, overlay) << "the overlay stays above every screen";
    }
    overlay->DisplayNotification("Game saved!");
    screens[1].scene->BringToFront();
    settle();
    EXPECT_TRUE(overlay->isAncestorOf(host.childAt(middle))) << "the screen must not cover the message";
}

TEST_F(SceneManagerTest, ANewGameRunsForwardToTheTimerCompletingEachScreenBeforeTheNextRuns) {
    ASSERT_TRUE(sequencer->Launch());
    for (int i = 0; i < 4; ++i) sequencer->NextScene();
    EXPECT_EQ(journal, "R0 C0 R1 C1 R2 C2 R3 C3 R4 ");
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_EQ(sequencer->current, scenes[4]);
    // Of the six screens exactly one is visible, so each step has also hidden the screen it left.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(scenes[i]->isVisible(), i == 4) << i;
}

TEST_F(SceneManagerTest, AScreenNotBuiltYetIsBuiltOnceWhenFirstStarted) {
    // The list holds the menu only; the builder makes the others from the same recording screens.
    std::vector<int> built;
    for (int i = 1; i < 6; ++i) {
        scenes[i]->hide();
        // Empties only the sequencer's entry; the screen itself lives on in the fixture's list,
        // from where the builder hands it out.
        sequencer->scenes[i] = nullptr;
    }
    // Notes each request before it can fail. Index 3 throws, 5 gives no screen, and the others
    // return the recording screen of that index.
    sequencer->buildScene = [&](int index) -> Scene* {
        built.push_back(index);
        if (index == 3) throw std::runtime_error("content missing");
        return index == 5 ? nullptr : scenes[index];
    };
    ASSERT_TRUE(sequencer->Launch());
    EXPECT_TRUE(built.empty()) << "start-up builds only the start screen";

    sequencer->NextScene();
    sequencer->NextScene();
    sequencer->PreviousScene();
    sequencer->StartSceneWithoutRun(4);
    // Screen 1 is entered twice, forward and then back from 2, but is built once, because the
    // result is kept in the list.
    EXPECT_EQ(built, (std::vector<int>{1, 2, 4}));
    built.clear();
    // Screen 4 is built but has no "R4 ", since it was started without a run.
    EXPECT_EQ(journal, "R0 C0 R1 C1 R2 R1 ");
    EXPECT_EQ(sequencer->scenes[1], scenes[1]);
    EXPECT_EQ(sequencer->current, scenes[4]);
    EXPECT_TRUE(scenes[4]->isVisible());

    // A screen that fails to build is not entered: the player stays and is told.
    EXPECT_FALSE(sequencer->StartScene(3));
    EXPECT_EQ(sequencer->current, scenes[4]);
    EXPECT_EQ(sequencer->sceneIndex, 4);
    EXPECT_TRUE(scenes[4]->isVisible());
    // The text of the builder's exception has to reach the player.
    EXPECT_TRUE(overlay->notificationsText->text().contains(QStringLiteral("content missing")));
    overlay->Hide();
    // One the list has none for is the caller's fault: it throws before anything moves.
    EXPECT_THROW(sequencer->StartScene(5), std::out_of_range);
    EXPECT_EQ(sequencer->current, scenes[4]);
    EXPECT_TRUE(scenes[4]->isVisible());
    // Entries 3 and 5 of the list are still null here, so hiding all the screens has to pass over
    // empty entries.
    sequencer->HideAllScenes();
    EXPECT_FALSE(scenes[4]->isVisible());
}
