// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "FingerGestures.h"
#include "ResultsFixture.h"
#include "TempDir.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "screens/EndScene.h"
#include "screens/LoadScene.h"
#include "screens/ResultsFolded.h"
#include "screens/ScreenContext.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "ui/FrameLoop.h"
#include "ui/TapSettle.h"
#include "TestFrames.h"

namespace {

using namespace ResultsFixture;

// Every list of the app on a small phone, longer than the screen, dragged by a finger and by
// the mouse. Each screen is built on its own with a context of the test's making.
class FingerScrollTest : public ::testing::Test {
public:
    // Both the host and each screen put in it take this width and the height below, so a screen
    // fills the window exactly.
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 640;

    // The fixture's members, the session manager among them, are already constructed when this
    // runs. The data folder is pointed at the temporary directory before a test body creates a
    // session or a screen. Without an exposed window the test stops here.
    void SetUp() override {
        ApplyTheme();
        DataHandler::SetDataFolder(data.Str());
        host.resize(WIDTH, HEIGHT);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // A field of eight teams of six riders on two stages, every rider across the line of stage
    // 1: long enough for every list to overflow the phone.
    void BigRace() {
        manager.CreateSession("22-12-26_T1");
        Session& session = *manager.session;
        for (int t = 0; t < 8; ++t) {
            std::vector<std::pair<int, std::string>> riders;
            // Numbers are the team's ten plus the rider's place: the first team gets 11 to 16, the
            // eighth 81 to 86, so none of the 48 repeats.
            for (int r = 1; r <= 6; ++r) riders.push_back({10 * (t + 1) + r, "Rider " + std::to_string(10 * (t + 1) + r)});
            session.data.teams.push_back(MakeTeam(std::to_string(t + 1), "Team " + std::to_string(t + 1),
                                                  {0.1f * t, 0.5f, 0.6f, 1}, riders));
        }
        for (const Team& team : session.data.teams)
            for (const Rider& rider : team.riders) session.data.riders.push_back(rider);
        session.data.stageChain = std::make_shared<StageChain>();
        session.data.stageChain->AddStage(Stage{"Coastal Run", 11, 1, 600, 182, 1, 1});
        session.data.stageChain->AddStage(Stage{"Col du Nord", 12, 2, 540, 150, 2, 1});
        // Called once the teams, the flat rider list and the stage chain are all filled in; the
        // results are then created for the current stage before the finish is entered.
        session.BuildDictionaries();
        session.CreateStageResults(session.GetCurrentStageId());
        std::vector<int> numbers;
        for (const Rider& rider : session.data.riders) numbers.push_back(rider.number);
        Finish(session, 10, numbers);
    }

    // Fills the host with `screen` and lets its layout settle.
    void Show(QWidget* screen) {
        // The host has no layout, so the size is given by hand, and a child added to a window
        // already shown stays hidden until its own show().
        screen->setGeometry(0, 0, WIDTH, HEIGHT);
        screen->show();
        Settle();
    }

    // Searches the whole subtree and gives null when no scroll area has that name, which the
    // test's first assertion on the list catches.
    static QScrollArea* Area(QWidget* screen, const char* name) {
        return screen->findChild<QScrollArea*>(QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the folder outlasts the host and the manager, and
    // the context goes before the manager it points to.
    TempDir data;
    QWidget host;
    SessionManager manager;
    ScreenContext context{&manager, nullptr, nullptr, nullptr, &TestFrames::Loop()};
};

// The first control the player can see in the list, if the rows have any.
QAbstractButton* FirstVisibleButton(QAbstractScrollArea* area) {
    const QRect view = area->viewport()->rect();
    for (QAbstractButton* button : area->viewport()->findChildren<QAbstractButton*>()) {
        // A row scrolled out of sight still counts as visible to Qt, hence the second check: the
        // button's rectangle, in viewport coordinates, must lie wholly inside the viewport.
        if (!button->isVisible()) continue;
        const QRect at(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
        if (view.contains(at)) return button;
    }
    return nullptr;
}

// Returns the list to its top between gestures. The scroller is stopped first, since a flick still
// running would move the bar again after it was set to 0.
void Rest(QAbstractScrollArea* area) {
    QScroller::scroller(area->viewport())->stop();
    area->verticalScrollBar()->setValue(0);
    QTest::qWait(20);
}

TEST_F(FingerScrollTest, EveryListFollowsAFingerAndADragOnARowPressesNothing) {
    struct Case {
        const char* list;
        // Builds the screen as a child of the host, brings it to the state where its list shows,
        // and returns that list.
        std::function<QAbstractScrollArea*(FingerScrollTest&)> open;
    };
    const Case cases[] = {
        {"the results table",
         [](FingerScrollTest& t) {
             t.BigRace();
             auto* results = new ResultsFolded(t.context, &t.host);
             t.Show(results);
             return results->ScrollOf(ResultsFolded::Type::INDIVIDUAL);
         }},
        {"the end-of-stage starting list",
         [](FingerScrollTest& t) {
             t.BigRace();
             t.manager.session->StageFinished();
             auto* end = new EndScene(t.context, &t.host);
             t.Show(end);
             end->RunScene();
             end->RunStartingList();
             Settle();
             return Area(end->startingListPanel, "scroll");
         }},
        {"the saved games",
         [](FingerScrollTest& t) {
             std::filesystem::create_directories(t.data.Path() / "saves");
             // The "B" from the eleventh file on keeps the names apart: 3 gives A3 and 13 gives
             // A3B. With the remainder alone, the second ten would overwrite the first.
             for (int i = 0; i < 20; ++i)
                 std::ofstream(t.data.Path() / "saves" / ("22-12-26_A" + std::to_string(i % 10) + (i < 10 ? "" : "B") + ".json")) << "{}";
             auto* load = new LoadScene(t.context, &t.host);
             t.Show(load);
             load->RunScene();
             Settle();
             return Area(load, "contentSessionScroll");
         }},
        {"the starting list",
         [](FingerScrollTest& t) {
             t.BigRace();
             auto* starting = new StartingListScene(t.context, &t.host);
             t.Show(starting);
             starting->RunScene();
             Settle();
             return Area(starting, "contentStartingRowsScroll");
         }},
        {"the stage list",
         [](FingerScrollTest& t) {
             t.manager.CreateSession("22-12-26_S1");
             auto* stages = new StageScene(t.context, &t.host);
             t.Show(stages);
             stages->RunScene();
             QTest::mouseClick(stages->singleRaceBtn, Qt::LeftButton);
             QTest::mouseClick(stages->addStageBtn, Qt::LeftButton);
             Settle();
             // The list came up under that tap: the finger that drags it comes after the settle
             // time, or its press is dropped as a bounce.
             QTest::qWait(TapSettle::SETTLE_MS + 50);
             return Area(stages, "contentStagesScroll");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QAbstractScrollArea* area = c.open(*this);
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(area->isVisible());
        // The drags below cover 200 pixels and the flick must pass that, so a shorter range would
        // stop the bar before the checks could hold.
        ASSERT_GT(area->verticalScrollBar()->maximum(), 200) << "the list is longer than the phone";

        // The drag starts on a row's control when the rows have one.
        QAbstractButton* button = FirstVisibleButton(area);
        QWidget* target = button ? static_cast<QWidget*>(button) : area->viewport();
        const QPoint from = button ? button->rect().center() : area->viewport()->rect().center();
        // Set up before the first drag, so one count covers both the finger and the mouse. It
        // stays null for a list without buttons, and the press checks are then skipped.
        std::unique_ptr<QSignalSpy> clicks(button ? new QSignalSpy(button, &QAbstractButton::clicked) : nullptr);

        Rest(area);
        FingerGestures::TouchDrag(target, from, QPoint(0, -200));
        // Moving up by 200 raises the bar's value; the 50 pixels of slack leave room for movement
        // used up before the drag is recognised.
        EXPECT_GE(area->verticalScrollBar()->value(), 150) << "a finger drags the list";
        QTest::qWait(300);
        // More than the finger's own 200 pixels of travel can only come from the motion that goes
        // on after release.
        EXPECT_GT(area->verticalScrollBar()->value(), 200) << "and flicks it on after the finger is lifted";

        Rest(area);
        FingerGestures::MouseDrag(target, from, QPoint(0, -200));
        EXPECT_GE(area->verticalScrollBar()->value(), 150) << "the mouse drags it too";

        Rest(area);
        if (clicks) {
            EXPECT_EQ(clicks->count(), 0) << "the row under the drags was not pressed";
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(clicks->count(), 1) << "a tap still presses it";
        }
        // Deletion is only queued here, so the screens still exist when the session is reset and
        // go once events are processed. Direct children are enough, as each takes its descendants
        // with it. The next case then starts with an empty host and no session.
        for (QWidget* child : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->deleteLater();
        manager.session.reset();
        Settle();
    }
}

}  // namespace
