// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelProbes.h"
#include "core/ColorTranslator.h"
#include "core/SessionManager.h"
#include "screens/StartingListScene.h"
#include "ui/FrameLoop.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UITeamOrderRow.h"
#include "TestFrames.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

// A session of `count` teams named A, B, C …, team i with riders 10i+1 and 10i+2.
void FillSession(Session& session, int count) {
    // The riders go in twice: as each team's own roster and as one flat list in team order. Flat
    // index k therefore belongs to team k / 2, which the tests below use to work out the rider
    // they expect at a row.
    SharedList<Team> teams;
    SharedList<Rider> riders;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i + 1);
        // Both riders carry the id of their team, which counts from 1 while the loop counts from
        // 0: team B has id "2" and riders 11 and 12.
        SharedList<Rider> roster{Rider{id, "Rider " + std::to_string(10 * i + 1), 10 * i + 1},
                                 Rider{id, "Rider " + std::to_string(10 * i + 2), 10 * i + 2}};
        teams.push_back(Team(std::string(1, static_cast<char>('A' + i)), ColorTranslator::GetArray({0.1f * i, 0.5f, 0.5f, 1}), roster, id));
        for (const Rider& rider : roster) riders.push_back(rider);
    }
    session.data.teams = teams;
    session.data.riders = riders;
    session.data.stageChain = std::make_shared<StageChain>();
    session.data.stageChain->AddStage(Stage{"Only stage", 1, 1, 300, 180, 1, 1});
}

// Drives the scene through its team order draw. Start leaves it on the team order with the dice
// not yet rolled, a test then sets the shuffle values, and Draw rolls and waits for the end.
// Values set after Draw would come too late for that roll.
class StartingListTest : public ::testing::Test {
protected:
    // The session must be filled before RunScene, which builds its rows from it. Tests with
    // several cases call this once per case, so each case starts from a fresh session in the order
    // A, B, C and so on.
    void Start(int teams) {
        sessions.CreateSession("test");
        FillSession(*sessions.session, teams);
        scene.resize(430, 900);
        scene.waitBetweenShuffle = 0.005f;
        scene.RunScene();
        scene.StartTeamOrder();
    }
    // Reads the order from the rows on screen, not from the session, whose list the draw leaves
    // alone. One-letter names make the result easy to compare, as in "CDAB".
    std::string Order() const {
        std::string order;
        for (UITeamOrderRow* row : CurrentOrder(scene)) order += row->team.name;
        return order;
    }
    void Draw() {
        // Dice only starts the draw; the steps run while qWaitFor handles events, and the next
        // button appearing marks the end. On a timeout the ASSERT leaves this helper alone, and
        // the calling test goes on to its own checks.
        scene.Dice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return scene.nextBtn->isVisible(); }, 5000));
    }

    // Declared before the scene, which keeps a pointer to it: members are destroyed in reverse
    // order, so the sessions outlive the scene.
    SessionManager sessions;
    StartingListScene scene{ScreenContext{&sessions, nullptr, nullptr, nullptr, &TestFrames::Loop()}};
};

}  // namespace

// The team order in two columns where the width allows (a phone on its side, a tablet), one on
// a portrait phone; read row by row, the draw's order stays the list order.
TEST_F(StartingListTest, TheTeamOrderTakesTwoColumnsWhereTheWidthAllows) {
    struct Case {
        const char* screen;
        int width, height;
        int columns;
    };
    // The widths lie on both sides of the switch: 480 still gives one column, 900 already gives
    // two.
    const Case cases[] = {
        {"portrait phone", 360, 640, 1},
        {"small phone on its side", 480, 320, 1},
        {"phone on its side", 900, 420, 2},
        {"tablet on its side", 1024, 768, 2},
    };
    // One draw serves all four cases, as only the window size changes between them.
    Start(4);
    Draw();
    for (const Case& c : cases) {
        scene.resize(c.width, c.height);
        scene.show();
        QApplication::processEvents();
        // Forces the layout to place the rows now, so that the geometry read below belongs to the
        // new size and not to the previous case.
        scene.contentTeamOrder->layout()->activate();
        const std::vector<UITeamOrderRow*> rows = CurrentOrder(scene);
        ASSERT_EQ(rows.size(), 4u) << c.screen;
        int onTheFirstLine = 0;
        // Each comparison adds 0 or 1, so the rows level with the first one are counted: 2 of the
        // 4 rows when there are two columns.
        for (UITeamOrderRow* row : rows) onTheFirstLine += row->geometry().top() == rows[0]->geometry().top();
        EXPECT_EQ(onTheFirstLine, c.columns) << c.screen;
        for (size_t i = 1; i < rows.size(); ++i) {
            const QRect before = rows[i - 1]->geometry(), at = rows[i]->geometry();
            // A row comes later when it is lower, or level and further right. In two columns the
            // third row is left of the second but still passes, because it is lower.
            EXPECT_TRUE(at.top() > before.top() || (at.top() == before.top() && at.left() > before.left()))
                << c.screen << ": row " << i + 1 << " reads after row " << i;
        }
        scene.hide();
    }
}

TEST_F(StartingListTest, ListsEveryRiderByNumberWithTheTeamAndOffersTheDice) {
    Start(3);
    const auto rows = scene.contentStartingRows->findChildren<UIRiderRow*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(rows.size(), 6);
    // Index 2 is the first rider of the second team: 10 * 1 + 1 = 11.
    EXPECT_EQ(rows[2]->riderNO->text(), QStringLiteral("11"));
    EXPECT_EQ(rows[2]->riderName->text(), QStringLiteral("Rider 11"));
    EXPECT_EQ(rows[2]->teamName->text(), QStringLiteral("B"));
    EXPECT_EQ(sessions.session->teamIdToTeamDic.size(), 3u) << "the lookup tables are built here";
    EXPECT_EQ(Order(), "ABC");
    EXPECT_TRUE(scene.diceBtn->isVisible());
    EXPECT_TRUE(scene.diceBtn->isEnabled());
    EXPECT_FALSE(scene.nextBtn->isVisible());
}

TEST_F(StartingListTest, RollingPhaseBringsTheBottomRowToTheTopStepByStep) {
    // Each step takes the bottom row to the top, so 4 teams go ABCD, DABC, CDAB, BCDA and back to
    // ABCD. Six steps are one full round and two more, which gives CDAB.
    struct Case { const char* rule; int teams; int shuffleLength; const char* order; };
    const Case cases[] = {
        {"4 teams, 6 steps: rolled by 2", 4, 6, "CDAB"},
        {"a full round is the first order", 4, 4, "ABCD"},
        {"no rolling", 4, 0, "ABCD"},
        {"one step", 3, 1, "CAB"},
    };
    for (const Case& c : cases) {
        Start(c.teams);
        scene.shuffleLength = c.shuffleLength;
        // A multiplier of 0 means no random moves, so the final order depends on the rolling steps
        // alone.
        scene.teamMultiplier = 0;
        Draw();
        EXPECT_EQ(Order(), c.order) << c.rule;
        EXPECT_FALSE(scene.diceBtn->isVisible()) << c.rule;
    }
}

TEST_F(StartingListTest, PositionLabelsReadOneToNFromTheTopWhileTheRowsMove) {
    Start(4);
    scene.shuffleLength = 9;
    scene.teamMultiplier = 0;
    // Slower steps than in Start, so that the 5 ms polling below sees the rows between moves and
    // not just the final order.
    scene.waitBetweenShuffle = 0.02f;
    scene.Dice();
    EXPECT_FALSE(scene.diceBtn->isEnabled()) << "no second draw while one runs";
    int checks = 0;
    // The limit of 400 checks ends the loop if the draw never finishes; the check on the next
    // button after it then reports the failure.
    while (!scene.nextBtn->isVisible() && checks < 400) {
        QTest::qWait(5);
        TestFrames::Run();
        const auto order = CurrentOrder(scene);
        for (std::size_t i = 0; i < order.size(); ++i)
            ASSERT_EQ(order[i]->position->text(), QString::number(i + 1)) << "check " << checks;
        ++checks;
    }
    EXPECT_TRUE(scene.nextBtn->isVisible());
    EXPECT_GT(checks, 3) << "the rolling phase spans several frames";
}

TEST_F(StartingListTest, RandomPhaseMovesEachPickToTheTop) {
    Start(4);
    scene.shuffleLength = 0;
    scene.teamMultiplier = 0.75f;  // 3 moves for 4 teams
    // Traced from ABCD: pick 1 lifts B to give BACD, pick 3 lifts D to give DBAC, and the last
    // pick lifts B again to give BDAC.
    std::deque<int> picks{1, 3, 1};
    // The lambda refers to a local while the scene belongs to the fixture and lives longer, so the
    // draw has to be over before this test returns.
    scene.randomIndex = [&picks](int n) {
        EXPECT_EQ(n, 4);
        const int pick = picks.front();
        picks.pop_front();
        return pick;
    };
    Draw();
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(Order(), "BDAC") << "last pick on top, each row placed by its last pick, the rest in rolled order";
}

TEST_F(StartingListTest, RandomMovesAreTheProductRoundedUp) {
    // With 5 teams, 2.5 gives 12.5 and so 13 moves, and 0.1 gives 0.5 and so 1 move; a whole
    // product such as 10 stays as it is.
    struct Case { float multiplier; int moves; };
    for (const Case c : {Case{2.5f, 13}, Case{2.0f, 10}, Case{0.0f, 0}, Case{0.1f, 1}}) {
        Start(5);
        scene.shuffleLength = 0;
        scene.teamMultiplier = c.multiplier;
        int moves = 0;
        // Counts the calls and returns an index kept within 0 to n - 1 by the remainder. It is set
        // again for each case because it refers to that case's own counter.
        scene.randomIndex = [&moves](int n) { ++moves; return moves % n; };
        Draw();
        EXPECT_EQ(moves, c.moves) << c.multiplier << " × 5";
    }
}

TEST_F(StartingListTest, TheDrawLeavesTheSessionAsItWasAndANewVisitStartsAgain) {
    Start(4);
    scene.shuffleLength = 3;
    scene.teamMultiplier = 1;
    Draw();
    const Session::Data& data = sessions.session->data;
    EXPECT_EQ(data.teams[0].name + data.teams[1].name + data.teams[2].name + data.teams[3].name, "ABCD");
    scene.CompleteScene();
    EXPECT_FALSE(scene.isVisible());

    scene.RunScene();
    // A widget given to deleteLater stays a child until its DeferredDelete event is handled.
    // Sending those events now keeps rows of the earlier visit out of the count of 8 below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Order(), "ABCD");
    EXPECT_TRUE(scene.startingListPanel->isVisible());
    EXPECT_FALSE(scene.teamOrderPanel->isVisible());
    // The team order panel is closed here, so isVisible would be false for both buttons whatever
    // their own state. isHidden asks about the button's own flag.
    EXPECT_FALSE(scene.diceBtn->isHidden());
    EXPECT_TRUE(scene.diceBtn->isEnabled());
    EXPECT_TRUE(scene.nextBtn->isHidden());
    EXPECT_EQ(scene.contentStartingRows->findChildren<UIRiderRow*>(Qt::FindDirectChildrenOnly).size(), 8);
}

TEST_F(StartingListTest, HidingTheScreenStopsADrawInProgress) {
    Start(4);
    scene.shuffleLength = 8;
    scene.teamMultiplier = 0;
    scene.waitBetweenShuffle = 0.05f;
    scene.Dice();
    QTest::qWait(60);
    scene.hide();
    // Taken after the hide, so any step that still ran during the next 400 ms would show as a
    // different order.
    const std::string stopped = Order();
    QTest::qWait(400);
    EXPECT_EQ(Order(), stopped);
    EXPECT_FALSE(scene.nextBtn->isVisible()) << "an interrupted draw leads nowhere";
}

// A long field makes and shows the rows in view when the screen comes up, and each further row
// as it scrolls into view, filled and laid out in its place before it is painted; the list
// scrolls over every rider from the start.
TEST_F(StartingListTest, ALongListShowsTheRowsInViewAndTheRestAsTheyScrollIn) {
    // Start is not used here, since it would go on to the team order; this test needs the rider
    // list, with 30 teams of 2 making 60 rows.
    sessions.CreateSession("test");
    FillSession(*sessions.session, 30);
    scene.resize(430, 700);
    scene.RunScene();
    QCoreApplication::processEvents();
    auto* scroll = scene.findChild<QScrollArea*>(QStringLiteral("contentStartingRowsScroll"));
    ASSERT_NE(scroll, nullptr);
    // Asks again on each call, because scrolling adds rows and a stored list would miss them.
    auto rows = [this] { return scene.contentStartingRows->findChildren<UIRiderRow*>(Qt::FindDirectChildrenOnly); };
    ASSERT_GE(rows().size(), 2);
    // Row height plus the gap to the next row, measured so that the test does not depend on the
    // font or style.
    const int pitch = rows()[1]->y() - rows()[0]->y();
    // The extra 1 stands for a row cut by the lower edge: with a pitch of 70 and a view 600 high,
    // 600 / 70 = 8, so 9 rows.
    const int inView = scroll->viewport()->height() / pitch + 1;
    EXPECT_GE(scene.ShownRows(), static_cast<size_t>(inView)) << "the view is full";
    EXPECT_LT(scene.ShownRows(), static_cast<size_t>(inView + 6)) << "only a small margin below it";
    EXPECT_EQ(static_cast<size_t>(rows().size()), scene.ShownRows()) << "no row made before it is needed";
    // 60 pitches less the gap of 10 that would follow the last row.
    EXPECT_EQ(scene.contentStartingRows->height(), 60 * pitch - 10) << "the list is as tall as all its riders";
    const int maximum = scroll->verticalScrollBar()->maximum();

    struct Case { const char* rule; int value; };
    const Case cases[] = {{"a little down", pitch * 3 + pitch / 2}, {"half way", maximum / 2}, {"the end", maximum}};
    for (const Case& c : cases) {
        scroll->verticalScrollBar()->setValue(c.value);
        // No event handled since the scroll: what the next paint shows is laid out already.
        const int bottom = c.value + scroll->viewport()->height();
        int inSight = 0;
        for (int i = 0; i < 60; ++i) {
            const int top = i * pitch;
            // Skips rows that begin at or below the lower edge, and rows whose own height, the
            // pitch less the gap of 10, ends at or above the upper edge. Scrolled down by 3.5
            // pitches, rows 0 to 2 are skipped and row 3 is the first checked.
            if (top >= bottom || top + pitch - 10 <= c.value) continue;
            ++inSight;
            ASSERT_LT(i, rows().size()) << c.rule << ": row " << i << " is made";
            // Child i has to be the row of rider i, so a jump down the list must also have made
            // the rows above the view, in list order.
            UIRiderRow* row = rows()[i];
            ASSERT_TRUE(row->isVisible()) << c.rule << ": row " << i;
            EXPECT_EQ(row->y(), top) << c.rule << ": row " << i << " in its place";
            // For row 7 this is 10 * 3 + 1 + 1 = 32, the second rider of the fourth team.
            EXPECT_EQ(row->riderName->text(), QStringLiteral("Rider %1").arg(10 * (i / 2) + 1 + i % 2)) << c.rule;
        }
        // One less than inView, since the extra partial row counted there need not be in sight at
        // every scroll position.
        EXPECT_GE(inSight, inView - 1) << c.rule;
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), maximum) << c.rule << ": the scroll bar does not grow";
    }
    ASSERT_EQ(rows().size(), 60);
    EXPECT_TRUE(rows().back()->isVisible());
    // QRect::bottom is top + height - 1, hence the 1 taken off: the last row ends exactly where
    // the list ends.
    EXPECT_EQ(rows().back()->geometry().bottom(), scene.contentStartingRows->height() - 1);

    // The next visit, from the top, shows the rows in view again and no more, with this visit's
    // riders; a wider window then takes two rows a line, and shows each row in its view.
    scene.hide();
    // Changed in the flat rider list between visits, so the second row shows the new name only if
    // the visit fills its rows again.
    sessions.session->data.riders[1].name = "Renamed";
    scroll->verticalScrollBar()->setValue(0);
    scene.RunScene();
    QCoreApplication::processEvents();
    EXPECT_LT(scene.ShownRows(), static_cast<size_t>(inView + 6));
    EXPECT_FALSE(rows().back()->isVisible());
    EXPECT_EQ(rows()[1]->riderName->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(scene.contentStartingRows->height(), 60 * pitch - 10);

    scene.resize(1100, 700);
    QCoreApplication::processEvents();
    ASSERT_EQ(rows()[1]->y(), rows()[0]->y()) << "two columns";
    // Two riders a line put 60 riders on 30 lines, again without a gap after the last.
    EXPECT_EQ(scene.contentStartingRows->height(), 30 * pitch - 10);
    const int bottom = scroll->verticalScrollBar()->value() + scroll->viewport()->height();
    // Row i stands on line i / 2, so the loop stops at the first line that begins below the view.
    for (int i = 0; i < 60 && (i / 2) * pitch < bottom; ++i)
        EXPECT_TRUE(rows()[i]->isVisible()) << "wide: row " << i;
}
