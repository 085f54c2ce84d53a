// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "Poppler.h"
#include "TempDir.h"
#include "share/ReportPdf.h"
#include "share/ShareText.h"

namespace {

using Line = ReportPdf::Line;
using Geometry = ReportPdf::Geometry;

// Each cell text carries its section, table and row index, so a row read back from a page can be
// traced to one place in the document. Table("Table 1", 2, 0, 1) gives a second row of "2", "Rider
// 0.1.1" and "T0.1.1": the rank counts from 1, the ids from 0.
ShareTable Table(const std::string& title, int rows, int section, int table) {
    ShareTable t;
    t.title = title;
    t.columns = {{"RANK"}, {"RIDER", false, true, true}, {"TIME", true}};
    for (int r = 0; r < rows; ++r) {
        const std::string id = std::to_string(section) + "." + std::to_string(table) + "." + std::to_string(r);
        t.rows.push_back({{std::to_string(r + 1), "Rider " + id, "T" + id}, RgbaColor{0.2f, 0.4f, 0.9f, 1}});
    }
    return t;
}

// Sections of tables with the given row counts.
ShareDocument Document(const std::vector<std::vector<int>>& sections) {
    // Table titles start again at "Table 0" in every section, so the section index passed on to
    // Table is what keeps the rows of two sections apart. {{3, 0}, {5}} makes Section 0 with a
    // table of three rows and an empty one, then Section 1 with a table of five.
    ShareDocument document;
    document.raceName = "Test Race";
    for (std::size_t s = 0; s < sections.size(); ++s) {
        ShareSection section;
        section.title = "Section " + std::to_string(s);
        for (std::size_t t = 0; t < sections[s].size(); ++t)
            section.tables.push_back(Table("Table " + std::to_string(t), sections[s][t], int(s), int(t)));
        document.sections.push_back(section);
    }
    return document;
}

// The height the layout checks give each kind of line. Kinds not named here, Empty among them,
// count as one row, so the note of an empty table is measured like a rider's line.
double HeightOf(Line::Kind kind) {
    switch (kind) {
    case Line::Kind::SectionTitle: return Geometry::SECTION_TITLE;
    case Line::Kind::TableTitle: return Geometry::TABLE_TITLE;
    case Line::Kind::ColumnHeader: return Geometry::COLUMN_HEADER;
    default: return Geometry::ROW;
    }
}

// How many rows fit under a table's title and captions on a page of its own.
int RowsUnderCaptions() {
    // The cast rounds down: room for 40.8 rows counts as 40. The section title is not taken off,
    // so the first page of a section holds less than this, and a table of this many rows plus a
    // few is sure to run over.
    return int((Geometry::BodyBottom() - Geometry::BodyTop() - Geometry::TABLE_TITLE - Geometry::COLUMN_HEADER) /
               Geometry::ROW);
}

// Walks the lines of Paginate's result without drawing anything. Positions and captions are
// checked page by page, while the rows are gathered by section and compared at the end, so that a
// row lost, repeated or moved at a page break shows up.
TEST(ReportPdfLayout, PagesHoldEveryRowOnceInOrderAndBreakOnlyWhenFull) {
    const int full = RowsUnderCaptions();
    struct Case {
        const char* rule;
        std::vector<std::vector<int>> sections;
    };
    // The row counts are set from `full` so that the cases still reach the page breaks when the
    // heights in Geometry change.
    const Case cases[] = {
        {"one short table", {{3}}},
        {"a table longer than a page continues with its captions repeated", {{full * 2 + 5}}},
        {"a table starting low moves to the next page with its first row", {{full - 2, 4}}},
        {"every section starts a page of its own", {{2}, {2}, {2}}},
        {"empty tables still show their captions", {{0, 0, 0, 0}}},
        {"the four tables of a full stage", {{60, 12, 15, 18}, {60, 12, 9, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const ShareDocument document = Document(c.sections);
        const std::vector<ReportPdf::Page> pages = ReportPdf::Paginate(document);
        std::vector<std::pair<int, int>> seenRows;  // (table, row) in order, per section
        std::vector<std::vector<std::pair<int, int>>> rowsBySection(c.sections.size());
        // No section has this index, so the very first page also has to open with a section title.
        int lastSection = -1;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const ReportPdf::Page& page = pages[p];
            ASSERT_FALSE(page.empty()) << "page " << p + 1 << " is blank";
            // Starting from the top of the body means the first line may not reach into the space
            // above it. Later lines may leave a gap but not overlap; the 1e-6 allows for rounding
            // in the summed heights.
            double bottom = Geometry::BodyTop();
            // Reset on every page, so captions on the page before do not count: a table that
            // continues has to repeat them before its first row.
            int captioned = -1;
            for (const Line& line : page) {
                EXPECT_GE(line.top + 1e-6, bottom) << "lines overlap on page " << p + 1;
                bottom = line.top + HeightOf(line.kind);
                EXPECT_LE(bottom, Geometry::BodyBottom() + 1e-6) << "a line runs past the body on page " << p + 1;
                if (line.kind == Line::Kind::ColumnHeader) captioned = line.table;
                if (line.kind == Line::Kind::Row || line.kind == Line::Kind::Empty) {
                    EXPECT_EQ(captioned, line.table) << "a row stands without its table's captions on page " << p + 1;
                }
                if (line.kind == Line::Kind::Row) rowsBySection[line.section].push_back({line.table, line.row});
            }
            if (page.front().section != lastSection) {
                EXPECT_EQ(page.front().kind, Line::Kind::SectionTitle) << "section " << page.front().section;
                lastSection = page.front().section;
            }
            for (const Line& line : page) EXPECT_EQ(line.section, page.front().section) << "two sections on one page";
            // A page ends early only where the section ends or the next line could not fit.
            if (p + 1 < pages.size() && pages[p + 1].front().section == page.front().section) {
                // A continued page opens with the repeated table title and captions, so the line
                // that had to fit on the page before is the third one, index 2. On other pages it
                // is the first.
                const Line& next = pages[p + 1][pages[p + 1].front().continued ? 2 : 0];
                double needed = HeightOf(next.kind);
                // A table title may not be left at the foot of a page, so it needs room for the
                // captions and one row as well.
                if (next.kind == Line::Kind::TableTitle)
                    needed = Geometry::TABLE_TITLE + Geometry::COLUMN_HEADER + Geometry::ROW;
                // The gap counts only between two tables; rows of the same table follow each other
                // directly.
                const double gap = page.back().table != next.table ? Geometry::TABLE_GAP : 0;
                // With a body ending at 800, a page ending at 770 and a next row of 20, the sum is
                // 790: the row would have fitted and the check fails.
                EXPECT_GT(bottom + gap + needed, Geometry::BodyBottom()) << "page " << p + 1 << " broke early";
            }
        }
        for (std::size_t s = 0; s < c.sections.size(); ++s) {
            // Empty tables add nothing here: row counts of {2, 0, 1} expect (0,0), (0,1), (2,0).
            std::vector<std::pair<int, int>> expected;
            for (std::size_t t = 0; t < c.sections[s].size(); ++t)
                for (int r = 0; r < c.sections[s][t]; ++r) expected.push_back({int(t), r});
            EXPECT_EQ(rowsBySection[s], expected) << "section " << s;
        }
    }
}

TEST(ReportPdfRender, TextReadsBackPageByPageWithRaceNameAndPageNumbers) {
    // The first table has more rows than a page can take, so it continues on page two, and the
    // second section starts on a page of its own. That gives the three pages or more asked for
    // below.
    ShareDocument document = Document({{RowsUnderCaptions() + 30, 0}, {5}});
    document.raceName = "Trofeo Ciclistico d'Autunno";
    // Names the players type: accents, a comma, a long one.
    document.sections[1].tables[0].rows[0].cells[1] = "Zoë Ångström-Łukasz";
    document.sections[1].tables[0].rows[1].cells[1] = "Bo, Jr.";
    document.sections[1].tables[0].rows[2].cells[1] = "Maximiliano Bartholomew Featherstonehaugh-Worthington";
    const QByteArray pdf = ReportPdf::Render(document);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    TempDir dir;
    const std::string path = (dir.Path() / "report.pdf").string();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();

    // Paginate is the measure for the rendered file, so drawing has to follow the same page breaks
    // as the layout test checks.
    const std::size_t expectedPages = ReportPdf::Paginate(document).size();
    ASSERT_GE(expectedPages, 3u);
    EXPECT_EQ(Poppler::PageCount(path), int(expectedPages));
    EXPECT_EQ(Poppler::Info(path, "Page size:").find("(A4)") != std::string::npos, true)
        << Poppler::Info(path, "Page size:");
    EXPECT_EQ(Poppler::Info(path, "Title:"), document.raceName);

    const std::vector<std::string> pages = Poppler::PageTexts(path);
    ASSERT_EQ(pages.size(), expectedPages);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NE(pages[p].find(document.raceName), std::string::npos) << "no race name on page " << p + 1;
        const std::string number = "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
        EXPECT_NE(pages[p].find(number), std::string::npos) << number;
    }
    // Every row's cells on one line of one page, rows in order.
    std::size_t page = 0, at = 0;
    // The same page and at go into the search for every row, across tables and sections, instead
    // of starting again at zero for each.
    for (const ShareSection& section : document.sections)
        for (const ShareTable& table : section.tables)
            for (const ShareRow& row : table.rows)
                EXPECT_TRUE(Poppler::FindOnOneLine(pages, row.cells, page, at))
                    << "row \"" << row.cells[1] << "\" not read back whole and in order";
    // Index 1 is the second page, where the first table's overflow has to carry the marked title.
    EXPECT_NE(pages[1].find("Table 0 (continued)"), std::string::npos);
    EXPECT_NE(pages.back().find("Section 1"), std::string::npos);
}

// Names as a player can type them: one far too long for any cell, and direction controls that
// would turn the line round. Every other cell of the row still reads back whole, in its
// column's order, and the long name is shortened within its own cell.
TEST(ReportPdfRender, AHostileNameStaysInItsCell) {
    // The readable start shows that the name was cut and not dropped; the run of x is what must
    // not come through whole.
    const std::string longName = "Bartholomew" + std::string(20000, 'x');
    struct Case {
        const char* rule;
        std::string name;
        std::string readBack;  // what of the name reads back on the row's line
    };
    const Case cases[] = {
        {"a 20,000-character name is shortened in its cell", longName, "Bartholomew"},
        {"a right-to-left override turns nothing round", "\u202E" "Ada Moreau", "Ada Moreau"},
        {"an isolate left open turns nothing round", "\u2067" "Ada Moreau", "Ada Moreau"},
        {"an embedding and marks", "\u202B" "Ada\u200F Moreau\u202C", "Ada Moreau"},
    };
    for (const Case& c : cases) {
        ShareDocument document;
        document.raceName = "Test Race";
        ShareSection section;
        section.title = "General";
        ShareTable table;
        table.title = "Time";
        table.columns = {{"RANK"}, {"NO", true}, {"RIDER", false, true, true}, {"TEAM"}, {"TIME", true}};
        // The name under test stands between other cells, so text spilling over or turned round
        // would disturb the team and time after it. The plain row below shows whether the effect
        // reaches the next line.
        table.rows.push_back({{"1", "17", c.name, "Granite Peak Racing", "04H12'30''"}, RgbaColor{0.2f, 0.4f, 0.9f, 1}});
        table.rows.push_back({{"2", "23", "Bo Kell", "Blue Lines", "04H12'40''"}, RgbaColor{0.9f, 0.4f, 0.2f, 1}});
        section.tables.push_back(table);
        document.sections.push_back(section);
        TempDir dir;
        const std::string path = (dir.Path() / "report.pdf").string();
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.rule;
        file.write(ReportPdf::Render(document));
        file.close();
        const std::vector<std::string> pages = Poppler::PageTexts(path);
        // Two rows have to stay on one page, so the long name may not be wrapped over many lines.
        ASSERT_EQ(pages.size(), 1u) << c.rule;
        std::size_t page = 0, at = 0;
        // Looks for what should be left of the name, not the name as typed, with the cells in the
        // order of the columns.
        EXPECT_TRUE(Poppler::FindOnOneLine(pages, {"1", "17", c.readBack, "Granite Peak Racing", "04H12'30''"}, page, at))
            << c.rule << "\n" << pages[0].substr(0, 2000);
        EXPECT_TRUE(Poppler::FindOnOneLine(pages, table.rows[1].cells, page, at)) << c.rule << ": the next row";
        EXPECT_EQ(pages[0].find(std::string(200, 'x')), std::string::npos) << c.rule << ": the name is shortened";
    }
}

// Covers embeddings, overrides, isolates and the marks, with their closing characters. Letters
// that run right to left by themselves stay, as does the zero-width joiner U+200D, which is
// invisible but sets no direction. Both sides are compared as UTF-8 bytes.
TEST(ShareText, DirectionControlsAreLeftOutAndEverythingElseKept) {
    struct Case {
        const char* rule;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"plain text", "Ada Moreau", "Ada Moreau"},
        {"override and its end", "\u202E" "abc\u202C", "abc"},
        {"embeddings", "\u202A" "a\u202B" "b", "ab"},
        {"isolates", "\u2066" "a\u2067" "b\u2068" "c\u2069", "abc"},
        {"marks", "a\u200E" "b\u200F" "c\u061C", "abc"},
        {"right-to-left letters stay", "\u05E9\u05DC\u05D5\u05DD", "\u05E9\u05DC\u05D5\u05DD"},
        {"accents and emoji stay", "Zo\u00EB \U0001F6B4", "Zo\u00EB \U0001F6B4"},
        {"other invisible marks stay", "a\u200Db", "a\u200Db"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareText::Neutral(c.in).toStdString(), std::string(c.out)) << c.rule;
}

}  // namespace

// The report's paper: what /etc/papersize names, else the country's (Letter in the United
// States and Canada, A4 elsewhere).
TEST(ReportPaper, FollowsPapersizeThenTheCountry) {
    // The text of /etc/papersize is passed in as a string, so the result does not depend on the
    // machine that runs the test.
    struct Case {
        const char* rule;
        QLocale::Territory territory;
        std::string papersize;
        QPageSize::PageSizeId paper;
    };
    // The name is matched without regard to capitals or the spaces around it, as "  A4 \n" shows.
    // For "a5\nletter\n" the first line names a paper with no layout and the second is not looked
    // at, so Italy's A4 stands.
    const Case cases[] = {
        {"the United States print on Letter", QLocale::UnitedStates, "", QPageSize::Letter},
        {"so does Canada", QLocale::Canada, "", QPageSize::Letter},
        {"Germany prints on A4", QLocale::Germany, "", QPageSize::A4},
        {"no country known is A4", QLocale::AnyTerritory, "", QPageSize::A4},
        {"/etc/papersize letter wins over the country", QLocale::France, "letter\n", QPageSize::Letter},
        {"/etc/papersize a4 wins in the United States", QLocale::UnitedStates, "  A4 \n", QPageSize::A4},
        {"a paper this report has no layout for leaves the country's", QLocale::Canada, "legal\n", QPageSize::Letter},
        {"only the first line counts", QLocale::Italy, "a5\nletter\n", QPageSize::A4},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportPdf::PaperFor(c.territory, c.papersize), c.paper) << c.rule;
}
