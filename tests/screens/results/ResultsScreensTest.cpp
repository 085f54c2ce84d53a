// SPDX-License-Identifier: GPL-3.0-or-later
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <QFontInfo>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <nlohmann/json.hpp>

#include "FileText.h"
#include "ResultsFixture.h"
#include "TellThrough.h"
#include "TempDir.h"
#include "core/Log.h"
#include "core/RaceActions.h"
#include "export/CSVResultsExporter.h"
#include "screens/EndScene.h"
#include "screens/NotificationHandler.h"
#include "screens/ResultsFolded.h"
#include "screens/SceneManager.h"
#include "screens/ShareSheet.h"
#include "ui/Colors.h"
#include "ui/FrameLoop.h"
#include "ui/ShareDialog.h"
#include "ui/Theme.h"
#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/UIBonusRow.h"
#include "widgets/UIResultsTab.h"
#include "widgets/UIResultsTypeBtn.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UIStage.h"
#include "widgets/UITeamRow.h"
#include "widgets/UITimeRow.h"
#include "TestFrames.h"

using namespace ResultsFixture;

namespace {

// What a results table shows: one line per row, "rank|number|time|gap" or "rank|number|points".
std::vector<std::string> Shown(ResultsFolded& panel, ResultsFolded::Type type) {
    std::vector<std::string> lines;
    for (QWidget* row : TableRows(panel, type)) {
        if (type == ResultsFolded::Type::TEAM)
            lines.push_back(Text(row, "rank") + "|" + Text(row, "team") + "|" + Text(row, "times") + "|" + Text(row, "gap"));
        else if (type == ResultsFolded::Type::INDIVIDUAL)
            lines.push_back(Text(row, "rank") + "|" + Text(row, "riderNO") + "|" + Text(row, "times") + "|" + Text(row, "gap"));
        else
            lines.push_back(Text(row, "rank") + "|" + Text(row, "riderNO") + "|" + Text(row, "bonus"));
    }
    return lines;
}

// "Export and share", then the CSV report in the share choice.
void ExportCsv(ResultsFolded& panel) {
    // The click leads to the share choice and not straight to a report, so both presses are
    // needed. A failed ASSERT returns from this helper alone; the calling test carries on with its
    // next statement.
    QTest::mouseClick(panel.exportBtn, Qt::LeftButton);
    ASSERT_TRUE(panel.shareSheet->isVisible()) << "the share choice opens";
    QTest::mouseClick(panel.shareSheet->csvBtn, Qt::LeftButton);
    EXPECT_FALSE(panel.shareSheet->isVisible()) << "the share choice closes on a choice";
}

// A negative time marks the rider as out, as Finish does for an abandon. The finished-stage count
// matters just where riders are level on points, so it defaults to zero for the time tables.
Session::RiderResults Timed(int rank, const std::string& id, int time, int finished = 0) {
    Session::RiderResults r;
    r.rank = rank;
    r.riderId = id;
    r.time = time;
    r.finishedStages = finished;
    r.disabled = time < 0;
    return r;
}

// The two ranks are the inclusive ends of a shared place: 2 and 3 for two teams level on second,
// the same number twice for a place held alone. A negative time marks the team as out.
Session::TeamResults TeamAt(int sRank, int eRank, int time, const std::string& id) {
    Session::TeamResults t;
    t.sRank = sRank;
    t.eRank = eRank;
    t.time = time;
    t.teamId = id;
    t.disabled = time < 0;
    return t;
}

// A points entry carries no mark for a rider who is out of the race. That comes from the general
// results' list of disabled riders, which a test has to fill separately.
Session::RiderBonusResults Points(int sRank, int eRank, const std::string& id, int score) {
    Session::RiderBonusResults b;
    b.sRank = sRank;
    b.eRank = eRank;
    b.riderId = id;
    b.score = score;
    return b;
}

class ResultsScreens : public ::testing::Test {
protected:
    // The theme goes on before a widget is shown, and the data folder is set before the race is
    // created, so the session is created with the temporary folder already in place.
    void SetUp() override {
        ApplyTheme();
        DataHandler::SetDataFolder(dir.Str());
        NewRace(manager);
        // The sink captures this fixture, so log lines arrive in its vector for as long as it
        // stays installed. The sink it replaces is kept for TearDown.
        previousSink = Log::SetSink([this](Log::Level, const std::string& line) { log.push_back(line); });
        window.resize(430, 900);
        window.show();
    }
    // The installed sink holds a pointer to this fixture, so it has to be taken out before the
    // fixture goes; otherwise the next logged line would write into a destroyed vector.
    void TearDown() override {
        Log::SetSink(previousSink);
    }
    // Looks the session up on every call, so a test that runs NewRace a second time works on the
    // session the manager holds then. A reference stored before that call should not be used after
    // it.
    Session& session() { return *manager.session; }

    TempDir dir;
    SessionManager manager;
    FakeShareDialog shareDialog;
    FakeShareDialog* share = &shareDialog;
    // The screens' context: the session manager, the frame loop and the share dialog, unless a
    // test adds a sequencer.
    ScreenContext context{&manager, nullptr, nullptr, nullptr, &TestFrames::Loop(), share};
    std::vector<std::string> log;
    Log::Sink previousSink;
    QWidget window;
};

TEST(ResultRows, Texts) {
    QWidget host;
    struct Case {
        const char* rule;
        int sRank, eRank, seconds, gap;
        std::string rank, times, gapText;
    };
    const Case cases[] = {
        {"leader: no gap", 1, 1, 7520, 0, "1", "02H05'20''", ""},
        {"gap in minutes and seconds", 3, 3, 7595, 75, "3", "02H06'35''", "+01'15''"},
        {"a rank group reads start-end", 2, 3, 100, 0, "2-3", "00H01'40''", ""},
        {"no time: dash, red DNF, no gap whatever the ranks", 4, 6, -1, 30, "-", "<color=red>DNF", ""},
    };
    for (const Case& c : cases) {
        auto* timeRow = new UITimeRow(&host);
        timeRow->Set(c.sRank, c.eRank, c.seconds, c.gap);
        EXPECT_EQ(timeRow->rank->property("markup").toString().toStdString(), c.rank) << c.rule;
        EXPECT_EQ(timeRow->times->property("markup").toString().toStdString(), c.times) << c.rule;
        EXPECT_EQ(timeRow->gap->property("markup").toString().toStdString(), c.gapText) << c.rule;
        // The mark-up is not shown as text: the label renders the red DNF (in the look's red).
        if (c.seconds < 0) {
            EXPECT_TRUE(timeRow->times->text().contains("color:" + Colors::Ink(QColor(Qt::red)).name())) << c.rule;
        }
    }

    Team team = MakeTeam("4", "Gold Coast", {1, 0.8f, 0, 1}, {});
    auto* teamRow = new UITeamRow(&host);
    teamRow->Set(2, 3, team, 109010, 6);
    EXPECT_EQ(teamRow->rank->property("markup").toString(), "2-3");
    EXPECT_EQ(teamRow->team->property("markup").toString(), "Gold Coast");
    EXPECT_EQ(teamRow->gap->property("markup").toString(), "+00'06''");
    EXPECT_EQ(teamRow->teamColor->Color(), QColor(255, 204, 0));
    teamRow->Set(4, 4, team, 109010, 0);
    EXPECT_EQ(teamRow->rank->property("markup").toString(), "4");
    EXPECT_EQ(teamRow->gap->property("markup").toString(), "");
    teamRow->Set(5, 6, team, -1, 12);
    EXPECT_EQ(teamRow->rank->property("markup").toString(), "-");
    EXPECT_EQ(teamRow->times->property("markup").toString(), "<color=red>DNF");
    EXPECT_EQ(teamRow->gap->property("markup").toString(), "");
    EXPECT_EQ(UITeamRow::GetRankText(7, 7), "7");
    EXPECT_EQ(UITeamRow::GetRankText(3, 4), "3-4");

    auto* bonusRow = new UIBonusRow(&host);
    bonusRow->Set(2, 3, 5);
    EXPECT_EQ(bonusRow->rank->property("markup").toString(), "2-3");
    EXPECT_EQ(bonusRow->bonus->property("markup").toString(), "5");
    bonusRow->Set(1, 1, 12);
    EXPECT_EQ(bonusRow->rank->property("markup").toString(), "1");
}

TEST_F(ResultsScreens, GapRuleAndTieRanks) {
    Session::StageResults stage = session().GetCurrentStageResults();
    stage.riderResultsList.Vec() = {Timed(1, "7", 100), Timed(2, "1", 100), Timed(3, "12", 130), Timed(4, "3", -1)};
    stage.teamResultsList.Vec() = {TeamAt(1, 1, 300, "2"), TeamAt(2, 3, 310, "3"), TeamAt(2, 3, 310, "1")};
    ResultsFolded panel(context, &window);
    panel.show();
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::INDIVIDUAL),
              (std::vector<std::string>{"1|7|00H01'40''|", "2|1|00H01'40''|", "3|12|00H02'10''|+00'30''",
                                        "-|3|<color=red>DNF|"}));
    // Level with the row above: no gap; the first of the group carries the gap to the leader.
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::TEAM),
              (std::vector<std::string>{"1|Blue Lines|00H05'00''|", "2-3|Green Hill|00H05'10''|+00'10''",
                                        "2-3|Red Arrows|00H05'10''|"}));

    // With previousTeamOverallScore the team table shows the general team list in both modes.
    session().data.results.overallResults.teamResultsList.Vec() = {TeamAt(1, 1, 900, "3"), TeamAt(2, 2, 905, "2")};
    panel.previousTeamOverallScore = true;
    panel.Switch(false);
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::TEAM),
              (std::vector<std::string>{"1|Green Hill|00H15'00''|", "2|Blue Lines|00H15'05''|+00'05''"}));
    panel.previousTeamOverallScore = false;

    // A gap is measured from the leader, not from the row above; a row after one without a
    // time shows none.
    stage.riderResultsList.Vec() = {Timed(1, "7", 100), Timed(2, "1", 110), Timed(3, "12", 130), Timed(4, "3", -1),
                                    Timed(5, "2", -1)};
    panel.Switch(false);
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::INDIVIDUAL),
              (std::vector<std::string>{"1|7|00H01'40''|", "2|1|00H01'50''|+00'10''", "3|12|00H02'10''|+00'30''",
                                        "-|3|<color=red>DNF|", "-|2|<color=red>DNF|"}));

    // A row without a gap keeps its time in the middle of the row; a gap stands under its time.
    // Rows refilled from one to the other put it away and back.
    for (int pass = 0; pass < 2; ++pass) {
        for (int round = 0; round < 2; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* row : TableRows(panel, ResultsFolded::Type::INDIVIDUAL)) {
            const auto* times = row->findChild<QLabel*>(QStringLiteral("times"));
            const auto* gap = row->findChild<QLabel*>(QStringLiteral("gap"));
            ASSERT_TRUE(times && gap);
            const std::string what = "pass " + std::to_string(pass) + ", rider " + Text(row, "riderNO");
            if (gap->text().isEmpty()) {
                EXPECT_TRUE(gap->isHidden() || gap->height() == 0) << what;
                EXPECT_LE(std::abs(times->geometry().center().y() - row->height() / 2), 1) << what;
            } else {
                EXPECT_FALSE(gap->isHidden()) << what;
                EXPECT_GT(gap->height(), 0) << what;
                EXPECT_GE(gap->geometry().top(), times->geometry().bottom()) << what;
            }
        }
        // Every gap moves to another row.
        stage.riderResultsList.Vec() = {Timed(1, "7", 100), Timed(2, "1", 100), Timed(3, "12", 100),
                                        Timed(4, "3", 120), Timed(5, "2", 130)};
        panel.Switch(false);
    }
}

TEST_F(ResultsScreens, PointsTablesAreResortedInPlaceAndSkipRidersOutOfTheRace) {
    Session::StageResults stage = session().GetCurrentStageResults();
    Session::OverallResults& general = session().data.results.overallResults;
    // Level on points: the points calculation gave both the shared group 1-2.
    stage.mRiderResultsList.Vec() = {Points(1, 2, "12", 5), Points(1, 2, "7", 5), Points(3, 3, "1", 2)};
    general.riderResultsList.Vec() = {Timed(1, "12", 900, 1), Timed(2, "7", 950, 2), Timed(3, "1", 1000, 2)};
    // Rider 13 has sprint points but is out of the race.
    general.sRiderResultsList.Vec() = {Points(1, 1, "2", 5), Points(2, 2, "13", 3), Points(3, 3, "8", 2)};
    general.disabledRiders.push_back(13);

    // The report written before the mountain table was read for the screen already carries
    // its shown order.
    const std::vector<Session::RiderBonusResults> resorted{Points(1, 1, "7", 5), Points(2, 2, "12", 5),
                                                           Points(3, 3, "1", 2)};
    {
        CSVResultsExporter exporter(&manager, "pelorama-results.csv");
        ResultsFolded early(context, &window, &exporter);
        early.show();
        ASSERT_EQ(early.typeToData.at(ResultsFolded::Type::M).contentRows->model()->rowCount(), 0)
            << "the mountain table is not read before its tab opens";
        ExportCsv(early);
        EXPECT_EQ(stage.mRiderResultsList.Vec(), resorted);
        stage.mRiderResultsList.Vec() = {Points(1, 2, "12", 5), Points(1, 2, "7", 5), Points(3, 3, "1", 2)};
    }

    ResultsFolded panel(context, &window);
    panel.show();
    // More finished stages first: rider 7 leads; single places replace the shared group.
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::M), (std::vector<std::string>{"1|7|5", "2|12|5", "3|1|2"}));
    EXPECT_EQ(stage.mRiderResultsList.Vec(), resorted) << "the session's own list holds the shown order and ranks";

    panel.Switch(true);
    // Rider 13 keeps place 2 in the list but has no row: the ranks skip it.
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::S), (std::vector<std::string>{"1|2|5", "3|8|2"}));
    EXPECT_EQ(general.sRiderResultsList.size(), 3u);

    // Equal points and equal standings: the general time as stored (-1 first), then the number.
    general.mRiderResultsList.Vec() = {Points(1, 3, "14", 3), Points(1, 3, "9", 3), Points(1, 3, "8", 3)};
    general.riderResultsList.Vec() = {Timed(1, "9", 500, 1), Timed(2, "14", 500, 1), Timed(3, "8", -1, 1)};
    panel.Switch(true);
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::M), (std::vector<std::string>{"1|8|3", "2|9|3", "3|14|3"}));
}

// The report's points orders are those of the classifications the player was shown (the
// stage's, the race's), whichever tabs were opened and however far the tables had filled.
TEST_F(ResultsScreens, ReportBytesDoNotDependOnTheTablesOpened) {
    using Type = ResultsFolded::Type;
    using Standings::Scope;
    Session::StageResults stage = session().GetCurrentStageResults();
    Session::OverallResults& general = session().data.results.overallResults;
    general.riderResultsList.Vec() = {Timed(1, "12", 900, 1), Timed(2, "7", 950, 2), Timed(3, "1", 1000, 2),
                                      Timed(4, "2", 1000, 2)};
    // Level on points in every list: the points calculation gave the shared places; the display
    // order puts the rider with more finished stages first.
    const auto levelOnPoints = [&] {
        stage.mRiderResultsList.Vec() = {Points(1, 2, "12", 5), Points(1, 2, "7", 5), Points(3, 3, "1", 2)};
        stage.sRiderResultsList.Vec() = {Points(1, 1, "1", 5), Points(2, 3, "12", 3), Points(2, 3, "7", 3)};
        general.mRiderResultsList.Vec() = {Points(1, 2, "12", 6), Points(1, 2, "1", 6), Points(3, 3, "7", 2)};
        general.sRiderResultsList.Vec() = {Points(1, 2, "12", 4), Points(1, 2, "2", 4), Points(3, 3, "7", 1)};
    };
    CSVResultsExporter exporter(&manager, "pelorama-results.csv");
    const auto report = [&exporter] {
        std::ostringstream text;
        exporter.WriteReport(text);
        return text.str();
    };
    levelOnPoints();
    const std::string asEntered = report();

    using Step = std::function<void(ResultsFolded&)>;
    const Step openPointsTabs = [](ResultsFolded& p) {
        for (const Type t : {Type::M, Type::S, Type::TEAM}) QTest::mouseClick(p.typeToTab.at(t)->button.data(), Qt::LeftButton);
    };
    // Each table is read when its tab opens: every tab in turn, back to the first.
    const Step fillAll = [](ResultsFolded& p) {
        for (const Type t : {Type::TEAM, Type::M, Type::S, Type::INDIVIDUAL}) {
            QTest::mouseClick(p.typeToTab.at(t)->button.data(), Qt::LeftButton);
            EXPECT_EQ(p.type, t) << "the tab opened";
        }
    };
    const Step toRace = [](ResultsFolded& p) { QTest::mouseClick(p.overallBtn->image, Qt::LeftButton); };
    const Step toStage = [](ResultsFolded& p) { QTest::mouseClick(p.stageBtn->image, Qt::LeftButton); };
    struct Case {
        const char* rule;
        std::vector<Scope> shown;  // the classifications the player saw
        std::vector<Step> steps;   // after the panel opened, before "Export and share"
    };
    const Case cases[] = {
        {"exported at once, before the points tables are read", {Scope::STAGE}, {}},
        {"the points tabs opened first", {Scope::STAGE}, {openPointsTabs}},
        {"every table filled first", {Scope::STAGE}, {fillAll}},
        {"the race's tables looked at and left, its points tabs never opened", {Scope::STAGE, Scope::GENERAL},
         {toRace, toStage}},
        {"the race's points tabs opened, then back to the stage", {Scope::STAGE, Scope::GENERAL},
         {toRace, openPointsTabs, toStage}},
        {"switched to the race at once, the stage's points tables never read", {Scope::STAGE, Scope::GENERAL},
         {toRace}},
        {"the stage's tables filled, then the race's", {Scope::STAGE, Scope::GENERAL},
         {fillAll, toRace, openPointsTabs, fillAll}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        levelOnPoints();
        for (const Scope scope : c.shown) manager.StandingsShown(scope);
        const std::string expected = report();
        ASSERT_NE(expected, asEntered) << "the fixture's shared places must move";

        levelOnPoints();
        {
            ResultsFolded panel(context, &window, &exporter);
            panel.show();
            for (const Step& step : c.steps) step(panel);
            ExportCsv(panel);
        }
        EXPECT_EQ(ReadFile(exporter.GetFilePath()), expected);
    }
}

// What a results button shows: a mode button's fill left of its caption, a tab's underline.
QColor ModeFill(QPushButton* button) { return button->grab().toImage().pixelColor(14, button->height() / 2); }
// Reads a pixel of the grabbed button, so the check covers what is painted and not a stored state.
// The sample lies in the second row from the bottom, where the tab's underline runs.
QColor TabLine(QPushButton* button) {
    const QImage image = button->grab().toImage();
    return image.pixelColor(4, image.height() - 2);
}

TEST_F(ResultsScreens, ModeButtonsAndTabsShowTheirLookWhateverIsTapped) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    window.show();
    panel.show();
    QPushButton* stage = panel.stageBtn->image;
    QPushButton* overall = panel.overallBtn->image;
    auto* time = panel.findChild<QPushButton*>("tabIndividual");
    auto* team = panel.findChild<QPushButton*>("tabTeam");
    ASSERT_TRUE(stage && overall && time && team);
    const QColor chosen = ResultsButtonLook::Normal();
    const QColor plain = ResultsButtonLook::Disabled();
    struct Tap {
        const char* what;
        QPushButton* button;  // none: as shown
        QColor stage, overall, time, team;
    };
    const Tap taps[] = {
        {"as shown", nullptr, chosen, plain, chosen, plain},
        {"Overall", overall, plain, chosen, chosen, plain},
        {"Overall again", overall, plain, chosen, chosen, plain},
        {"the team tab", team, plain, chosen, plain, chosen},
        {"the team tab again", team, plain, chosen, plain, chosen},
        {"Stage", stage, chosen, plain, plain, chosen},
        {"Stage again", stage, chosen, plain, plain, chosen},
        {"the time tab", time, chosen, plain, chosen, plain},
    };
    for (const Tap& tap : taps) {
        if (tap.button) QTest::mouseClick(tap.button, Qt::LeftButton);
        TestFrames::Run();
        EXPECT_EQ(ModeFill(stage), tap.stage) << tap.what;
        EXPECT_EQ(ModeFill(overall), tap.overall) << tap.what;
        EXPECT_EQ(TabLine(time), tap.time) << tap.what;
        EXPECT_EQ(TabLine(team), tap.team) << tap.what;
    }
    // Unchecked, a checkable button outside a group looks through every button under its
    // parent (the whole panel, rows included) for the checked one: each asks a group of its own.
    for (QPushButton* button : {stage, overall, time, team}) {
        ASSERT_NE(button->group(), nullptr) << button->objectName().toStdString();
        EXPECT_FALSE(button->group()->exclusive()) << button->objectName().toStdString();
        EXPECT_EQ(button->group()->buttons().size(), 1) << button->objectName().toStdString();
    }

    // A colour of the button's own, and the theme's again.
    UIResultsTypeBtn* stageMode = UIResultsTypeBtn::Of(stage);
    ASSERT_NE(stageMode, nullptr);
    const QColor blue(0x33, 0x99, 0xFF);
    stageMode->normal = blue;
    stageMode->UpdateColor();
    EXPECT_EQ(ModeFill(stage), blue);
    QTest::mouseClick(overall, Qt::LeftButton);
    TestFrames::Run();
    EXPECT_EQ(ModeFill(stage), plain);
    EXPECT_EQ(ModeFill(overall), chosen);
    stageMode->normal = chosen;
    QTest::mouseClick(stage, Qt::LeftButton);
    TestFrames::Run();
    EXPECT_EQ(ModeFill(stage), chosen);
    EXPECT_EQ(ModeFill(overall), plain);
}

TEST_F(ResultsScreens, TabsModesAndShowing) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    window.show();
    panel.show();
    auto* tabTeam = panel.findChild<QPushButton*>("tabTeam");
    auto* overallBtn = panel.findChild<QPushButton*>("overallBtn");
    ASSERT_TRUE(tabTeam && overallBtn);
    EXPECT_TRUE(panel.initiated);
    EXPECT_EQ(panel.type, ResultsFolded::Type::INDIVIDUAL);
    EXPECT_TRUE(panel.typeToData.at(ResultsFolded::Type::INDIVIDUAL).panel->isVisible());
    EXPECT_TRUE(panel.typeToTab.at(ResultsFolded::Type::INDIVIDUAL)->IsSelected());

    QTest::mouseClick(tabTeam, Qt::LeftButton);
    EXPECT_EQ(panel.type, ResultsFolded::Type::TEAM);
    EXPECT_TRUE(panel.typeToData.at(ResultsFolded::Type::TEAM).panel->isVisible());
    EXPECT_FALSE(panel.typeToData.at(ResultsFolded::Type::INDIVIDUAL).panel->isVisible());
    EXPECT_FALSE(panel.typeToTab.at(ResultsFolded::Type::INDIVIDUAL)->IsSelected());
    // Every table is built whatever the tab: the stage's team table after StageFinished.
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::TEAM),
              (std::vector<std::string>{"1|Blue Lines|30H16'50''|", "2|Green Hill|30H16'56''|+00'06''",
                                        "-|Red Arrows|<color=red>DNF|"}));

    EXPECT_EQ(panel.modeText->text(), "Stage 1: Coastal Run");
    QTest::mouseClick(overallBtn, Qt::LeftButton);
    EXPECT_TRUE(panel.overall);
    EXPECT_EQ(panel.modeText->text(), "General classification after stage 1 of 2");
    TestFrames::Run();
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Normal()));

    // The mode buttons follow the panel's mode as it changes, without a frame.
    auto* stageBtn = panel.findChild<QPushButton*>("stageBtn");
    panel.Switch(false);
    EXPECT_EQ(stageBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Normal()));
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Disabled()));
    panel.Switch(true);
    EXPECT_EQ(stageBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Disabled()));
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Normal()));
    // A colour of its own is painted when the button is told, not by waiting for a frame.
    UIResultsTypeBtn* overallMode = UIResultsTypeBtn::Of(overallBtn);
    ASSERT_NE(overallMode, nullptr);
    overallMode->normal = QColor(0x33, 0x99, 0xFF);
    TestFrames::Run();
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Normal()))
        << "nothing repaints a mode button frame by frame";
    overallMode->UpdateColor();
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(QColor(0x33, 0x99, 0xFF)));
    overallMode->normal = ResultsButtonLook::Normal();
    overallMode->UpdateColor();
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Normal()));

    // A new showing starts again on the first tab and the current stage.
    panel.hide();
    emit panel.onTabClicked(static_cast<int>(ResultsFolded::Type::S));
    EXPECT_EQ(panel.type, ResultsFolded::Type::TEAM) << "a hidden panel does not listen to its tabs";
    panel.show();
    EXPECT_FALSE(panel.overall);
    EXPECT_EQ(panel.type, ResultsFolded::Type::INDIVIDUAL);
    TestFrames::Run();
    EXPECT_EQ(overallBtn->property("paintedColor").toString(), Colors::ToCss(ResultsButtonLook::Disabled()));
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::INDIVIDUAL).front(), "1|7|10H05'04''|");

    // Closing hides the panel and says so.
    QSignalSpy closed(&panel, &ResultsFolded::closed);
    QTest::mouseClick(panel.closeBtn, Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

// The panel opens on the stage table, so the loop goes to the general table first and then back.
// The small geometry makes nine riders longer than the view, without which there would be nothing
// to scroll.
TEST_F(ResultsScreens, SwitchingBetweenStageAndGeneralStartsTheTablesAtTheTop) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(0, 0, 320, 420);
    window.show();
    panel.show();
    for (const bool toOverall : {true, false}) {
        SCOPED_TRACE(toOverall ? "stage to general" : "general to stage");
        // The scroll range is known after the layout has run. The check on the maximum then guards
        // the test itself: with a range of zero, the bar would stand at 0 whatever Switch did.
        QApplication::processEvents();
        QScrollBar* bar = panel.ScrollOf(ResultsFolded::Type::INDIVIDUAL)->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the table is longer than the panel";
        bar->setValue(bar->maximum());
        panel.Switch(toOverall);
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), 0);
    }
}

// A results row's number fills its team badge, whichever numbers it showed before: in the
// rider tables' rows, on both sides of a switch, as in a starting list.
TEST_F(ResultsScreens, ARowsNumberFillsItsBadgeWhateverItShowed) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    window.show();
    panel.show();
    // One row of each table's template painting every rider in turn, as its delegate does.
    std::map<ResultsFolded::Type, std::unique_ptr<QWidget>> painter;
    for (const bool toOverall : {false, true, false}) {
        panel.Switch(toOverall);
        QApplication::processEvents();
        int rows = 0;
        for (const ResultsFolded::Type type : {ResultsFolded::Type::INDIVIDUAL, ResultsFolded::Type::M, ResultsFolded::Type::S}) {
            emit panel.onTabClicked(static_cast<int>(type));
            const QListView* view = panel.typeToData.at(type).contentRows;
            const auto* delegate = qobject_cast<const StandingsDelegate*>(view->itemDelegate());
            ASSERT_NE(delegate, nullptr);
            if (!painter[type]) painter[type].reset(delegate->NewRowWidget());
            for (int i = 0; i < view->model()->rowCount(); ++i) {
                delegate->Lay(painter[type].get(), view->model()->index(i, 0));
                const UIRiderRow* row = painter[type]->findChild<UIRiderRow*>();
                ASSERT_NE(row, nullptr);
                ++rows;
                EXPECT_EQ(row->riderNO->geometry(), row->teamColor->rect())
                    << "rider " << row->riderNO->text().toStdString() << (toOverall ? ", general" : ", stage");
            }
        }
        EXPECT_GT(rows, 0);
    }
}

TEST_F(ResultsScreens, ExportWritesOncePerShowingAndSharesEveryPress) {
    PlayFirstStage(session());
    CSVResultsExporter exporter(&manager, "pelorama-results.csv");
    ResultsFolded panel(context, &window, &exporter);
    window.show();
    panel.show();
    const std::filesystem::path report = exporter.GetFilePath();

    ExportCsv(panel);
    EXPECT_TRUE(std::filesystem::exists(report));
    EXPECT_TRUE(share->calls.empty()) << "the dialog opens at the end of the frame";
    TestFrames::Run();
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].filePath, report.string());
    EXPECT_EQ(share->calls[0].subject, "Sharing Pelorama results");
    EXPECT_NE(std::find(log.begin(), log.end(), "Share: Shared, shareTarget: fake"), log.end());

    // A second press shares the file already written.
    std::filesystem::remove(report);
    share->result = ShareDialog::Result::NotShared;
    share->shareTarget = "";
    ExportCsv(panel);
    TestFrames::Run();
    EXPECT_EQ(share->calls.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_NE(std::find(log.begin(), log.end(), "Share: NotShared, shareTarget: "), log.end());

    // Hiding and showing again: the next press writes again.
    panel.hide();
    panel.show();
    ExportCsv(panel);
    TestFrames::Run();
    EXPECT_TRUE(std::filesystem::exists(report));
    EXPECT_EQ(share->calls.size(), 3u);

    // Hidden before the end of the frame: the share step does not run.
    ExportCsv(panel);
    panel.hide();
    TestFrames::Run();
    EXPECT_EQ(share->calls.size(), 3u);
}

TEST_F(ResultsScreens, AFailedExportSharesNothing) {
    // The report's folder is a file: the report cannot be written.
    const std::string blocked = dir.Str() + "/blocked";
    { std::ofstream(blocked) << "x"; }
    CSVResultsExporter exporter(&manager, "blocked/results.csv");
    NotificationHandler overlay(&window);
    context.overlay = &overlay;
    const TellThrough tell(overlay);
    ResultsFolded panel(context, &window, &exporter);
    window.show();
    panel.show();
    ExportCsv(panel);
    TestFrames::Run();
    EXPECT_TRUE(share->calls.empty());
    EXPECT_FALSE(panel.exported);
    EXPECT_TRUE(overlay.notificationBox->isVisible());
    EXPECT_TRUE(overlay.notificationsText->text().contains("could not be written"))
        << overlay.notificationsText->text().toStdString();
    EXPECT_TRUE(overlay.notificationsText->text().contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << "the player is told why: " << overlay.notificationsText->text().toStdString();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return l.rfind("Cannot write the results report: ", 0) == 0; }),
              log.end());
}

TEST_F(ResultsScreens, AFreshStageShowsEmptyTablesWithAWord) {
    ResultsFolded panel(context, &window);
    panel.setGeometry(0, 0, 430, 900);
    panel.show();
    for (const ResultsFolded::ResultsData& data : panel.resultsData)
        EXPECT_TRUE(Rows(data.contentRows).empty()) << static_cast<int>(data.type);
    auto* empty = panel.typeToData.at(ResultsFolded::Type::INDIVIDUAL).panel->findChild<QLabel*>("emptyText");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(Screenshot(&panel, "results-empty.png"));

    // Finish adds its seconds to the session's time in minutes times 60. The stage starts at 600,
    // so 0 seconds gives 36000, which is the 10H00'00'' expected below. One rider is enough to
    // make the empty text go.
    Finish(session(), 0, {7});
    panel.Switch(false);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::INDIVIDUAL), (std::vector<std::string>{"1|7|10H00'00''|"}));
}

// Stage 2, rider 9 abandons before anyone crosses its line: he heads the general list
// without a time; the gaps are measured from the first rider who has one, and the caption says
// the stage is still being raced until it is closed.
TEST_F(ResultsScreens, MidStageGeneralTableAfterAnEarlyAbandon) {
    ResultsFolded panel(context, &window);
    panel.setGeometry(0, 0, 430, 900);
    panel.show();
    panel.Switch(true);
    EXPECT_EQ(panel.modeText->text(), "General classification during stage 1 of 2");
    PlayFirstStage(session());
    panel.Switch(true);
    EXPECT_EQ(panel.modeText->text(), "General classification after stage 1 of 2");

    // Moving on does not by itself give the new stage a results record here, so one is created
    // before Finish, which reads the current record to work out the next rank.
    session().NextStage();
    session().CreateStageResults(session().GetCurrentStageId());
    Finish(session(), -1, {9});
    // Rider 9 holds place 1 without a time, so rider 7 shows rank 2 although he leads. The gaps
    // start from his 36304 seconds: rider 1 is 4 behind, and rider 14, with 36366, is 62 behind,
    // shown as +01'02''. Riders 8 and 13 are level with the row above and show none.
    panel.Switch(true);
    EXPECT_EQ(panel.modeText->text(), "General classification during stage 2 of 2");
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::INDIVIDUAL),
              (std::vector<std::string>{"-|9|<color=red>DNF|", "2|7|10H05'04''|", "3|1|10H05'08''|+00'04''",
                                        "4|12|10H05'10''|+00'06''", "5|2|10H05'40''|+00'36''", "6|8|10H05'40''|",
                                        "7|13|10H05'40''|", "8|14|10H06'06''|+01'02''", "-|3|<color=red>DNF|"}));
    EXPECT_TRUE(Screenshot(&panel, "results-mid-stage.png"));
    panel.setGeometry(0, 0, 320, 480);
    EXPECT_TRUE(Screenshot(&panel, "results-mid-stage-320x480.png"));
    panel.Switch(false);
    EXPECT_EQ(panel.modeText->text(), "Stage 2: Col du Nord");

    // The seven riders still in the race cross the line together. What changes the caption from
    // "during" to "after" is StageFinished, not the last rider arriving.
    Finish(session(), 0, {7, 1, 12, 2, 8, 13, 14});
    session().StageFinished();
    panel.Switch(true);
    EXPECT_EQ(panel.modeText->text(), "General classification after stage 2 of 2");
}

// A field far longer than a screen: a tap shows what is in view at once, a row scrolled to
// shows its standing before any turn of the event loop, and the panel's widgets do not grow
// with the field.
TEST_F(ResultsScreens, ALongTableShowsItsViewAtOnceAndCostsNoWidgetPerRow) {
    // The panel's widgets for a field of `teams` teams of `riders`, every table shown once.
    const auto widgetsFor = [this](int teams, int riders) {
        NewRace(manager);
        session().data.teams.clear();
        session().data.riders.clear();
        for (int t = 0; t < teams; ++t) {
            std::vector<std::pair<int, std::string>> list;
            for (int r = 0; r < riders; ++r) list.emplace_back(100 + t * riders + r, "Rider " + std::to_string(t * riders + r));
            session().data.teams.push_back(
                MakeTeam(std::to_string(t + 1), "Team " + std::to_string(t + 1), {0.2f, 0.1f * t, 0.5f, 1}, list));
        }
        for (const Team& team : session().data.teams)
            for (const Rider& rider : team.riders) session().data.riders.push_back(rider);
        session().BuildDictionaries();
        session().CreateStageResults(session().GetCurrentStageId());
        for (int n = 0; n < teams * riders; n += 10) {
            std::vector<int> group;
            for (int i = n; i < std::min(n + 10, teams * riders); ++i) group.push_back(100 + i);
            Finish(session(), n, group);
        }
        session().StageFinished();
        ResultsFolded counted(context, &window);
        counted.setGeometry(0, 0, 320, 480);
        counted.show();
        for (const bool toOverall : {false, true}) {
            counted.Switch(toOverall);
            for (const ResultsFolded::ResultsData& data : counted.resultsData) {
                emit counted.onTabClicked(static_cast<int>(data.type));
                if (data.type == ResultsFolded::Type::INDIVIDUAL || data.type == ResultsFolded::Type::TEAM) {
                    EXPECT_EQ(data.contentRows->model()->rowCount(),
                              data.type == ResultsFolded::Type::TEAM ? teams : teams * riders)
                        << "table " << static_cast<int>(data.type) << " of " << teams * riders << " riders";
                }
                data.contentRows->viewport()->repaint();
            }
        }
        return counted.findChildren<QWidget*>().size();
    };
    EXPECT_EQ(widgetsFor(20, 8), widgetsFor(2, 3)) << "160 riders cost the panel as many widgets as 6";

    constexpr int TEAMS = 6, RIDERS = 20;
    widgetsFor(TEAMS, RIDERS);
    const size_t riders = TEAMS * RIDERS;

    ResultsFolded panel(context, &window);
    panel.setGeometry(0, 0, 320, 480);
    window.show();
    panel.show();
    QListView* content = panel.typeToData.at(ResultsFolded::Type::INDIVIDUAL).contentRows;
    QAbstractScrollArea* scroll = panel.ScrollOf(ResultsFolded::Type::INDIVIDUAL);
    EXPECT_EQ(scroll, content);
    // What the rows in view show, read before the event loop turns.
    auto inView = [content] {
        std::vector<std::string> lines;
        const std::vector<int> shown = RowsInView(content);
        for (QWidget* row : PaintedRows(content, &shown)) lines.push_back(Text(row, "rank") + "|" + Text(row, "riderNO"));
        return lines;
    };

    // The panel laid out first: a low panel gives its column captions' line to the rows when it shows.
    panel.layout()->activate();
    const std::vector<std::string> firstView = inView();
    ASSERT_FALSE(firstView.empty());
    EXPECT_EQ(firstView.front(), "1|100");
    EXPECT_LT(firstView.size(), riders / 2);
    EXPECT_EQ(Rows(content).size(), riders) << "the table holds every rider at once";

    // Closed, the panel lets go of its tables' rows; shown again, it shows the same view.
    panel.hide();
    for (const ResultsFolded::ResultsData& data : panel.resultsData)
        EXPECT_EQ(data.contentRows->model()->rowCount(), 0) << "table " << static_cast<int>(data.type);
    panel.show();
    panel.layout()->activate();
    EXPECT_EQ(inView(), firstView);

    // The general table, then straight to its end as a finger flick would: the rows there show
    // their riders at once, the last one included.
    panel.Switch(true);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const std::vector<std::string> atTheEnd = inView();
    ASSERT_FALSE(atTheEnd.empty());
    EXPECT_EQ(atTheEnd.back(), std::to_string(riders) + "|" + std::to_string(100 + riders - 1));
    const int pitch = content->visualRect(content->model()->index(1, 0)).top() -
                      content->visualRect(content->model()->index(0, 0)).top();
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), static_cast<int>(riders - 1) * pitch)
        << "the list is as tall as all its rows";

    // A shorter table shows its own rows; back on the long one, its view shows at once.
    scroll->verticalScrollBar()->setValue(0);
    emit panel.onTabClicked(static_cast<int>(ResultsFolded::Type::TEAM));
    EXPECT_EQ(Shown(panel, ResultsFolded::Type::TEAM).size(), static_cast<size_t>(TEAMS));
    emit panel.onTabClicked(static_cast<int>(ResultsFolded::Type::INDIVIDUAL));
    EXPECT_EQ(inView().front(), "1|100");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(Screenshot(&panel, "results-long-table-end.png"));

    // A smaller game shown afterwards: its tables read as they should.
    panel.hide();
    NewRace(manager);
    PlayFirstStage(session());
    const size_t smallField = session().data.riders.size();
    panel.show();
    const PaintedRows small = Rows(content);
    ASSERT_FALSE(small.empty());
    EXPECT_EQ(Text(small.front(), "rank") + "|" + Text(small.front(), "riderNO"), "1|7");
    EXPECT_EQ(small.size(), smallField);
}

// The longest names of the built-in lists, longest first: the worst a drawn field can hold.
std::vector<std::string> LongestBuiltInNames(size_t count) {
    std::vector<std::string> names;
    for (const char* file : {"female_names.json", "male_names.json"}) {
        std::ifstream in(std::string(PELORAMA_SOURCE_DIR "/content/") + file);
        const nlohmann::json list = nlohmann::json::parse(in);
        for (const auto& entry : list.at("names")) names.push_back(entry.at("name").get<std::string>());
    }
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    names.resize(std::min(count, names.size()));
    return names;
}

// A results row is two lines: on a phone the time tables show eight riders at once (five on the
// smallest), each with the family name whole and the time whole beside it.
TEST_F(ResultsScreens, APhoneShowsEightRidersWithTheirWholeFamilyNames) {
    constexpr int TEAMS = 4, RIDERS = 4;
    const std::vector<std::string> names = LongestBuiltInNames(TEAMS * RIDERS);
    const char* teamNames[] = {"Granite Peak Racing", "Northwind Cycling", "Blue Heron Velo", "Saffron Wheels"};
    session().data.teams.clear();
    session().data.riders.clear();
    for (int t = 0; t < TEAMS; ++t) {
        std::vector<std::pair<int, std::string>> riders;
        for (int r = 0; r < RIDERS; ++r) riders.emplace_back(101 + t * 10 + r, names[static_cast<size_t>(t * RIDERS + r)]);
        session().data.teams.push_back(MakeTeam(std::to_string(t + 1), teamNames[t], {0.3f + 0.15f * t, 0.2f, 0.5f, 1}, riders));
    }
    for (const Team& team : session().data.teams)
        for (const Rider& rider : team.riders) session().data.riders.push_back(rider);
    session().BuildDictionaries();
    session().CreateStageResults(session().GetCurrentStageId());
    for (int i = 0; i < 50; ++i) session().NextTurn();
    std::vector<int> order;
    for (const Rider& rider : session().data.riders) order.push_back(rider.number);
    for (size_t i = 0; i < order.size(); i += 2) Finish(session(), static_cast<int>(i * 2), {order[i], order[i + 1]});

    struct Case {
        const char* phone;
        int width, height;
        size_t rows;
        bool familyNames;  // every family name whole
    };
    const Case cases[] = {
        {"360x640", 360, 640, 8, true},
        {"320x480", 320, 480, 5, false},
    };
    for (const Case& c : cases) {
        ResultsFolded panel(context, &window);
        panel.setGeometry(0, 0, c.width, c.height);
        panel.show();
        for (bool overall : {false, true}) {
            const std::string where = std::string(c.phone) + (overall ? " general" : " stage");
            panel.Switch(overall);
            const QListView* content = panel.typeToData.at(ResultsFolded::Type::INDIVIDUAL).contentRows;
            Settle();
            const std::vector<int> wholeInView = RowsInView(content, true);
            size_t whole = 0;
            for (QWidget* row : PaintedRows(content, &wholeInView)) {
                ++whole;
                auto* name = row->findChild<ElidedLabel*>(QStringLiteral("riderName"));
                ASSERT_NE(name, nullptr) << where;
                const QString full = name->FullText();
                const QString family = full.mid(full.indexOf(QLatin1Char(' ')) + 1);
                const QString shown = name->ShownText();
                // The whole family name on a phone; on the smallest the first name goes before
                // the end of the family name is shortened.
                const bool whole = shown.endsWith(family) && !shown.contains(QChar(0x2026));
                const bool shortened = shown.endsWith(QChar(0x2026)) && family.startsWith(shown.chopped(1));
                EXPECT_TRUE(c.familyNames ? whole : (whole || shortened))
                    << where << ": \"" << full.toStdString() << "\" shows as \"" << shown.toStdString() << "\"";
                auto* team = row->findChild<ElidedLabel*>(QStringLiteral("teamName"));
                ASSERT_NE(team, nullptr) << where;
                EXPECT_TRUE(team->isVisibleTo(row)) << where << ": the team on the second line";
                EXPECT_GT(team->geometry().top(), name->geometry().top()) << where << ": the team under the name";
                const QLabel* time = row->findChild<QLabel*>(QStringLiteral("times"));
                EXPECT_GE(time->width(), time->fontMetrics().horizontalAdvance(time->text())) << where << ": the time whole";
                EXPECT_GE(QFontInfo(name->font()).pixelSize(), 14) << where << ": large enough to read between turns";
            }
            EXPECT_GE(whole, c.rows) << where << ": riders wholly in view";
            if (c.width == 360 && overall) {
                EXPECT_TRUE(Screenshot(&panel, "results-360x640-eight-rows.png"));
            }
            if (c.width == 320 && !overall) {
                EXPECT_TRUE(Screenshot(&panel, "results-320x480-five-rows.png"));
            }
        }
    }
}

// What the view paints in each row's place is that row of the table's template as it lays out
// the row's standing, after every change the view may have drawn rows for before: a switch of
// the classification, new results, another tab, a scroll, a change of colour scheme.
TEST_F(ResultsScreens, TheViewPaintsEachRowAsItsTemplateLaysItOut) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(0, 0, 360, 900);
    window.show();
    panel.show();
    using Type = ResultsFolded::Type;
    // The rows of the table in front that differ from their template's picture (opaque pixels
    // only: a card's rounded corners show what lies under the list).
    const auto misdrawn = [&panel] {
        std::vector<std::string> wrong;
        QApplication::processEvents();
        const QListView* view = panel.typeToData.at(panel.type).contentRows;
        const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const std::vector<int> inView = RowsInView(view, true);
        const PaintedRows rows(view, &inView);
        for (size_t i = 0; i < rows.size(); ++i) {
            QImage expected(rows[i]->size() * shown.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(shown.devicePixelRatio());
            expected.fill(Qt::transparent);
            rows[i]->render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
            expected = expected.convertToFormat(QImage::Format_ARGB32);
            const QPoint at = view->visualRect(view->model()->index(inView[i], 0)).topLeft() * shown.devicePixelRatio();
            int differ = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    if (qAlpha(expected.pixel(x, y)) == 255 && shown.valid(at + QPoint(x, y)) &&
                        shown.pixel(at + QPoint(x, y)) != expected.pixel(x, y))
                        ++differ;
            if (differ > 0) wrong.push_back("row " + std::to_string(inView[i] + 1) + ": " + std::to_string(differ) + " pixels");
        }
        if (inView.empty()) wrong.push_back("no row wholly in view");
        return wrong;
    };
    using Step = std::pair<const char*, std::function<void()>>;
    // Tall enough for every row at first: the rows keep their width from one table to the next.
    const Step steps[] = {
        {"the stage table", [] {}},
        {"the general table", [&panel] { panel.Switch(true); }},
        {"the next stage's table", [&] {
             session().NextStage();
             session().CreateStageResults(session().GetCurrentStageId());
             Finish(session(), 5, {14, 9, 8, 7});
             Finish(session(), 30, {1, 2, 12, 13});
             panel.Switch(false);
         }},
        {"the general table after it", [&panel] { panel.Switch(true); }},
        {"the general mountain tab", [&panel] { emit panel.onTabClicked(static_cast<int>(Type::M)); }},
        {"the time tab on a phone, scrolled", [&panel] {
             emit panel.onTabClicked(static_cast<int>(Type::INDIVIDUAL));
             panel.setGeometry(0, 0, 360, 480);
             QApplication::processEvents();
             panel.ScrollOf(Type::INDIVIDUAL)->verticalScrollBar()->setValue(60);
         }},
        {"the light colour scheme", [] { Theme::SetScheme(*qApp, Colors::Scheme::Light); }},
        {"the dark one again", [] { Theme::SetScheme(*qApp, Colors::Scheme::Dark); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        EXPECT_EQ(misdrawn(), std::vector<std::string>()) << what;
    }
}

TEST_F(ResultsScreens, Screenshots) {
    PlayFirstStage(session());
    ResultsFolded panel(context, &window);
    panel.setGeometry(0, 0, 430, 900);
    window.show();
    panel.show();
    struct Shot {
        ResultsFolded::Type type;
        bool overall;
        const char* file;
    };
    const Shot shots[] = {
        {ResultsFolded::Type::INDIVIDUAL, false, "results-individual-stage.png"},
        {ResultsFolded::Type::INDIVIDUAL, true, "results-individual-overall.png"},
        {ResultsFolded::Type::TEAM, false, "results-team-stage.png"},
        {ResultsFolded::Type::TEAM, true, "results-team-overall.png"},
        {ResultsFolded::Type::M, true, "results-mountain-overall.png"},
        {ResultsFolded::Type::S, true, "results-sprint-overall.png"},
    };
    for (const Shot& shot : shots) {
        // The mode is set before the tab, and Screenshot then settles layouts and frames, so the
        // picture shows both changes. The images are not compared with anything; the test fails
        // when one cannot be saved.
        panel.Switch(shot.overall);
        emit panel.onTabClicked(static_cast<int>(shot.type));
        EXPECT_TRUE(Screenshot(&panel, shot.file)) << shot.file;
    }
}

// A sequencer over stand-in screens that records which screen ran.
class RecordingScene : public Scene {
public:
    // Keeps a reference to the test's list, not a copy, so the screens of one sequencer write into
    // one common order of runs. The list has to exist whenever a screen runs.
    explicit RecordingScene(QWidget* parent, std::vector<std::string>& runs, const char* name)
        : Scene(QString::fromLatin1(name), ScreenContext{}, parent), m_runs(runs), m_name(name) {}
    // Records the name before handing over to the base class, so a screen started from within that
    // call would be listed after this one.
    void RunScene() override {
        m_runs.push_back(m_name);
        Scene::RunScene();
    }

private:
    std::vector<std::string>& m_runs;
    std::string m_name;
};

class EndSceneFlow : public ResultsScreens {
protected:
    void SetUp() override {
        ResultsScreens::SetUp();
        context.sceneManager = &sequencer;
        end = new EndScene(context, &window);
        end->setGeometry(0, 0, 430, 900);
        sequencer.sessionManager = &manager;
        sequencer.runAtLaunch = false;
        const char* names[] = {"MenuScene", "TeamsScene", "StageScene", "StartingListScene", "TimerScene"};
        for (const char* name : names) sequencer.scenes.push_back(new RecordingScene(&window, runs, name));
        sequencer.scenes.push_back(end);
        ASSERT_TRUE(sequencer.Launch());
        window.show();
    }

    // Owned by the window, its Qt parent, so it is not deleted here.
    EndScene* end = nullptr;
    SceneManager sequencer;
    std::vector<std::string> runs;
};

// Walks through the whole break between two stages by clicking the buttons a player would use.
// Each panel must replace the one before, and the session moves to the second stage on the first
// click, not when the timer starts.
TEST_F(EndSceneFlow, StageResultsNextStagesStartingListThenTheTimer) {
    PlayFirstStage(session());
    sequencer.StartScene(SceneManager::END_OF_STAGE);
    EXPECT_TRUE(end->resultsPanel->isVisible());
    EXPECT_FALSE(end->finalResultsPanel->isVisible());
    EXPECT_FALSE(end->nextStagePanel->isVisible());
    EXPECT_FALSE(end->startingListPanel->isVisible());
    EXPECT_TRUE(end->stageResults->isVisible());
    EXPECT_EQ(end->stageResults->titleText->text(), "Stage 1 results");
    EXPECT_FALSE(end->stageResults->overall) << "a stage's results open on the stage";
    // The last row is the rider who abandoned: he stays in the results table, although the
    // starting list further down leaves him out.
    EXPECT_EQ(Shown(*end->stageResults, ResultsFolded::Type::INDIVIDUAL).back(), "-|3|<color=red>DNF|");
    EXPECT_TRUE(Screenshot(end, "end-results.png"));

    QTest::mouseClick(end->nextStageBtn, Qt::LeftButton);
    EXPECT_EQ(session().GetCurrentStageId(), 12) << "NextStage moved the session on";
    EXPECT_FALSE(end->resultsPanel->isVisible());
    ASSERT_TRUE(end->nextStagePanel->isVisible());
    std::vector<QWidget*> stages = Rows(end->contentNextStages);
    ASSERT_EQ(stages.size(), 1u);
    auto* stageRow = qobject_cast<UIStage*>(stages[0]);
    ASSERT_TRUE(stageRow);
    EXPECT_EQ(stageRow->stageName->text(), "2. Col du Nord");
    EXPECT_FALSE(stageRow->button->isEnabled()) << "display only";
    EXPECT_TRUE(Screenshot(end, "end-next-stages.png"));

    QTest::mouseClick(end->startingListBtn, Qt::LeftButton);
    ASSERT_TRUE(end->startingListPanel->isVisible());
    // The general classification order, rider 3 (out of the race) left out, numbered 1..8.
    std::vector<std::string> starting;
    for (QWidget* row : Rows(end->contentStartingRows))
        starting.push_back(Text(row, "startingPos") + "|" + Text(row, "riderNO"));
    EXPECT_EQ(starting, (std::vector<std::string>{"1|7", "2|1", "3|12", "4|2", "5|8", "6|13", "7|9", "8|14"}));
    EXPECT_TRUE(Screenshot(end, "end-starting-list.png"));

    // Built from scratch on every run.
    end->RunStartingList();
    // Still eight rows after a second run; rows added to the old ones would give sixteen.
    EXPECT_EQ(Rows(end->contentStartingRows).size(), 8u);

    // Forgets the screens recorded so far, so the comparison covers what the click itself starts.
    runs.clear();
    QTest::mouseClick(end->continueBtn, Qt::LeftButton);
    EXPECT_EQ(runs, std::vector<std::string>{"TimerScene"}) << "the timer starts with its run step";
    EXPECT_EQ(sequencer.sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_FALSE(end->isVisible());
}

TEST_F(EndSceneFlow, TheLastStageShowsTheFinalResultsAndLeavesForTheMenu) {
    // Replaces the two-stage race made in the set-up by one with a single stage, so the stage just
    // played is also the last.
    NewRace(manager, 1);
    PlayFirstStage(session());
    sequencer.StartScene(SceneManager::END_OF_STAGE);
    EXPECT_FALSE(end->resultsPanel->isVisible());
    ASSERT_TRUE(end->finalResultsPanel->isVisible());
    EXPECT_EQ(end->finalResults->titleText->text(), "Final results");
    EXPECT_FALSE(end->finalResults->closeBtn->isVisible());
    EXPECT_TRUE(end->finalResults->overall) << "the race is over: its results open on the general standings";
    EXPECT_TRUE(end->finalResults->modeText->text().startsWith("General classification"))
        << end->finalResults->modeText->text().toStdString();
    EXPECT_EQ(Shown(*end->finalResults, ResultsFolded::Type::INDIVIDUAL).front(), "1|7|10H05'04''|");
    EXPECT_TRUE(Screenshot(end, "end-final.png"));

    runs.clear();
    QTest::mouseClick(end->menuBtn, Qt::LeftButton);
    EXPECT_EQ(runs, std::vector<std::string>{"MenuScene"});
    // Stage 11 is still the current one. With no stage left to move to, leaving by the menu must
    // not advance the session as the next-stage button does.
    EXPECT_EQ(session().GetCurrentStageId(), 11) << "the final results do not move the chain on";
}

// A race every rider has abandoned cannot go on: its end-of-stage screen is the final one, not
// a way into a stage that nobody could finish.
TEST_F(EndSceneFlow, EveryRiderOutOfTheRaceEndsItWithTheFinalResults) {
    std::vector<std::string> everyone;
    for (const Rider& rider : session().data.riders) everyone.push_back(rider.GetNumber());
    ASSERT_TRUE(RaceActions::EnterFinishGroup(session(), RaceActions::ABANDON, everyone));
    session().StageFinished();
    ASSERT_EQ(session().data.stageChain->stageRun.size(), 2u) << "a stage is still to come";
    sequencer.StartScene(SceneManager::END_OF_STAGE);
    EXPECT_FALSE(end->resultsPanel->isVisible());
    ASSERT_TRUE(end->finalResultsPanel->isVisible());
    EXPECT_EQ(end->finalResults->titleText->text(), "Final results");
    EXPECT_TRUE(Screenshot(end, "end-final-every-rider-out.png"));
}

TEST_F(EndSceneFlow, RidersOutOfTheRaceLeaveNoGapInTheStartingList) {
    PlayFirstStage(session());
    Session::OverallResults& general = session().data.results.overallResults;
    // Three more riders out: the list is three rows shorter and still numbered 1, 2, 3, ...
    for (Session::RiderResults& r : general.riderResultsList)
        if (r.riderId == "1" || r.riderId == "8" || r.riderId == "14") r.time = -1;
    sequencer.StartScene(SceneManager::END_OF_STAGE);
    end->NextStage();
    end->RunStartingList();
    std::vector<std::string> starting;
    for (QWidget* row : Rows(end->contentStartingRows))
        starting.push_back(Text(row, "startingPos") + "|" + Text(row, "riderNO"));
    // The full order would be 7, 1, 12, 2, 8, 13, 9, 14. Taking out 1, 8 and 14 leaves these five,
    // and the positions count the rows written, not the places in the general list. Here a time of
    // -1 alone is enough to be left out.
    EXPECT_EQ(starting, (std::vector<std::string>{"1|7", "2|12", "3|2", "4|13", "5|9"}));
}

}  // namespace
