// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "FileFaults.h"
#include "FileText.h"
#include "Poppler.h"
#include "RaceFiles.h"
#include "Rfc4180Reader.h"
#include "core/Standings.h"
#include "export/CSVResultsExporter.h"
#include "share/ReportPdf.h"
#include "share/ResultsFiles.h"
#include "share/StandingsPicture.h"
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

namespace fs = std::filesystem;

// The longest name the team editor takes.
constexpr size_t TeamEditLimit() { return 40; }
using Geometry = ReportPdf::Geometry;
using Record = std::vector<std::string>;

// Also true for a record with no cells at all, since all_of over an empty range is true.
bool Blank(const Record& record) {
    return std::all_of(record.begin(), record.end(), [](const std::string& cell) { return cell.empty(); });
}

// Titles, stage names, captions and the "," line between parts: everything but a table row.
bool IsCsvHeading(const Record& record, const Record& previous) {
    // The size test comes first, so record[0] is read only when there are at least two cells. A
    // "RANK..." line is a table's column header. The "," line reads as two empty cells and is
    // caught by Blank.
    if (record.size() <= 1 || Blank(record) || record[0].rfind("RANK", 0) == 0) return true;
    // The line below "STAGE RANKING" names the stage, and a name that splits into several cells
    // would otherwise pass for a table row. The empty check covers the first record of the report,
    // for which the caller hands in an empty previous record.
    return !previous.empty() && previous[0] == "STAGE RANKING";
}

// The pages the layout rules give for these parts: every part on a new page under its title,
// a table's title and captions kept with its first row and repeated where it continues, one
// line for an empty table.
int PagesFor(const std::vector<std::vector<std::size_t>>& parts) {
    // Walks a cursor y down the page and counts a page whenever the next piece would cross
    // BodyBottom. For {{3}, {0, 2}} the count is at least 2, one for each part, however little the
    // first part fills.
    int pages = 0;
    for (const auto& tables : parts) {
        ++pages;
        // The section title takes room only on a part's first page; the two page breaks below
        // restart at BodyTop without it.
        double y = Geometry::BodyTop() + Geometry::SECTION_TITLE;
        const double captions = Geometry::TABLE_TITLE + Geometry::COLUMN_HEADER;
        // Sums of sizes in points: a line that ends on the body's edge still fits.
        const auto overflows = [&y](double height) { return y + height > Geometry::BodyBottom() + 1e-6; };
        for (std::size_t rows : tables) {
            // Asks for the captions and one row together, so a table's heading is not left alone
            // at the foot of a page. After this check the first row fits, and the row loop breaks
            // only from the second row on, provided a fresh page can hold captions and a row.
            if (overflows(captions + Geometry::ROW)) {
                ++pages;
                y = Geometry::BodyTop();
            }
            y += captions;
            // An empty table counts as one row, the height of the line printed in its place.
            for (std::size_t r = 0; r < std::max<std::size_t>(rows, 1); ++r) {
                if (overflows(Geometry::ROW)) {
                    ++pages;
                    // The captions are repeated on the continued page, so the next row starts
                    // below them and not at the top of the body.
                    y = Geometry::BodyTop() + captions;
                }
                y += Geometry::ROW;
            }
            // The gap is added without an overflow check. Past the edge it only makes the next
            // table start a new page; after a part's last table it adds none.
            y += Geometry::TABLE_GAP;
        }
    }
    return pages;
}

// Rows per table of each part of the report, counted from the CSV.
std::vector<std::vector<std::size_t>> TableSizes(const std::vector<Record>& csv) {
    // A title line opens a part, a "RANK" line opens a table with 0 rows in it, and later rows
    // raise that count. A part with a table of 60 rows and an empty one gives {60, 0}. The order
    // matters: parts.back() needs a title line before the first "RANK" line.
    std::vector<std::vector<std::size_t>> parts;
    for (const Record& record : csv) {
        if (record.size() == 1 && (record[0] == "GENERAL RANKING" || record[0] == "STAGE RANKING")) parts.emplace_back();
        else if (!record.empty() && record[0].rfind("RANK", 0) == 0) parts.back().push_back(0);
        else if (record.size() > 1 && !Blank(record)) ++parts.back().back();
    }
    return parts;
}

class ResultsFilesTest : public DataFolderTest {
protected:
    // GoogleTest builds a new fixture object for each test, so no race carries over from one test
    // to another. Within a test the loops play their cases on this same manager.
    SessionManager manager;
};

// The CSV report serves as the reference: its rows must turn up in the PDF in the same order, and
// the page count worked out from its table sizes must match the real one.
TEST_F(ResultsFilesTest, PdfHoldsEveryReportRowInOrderOnPagesAsTheLayoutGives) {
    struct Case {
        const char* race;
        int stages;
        std::size_t keep;
    };
    const Case cases[] = {
        {"a three-stage race, final", 3, 3},
        {"21 stages, 60 riders", 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        RaceFiles::PlayRaceOf(manager, c.stages, c.keep);
        CSVResultsExporter exporter(&manager);
        std::ostringstream report;
        exporter.WriteReport(report);
        const std::vector<Record> csv = ReadRfc4180(report.str());

        // The cases share one path, so the second PDF replaces the first; all reading of a PDF has
        // to happen within its own round.
        const std::string pdf = (dir.Path() / ResultsFiles::PDF_FILE_NAME).string();
        ResultsFiles::WritePdf(*manager.session, pdf);
        const std::vector<std::string> pages = Poppler::PageTexts(pdf);
        ASSERT_FALSE(pages.empty()) << "pdftotext read nothing";

        // page and at stay outside the loop because they mark how far the search has come. Reset
        // for each row, they would let a row match anywhere and the order would go unchecked.
        std::size_t page = 0, at = 0, rows = 0;
        for (std::size_t i = 0; i < csv.size(); ++i) {
            if (IsCsvHeading(csv[i], i ? csv[i - 1] : Record{})) continue;
            ++rows;
            ASSERT_TRUE(Poppler::FindOnOneLine(pages, csv[i], page, at))
                << "report line " << i + 1 << " (" << csv[i][0] << "," << csv[i][1] << "," << csv[i][2]
                << ") is not on one line of the PDF after the rows before it";
        }
        // Guards against a loop that skipped nearly everything as headings. It asks for at least
        // 60 rows for each stage and 60 for the general ranking: 240 for three stages, 1320 for
        // 21.
        EXPECT_GT(rows, 60u * (c.stages + 1) - 1);

        // Worked out from the CSV and the layout sizes alone, without looking at the PDF, so the
        // comparison below is between two independent counts.
        const int expected = PagesFor(TableSizes(csv));
        EXPECT_EQ(Poppler::PageCount(pdf), expected);
        // Stops the test on a mismatch, since the loop below numbers the pages by their index in
        // this list.
        ASSERT_EQ(int(pages.size()), expected);
        const std::string race = ResultsFiles::RaceName(*manager.session);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_NE(pages[p].find(race), std::string::npos) << "page " << p + 1 << " lacks the race name";
            EXPECT_NE(pages[p].find("Page " + std::to_string(p + 1) + " of " + std::to_string(expected)),
                      std::string::npos)
                << "page " << p + 1;
        }
        // Only the first case has keep 3, so one picture is left for people to look at: page 1 at
        // 80 dpi. With -singlefile, pdftoppm adds no page number to the file name.
        if (c.keep == 3) {
            QDir().mkpath(QStringLiteral(PELORAMA_SCREENSHOT_DIR));
            Poppler::Run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                          QString::fromStdString(pdf), QStringLiteral(PELORAMA_SCREENSHOT_DIR "/report-pdf-page-1")});
        }
    }
}

// Compares the picture's data with the standings it should be taken from, then writes the file and
// reads it back. The drawn pixels are checked for size only; the data carries the rest.
TEST_F(ResultsFilesTest, PictureShowsTheLeadersAndTopTenOfTheStandings) {
    RaceFiles::PlayRaceOf(manager, 3, 3);
    const Session& session = *manager.session;
    const StandingsPicture::Data data = ResultsFiles::PictureData(session);

    using Standings::Scope;
    using Standings::Table;
    struct Expected {
        Jersey jersey;
        Table table;
    };
    // The order counts: data.leaders is compared by index, so Sprint has to come before Mountain
    // here.
    const Expected leaders[] = {{Jersey::General, Table::TIME},
                                {Jersey::Sprint, Table::SPRINT},
                                {Jersey::Mountain, Table::MOUNTAIN},
                                {Jersey::Team, Table::TEAM}};
    // Fatal on purpose, as the loop indexes four entries.
    ASSERT_EQ(data.leaders.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto leader = Standings::Leader(Standings::Rows(session, leaders[i].table, Scope::GENERAL));
        ASSERT_TRUE(leader);
        EXPECT_EQ(data.leaders[i].jersey, leaders[i].jersey);
        // The team table's leader is a team, so its name comes from teamName; the other three take
        // the rider's.
        EXPECT_EQ(data.leaders[i].name, leaders[i].table == Table::TEAM ? leader->teamName : leader->riderName)
            << JerseyName(leaders[i].jersey);
    }
    // The yellow jersey is the rider with the least general time.
    const auto& general = session.data.results.overallResults.riderResultsList;
    // A second way to the leader that does not go through Standings. A negative time counts as the
    // largest value: with -1 against 3600, the rider with 3600 is picked, where a plain comparison
    // would pick -1. On equal times the first in the list wins.
    const auto fastest = std::min_element(general.begin(), general.end(), [](const auto& a, const auto& b) {
        return (a.time < 0 ? INT32_MAX : a.time) < (b.time < 0 ? INT32_MAX : b.time);
    });
    EXPECT_EQ(data.leaders[0].name, session.riderIdToRiderDic.at(fastest->riderId).name);

    // Fixes the size before the loop, which also reads rows[i] up to this count; the race must
    // therefore have at least TOP_ROWS riders in the general table.
    ASSERT_EQ(data.top.size(), std::size_t(StandingsPicture::TOP_ROWS));
    const auto rows = Standings::Rows(session, Table::TIME, Scope::GENERAL);
    for (std::size_t i = 0; i < data.top.size(); ++i) {
        EXPECT_EQ(data.top[i].name, rows[i].riderName) << "place " << i + 1;
        EXPECT_EQ(data.top[i].gap, rows[i].gapText) << "place " << i + 1;
    }
    EXPECT_EQ(data.stageText, "Final standings");
    // The expected winner is the first entry of the last stage's list, so this relies on that list
    // being in finishing order.
    const auto& lastStage = session.data.results.stageResults.back().riderResultsList;
    EXPECT_EQ(data.stageWinner, session.riderIdToRiderDic.at(lastStage[0].riderId).name);

    const std::string png = (dir.Path() / ResultsFiles::PICTURE_FILE_NAME).string();
    ResultsFiles::WritePicture(session, png);
    QImage image;
    // Naming the format makes Qt read the file as PNG, so a picture stored in another format fails
    // here.
    ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
    EXPECT_EQ(image.size(), QSize(StandingsPicture::WIDTH, StandingsPicture::HEIGHT));
    // QImage::save does not create folders, so the folder has to be there first.
    QDir().mkpath(QStringLiteral(PELORAMA_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/standings-picture.png")));
}

// A team and a leader with the longest names the editor accepts: every text of the card is
// drawn whole (fitted smaller or on two lines) inside its box, and every box inside its card or
// band; direction controls in a name turn nothing round.
TEST(StandingsPictureText, EveryTextFitsItsCardWithTheLongestNames) {
    const std::string rider(TeamEditLimit(), 'W');
    const std::string longRider = "Wilhelmina Bartholomew Featherstonehaughs";  // 41: one past the limit
    // Also 41 characters; the substr calls below cut it and the long rider name to 40, so each
    // loses its last letter.
    const std::string team = "Granite Peak Racing and Mountain Climbing";
    struct Case {
        const char* rule;
        std::string riderName;
        std::string teamName;
        bool whole;  // every text drawn whole; else shortened within its box where nothing fits
    };
    const Case cases[] = {
        {"forty of the widest letter in one word: shortened in its box", rider.substr(0, TeamEditLimit()),
         team.substr(0, TeamEditLimit()), false},
        {"names of several words at the limit", longRider.substr(0, TeamEditLimit()), team.substr(0, TeamEditLimit()), true},
        {"ordinary names", "Ada Moreau", "Red Arrows", true},
    };
    for (const Case& c : cases) {
        StandingsPicture::Data data;
        data.raceName = "Tour of the Granite Peaks and the Northern Valleys";
        data.stageText = "After stage 3 of 7";
        const Jersey jerseys[] = {Jersey::General, Jersey::Mountain, Jersey::Sprint, Jersey::Team};
        for (Jersey jersey : jerseys) {
            // On the team's card the team name takes the main line and the second line stays
            // empty.
            const bool isTeam = jersey == Jersey::Team;
            data.leaders.push_back({jersey, isTeam ? c.teamName : c.riderName, isTeam ? "" : c.teamName,
                                    isTeam ? "142H06'07''" : "105H06'07''", RgbaColor{0.3f, 0.5f, 0.9f, 1}});
        }
        // The first row has no gap text, as the leader has no one to be behind; this also puts an
        // empty text through the checks.
        for (int i = 0; i < StandingsPicture::TOP_ROWS; ++i)
            data.top.push_back({std::to_string(i + 1), c.riderName, c.teamName, "105H06'07''", i ? "+00'12''" : "",
                                RgbaColor{0.9f, 0.3f, 0.2f, 1}});
        data.stageWinner = c.riderName;
        data.stageWinnerTeam = c.teamName;
        data.stageName = "Stage 3: Lisandra – Monte Arvio";
        const std::vector<StandingsPicture::Placed> texts = StandingsPicture::Texts(data);
        // A lower bound, so that the checks below cannot pass merely because few or no texts came
        // back.
        ASSERT_GT(texts.size(), 50u) << c.rule;
        const QRectF page(0, 0, StandingsPicture::WIDTH, StandingsPicture::HEIGHT);
        for (const StandingsPicture::Placed& t : texts) {
            const std::string what = std::string(c.rule) + ": \"" + t.full.toStdString() + "\"";
            // The line that joins its parts with " · " may be shortened even where the names fit
            // elsewhere, so it is exempt from the whole-text check. The box, frame and size checks
            // still hold for it.
            const bool stageWinnerLine = t.full.contains(QStringLiteral(" · "));
            if (!stageWinnerLine && c.whole) {
                EXPECT_EQ(t.shown, t.full) << what << " is drawn whole";
            }
            // Measures the shown text with the same font and flags, wrapping included. The result
            // can be larger than the box passed in, and that is how a spill shows.
            const QRectF drawn = QFontMetricsF(t.font).boundingRect(t.box, t.flags, t.shown);
            // One pixel of slack on each side allows for rounding in the font metrics.
            EXPECT_TRUE(t.box.adjusted(-1, -1, 1, 1).contains(drawn))
                << what << " spills out of its box: " << drawn.width() << "x" << drawn.height() << " in "
                << t.box.width() << "x" << t.box.height();
            EXPECT_TRUE(t.frame.contains(t.box)) << what << " leaves its card or band";
            EXPECT_TRUE(page.contains(t.box)) << what;
            // pixelSize() is -1 for a font sized in points, so this also requires the fonts to be
            // set in pixels.
            EXPECT_GE(t.font.pixelSize(), 14) << what << " is too small to read";
        }
        // No two boxes of one card overlap.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                    << c.rule << ": \"" << texts[i].full.toStdString() << "\" over \"" << texts[j].full.toStdString() << "\"";
        // True for the second case alone: the forty W's have no space and "Ada Moreau" is only 10
        // characters long.
        if (c.riderName.size() == TeamEditLimit() && c.riderName.find(' ') != std::string::npos) {
            QDir().mkpath(QStringLiteral(PELORAMA_SCREENSHOT_DIR));
            EXPECT_TRUE(StandingsPicture::Paint(data).save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/standings-picture-long-names.png")));
        }
    }
    // A right-to-left override in a name is left out of what is drawn.
    StandingsPicture::Data data;
    data.raceName = "Race";
    data.top.push_back({"1", "\u202E" "Ada Moreau", "Red Arrows", "05H06'07''", "", std::nullopt});
    // Without this flag the loop would pass if the name were missing from the picture altogether.
    bool found = false;
    for (const StandingsPicture::Placed& t : StandingsPicture::Texts(data))
        if (t.full.contains(QStringLiteral("Ada Moreau"))) {
            // The search uses contains because the full text may still carry the control
            // character; the shown text must equal the bare name exactly.
            found = true;
            EXPECT_EQ(t.shown, QStringLiteral("Ada Moreau"));
        }
    EXPECT_TRUE(found);
}

// A name with emoji: each sign is drawn from a font that has it, not as an empty box.
TEST(StandingsPictureText, EmojiInANameAreDrawnNotBoxes) {
    StandingsPicture::Data data;
    data.raceName = "Race";
    // The first name holds a joined sequence (cyclist, zero-width joiner, female sign, variation
    // selector) and a trophy, so both combined and single signs are tried.
    data.top.push_back({"1", "Ada \U0001F6B4\u200D\u2640\uFE0F \U0001F3C6", "Red \U0001F525", "05H06'07''", "", std::nullopt});
    const QImage image = StandingsPicture::Paint(data);
    ASSERT_FALSE(image.isNull());
    for (const StandingsPicture::Placed& t : StandingsPicture::Texts(data)) {
        // Looks only at the two names; the other texts hold no emoji.
        if (!t.full.startsWith(QStringLiteral("Ada")) && !t.full.startsWith(QStringLiteral("Red"))) continue;
        // Lays the text out again as Qt would, falling back to other fonts for signs the chosen
        // one lacks. The test thus needs a font with these signs on the machine. glyphRuns() has
        // nothing to return until a line has been created.
        QTextLayout layout(t.shown, t.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Each run belongs to one font, and glyph index 0 is the font's sign for a missing
        // character, usually seen as an empty box.
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "\"" << t.full.toStdString() << "\": a sign without a glyph in "
                                     << run.rawFont().familyName().toStdString();
    }
}

TEST_F(ResultsFilesTest, ProgressSaysWhereTheRaceStands) {
    // The first two cases expect the same text: moving on to stage 3 does not change it. Only once
    // stage 3 has results of its own does it become "During stage 3 of 21".
    struct Case {
        const char* state;
        int played;
        bool nextStage;
        bool openNext;
        std::string text;
    };
    const Case cases[] = {
        {"a stage closed, more to come", 2, false, false, "After stage 2 of 21"},
        {"the next stage current, not yet started", 2, true, false, "After stage 2 of 21"},
        {"the next stage being raced", 2, true, true, "During stage 3 of 21"},
        {"the last stage closed", 21, false, false, "Final standings"},
    };
    for (const Case& c : cases) {
        RaceFiles::PlayRaceOf(manager, c.played);
        // Fetched in each round after the race is played, so the test does not depend on
        // PlayRaceOf keeping the same session object.
        Session& session = *manager.session;
        if (c.nextStage) session.NextStage();
        // Has to follow NextStage, since it opens results for whichever stage is current.
        if (c.openNext) session.CreateStageResults(session.GetCurrentStageId());
        EXPECT_EQ(ResultsFiles::ProgressText(session), c.text) << c.state;
    }
}

TEST_F(ResultsFilesTest, AFileThatCannotBeWrittenIsReportedAndTheEarlierOneKept) {
    RaceFiles::PlayRaceOf(manager, 1);
    // Serves as the target in the full-disk case and as a bystander in the missing-folder case;
    // its content is checked in both.
    const fs::path earlier = dir.Path() / "earlier";
    struct Case {
        const char* fault;
        fs::path path;
        std::size_t room;  // bytes the disk takes; 0: no limit
    };
    const Case cases[] = {
        {"a folder that does not exist", dir.Path() / "no-such-folder" / "results", 0},
        {"a disk that fills up half way", earlier, 2000},
    };
    const struct {
        // Both writers share one signature, so the table can run the two faults against each of
        // them: four rounds in all.
        const char* file;
        void (*write)(const Session&, const std::string&);
    } files[] = {{"PDF", &ResultsFiles::WritePdf}, {"picture", &ResultsFiles::WritePicture}};
    for (const Case& c : cases)
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(c.fault) + ", " + file.file);
            { std::ofstream(earlier, std::ios::binary) << "earlier file"; }
            try {
                // Declared inside the try block so that it is destroyed before the handler runs
                // and before the earlier file is read back. The limit then covers the write alone.
                std::optional<TinyDisk> disk;
                if (c.room) disk.emplace(c.room);
                file.write(*manager.session, c.path.string());
                // Reached only if the writer returned normally, which would hide the fault from
                // the user.
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                // The message must name the path the caller asked for, so that a user can tell
                // which file failed.
                EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
            }
            // A writer that wrote straight over its target would leave up to 2000 bytes of a
            // broken file here in the full-disk case.
            EXPECT_EQ(ReadFile(earlier), "earlier file");
        }
}

}  // namespace
