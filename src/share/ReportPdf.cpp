// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/ReportPdf.h"

#include <QFile>
#include <QCoreApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "share/ShareColors.h"
#include "share/ShareText.h"

namespace {

using Geometry = ReportPdf::Geometry;
using Line = ReportPdf::Line;

// Pixels per inch of the PDF. Render gives it to the writer and Painter derives its scale from it,
// so positions in points and the page's pixels agree: 72 points are 300 pixels.
constexpr int RESOLUTION = 300;
constexpr double CELL_PADDING = 5;    // points each side of a cell's text
constexpr double MARK_SIZE = 7;       // the team colour square
constexpr double MARK_GAP = 4;
// The floor for a table that is too wide: 9 point cells go down to 6.3 points and no further, and
// text that still does not fit is shortened.
constexpr double MIN_FONT_SCALE = 0.7;
// The most of a table's width that one column's text may ask for.
constexpr double MAX_COLUMN_SHARE = 0.4;

QSizeF PaperSize() { return QPageSize(ReportPdf::Paper()).size(QPageSize::Point); }

// The height in points that Paginate advances by and DrawLine draws into. Both take it from here,
// so lines neither overlap nor leave gaps.
double Height(Line::Kind kind) {
    switch (kind) {
    case Line::Kind::SectionTitle: return Geometry::SECTION_TITLE;
    case Line::Kind::TableTitle: return Geometry::TABLE_TITLE;
    case Line::Kind::ColumnHeader: return Geometry::COLUMN_HEADER;
    case Line::Kind::Row:
    case Line::Kind::Empty: return Geometry::ROW;
    }
    return Geometry::ROW;
}

// Every text as it is drawn: direction controls in a name turn nothing round.
QString Q(const std::string& text) { return ShareText::Neutral(text); }

QFont Font(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: a reader copying "Saffron" from the page must get two f's, not one glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Column widths of one table in points, measured over every row so a table keeps its columns
// on every page; the font shrinks (down to a floor) before a name is cut.
struct TableLayout {
    // One width for each column, with the font scale and the stretching already applied.
    std::vector<double> widths;
    double fontScale = 1;
};

// Measures on the device that will be drawn on, so its resolution has to be set beforehand.
// Without a stretching column the table keeps its natural width and may end short of `available`.
TableLayout LayOut(const ShareTable& table, QPaintDevice* device, double available) {
    // Font metrics come in device pixels; at 300 per inch each is 0.24 points.
    const double toPoints = 72.0 / device->logicalDpiY();
    const QFontMetricsF cell(Font(9, false), device), header(Font(8, true), device);
    std::vector<double> natural(table.columns.size(), 0);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        double w = header.horizontalAdvance(Q(table.columns[c].caption));
        for (const ShareRow& row : table.rows)
            if (c < row.cells.size()) w = std::max(w, cell.horizontalAdvance(Q(row.cells[c])));
        // A point to spare, so that rounding to device pixels never cuts the widest text.
        natural[c] = w * toPoints + 1 + 2 * CELL_PADDING + (table.columns[c].teamMark ? MARK_SIZE + MARK_GAP : 0);
        // No column asks for more than its share of the page: one very long name is shortened
        // within its cell instead of pushing the other columns off the page.
        natural[c] = std::min(natural[c], available * MAX_COLUMN_SHARE);
    }
    TableLayout layout;
    double total = 0;
    for (double w : natural) total += w;
    // With 500 points available, a total of 625 gives 0.8, while a total of 1000 would give 0.5
    // and is held at 0.7. The widths then still add up to 700, and the stretching columns have to
    // give way below.
    if (total > available) layout.fontScale = std::max(MIN_FONT_SCALE, available / total);
    layout.widths = natural;
    for (double& w : layout.widths) w *= layout.fontScale;
    // What is left (or missing) goes to the stretching columns, in proportion to their width.
    double fixed = 0, stretching = 0;
    for (std::size_t c = 0; c < natural.size(); ++c)
        (table.columns[c].stretch ? stretching : fixed) += layout.widths[c];
    if (stretching > 0) {
        // With 500 available, 300 fixed and 100 stretching, the share is 2 and those columns
        // double. A share under 1 narrows them, and the lower bound of 0 prevents negative widths
        // when the fixed columns alone fill the page.
        const double share = std::max(0.0, available - fixed) / stretching;
        for (std::size_t c = 0; c < natural.size(); ++c)
            if (table.columns[c].stretch) layout.widths[c] *= share;
    }
    return layout;
}

// Draws the lines Paginate has placed. It keeps references to the writer and the document, which
// must outlive it, and Draw ends the painting, so one object serves for one Draw.
class Painter {
public:
    Painter(QPdfWriter& writer, const ShareDocument& document)
        : m_writer(writer), m_document(document), m_painter(&writer), m_scale(RESOLUTION / 72.0) {
        const double width = Geometry::PageWidth() - 2 * Geometry::MARGIN;
        for (const ShareSection& section : document.sections) {
            // Layouts are stored in the document's own order, so the section and table numbers of
            // a Line index both m_layouts and the document.
            m_layouts.emplace_back();
            for (const ShareTable& table : section.tables) m_layouts.back().push_back(LayOut(table, &writer, width));
        }
    }

    void Draw(const std::vector<ReportPdf::Page>& pages) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Starting the painter has already opened the first page; a call before it would leave
            // a blank sheet in front.
            if (p > 0) m_writer.newPage();
            DrawFrame(static_cast<int>(p) + 1, static_cast<int>(pages.size()));
            int banded = 0;
            for (const Line& line : pages[p]) DrawLine(line, banded);
        }
        m_painter.end();
    }

private:
    QRectF Px(double x, double y, double w, double h) const {
        return QRectF(x * m_scale, y * m_scale, w * m_scale, h * m_scale);
    }

    // `points` is in points, while the width check is in pixels, after setFont, because the
    // metrics are those of the painter's current font. Text wider than its box ends in an
    // ellipsis.
    void Text(const QRectF& points, const QString& text, const QFont& font, const QColor& color, Qt::Alignment align) {
        m_painter.setFont(font);
        m_painter.setPen(color);
        const QRectF box = Px(points.x(), points.y(), points.width(), points.height());
        const QString shown = m_painter.fontMetrics().horizontalAdvance(text) > box.width()
            ? m_painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(box.width()))
            : text;
        m_painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    }

    void DrawFrame(int page, int pages) {
        const double left = Geometry::MARGIN, width = Geometry::PageWidth() - 2 * Geometry::MARGIN;
        Text(QRectF(left, Geometry::MARGIN, width, Geometry::HEADER_BAND - 8), Q(m_document.raceName),
             Font(10, true), ShareColors::PrintText, Qt::AlignLeft);
        // Pen widths are in pixels too: 0.6 points become 2.5.
        m_painter.setPen(QPen(ShareColors::PrintRule, 0.6 * m_scale));
        const double rule = Geometry::MARGIN + Geometry::HEADER_BAND - 6;
        m_painter.drawLine(QPointF(left * m_scale, rule * m_scale), QPointF((left + width) * m_scale, rule * m_scale));
        // The page number and the name below share one rectangle, one aligned right and the other
        // left.
        Text(QRectF(left, Geometry::BodyBottom() + 6, width, Geometry::FOOTER_BAND - 6),
             QCoreApplication::translate("ReportPdf", "Page %1 of %2").arg(page).arg(pages), Font(8, false), ShareColors::PrintDim,
             Qt::AlignRight);
        Text(QRectF(left, Geometry::BodyBottom() + 6, width, Geometry::FOOTER_BAND - 6), QStringLiteral("Pelorama"),
             Font(8, false), ShareColors::PrintDim, Qt::AlignLeft);
    }

    // `banded` counts the rows drawn since the last column header. The caller holds it, since each
    // call draws a single line.
    void DrawLine(const Line& line, int& banded) {
        const ShareSection& section = m_document.sections[line.section];
        const double left = Geometry::MARGIN, width = Geometry::PageWidth() - 2 * Geometry::MARGIN;
        const double h = Height(line.kind);
        switch (line.kind) {
        case Line::Kind::SectionTitle:
            Text(QRectF(left, line.top, width, 20), Q(section.title), Font(15, true), ShareColors::PrintText,
                 Qt::AlignLeft);
            if (!section.subtitle.empty())
                Text(QRectF(left, line.top + 19, width, 12), Q(section.subtitle), Font(9, false), ShareColors::PrintDim,
                     Qt::AlignLeft);
            return;
        case Line::Kind::TableTitle: {
            const ShareTable& table = section.tables[line.table];
            QString title = Q(table.title);
            if (line.continued) title += QCoreApplication::translate("ReportPdf", " (continued)");
            Text(QRectF(left, line.top + 6, width, h - 6), title, Font(11, true), ShareColors::PrintText, Qt::AlignLeft);
            return;
        }
        case Line::Kind::ColumnHeader: {
            // Shading starts afresh under each header, so the first row below one is plain, also
            // where a table continues on a new page.
            banded = 0;
            const ShareTable& table = section.tables[line.table];
            const TableLayout& layout = m_layouts[line.section][line.table];
            m_painter.fillRect(Px(left, line.top, width, h), ShareColors::PrintHeader);
            double x = left;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const ShareColumn& column = table.columns[c];
                // The caption moves right by the room of the mark, to stand over the cells' text.
                const double mark = column.teamMark ? MARK_SIZE + MARK_GAP : 0;
                Text(QRectF(x + CELL_PADDING + mark, line.top, layout.widths[c] - 2 * CELL_PADDING - mark, h),
                     Q(column.caption), Font(8 * layout.fontScale, true), ShareColors::PrintText,
                     column.alignRight ? Qt::AlignRight : Qt::AlignLeft);
                x += layout.widths[c];
            }
            return;
        }
        case Line::Kind::Empty:
            Text(QRectF(left + CELL_PADDING, line.top, width, h), QCoreApplication::translate("ReportPdf", "No entries"), Font(9, false),
                 ShareColors::PrintDim, Qt::AlignLeft);
            return;
        case Line::Kind::Row: {
            const ShareTable& table = section.tables[line.table];
            const TableLayout& layout = m_layouts[line.section][line.table];
            const ShareRow& row = table.rows[line.row];
            // The count is tested before it is raised: rows 0 and 2 stay plain, 1 and 3 are
            // shaded.
            if (banded++ % 2 == 1) m_painter.fillRect(Px(left, line.top, width, h), ShareColors::PrintBand);
            double x = left;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const ShareColumn& column = table.columns[c];
                double textLeft = x + CELL_PADDING;
                if (column.teamMark) {
                    // A row without a team colour gets no square, but its text still moves by the
                    // same amount, so the column stays aligned.
                    if (row.teamColor) {
                        QColor color = Colors::ToQColor(*row.teamColor);
                        color.setAlpha(255);
                        m_painter.fillRect(Px(textLeft, line.top + (h - MARK_SIZE) / 2, MARK_SIZE, MARK_SIZE), color);
                        // The thin border keeps a pale square visible on the paper.
                        m_painter.setPen(QPen(ShareColors::PrintRule, 0.3 * m_scale));
                        m_painter.drawRect(Px(textLeft, line.top + (h - MARK_SIZE) / 2, MARK_SIZE, MARK_SIZE));
                    }
                    textLeft += MARK_SIZE + MARK_GAP;
                }
                // A row may have fewer cells than the table has columns; the rest stay blank.
                const QString text = c < row.cells.size() ? Q(row.cells[c]) : QString();
                Text(QRectF(textLeft, line.top, x + layout.widths[c] - CELL_PADDING - textLeft, h), text,
                     Font(9 * layout.fontScale, false), ShareColors::PrintText,
                     column.alignRight ? Qt::AlignRight : Qt::AlignLeft);
                x += layout.widths[c];
            }
            return;
        }
        }
    }

    QPdfWriter& m_writer;
    const ShareDocument& m_document;
    QPainter m_painter;
    double m_scale;
    std::vector<std::vector<TableLayout>> m_layouts;
};

}  // namespace

// The first line of `papersize` decides if it names letter or A4, whatever its case or surrounding
// blanks: " Letter\n" gives Letter. Other text, or none, leaves it to the territory: Letter for
// the United States and Canada, A4 elsewhere.
QPageSize::PageSizeId ReportPdf::PaperFor(QLocale::Territory territory, const std::string& papersize) {
    const QString named = QString::fromStdString(papersize).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed().toLower();
    if (named == QLatin1String("letter")) return QPageSize::Letter;
    if (named == QLatin1String("a4")) return QPageSize::A4;
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return letter ? QPageSize::Letter : QPageSize::A4;
}

// Worked out once and kept while the program runs, so the page breaks and the writer's page size
// cannot differ. A file that does not open counts as empty text, which leaves the choice to the
// system's territory.
QPageSize::PageSizeId ReportPdf::Paper() {
    static const QPageSize::PageSizeId paper = [] {
        QFile file(QStringLiteral("/etc/papersize"));
        const std::string text = file.open(QIODevice::ReadOnly) ? file.read(256).toStdString() : std::string();
        return PaperFor(QLocale::system().territory(), text);
    }();
    return paper;
}

double ReportPdf::Geometry::PageWidth() { return PaperSize().width(); }
double ReportPdf::Geometry::PageHeight() { return PaperSize().height(); }
double ReportPdf::Geometry::BodyTop() { return MARGIN + HEADER_BAND; }
double ReportPdf::Geometry::BodyBottom() { return PageHeight() - MARGIN - FOOTER_BAND; }

// Places every line by height alone, without a painter. `y` is the top of the next free line on
// the last page, in points from the paper's upper edge.
std::vector<ReportPdf::Page> ReportPdf::Paginate(const ShareDocument& document) {
    std::vector<Page> pages;
    double y = 0;
    auto newPage = [&] {
        pages.emplace_back();
        y = Geometry::BodyTop();
    };
    // Needs an open page, since it appends to pages.back(); newPage therefore runs first for each
    // section. It sets `top` itself, overwriting what the caller passed.
    auto place = [&](Line line) {
        line.top = y;
        y += Height(line.kind);
        pages.back().push_back(line);
    };
    // The tiny allowance absorbs rounding in the summed heights, so a row that ends exactly at the
    // foot of the body stays on its page.
    auto fits = [&](double height) { return y + height <= Geometry::BodyBottom() + 1e-6; };

    for (std::size_t s = 0; s < document.sections.size(); ++s) {
        const int section = static_cast<int>(s);
        newPage();
        place({Line::Kind::SectionTitle, section});
        const auto& tables = document.sections[s].tables;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const int table = static_cast<int>(t);
            // The title and captions never stand alone at the foot of a page.
            if (!fits(Geometry::TABLE_TITLE + Geometry::COLUMN_HEADER + Geometry::ROW)) newPage();
            place({Line::Kind::TableTitle, section, table});
            place({Line::Kind::ColumnHeader, section, table});
            // The "No entries" line is as high as a row, so the room checked for above covers it.
            if (tables[t].rows.empty()) place({Line::Kind::Empty, section, table});
            for (std::size_t r = 0; r < tables[t].rows.size(); ++r) {
                // After a break the row is placed without a second check, so each pass places one
                // row and the loop cannot stall on a short page.
                if (!fits(Geometry::ROW)) {
                    newPage();
                    // The title and captions are repeated and marked as continued; -1 is there
                    // because these lines belong to no row.
                    place({Line::Kind::TableTitle, section, table, -1, 0, true});
                    place({Line::Kind::ColumnHeader, section, table, -1, 0, true});
                }
                place({Line::Kind::Row, section, table, static_cast<int>(r)});
            }
            // The gap may carry `y` past the body's end; the next table's check then opens a new
            // page.
            y += Geometry::TABLE_GAP;
        }
    }
    // A document without sections still yields one page, which Draw gives its header and footer.
    if (pages.empty()) newPage();
    return pages;
}

QByteArray ReportPdf::Render(const ShareDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer it writes to is closed and the
        // bytes are returned.
        QPdfWriter writer(&buffer);
        // Resolution, paper and margins come before Painter, whose constructor starts painting and
        // measures the tables at this resolution.
        writer.setResolution(RESOLUTION);
        writer.setPageSize(QPageSize(Paper()));
        writer.setPageOrientation(QPageLayout::Portrait);
        // No margins in the writer, so that (0, 0) is the corner of the paper; Geometry::MARGIN is
        // already part of the drawn positions.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(Q(document.raceName));
        writer.setCreator(QStringLiteral("Pelorama"));
        Painter(writer, document).Draw(Paginate(document));
    }
    buffer.close();
    return bytes;
}
