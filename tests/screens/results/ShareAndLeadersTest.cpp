// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <map>

#include "FileText.h"
#include "ResultsFixture.h"
#include "TellThrough.h"
#include "TempDir.h"
#include "core/Log.h"
#include "core/Standings.h"
#include "export/CSVResultsExporter.h"
#include "screens/EndScene.h"
#include "screens/NotificationHandler.h"
#include "screens/ResultsFolded.h"
#include "screens/ShareSheet.h"
#include "share/ResultsFiles.h"
#include "ui/FrameLoop.h"
#include "ui/ShareDialog.h"
#include "widgets/UIJerseyMark.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UITeamRow.h"
#include "TestFrames.h"

using namespace ResultsFixture;
namespace fs = std::filesystem;

namespace {

using Type = ResultsFolded::Type;

// Stage 2 after the first stage: rider 14 wins alone a minute ahead, 8 loses five seconds.
// General times after the bonuses: 14 68756, 7 68764, 1 68768, 12 68770, 13 68796, 2 68800,
// 8 68805, 9 68820, 3 out (places after stage 1: 7, 1, 12, 2, 8, 13, 9, 14, 3).
void PlaySecondStage(Session& session) {
    // Results are created for the id read after the stage has moved on, so these two calls must
    // stay in this order; the other way round the id would still be that of stage 1.
    session.NextStage();
    session.CreateStageResults(session.GetCurrentStageId());
    Finish(session, 0, {14});
    // The turn between the finishes is what gives 14 its minute. The second argument is the
    // seconds lost within a turn, so 8 comes in five seconds behind the group although both finish
    // in the same turn.
    session.NextTurn();
    Finish(session, 0, {9, 13, 2, 12, 1, 7});
    Finish(session, 5, {8});
    session.StageFinished();
}

// Gives the tests a themed window, a fresh race in a temporary data folder and a share dialog that
// records its calls. Panels are built inside the tests as children of the window, and being locals
// they are destroyed before it.
class ShareAndLeaders : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyTheme();
        DataHandler::SetDataFolder(dir.Str());
        NewRace(manager, 3);
        // The sink put in here drops what is logged. SetSink hands back the one it replaces, which
        // TearDown needs to restore logging for tests that run later in the same process.
        previousSink = Log::SetSink([](Log::Level, const std::string&) {});
        window.resize(390, 844);
        window.show();
    }
    void TearDown() override {
        Log::SetSink(previousSink);
    }
    // Looks up manager.session at the time of the call, so after a test swaps the session this
    // gives the new one.
    Session& session() { return *manager.session; }

    // The id on each row of a table that wears a jersey, and which jersey.
    static std::map<std::string, Jersey> Marks(ResultsFolded& panel, Type type) {
        // Rows without a jersey are left out, so comparing the whole map also proves that no other
        // row of the table wears one.
        std::map<std::string, Jersey> marks;
        for (QWidget* row : TableRows(panel, type)) {
            auto* mark = row->findChild<UIJerseyMark*>();
            if (!mark || !mark->Shown()) continue;
            // isHidden asks about the mark itself, whereas isVisible would also be false when a
            // parent is not on screen, as in a table that is folded away.
            EXPECT_FALSE(mark->isHidden());
            marks[Text(row, type == Type::TEAM ? "team" : "riderNO")] = *mark->Shown();
        }
        return marks;
    }

    // Members are destroyed in reverse order: the window goes first, and the folder outlives the
    // manager and the dialog that context points to.
    TempDir dir;
    SessionManager manager;
    FakeShareDialog shareDialog;
    FakeShareDialog* share = &shareDialog;
    // Holds the address of the manager, not of a session, so a session put into the manager later
    // is reached through the same context.
    ScreenContext context{&manager, nullptr, nullptr, nullptr, &TestFrames::Loop(), share};
    Log::Sink previousSink;
    QWidget window;
};

TEST_F(ShareAndLeaders, EachChoiceWritesItsFileIntoTheDataFolderAndSharesIt) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(window.rect());
    panel.show();
    QTest::mouseClick(panel.exportBtn, Qt::LeftButton);
    ASSERT_TRUE(panel.shareSheet->isVisible());
    // The sheet must be open here, since its buttons are measured as laid out on screen.
    for (QPushButton* option : {panel.shareSheet->pictureBtn, panel.shareSheet->pdfBtn, panel.shareSheet->csvBtn})
        EXPECT_GE(option->height(), 44) << option->objectName().toStdString();
    EXPECT_TRUE(Screenshot(&window, "share-sheet.png"));

    // The button is a pointer to member, so the table names a choice without needing the sheet.
    // The last field holds the leading bytes expected in the file; in the PNG one the hex escape
    // ends before P, which is no hex digit.
    struct Case {
        const char* choice;
        QPushButton* ShareSheet::*button;
        std::string file;
        std::string begins;
    };
    const Case cases[] = {
        {"picture", &ShareSheet::pictureBtn, ResultsFiles::PICTURE_FILE_NAME, "\x89PNG"},
        {"PDF", &ShareSheet::pdfBtn, ResultsFiles::PDF_FILE_NAME, "%PDF"},
        {"CSV", &ShareSheet::csvBtn, panel.csvResultsExporter->fileName, "GENERAL RANKING\n"},
    };
    for (const Case& c : cases) {
        // Emptied so that the count of one below belongs to this choice alone.
        share->calls.clear();
        // In the first round the sheet is still open from the screenshot; a choice closes it, so
        // later rounds have to open it again.
        if (!panel.shareSheet->isVisible()) QTest::mouseClick(panel.exportBtn, Qt::LeftButton);
        QTest::mouseClick(panel.shareSheet->*c.button, Qt::LeftButton);
        // Checked before the frames run: the sheet has to go at the click itself, while the file
        // and the share call are looked for after the loop has run.
        EXPECT_FALSE(panel.shareSheet->isVisible()) << c.choice;
        TestFrames::Run();
        const fs::path written = dir.Path() / c.file;
        // An assert, because the next lines read calls[0] and would go out of bounds on an empty
        // list.
        ASSERT_EQ(share->calls.size(), 1u) << c.choice;
        EXPECT_EQ(share->calls[0].filePath, written.string()) << c.choice;
        EXPECT_EQ(share->calls[0].subject, ResultsFolded::SHARE_SUBJECT) << c.choice;
        // Searching backwards from position 0 can match at the very start or not at all, so 0
        // means the file begins with these bytes.
        EXPECT_EQ(ReadFile(written).rfind(c.begins, 0), 0u) << c.choice << " file starts as it should";
    }
}

TEST_F(ShareAndLeaders, TheChoiceFitsSmallWindowsInBothOrientations) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.show();
    for (const QSize size : {QSize(320, 480), QSize(480, 320), QSize(900, 420), QSize(390, 844)}) {
        window.resize(size);
        // The panel is in no layout here, so it does not follow the window and is resized by hand.
        panel.setGeometry(window.rect());
        QTest::mouseClick(panel.exportBtn, Qt::LeftButton);
        ASSERT_TRUE(panel.shareSheet->isVisible());
        Settle();
        // Starts as a null rectangle, which intersects nothing, so the first button passes the
        // overlap check.
        QRect above;
        for (QPushButton* b : {panel.shareSheet->pictureBtn, panel.shareSheet->pdfBtn, panel.shareSheet->csvBtn,
                               panel.shareSheet->cancelBtn}) {
            // A button's own position is relative to its parent; mapping it to the window lets
            // buttons be compared with one another and with the window's edges.
            const QRect at(b->mapTo(&window, QPoint(0, 0)), b->size());
            const std::string where = b->objectName().toStdString() + " at " + std::to_string(size.width()) + "x" +
                                      std::to_string(size.height());
            EXPECT_TRUE(window.rect().contains(at)) << where;
            EXPECT_FALSE(at.intersects(above)) << where << " overlaps the choice above";
            EXPECT_GE(b->height(), 44) << where;
            above = at;
        }
        if (size == QSize(480, 320)) {
            EXPECT_TRUE(Screenshot(&window, "share-sheet-480x320.png"));
        }
        // The next size opens the sheet with a fresh click on the export button, so it must be
        // closed first.
        panel.shareSheet->Close();
    }
}

TEST_F(ShareAndLeaders, TheChoiceClosesWithoutSharingOnCancelATapBesideItOrEscape) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(window.rect());
    panel.show();
    // The lambdas capture nothing, so they convert to plain function pointers; the sheet is handed
    // in as an argument.
    const struct {
        const char* way;
        void (*close)(ShareSheet&);
    } ways[] = {
        {"Cancel", [](ShareSheet& sheet) { QTest::mouseClick(sheet.cancelBtn, Qt::LeftButton); }},
        {"a tap beside the box", [](ShareSheet& sheet) { QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"Escape", [](ShareSheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        QTest::mouseClick(panel.exportBtn, Qt::LeftButton);
        ASSERT_TRUE(panel.shareSheet->isVisible()) << way.way;
        // Guards the tap at (10, 10): if the box covered that point, the second way would be
        // tapping the box and not beside it.
        ASSERT_FALSE(panel.shareSheet->shareBox->geometry().contains(QPoint(10, 10)));
        way.close(*panel.shareSheet);
        // Lets the loop run before the calls are checked, so that a share put off to a later frame
        // would be caught too.
        TestFrames::Run();
        EXPECT_FALSE(panel.shareSheet->isVisible()) << way.way;
        EXPECT_TRUE(share->calls.empty()) << way.way;
    }
}

TEST_F(ShareAndLeaders, AFileThatCannotBeWrittenIsToldAndNotShared) {
    PlayFirstStage(session());
    NotificationHandler overlay(&window);
    // Set before the panel is built from the context.
    context.overlay = &overlay;
    const TellThrough tell(overlay);
    ResultsFolded panel(context, &window);
    panel.setGeometry(window.rect());
    panel.show();
    // The data folder's place is taken by a file.
    const std::string blocked = dir.Str() + "/blocked";
    { std::ofstream(blocked) << "x"; }
    // The path now names an ordinary file, so nothing can be created beneath it. SetUp points the
    // folder at a new directory for the next test.
    DataHandler::SetDataFolder(blocked);
    QTest::mouseClick(panel.exportBtn, Qt::LeftButton);
    QTest::mouseClick(panel.shareSheet->pdfBtn, Qt::LeftButton);
    TestFrames::Run();
    EXPECT_TRUE(share->calls.empty());
    EXPECT_TRUE(overlay.notificationBox->isVisible());
    EXPECT_TRUE(overlay.notificationsText->text().contains("The PDF report could not be written"))
        << overlay.notificationsText->text().toStdString();
}

TEST_F(ShareAndLeaders, TheLeaderOfEachGeneralClassificationWearsItsJersey) {
    // After stage 1 (see PlayFirstStage): 7 leads on time and in the mountains (5 points), 2 on
    // sprint points (5), Blue Lines on team time (109010 s against Green Hill's 109016).
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(window.rect());
    panel.show();
    struct Case {
        Type table;
        std::map<std::string, Jersey> marks;
    };
    // One row per table and one jersey per row: team rows are keyed by name, the others by race
    // number.
    const Case cases[] = {
        {Type::INDIVIDUAL, {{"7", Jersey::General}}},
        {Type::TEAM, {{"Blue Lines", Jersey::Team}}},
        {Type::M, {{"7", Jersey::Mountain}}},
        {Type::S, {{"2", Jersey::Sprint}}},
    };
    // After a single stage the same leaders are expected in both views, so one set of cases serves
    // the two.
    for (bool overall : {false, true}) {
        panel.Switch(overall);
        for (const Case& c : cases)
            EXPECT_EQ(Marks(panel, c.table), c.marks) << "table " << int(c.table) << (overall ? " overall" : " stage");
    }
    panel.Switch(false);
    EXPECT_TRUE(Screenshot(&window, "results-leaders.png"));

    // After stage 2 the yellow jersey moves to 14 in both tables.
    PlaySecondStage(session());
    panel.Switch(true);
    // 14 leads with 68756 against 68764 for 7. The same panel is used as before stage 2, so the
    // switch has to move the jersey. The outer parentheses keep the macro from splitting the
    // braces at their commas.
    EXPECT_EQ(Marks(panel, Type::INDIVIDUAL), (std::map<std::string, Jersey>{{"14", Jersey::General}}));
    panel.Switch(false);
    EXPECT_EQ(Marks(panel, Type::INDIVIDUAL), (std::map<std::string, Jersey>{{"14", Jersey::General}}));
}

TEST_F(ShareAndLeaders, EndOfStageGeneralTableShowsEachRidersMove) {
    PlayFirstStage(session());
    PlaySecondStage(session());
    EndScene end(context, &window);
    end.setGeometry(window.rect());
    end.RunScene();
    ResultsFolded& results = *end.stageResults;
    // A missing or hidden label both count as no move; the rows keep their table order, so the
    // comparison checks the ranking as well.
    const auto moves = [&results] {
        std::vector<std::pair<std::string, std::string>> shown;
        for (QWidget* row : TableRows(results, Type::INDIVIDUAL)) {
            const auto* move = row->findChild<QLabel*>(QStringLiteral("move"));
            shown.emplace_back(Text(row, "riderNO"), move && !move->isHidden() ? move->text().toStdString() : "");
        }
        return shown;
    };
    for (const auto& [number, move] : moves()) EXPECT_EQ(move, "") << "the stage table shows no moves: " << number;

    results.Switch(true);
    // A move is the place after stage 1 less the place now: 14 goes from 8th to 1st, up 7, and 2
    // from 4th to 6th, down 2. Rider 3 is out and shows none. The escape takes exactly four hex
    // digits, so the digit after it is the number of places.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"14", "\u25B27"}, {"7", "\u25BC1"}, {"1", "\u25BC1"}, {"12", "\u25BC1"}, {"13", "\u25B21"},
        {"2", "\u25BC2"},  {"8", "\u25BC2"}, {"9", "\u25BC1"}, {"3", ""},
    };
    EXPECT_EQ(moves(), expected);
    EXPECT_TRUE(Screenshot(&window, "end-gc-moves.png"));
}

// The moves of the general table are worked out once and kept; every change of what they are
// measured from shows at the next switch, as the standings give them afresh.
TEST_F(ShareAndLeaders, GeneralTableMovesFollowEachChangeOfTheGame) {
    PlayFirstStage(session());
    PlaySecondStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(window.rect());
    panel.show();
    using Moves = std::vector<std::pair<std::string, std::string>>;  // race number, move
    // A missing label gives a text of its own, so it cannot pass for a rider whose move is empty.
    const auto shown = [&panel] {
        Moves moves;
        for (QWidget* row : TableRows(panel, Type::INDIVIDUAL)) {
            const auto* move = row->findChild<QLabel*>(QStringLiteral("move"));
            moves.emplace_back(Text(row, "riderNO"), move ? move->text().toStdString() : "<no move>");
        }
        return moves;
    };
    // The yardstick: worked out from the standings at the time of the call, for whichever session
    // the manager then holds.
    const auto fresh = [this] {
        Moves moves;
        for (const Standings::Row& row : Standings::Rows(session(), Standings::Table::TIME, Standings::Scope::GENERAL))
            moves.emplace_back(std::to_string(row.number), Standings::MoveText(row));
        return moves;
    };
    panel.Switch(true);
    Moves before = shown();
    EXPECT_EQ(before, fresh());
    EXPECT_EQ(before.front(), (std::pair<std::string, std::string>{"14", "\u25B27"}));
    panel.Switch(false);
    panel.Switch(true);
    EXPECT_EQ(shown(), before) << "asked again";

    // A second race, also in its second stage but with 3 first to finish, so its moves differ from
    // those of the game on screen.
    SessionManager otherGame;
    NewRace(otherGame, 3);
    PlayFirstStage(*otherGame.session);
    otherGame.session->NextStage();
    otherGame.session->CreateStageResults(otherGame.session->GetCurrentStageId());
    Finish(*otherGame.session, 0, {3});
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps add up: each starts from the state the one before it left, so their order matters.
    const Step steps[] = {
        {"stage 3 started, one finish in",
         [this] {
             session().NextStage();
             session().CreateStageResults(session().GetCurrentStageId());
             Finish(session(), 0, {9});
         }},
        {"a time of stage 1 changed in its own list (9 a minute and a half faster)",
         [this] {
             // Written straight into the stored results, without a call on the session that could
             // announce the change. By the totals after stage 2, 9 drops from 68820 to 68730,
             // below the 68756 of 14.
             for (Session::RiderResults& r : session().data.results.stageResults.front().riderResultsList)
                 if (r.riderId == "9") r.time -= 90;
         }},
        {"another game", [this, &otherGame] { manager.session = otherGame.session; }},
    };
    for (const Step& step : steps) {
        step.change();
        // Leaving the general table and coming back is what makes the panel show its moves anew.
        panel.Switch(false);
        panel.Switch(true);
        const Moves now = shown();
        EXPECT_EQ(now, fresh()) << step.what;
        // Without this a step that altered nothing would pass even if the panel went on showing
        // the moves it had kept.
        EXPECT_NE(now, before) << step.what << ": the moves changed";
        before = now;
    }
}

}  // namespace
