// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/StandingsPicture.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "share/ShareColors.h"
#include "share/ShareText.h"

namespace {

// In pixels of the picture; it leaves 1080 - 2 * 64 = 952 for the content.
constexpr double MARGIN = 64;
// The distance from one row to the next. The band itself is 4 pixels lower, so neighbouring bands
// do not touch.
constexpr double ROW_HEIGHT = 58;

// Every text as it is drawn: direction controls in a name turn nothing round.
QString Q(const std::string& text) { return ShareText::Neutral(text); }

// Sized in pixels, not points, so the layout does not depend on a screen's resolution. Fit also
// reads and lowers pixelSize(), which is -1 for a font set in points.
QFont Font(int pixels, bool bold, bool mono = false) {
    QFont font(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

using Placed = StandingsPicture::Placed;

// Lays a text out in its box: at its size on one line, else drawn smaller down to `floor`, else
// (where `lines` allows) wrapped onto two lines, at its size and then smaller; only a text that
// fits none of these is shortened with "…" at the floor. The line's height fits the box too.
Placed Fit(const QRectF& box, const QRectF& frame, const QString& text, QFont font, int floor,
           Qt::Alignment align = Qt::AlignLeft, int lines = 1) {
    // Starts as a single line holding the full text; the attempts below replace only what they
    // change. `full` is never altered, so comparing it with `shown` tells whether the text was
    // shortened.
    Placed placed{text, text, box, frame, font, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine};
    const int top = font.pixelSize();
    // First attempt: one line, from the font's own size down to the floor. Because it runs to its
    // end before wrapping is tried, a small single line wins over two lines at full size.
    for (int pixels = top; pixels >= floor; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.height() <= box.height() && metrics.horizontalAdvance(text) <= box.width()) {
            placed.font = font;
            return placed;
        }
    }
    if (lines > 1) {
        const int wrap = static_cast<int>(align | Qt::AlignVCenter) | Qt::TextWordWrap;
        // The second attempt starts again at the full size, since two lines may fit at a size
        // where one did not.
        for (int pixels = top; pixels >= floor; --pixels) {
            font.setPixelSize(pixels);
            const QFontMetricsF metrics(font);
            // Measured in a very tall rectangle so that the height is the text's real need. Word
            // wrap does not break inside a word, so one that is too long shows up as a width
            // beyond the box.
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), 10000), wrap, text);
            // Half a pixel of width and one of height allow for rounding; the line spacing test is
            // what holds the text to two lines, even in a box with room for more.
            if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() &&
                needed.height() <= 2 * metrics.lineSpacing() + 1) {
                placed.font = font;
                // The flags must change together with the font: Text hands them to drawText, and
                // the single-line flag would undo the wrapping.
                placed.flags = wrap;
                return placed;
            }
        }
    }
    // Nothing fitted, so the text is cut at the floor size. Should even that be too tall for the
    // box, the font goes on shrinking, but not below 8 pixels.
    font.setPixelSize(floor);
    while (QFontMetricsF(font).height() > box.height() && font.pixelSize() > 8) font.setPixelSize(font.pixelSize() - 1);
    placed.font = font;
    // Measured only now that the size is final, because the cut depends on the font's widths.
    placed.shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    return placed;
}

QColor TeamColor(const std::optional<RgbaColor>& color) {
    if (!color) return Colors::TextDim;
    QColor c = Colors::ToQColor(*color);
    // Made opaque, so a team colour with transparency does not mix with the background.
    c.setAlpha(255);
    return c;
}

// The card's shapes and texts, drawn when there is a painter and collected always.
class Card {
public:
    // The painter is borrowed and may be null, which turns every drawing method into a no-op.
    explicit Card(QPainter* painter) : m_painter(painter) {}

    void Text(const Placed& placed, const QColor& color) {
        // Recorded before the painter is checked, so a run without a painter yields the same list
        // as one that draws.
        m_texts.push_back(placed);
        if (!m_painter) return;
        m_painter->setFont(placed.font);
        m_painter->setPen(color);
        m_painter->drawText(placed.box, placed.flags, placed.shown);
    }
    void Rounded(const QRectF& box, double radius) {
        if (!m_painter) return;
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        m_painter->fillPath(path, Colors::Surface);
    }
    void Fill(const QRectF& box, const QColor& color) {
        if (m_painter) m_painter->fillRect(box, color);
    }
    // The type needs its leading :: because this method's name hides it inside the class.
    void Jersey(const QRectF& box, ::Jersey jersey, const QColor& color) {
        if (m_painter) PaintJersey(*m_painter, box, jersey, color);
    }
    // Moves the list out, so it can be called only on a card that is being given up, as the end of
    // Lay does.
    std::vector<Placed> Texts() && { return std::move(m_texts); }

private:
    QPainter* m_painter;
    std::vector<Placed> m_texts;
};

constexpr double LEADER_HEIGHT = 184;

// The text boxes stack without overlapping, measured from the card's top: caption 12 to 38, name
// 38 to 100, team 100 to 144, value 144 to 174. LEADER_HEIGHT is 184, which leaves 10 below;
// moving one box means moving the next.
void PaintLeader(Card& card, const QRectF& box, const StandingsPicture::Leader& leader) {
    card.Rounded(box, 22);
    const QRectF jersey(box.left() + 20, box.top() + 30, 96, box.height() - 60);
    card.Jersey(jersey, leader.jersey, TeamColor(leader.teamColor));
    // Text starts 136 pixels from the card's left edge (20 + 96 + 20) and ends 20 before its right
    // edge, so a 468 wide card leaves 312 for it.
    const double x = jersey.right() + 20, w = box.right() - 20 - x;
    // Translated first and put in capitals afterwards, since the lookup needs the source text
    // unchanged.
    card.Text(Fit(QRectF(x, box.top() + 12, w, 26), box, QCoreApplication::translate("Jersey", JerseyName(leader.jersey)).toUpper(),
                  Font(22, true), 14),
              Colors::TextDim);
    // The name and the team each on up to two lines; the time or points on a line of their own,
    // never cut behind a long team name.
    card.Text(Fit(QRectF(x, box.top() + 38, w, 62), box, Q(leader.name), Font(32, true), 20, Qt::AlignLeft, 2),
              Colors::Text);
    // Without a team the space stays empty; the value keeps its place, so cards side by side line
    // up.
    if (!leader.team.empty())
        card.Text(Fit(QRectF(x, box.top() + 100, w, 44), box, Q(leader.team), Font(22, false), 16, Qt::AlignLeft, 2),
                  Colors::TextDim);
    card.Text(Fit(QRectF(x, box.top() + 144, w, 30), box, Q(leader.value), Font(26, true, true), 16), Colors::Text);
}

// From the left: rank in 70 pixels, the colour mark from 78 to 88, names from 106, and a 250 wide
// time column ending 16 before the edge.
void PaintRow(Card& card, const QRectF& box, const StandingsPicture::Row& row, bool banded) {
    if (banded) card.Rounded(box, 14);
    card.Text(Fit(QRectF(box.left(), box.top() + 2, 70, box.height() - 4), box, Q(row.rank), Font(30, true), 18,
                  Qt::AlignHCenter),
              Colors::Accent);
    card.Fill(QRectF(box.left() + 78, box.top() + 10, 10, box.height() - 20), TeamColor(row.teamColor));
    const double timeWidth = 250;
    const double x = box.left() + 106, w = box.right() - timeWidth - 16 - x;
    // Two lines inside the band: the name over the team, each fitted to its half.
    const double half = (box.height() - 4) / 2;
    // In a 54 high band `half` is 25, so the name's box runs from 2 to 31 and the team's from 31
    // to 52. Fit checks the height as well, so even a short name may be drawn below 28 pixels.
    card.Text(Fit(QRectF(x, box.top() + 2, w, half + 4), box, Q(row.name), Font(28, true), 18), Colors::Text);
    card.Text(Fit(QRectF(x, box.top() + 6 + half, w, half - 4), box, Q(row.team), Font(20, false), 14),
              Colors::TextDim);
    const QRectF right(box.right() - timeWidth - 16, box.top(), timeWidth, box.height());
    // Times stay in one column whether a gap follows or not (riders level on time show none).
    card.Text(Fit(QRectF(right.left(), right.top() + 2, right.width(), half + 4), box, Q(row.time),
                  Font(26, true, true), 16, Qt::AlignRight),
              Colors::Text);
    if (!row.gap.empty())
        card.Text(Fit(QRectF(right.left(), right.top() + 6 + half, right.width(), half - 4), box, Q(row.gap),
                      Font(20, false, true), 14, Qt::AlignRight),
                  Colors::Accent);
}

// Texts and Paint share this one pass, so the reported boxes match the drawn ones. `y` runs down
// the page, and each block moves it on by the space it used.
std::vector<Placed> Lay(QPainter* painter, const StandingsPicture::Data& data) {
    using SP = StandingsPicture;
    Card card(painter);
    const QRectF page(0, 0, SP::WIDTH, SP::HEIGHT);
    const double width = SP::WIDTH - 2 * MARGIN;
    double y = 48;

    card.Text(Fit(QRectF(MARGIN, y, width, 66), page, Q(data.raceName), Font(52, true), 30), Colors::Accent);
    y += 66;
    card.Text(Fit(QRectF(MARGIN, y, width, 40), page, Q(data.stageText), Font(30, false), 20), Colors::Text);
    y += 50;

    // The leaders, two by two.
    const double gap = 16, cardWidth = (width - gap) / 2, cardHeight = LEADER_HEIGHT;
    // i % 2 picks the column and i / 2 the row: card 3 stands in the second column, second row.
    // Leaders after the fourth are not drawn.
    for (std::size_t i = 0; i < data.leaders.size() && i < 4; ++i) {
        const double x = MARGIN + (i % 2) * (cardWidth + gap), top = y + (i / 2) * (cardHeight + gap);
        PaintLeader(card, QRectF(x, top, cardWidth, cardHeight), data.leaders[i]);
    }
    // Adding 1 before halving rounds up, so three leaders take two rows: 2 * (184 + 16) + 4 = 404.
    // Without leaders nothing is added and the table moves up.
    if (!data.leaders.empty()) y += ((std::min<std::size_t>(data.leaders.size(), 4) + 1) / 2) * (cardHeight + gap) + 4;

    card.Text(Fit(QRectF(MARGIN, y, width, 36), page, QCoreApplication::translate("StandingsPicture", "GENERAL CLASSIFICATION"), Font(24, true), 18),
              Colors::TextDim);
    y += 38;
    const std::size_t shown = std::min<std::size_t>(data.top.size(), SP::TOP_ROWS);
    for (std::size_t i = 0; i < shown; ++i)
        PaintRow(card, QRectF(MARGIN, y + i * ROW_HEIGHT, width, ROW_HEIGHT - 4), data.top[i], i % 2 == 0);
    if (shown == 0)
        card.Text(Fit(QRectF(MARGIN, y, width, ROW_HEIGHT), page, QCoreApplication::translate("StandingsPicture", "No rider has a time yet."),
                      Font(26, false), 18),
                  Colors::TextDim);
    // The notice for an empty table counts as one row. In the fullest case, with four leaders and
    // ten rows, y is 1194 here; the winner block then ends at 1264, above the footer at 1300.
    y += std::max<std::size_t>(shown, 1) * ROW_HEIGHT + 8;

    if (!data.stageWinner.empty()) {
        const QString title = data.stageName.empty()
                                  ? QCoreApplication::translate("StandingsPicture", "STAGE WINNER")
                                  : QCoreApplication::translate("StandingsPicture", "%1 · winner").arg(Q(data.stageName));
        card.Text(Fit(QRectF(MARGIN, y, width, 30), page, title, Font(22, true), 16), Colors::TextDim);
        QString winner = Q(data.stageWinner);
        if (!data.stageWinnerTeam.empty()) winner += QStringLiteral(" · ") + Q(data.stageWinnerTeam);
        card.Text(Fit(QRectF(MARGIN, y + 30, width, 40), page, winner, Font(30, true), 20), Colors::Text);
    }

    // Placed from the bottom edge, not from `y`, so it stays put however much is shown above it.
    card.Text(Fit(QRectF(MARGIN, SP::HEIGHT - 50, width, 30), page, QStringLiteral("Pelorama"), Font(22, true), 16,
                  Qt::AlignHCenter),
              Colors::TextDim);
    return std::move(card).Texts();
}

}  // namespace

// Draws nothing but still measures fonts, so it needs a running QGuiApplication just as painting
// does.
std::vector<StandingsPicture::Placed> StandingsPicture::Texts(const Data& data) { return Lay(nullptr, data); }

QImage StandingsPicture::Paint(const Data& data) {
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill must come before anything is drawn.
    image.fill(Colors::Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Lay(&painter, data);
    painter.end();
    return image;
}

QByteArray StandingsPicture::Png(const Data& data) {
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Paint(data).save(&buffer, "PNG");
    return bytes;
}
