// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileFaults.h"
#include "FileText.h"
#include "LogCapture.h"
#include "Rfc4180Reader.h"
#include "TempDir.h"
#include "core/DataHandler.h"
#include "export/CSVFileBuilder.h"
#include "export/CsvCell.h"

namespace {

using Cells = CSVFileBuilder::Cells;
using Table = std::vector<std::vector<std::string>>;

// Checks the text of exported CSV files, cell by cell and byte by byte, and what happens when
// writing them fails. Builders collect headers and rows, turn them into text and write one file,
// or several are joined into a single chained file. Most tests write into a temporary folder of
// their own and read the file back, either as raw text or through an RFC 4180 reader. The data
// folder is static state shared with DataHandler, so the tests that use it set it before they read
// it.
TEST(CSVFileBuilder, ExportedFileText) {
    struct Case {
        const char* rule;
        std::vector<std::string> headers;
        std::vector<std::vector<std::string>> rows;
        std::string file;
    };
    // Each expected file is written out in full, so a lost line feed or an added byte shows up.
    const Case cases[] = {
        {"headers only: one line and one line feed", {"A", "B"}, {}, "A,B\n"},
        {"rows keep their own length, nothing padded or cut", {"A", "B"}, {{"1", "2"}, {"3"}}, "A,B\n1,2\n3\n"},
        {"longer row than headers", {"A"}, {{"1", "2", "3"}}, "A\n1,2,3\n"},
        {"empty headers give an empty first line", {}, {{"1"}}, "\n1\n"},
        {"empty cells and rows stay", {"A", "", "C"}, {{}, {"", ""}}, "A,,C\n\n,\n"},
        {"plain cells are not trimmed or changed", {" A ", "x;y", "it's"}, {{"\tz", "1.5"}}, " A ,x;y,it's\n\tz,1.5\n"},
        {"UTF-8 bytes as they are, no byte-order mark", {"Équipe", "Ünal"}, {}, "Équipe,Ünal\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        CSVFileBuilder builder("results", dir.Str());
        builder.SetHeaders(Cells(c.headers));
        for (const auto& row : c.rows) builder.AddRow(Cells(row));
        builder.Export();
        EXPECT_EQ(ReadFile(dir.Path() / "results.csv"), c.file) << c.rule;
        // The text itself has no line feed at its end; the export adds it.
        EXPECT_EQ(builder.GetFileText() + "\n", c.file) << c.rule;
    }
}

// Cells holding a comma, a double quote, a line feed or a carriage return are put in quotes, and
// the quotes inside are doubled. A cell that is just one quote thus becomes four: the opening one,
// the doubled one and the closing one.
TEST(CsvCell, QuotesOnlyCellsThatWouldBreakTheColumns) {
    struct Case { const char* rule; std::string in; std::string out; };
    const Case cases[] = {
        {"comma", "x,y", "\"x,y\""},
        {"double quote is doubled", "the \"Boss\"", "\"the \"\"Boss\"\"\""},
        {"line feed", "a\nb", "\"a\nb\""},
        {"carriage return", "a\rb", "\"a\rb\""},
        {"only a quote", "\"", "\"\"\"\""},
        {"plain text unchanged", "Team A", "Team A"},
        {"empty cell unchanged", "", ""},
        {"single quote and semicolon unchanged", "it's;ok", "it's;ok"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvCell(c.in), c.out) << c.rule;
}

// Where the other tests compare bytes, this one checks that a reader gets the same table back,
// including line breaks within cells and rows of different lengths.
TEST(CSVFileBuilder, AwkwardCellsReadBackAsTheSameCells) {
    const Table written = {
        {"Team", "Rider, first name", "Note"},
        {"The \"Herons\"", "x,y", "two\nlines"},
        {"", "\"", "crlf\r\ninside"},
        {"plain"},
    };
    TempDir dir;
    CSVFileBuilder builder("names", dir.Str());
    // The first row of the table serves as the headers, so the loop starts at 1.
    builder.SetHeaders(Cells(written[0]));
    for (std::size_t i = 1; i < written.size(); ++i) builder.AddRow(Cells(written[i]));
    builder.Export();
    EXPECT_EQ(ReadRfc4180(ReadFile(dir.Path() / "names.csv")), written);
}

TEST(CSVFileBuilder, ExportLogsOnlyAfterTheFileIsWritten) {
    TempDir dir;
    LogCapture log;
    CSVFileBuilder builder("report", dir.Str());
    builder.SetHeaders({"A"});
    builder.Export();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "File " + dir.Str() + "/report.csv was exported!");

    // The folder is not created on demand: both ways of writing must throw when it doesn't exist.
    CSVFileBuilder missingFolder("report", (dir.Path() / "no-such-folder").string());
    missingFolder.SetHeaders({"A"});
    EXPECT_THROW(missingFolder.Export(), std::filesystem::filesystem_error);
    EXPECT_THROW(CSVFileBuilder::ExportCSVChain({missingFolder}, missingFolder.path, "chain"),
                 std::filesystem::filesystem_error);
    // The one line is still that of the first, successful export.
    EXPECT_EQ(log.lines.size(), 1u) << "a failed write must not claim it was exported";
}

// The second text is shorter than the first, so anything left over from the earlier file would
// show after the headers.
TEST(CSVFileBuilder, ExportingTwiceReplacesTheFirstFile) {
    TempDir dir;
    CSVFileBuilder builder("twice", dir.Str());
    builder.SetHeaders({"A", "B"}).AddRow({"a long first row", "with more text"}).AddRow({"1", "2"});
    builder.Export();
    // Clearing the rows keeps the headers, which is enough for a valid file.
    builder.rows.clear();
    builder.Export();
    EXPECT_EQ(ReadFile(dir.Path() / "twice.csv"), "A,B\n");
}

TEST(CSVFileBuilder, FromCSVDataTakesNameHeadersAndRowsInOrder) {
    CSVFileBuilder::CSVData data("results", {"H1", "H2"});
    EXPECT_TRUE(data.rows.empty());
    data.rows.push_back(CSVFileBuilder::Row({"1", "2"}));
    data.rows.push_back(CSVFileBuilder::Row({"3"}));

    CSVFileBuilder builder(data, "/some/folder");
    EXPECT_EQ(builder.GetFilename(), "results");
    EXPECT_EQ(builder.GetFilePath(), "/some/folder/results.csv");
    EXPECT_EQ(builder.GetFileText(), "H1,H2\n1,2\n3");

    // The arrays are handles: a change made through the record shows in the builder.
    data.headers[0] = "Changed";
    // The sharing goes down to the cells of a single row, not just to the list of rows.
    data.rows[1].cells.push_back("4");
    EXPECT_EQ(builder.GetFileText(), "Changed,H2\n1,2\n3,4");
}

// Headers must be set before any text is made, even when rows are there. The export fails in the
// same way and leaves no file behind.
TEST(CSVFileBuilder, TextWithoutHeadersIsAnErrorNotAGuess) {
    TempDir dir;
    CSVFileBuilder builder("noheaders", dir.Str());
    builder.AddRow({"1"});
    EXPECT_THROW(builder.GetFileText(), std::logic_error);
    EXPECT_THROW(builder.Export(), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "noheaders.csv"));
}

TEST(CSVFileBuilder, ChainWritesTitledBlocksToTheGivenFile) {
    TempDir dir;
    LogCapture log;
    // In a chain only a builder's name and table count. The name becomes the title line, and the
    // builder's own folder is not used.
    CSVFileBuilder s1("S1", "/ignored"), s2("S2", "/ignored");
    s1.SetHeaders({"H"});
    s2.SetHeaders({"H"});
    CSVFileBuilder::ExportCSVChain({s1, s2}, dir.Str(), "chain");
    // Each block is its title, its table and a blank line; one more line feed closes the file.
    // That makes three line feeds after the last H.
    EXPECT_EQ(ReadFile(dir.Path() / "chain.csv"), "S1\nH\n\nS2\nH\n\n\n");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"File " + dir.Str() + "/chain.csv was exported!"});

    CSVFileBuilder stage("Stage 1, Alpe", "");
    stage.SetHeaders({"Rank", "Name"}).AddRow({"1", "Doe, J."});
    CSVFileBuilder::ExportCSVChain({stage}, dir.Str(), "titled");
    // The title goes through the same quoting as a cell, or its comma would split it in two. The
    // two blank lines at the end read back as two rows with one empty cell each.
    EXPECT_EQ(ReadRfc4180(ReadFile(dir.Path() / "titled.csv")),
              (Table{{"Stage 1, Alpe"}, {"Rank", "Name"}, {"1", "Doe, J."}, {""}, {""}}));
}

// Runs both ways of writing through every fault, since each must either replace the file
// completely or leave things as they were.
TEST(CSVFileBuilder, AWriteReplacesTheFileWholeOrLeavesTheEarlierOne) {
    // The text is what the file must hold after a successful write, so it has to match what the
    // lambda builds.
    struct Writer { const char* name; std::function<void(const std::string& folder)> write; std::string text; };
    const Writer writers[] = {
        {"Export",
         [](const std::string& folder) {
             CSVFileBuilder builder("report", folder);
             builder.SetHeaders({"A", "B"}).AddRow({"1", "2"});
             builder.Export();
         },
         "A,B\n1,2\n"},
        {"ExportCSVChain",
         [](const std::string& folder) {
             CSVFileBuilder block("S1", "/ignored");
             block.SetHeaders({"H"});
             CSVFileBuilder::ExportCSVChain({block}, folder, "report");
         },
         "S1\nH\n\n\n"},
    };
    struct Case { const char* rule; FileFault fault; std::string errorHas; };  // errorHas empty: written
    const Case cases[] = {
        {"a symbolic link at the path is replaced, the file it points to untouched", FileFault::LinkAtPath, ""},
        {"a full disk says so and keeps the earlier file", FileFault::FullDisk, "No space left on device"},
        {"a read-only folder says so and keeps the earlier file", FileFault::ReadOnlyFolder, "Permission denied"},
        {"a folder at the path stays a folder", FileFault::FolderAtPath, "Is a directory"},
    };
    for (const Writer& w : writers) {
        for (const Case& c : cases) {
            // A new folder and log for each pair, so that no fault or message carries over to the
            // next one.
            TempDir dir;
            const auto file = dir.Path() / "report.csv";
            LogCapture log;
            // The write runs inside the helper, which reports the outcome as text: written, or
            // threw with the error's message.
            const FaultRun run = WriteUnderFault(c.fault, file, [&] { w.write(dir.Str()); });
            const std::string rule = std::string(w.name) + ": " + c.rule;
            // Checked for every fault, not just the link: nothing outside the folder may change.
            EXPECT_EQ(run.outsideText, OUTSIDE_FILE_TEXT) << rule;
            EXPECT_TRUE(run.folderUnchanged) << rule << ": a temporary file was left behind";
            if (c.errorHas.empty()) {
                EXPECT_EQ(run.outcome, "written") << rule;
                EXPECT_FALSE(run.pathIsLink) << rule;
                EXPECT_EQ(run.fileText, w.text) << rule;
                EXPECT_EQ(log.Texts(), std::vector<std::string>{"File " + file.string() + " was exported!"}) << rule;
                continue;
            }
            EXPECT_THAT(run.outcome, ::testing::StartsWith("threw: ")) << rule;
            EXPECT_THAT(run.outcome, ::testing::HasSubstr(c.errorHas)) << rule;
            // The message must name the target file, so that a user can tell which export failed.
            EXPECT_THAT(run.outcome, ::testing::HasSubstr(file.string())) << rule;
            // With a folder at the path there is no earlier text to compare, so the check is that
            // the folder is still there.
            if (c.fault == FileFault::FolderAtPath)
                EXPECT_TRUE(run.pathIsFolder) << rule;
            else
                EXPECT_EQ(run.fileText, EARLIER_FILE_TEXT) << rule;
            EXPECT_TRUE(log.lines.empty()) << rule << ": a failed write must not claim it was exported";
        }
    }
}

// One data folder: set through either door, the CSV files, the report and the saves all read
// the same one; an empty folder unsets it everywhere.
TEST(CSVFileBuilder, SavePathIsTheStoresDataFolder) {
    struct Case {
        const char* rule;
        std::function<void()> set;
        std::string folder;  // empty: unset
    };
    const Case cases[] = {
        {"set by the store", [] { DataHandler::SetDataFolder("/data/store"); }, "/data/store"},
        {"set by the CSV builder", [] { CSVFileBuilder::SetSavePath("/data/csv"); }, "/data/csv"},
        {"unset by the CSV builder", [] { CSVFileBuilder::SetSavePath(""); }, ""},
        {"unset by the store", [] { DataHandler::SetDataFolder(""); }, ""},
    };
    for (const Case& c : cases) {
        // Every case starts from a different folder that is already set, so a call that did
        // nothing would be caught by the checks below.
        DataHandler::SetDataFolder("/data/before");
        c.set();
        if (c.folder.empty()) {
            EXPECT_THROW(CSVFileBuilder::GetSavePath(), std::logic_error) << c.rule;
            EXPECT_THROW(DataHandler::DataFolder(), StoreError) << c.rule;
            // The saves path must be empty as well. Joining an empty folder with the suffix would
            // give /saves/, a place at the root of the disk.
            EXPECT_EQ(DataHandler::path, "") << c.rule << ": no saves folder at the root";
        } else {
            EXPECT_EQ(CSVFileBuilder::GetSavePath(), c.folder) << c.rule;
            EXPECT_EQ(DataHandler::DataFolder(), c.folder) << c.rule;
            EXPECT_EQ(DataHandler::path, c.folder + "/saves/") << c.rule;
        }
    }
}

TEST(CSVFileBuilder, SavePathIsTheFolderGivenAtStartUp) {
    // Clears whatever an earlier test left in the static setting, so the error for an unset folder
    // can be seen first.
    CSVFileBuilder::SetSavePath("");
    EXPECT_THROW(CSVFileBuilder::GetSavePath(), std::logic_error);
    CSVFileBuilder::SetSavePath("/data/pelorama");
    EXPECT_EQ(CSVFileBuilder::GetSavePath(), "/data/pelorama");
}

}  // namespace
