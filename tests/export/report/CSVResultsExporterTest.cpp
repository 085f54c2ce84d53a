// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "FileFaults.h"
#include "FileText.h"
#include "core/DataHandler.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "export/CSVResultsExporter.h"

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

namespace {

// An RFC 4180 reader: quoted cells may hold the separator, doubled quotes and line breaks.
std::vector<Row> ReadCsv(const std::string& text) {
    // A small state machine: `quoted` says whether the current character is inside quotes, and
    // commas and line breaks end a cell or row only when it is false. Doubled quotes shrink to
    // one, so the cell text "a""b" in quotes reads as a"b. A carriage return outside quotes stays
    // in the cell.
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Looks one character ahead before taking a quote as the closing one; the extra ++i
            // steps over the second quote of the pair, which would otherwise end the cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
            else if (c == '"') quoted = false;
            else cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(cell), cell.clear();
        } else if (c == '\n') {
            row.push_back(cell), cell.clear();
            rows.push_back(row), row.clear();
        } else {
            cell += c;
        }
        any = true;
    }
    // Keeps a last row that has no line break after it. Text that ends in a line break leaves both
    // cell and row empty here, so it gains no extra row.
    if (any && (!cell.empty() || !row.empty())) row.push_back(cell), rows.push_back(row);
    return rows;
}

// Splits without knowing about quotes, so it suits reports whose names hold no line break. getline
// yields no empty line after a final line break, which is why the expected lists below end at the
// last real line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Fixture with one session on the test's data folder. SetUpRace fills the session, Bonus and
// Finish enter crossings through the rule checks, and Report exports and reads the file back. The
// session has no teams or stages until SetUpRace runs.
class ReportTest : public DataFolderTest {
protected:
    // The base set-up runs first, and S() may be used only after CreateSession has given the
    // manager its session.
    void SetUp() override {
        DataFolderTest::SetUp();
        manager.CreateSession("22-12-26_EX");
    }
    // Looks the session up on each call, so it follows a later CreateSession; a reference kept
    // across that call would not.
    Session& S() { return *manager.session; }

    // Four teams of three (Blu has four), two stages.
    void SetUpRace() {
        // Builds a team whose riders carry the team's id, the link between rider and team. The
        // names and numbers differ between teams so that a mixed-up row shows in the report.
        auto team = [](const std::string& id, const std::string& name, std::vector<std::pair<int, std::string>> riders) {
            SharedList<Rider> list;
            for (auto& [number, riderName] : riders) list.push_back(Rider{id, riderName, number});
            return Team(name, SharedList<float>{0.5f, 0.5f, 0.5f, 1.0f}, list, id);
        };
        S().data.teams = SharedList<Team>{
            team("1", "Rossa", {{1, "Ana"}, {2, "Bo, Jr."}, {3, "Cy"}}),
            team("2", "Blu", {{11, "Di"}, {12, "Ed"}, {13, "Flo"}, {14, "Gil"}}),
            team("3", "Verde", {{21, "Gus"}, {22, "Hal"}, {23, "Ivo"}}),
            team("4", "Oro", {{31, "Jo"}, {32, "Kim"}, {33, "Lu"}}),
        };
        // The session also has a flat rider list beside the teams. It is filled in team order and
        // holds 3 + 4 + 3 + 3 = 13 riders, the field that the finish groups below have to use up.
        for (const Team& t : S().data.teams)
            for (const Rider& r : t.riders) S().data.riders.push_back(r);
        auto chain = std::make_shared<StageChain>();
        // The 60 shows up in the expected times as one hour: with two turns played, Alpha's times
        // start at 01H02'.
        chain->AddStage(Stage{"Alpha", 5, 1, 60, 100, 1, 1});
        chain->AddStage(Stage{"Beta", 6, 2, 120, 110, 0, 1});
        S().data.stageChain = chain;
        // Done last, when teams, riders and chain are in place. Only the current stage gets
        // results here, so Beta stays out of the report until it is started.
        S().BuildDictionaries();
        S().CreateStageResults(S().GetCurrentStageId());
    }

    // The check returns an empty text for an acceptable entry. A failed ASSERT leaves only this
    // helper, so the test itself goes on without the bonus.
    void Bonus(BonusType type, int id, const std::vector<std::string>& riders) {
        ASSERT_EQ(RaceActions::CheckBonusEntry(S(), type, id, riders), "");
        RaceActions::EnterBonus(S(), type, id, riders);
    }
    // Returns true once the group completes the field, which tells a test that the stage can be
    // closed. Seconds of -1 enter an abandon. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    bool Finish(int seconds, const std::vector<std::string>& riders) {
        EXPECT_EQ(RaceActions::CheckFinishGroup(S(), seconds, riders), "");
        return RaceActions::EnterFinishGroup(S(), seconds, riders);
    }

    // Uses a new exporter each time and checks that the relative name resolves inside the data
    // folder. The file is read back from disk, so the comparisons cover the written bytes and not
    // just the generated text.
    std::string Report() {
        CSVResultsExporter exporter(&manager, "report.csv");
        exporter.Export();
        EXPECT_EQ(exporter.GetFilePath(), dir.Str() + "/report.csv");
        return ReadFile(dir.Path() / "report.csv");
    }

    SessionManager manager;
};

}  // namespace

// The race behind the hand-checked file: rider 13 abandons stage 1 after taking the only
// mountain points, Verde and Oro tie for 3rd in stage 1's team classification, rider 2's name
// holds a comma.
TEST_F(ReportTest, FinishedTwoStageRaceMatchesTheHandCheckedFile) {
    SetUpRace();
    // Each turn adds a minute to the times of the groups entered after it.
    S().NextTurn();
    S().NextTurn();
    Bonus(BonusType::M, 0, {"13", "1"});
    Bonus(BonusType::S, 0, {"2", "21"});
    EXPECT_FALSE(Finish(10, {"1", "11", "2"}));
    EXPECT_FALSE(Finish(20, {"21", "31", "12", "22", "32"}));
    EXPECT_FALSE(Finish(-1, {"13"}));
    // 3 + 5 + 1 + 4 riders make the full 13, so this group completes the stage; the abandon counts
    // towards the field.
    ASSERT_TRUE(Finish(30, {"3", "14", "23", "33"}));
    ASSERT_TRUE(manager.CloseStage());
    RaceActions::StartNextStage(S());
    Bonus(BonusType::S, 0, {"31", "1", "2"});
    EXPECT_FALSE(Finish(5, {"21", "31"}));
    EXPECT_FALSE(Finish(15, {"1", "2", "3"}));
    EXPECT_FALSE(Finish(25, {"22", "32", "23", "33", "12"}));
    // Rider 13 is out after stage 1, so 2 + 3 + 5 + 2 = 12 riders complete this stage.
    ASSERT_TRUE(Finish(35, {"11", "14"}));
    ASSERT_TRUE(manager.CloseStage());

    const std::string report = Report();
    const std::string expected =
        ReadFile(fs::path(PELORAMA_SOURCE_DIR) / "tests/export/report/data/two_stage_report.csv");
    // Compares the whole file, so order, quoting, empty cells and line breaks all count.
    EXPECT_EQ(report, expected);

    // Read back by an RFC 4180 reader, the comma name is one cell and the row keeps six.
    const std::vector<Row> rows = ReadCsv(report);
    // Rider 2 has a time row in the general part and in both stages, and a sprint row in the same
    // three places because he scores in both sprints. He takes no mountain points.
    int commaRows = 0;
    for (const Row& row : rows) {
        if (row.size() > 2 && row[2] == "Bo, Jr.") {
            ++commaRows;
            // Time rows have six cells, the last being the gap even when it is empty; sprint rows
            // have five. A comma that split the name would shift the number and team checks below.
            EXPECT_TRUE(row.size() == 6 || row.size() == 5) << row.size();
            EXPECT_EQ(row[1], "2");
            EXPECT_EQ(row[3], "Rossa");
        }
    }
    EXPECT_EQ(commaRows, 3 + 3) << "three time rows and three sprint rows";

    // Exporting again replaces the file.
    std::ofstream(dir.Path() / "report.csv", std::ios::app) << "left over\n";
    // Also shows that exporting leaves the session as it was, since the second report has the same
    // bytes.
    EXPECT_EQ(Report(), expected);
}

// SetUpRace is left out on purpose: without a stage there is neither the separator line nor a
// stage part.
TEST_F(ReportTest, BeforeAnyStageTheGeneralPartHasItsHeadersAndEmptyBlocks) {
    EXPECT_EQ(Report(),
              "GENERAL RANKING\nRANK,NO,RIDER,TEAM,TIMES,GAP\nRANK, , ,TEAM,TIMES,GAP\n"
              "RANK,NO,RIDER,TEAM,MOUNTAIN\nRANK,NO,RIDER,TEAM,SPRINT\n");
}

TEST_F(ReportTest, OneStartedStageWithoutEntriesGivesTwelveLines) {
    SetUpRace();
    const std::vector<std::string> lines = Lines(Report());
    // Five general lines, the separator, the stage title, the stage name and four table headers
    // make twelve. Beta is in the chain but has not started, so it is absent.
    EXPECT_EQ(lines, (std::vector<std::string>{"GENERAL RANKING", "RANK,NO,RIDER,TEAM,TIMES,GAP",
                                               "RANK, , ,TEAM,TIMES,GAP", "RANK,NO,RIDER,TEAM,MOUNTAIN",
                                               "RANK,NO,RIDER,TEAM,SPRINT", ",", "STAGE RANKING", "Alpha",
                                               "RANK,NO,RIDER,TEAM,TIMES,GAP", "RANK, , ,TEAM,TIMES,GAP",
                                               "RANK,NO,RIDER,TEAM,MOUNTAIN", "RANK,NO,RIDER,TEAM,SPRINT"}));
}

TEST_F(ReportTest, LongGapsStayInMinutes) {
    SetUpRace();
    Finish(0, {"1"});
    // 75 turns put rider 2 at 60 + 75 = 135 minutes, written 02H15'00''. His gap to rider 1 is 75
    // minutes and must not turn into an hour and 15.
    for (int t = 0; t < 75; ++t) S().NextTurn();
    Finish(0, {"2"});
    const std::string report = Report();
    EXPECT_NE(report.find("2,2,\"Bo, Jr.\",Rossa,02H15'00'',+75'00''\n"), std::string::npos) << report;
}

// Stage 2, before anyone crosses its line, rider 31 abandons: he heads the general list
// without a time, and the gaps below are measured from the first rider who has one.
TEST_F(ReportTest, MidStageGapsAfterAnEarlyAbandon) {
    SetUpRace();
    S().NextTurn();
    S().NextTurn();
    EXPECT_FALSE(Finish(10, {"1", "11", "2"}));
    EXPECT_FALSE(Finish(20, {"21", "31", "12", "22", "32"}));
    ASSERT_TRUE(Finish(30, {"3", "14", "23", "33", "13"}));
    ASSERT_TRUE(manager.CloseStage());
    RaceActions::StartNextStage(S());
    EXPECT_FALSE(Finish(-1, {"31"}));

    const std::vector<std::string> lines = Lines(Report());
    // Guards the index below and the begin() + 2 further down.
    ASSERT_GE(lines.size(), 2u);
    ASSERT_EQ(lines[1], "RANK,NO,RIDER,TEAM,TIMES,GAP");
    // The rider rows lie between the two headers. If the team header were missing, the range would
    // run to the end of the report and the comparison would fail.
    const auto teamHeader = std::find(lines.begin(), lines.end(), "RANK, , ,TEAM,TIMES,GAP");
    const std::vector<std::string> general(lines.begin() + 2, teamHeader);
    // The times fit 10, 6 and 4 seconds taken off the first three of stage 1: rider 11 came in at
    // 10 seconds and shows 04'', rider 2 shows 06''. A gap is printed only where the time differs
    // from the row above, and equal times keep their finishing order. Rider 31 still takes up a
    // place, so Ana is ranked 2.
    EXPECT_EQ(general, (std::vector<std::string>{
                           "-,31,Jo,Oro,DNF,",
                           "2,1,Ana,Rossa,01H02'00'',",
                           "3,11,Di,Blu,01H02'04'',+00'04''",
                           "4,2,\"Bo, Jr.\",Rossa,01H02'06'',+00'06''",
                           "5,21,Gus,Verde,01H02'20'',+00'20''",
                           "6,12,Ed,Blu,01H02'20'',",
                           "7,22,Hal,Verde,01H02'20'',",
                           "8,32,Kim,Oro,01H02'20'',",
                           "9,3,Cy,Rossa,01H02'30'',+00'30''",
                           "10,14,Gil,Blu,01H02'30'',",
                           "11,23,Ivo,Verde,01H02'30'',",
                           "12,33,Lu,Oro,01H02'30'',",
                           "13,13,Flo,Blu,01H02'30'',",
                       }));
}

TEST_F(ReportTest, UnwritableReportFails) {
    SetUpRace();
    // The constructor stands outside EXPECT_THROW, so the failure has to come from Export.
    CSVResultsExporter exporter(&manager, "no/such/folder/report.csv");
    EXPECT_THROW(exporter.Export(), std::runtime_error);
}

TEST_F(ReportTest, TheReportIsReplacedWholeOrTheEarlierOneStays) {
    SetUpRace();
    Finish(0, {"1", "11"});
    std::ostringstream expected;
    // The reference text comes from the exporter's own stream output, so this test is about how
    // the file is replaced and not about its contents.
    CSVResultsExporter(&manager).WriteReport(expected);
    struct Case { const char* rule; FileFault fault; std::string errorHas; };  // errorHas empty: written
    const Case cases[] = {
        {"a symbolic link at the path is replaced, the file it points to untouched", FileFault::LinkAtPath, ""},
        {"a full disk says so and keeps the earlier report", FileFault::FullDisk, "No space left on device"},
        {"a read-only data folder says so and keeps the earlier report", FileFault::ReadOnlyFolder, "Permission denied"},
        {"a folder at the path stays a folder", FileFault::FolderAtPath, "Is a directory"},
    };
    for (const Case& c : cases) {
        CSVResultsExporter exporter(&manager, "report.csv");
        const fs::path file = exporter.GetFilePath();
        // The fault is set up around the export alone; the outcome, the file's text and the
        // folder's state come back in one record.
        const FaultRun run = WriteUnderFault(c.fault, file, [&] { exporter.Export(); });
        EXPECT_EQ(run.outsideText, OUTSIDE_FILE_TEXT) << c.rule;
        EXPECT_TRUE(run.folderUnchanged) << c.rule << ": a temporary file was left behind";
        if (c.errorHas.empty()) {
            EXPECT_EQ(run.outcome, "written") << c.rule;
            EXPECT_FALSE(run.pathIsLink) << c.rule;
            EXPECT_EQ(run.fileText, expected.str()) << c.rule;
        } else {
            // The message must name the full path and give the system's reason.
            EXPECT_EQ(run.outcome, "threw: Cannot write the results report \"" + file.string() + "\": " + c.errorHas)
                << c.rule;
            if (c.fault == FileFault::FolderAtPath)
                EXPECT_TRUE(run.pathIsFolder) << c.rule;
            else
                EXPECT_EQ(run.fileText, EARLIER_FILE_TEXT) << c.rule;
        }
        // Clears the path for the next case; remove_all also copes with the folder left by the
        // last one.
        fs::remove_all(file);
    }
}

// Names come from the players: whatever they typed, a spreadsheet opening the report shows it as
// text and never runs it, and no control byte reaches the file. Ordinary names keep their bytes.
TEST_F(ReportTest, PlayersNamesAreSafeInASpreadsheet) {
    // `cell` is the exact text expected in the file, CSV quotes included. Dropping controls comes
    // before guarding: an escape followed by =cmd becomes =cmd and then '=cmd.
    struct Case { const char* rule; std::string name; std::string cell; };
    const Case cases[] = {
        {"a formula is guarded and quoted for its quotes and comma", "=HYPERLINK(\"http://x\",\"y\")",
         "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"a leading plus", "+1", "'+1"},
        {"a leading minus", "-Ana", "'-Ana"},
        {"a leading at sign", "@SUM(A1)", "'@SUM(A1)"},
        {"a leading tab", "\tTab", "'\tTab"},
        {"a leading carriage return, quoted for the line break", "\rCr", "\"'\rCr\""},
        {"a NUL byte is dropped", std::string("Nul\0Byte", 8), "NulByte"},
        {"an escape sequence loses its escape", "Esc\x1b[31mRed", "Esc[31mRed"},
        {"a formula behind a dropped control is still guarded", "\x1b=cmd", "'=cmd"},
        {"a C1 control (CSI) is dropped, other letters stay", "Caf\xc3\xa9\xc2\x9b", "Caf\xc3\xa9"},
        {"DEL is dropped", "De\x7fl", "Del"},
        {"a sign inside a name is plain text", "Ana-Maria+1=2", "Ana-Maria+1=2"},
        {"a comma is quoted as before", "Bo, Jr.", "\"Bo, Jr.\""},
    };
    for (const Case& c : cases) {
        // A new session for each case, so riders do not pile up from one name to the next.
        manager.CreateSession("22-12-26_EX");
        // Three riders, so that the team is classified too.
        SharedList<Rider> riders{Rider{"1", c.name, 1}, Rider{"1", "Bo", 2}, Rider{"1", "Cy", 3}};
        // The same name serves as rider, team and stage, so one report shows the rule in each of
        // the three places.
        S().data.teams = SharedList<Team>{Team(c.name, SharedList<float>{0.5f, 0.5f, 0.5f, 1.0f}, riders, "1")};
        for (const Rider& r : riders) S().data.riders.push_back(r);
        auto chain = std::make_shared<StageChain>();
        chain->AddStage(Stage{c.name, 5, 1, 60, 100, 0, 0});
        S().data.stageChain = chain;
        S().BuildDictionaries();
        S().CreateStageResults(S().GetCurrentStageId());
        ASSERT_TRUE(Finish(10, {"1", "2", "3"})) << c.rule;
        ASSERT_TRUE(manager.CloseStage()) << c.rule;
        const std::string report = Report();
        EXPECT_NE(report.find("STAGE RANKING\n" + c.cell + "\n"), std::string::npos) << c.rule << "\n" << report;
        // The leading line break ties the match to the start of a row. 60 minutes and 10 seconds
        // less the winner's 10 seconds give 01H00'00'', and the leader's gap is empty.
        EXPECT_NE(report.find("\n1,1," + c.cell + "," + c.cell + ",01H00'00'',\n"), std::string::npos)
            << c.rule << "\n" << report;
        EXPECT_NE(report.find("\n1, , ," + c.cell + ","), std::string::npos) << c.rule << "\n" << report;
        // Searches for the character itself; a string literal holding only a NUL would count as
        // empty and be found in every report.
        EXPECT_EQ(report.find('\0'), std::string::npos) << c.rule;
        EXPECT_EQ(report.find('\x1b'), std::string::npos) << c.rule;
    }
}
