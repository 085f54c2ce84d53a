// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QByteArray>
#include <vector>

#include "share/ShareTables.h"

// The printable report: a portrait PDF on the local paper (A4, or Letter in the United States
// and Canada) drawn on the device with real (selectable) text.
// Every section starts a page; tables keep their title and column captions with their first
// row and repeat them on every page they continue on; a row never spans two pages. Each page
// carries the race name at the top and "Page i of n" at the bottom.
class ReportPdf {
public:
    // Sizes in points (1/72 inch). Rows have one fixed height, so where the pages break
    // depends on the number of rows alone, never on the texts.
    // The paper for `papersize` (the text of /etc/papersize) when it names letter or a4, else
    // Letter in the United States and Canada and A4 everywhere else.
    static QPageSize::PageSizeId PaperFor(QLocale::Territory territory, const std::string& papersize);
    // The paper of this system: /etc/papersize, else the system locale's country. Read once.
    static QPageSize::PageSizeId Paper();

    struct Geometry {
        static constexpr double MARGIN = 36;
        static constexpr double HEADER_BAND = 28;   // race name and rule, above the body
        static constexpr double FOOTER_BAND = 22;   // page number, below the body
        static constexpr double SECTION_TITLE = 34;
        static constexpr double TABLE_TITLE = 22;
        static constexpr double COLUMN_HEADER = 16;
        static constexpr double ROW = 15;
        static constexpr double TABLE_GAP = 12;     // after each table
        // The body of a page: between the header band and the footer band.
        static double BodyTop();
        static double BodyBottom();
        static double PageWidth();
        static double PageHeight();
    };

    // One band of a page. A table without rows gets one Empty line in place of its rows.
    struct Line {
        enum class Kind { SectionTitle, TableTitle, ColumnHeader, Row, Empty };
        Kind kind = Kind::Row;
        int section = 0;
        int table = -1;
        int row = -1;
        double top = 0;     // points from the top of the page
        bool continued = false;  // a table title or header repeated on a following page
    };
    using Page = std::vector<Line>;

    // Where everything goes; at least one page.
    static std::vector<Page> Paginate(const ShareDocument& document);

    // The whole PDF file.
    static QByteArray Render(const ShareDocument& document);
};
