/*
 * Lays the standings out on one fixed-size image, top to bottom, and can encode it as PNG. Paint
 * keeps a running y that moves past each block in turn: headings, leader cards, general
 * classification rows, stage winner. Only the footer is placed from the bottom edge. The helpers
 * hold no state and draw relative to the box they are handed, so a change to a block's height has
 * to be matched in the step Paint adds to y.
 */
#include "share/StandingsPicture.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "share/ShareColors.h"

namespace {

constexpr double MARGIN = 64;
// The distance from one row's top to the next; Paint makes the row itself 4 pixels lower, which
// leaves the gap between bands.
constexpr double ROW_HEIGHT = 62;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed boxes whatever
// the screen's resolution setting.
QFont Font(int pixels, bool bold, bool mono = false) {
    QFont font(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A text too wide for its box is cut with an ellipsis, so a long name cannot run into the next
// column. It is measured with the font it is drawn in, or the cut would fall in the wrong place.
// `align` chooses the horizontal side; vertical centring is added here.
void Text(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
          Qt::Alignment align = Qt::AlignLeft) {
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

// A row without a team colour gets the dim text colour, so its mark is still drawn. Alpha is
// forced to opaque because a stored colour may be translucent and would blend into the background.
QColor TeamColor(const std::optional<RgbaColor>& color) {
    if (!color) return Colors::TextDim;
    QColor c = Colors::ToQColor(*color);
    c.setAlpha(255);
    return c;
}

void Card(QPainter& painter, const QRectF& box) {
    QPainterPath path;
    path.addRoundedRect(box, 22, 22);
    painter.fillPath(path, Colors::Surface);
}

void PaintLeader(QPainter& painter, const QRectF& box, const StandingsPicture::Leader& leader) {
    Card(painter, box);
    const QRectF jersey(box.left() + 20, box.top() + 22, 96, box.height() - 44);
    PaintJersey(painter, jersey, leader.jersey, TeamColor(leader.teamColor));
    const double x = jersey.right() + 20, w = box.right() - 20 - x;
    Text(painter, QRectF(x, box.top() + 14, w, 30), QString::fromLatin1(JerseyName(leader.jersey)).toUpper(),
         Font(22, true), Colors::TextDim);
    Text(painter, QRectF(x, box.top() + 44, w, 42), Q(leader.name), Font(32, true), Colors::Text);
    // The separator appears only when there is a team before it; the team classification has none
    // and shows the value alone.
    const QString below = leader.team.empty() ? Q(leader.value) : Q(leader.team) + QStringLiteral(" · ") + Q(leader.value);
    Text(painter, QRectF(x, box.top() + 88, w, 32), below, Font(24, false), Colors::TextDim);
}

void PaintRow(QPainter& painter, const QRectF& box, const StandingsPicture::Row& row, bool banded) {
    if (banded) {
        QPainterPath path;
        path.addRoundedRect(box, 14, 14);
        painter.fillPath(path, Colors::Surface);
    }
    Text(painter, QRectF(box.left(), box.top(), 70, box.height()), Q(row.rank), Font(30, true), Colors::Accent,
         Qt::AlignHCenter);
    painter.fillRect(QRectF(box.left() + 78, box.top() + 12, 10, box.height() - 24), TeamColor(row.teamColor));
    const double timeWidth = 250;
    // The name and team get what the time column leaves. For a 952-pixel row that is 952 − 250 −
    // 16 − 106 = 580 pixels.
    const double x = box.left() + 106, w = box.right() - timeWidth - 16 - x;
    Text(painter, QRectF(x, box.top() + 2, w, 34), Q(row.name), Font(30, true), Colors::Text);
    Text(painter, QRectF(x, box.top() + 34, w, 24), Q(row.team), Font(21, false), Colors::TextDim);
    const QRectF right(box.right() - timeWidth - 16, box.top(), timeWidth, box.height());
    // Times stay in one column whether a gap follows or not (riders level on time show none).
    Text(painter, QRectF(right.left(), right.top() + 2, right.width(), 32), Q(row.time), Font(26, true, true),
         Colors::Text, Qt::AlignRight);
    if (!row.gap.empty())
        Text(painter, QRectF(right.left(), right.top() + 33, right.width(), 24), Q(row.gap), Font(22, false, true),
             Colors::Accent, Qt::AlignRight);
}

}  // namespace

QImage StandingsPicture::Paint(const Data& data) {
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the whole area is filled before anything is
    // drawn over it.
    image.fill(Colors::Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double width = WIDTH - 2 * MARGIN;
    double y = 56;

    Text(painter, QRectF(MARGIN, y, width, 66), Q(data.raceName), Font(52, true), Colors::Accent);
    y += 68;
    Text(painter, QRectF(MARGIN, y, width, 40), Q(data.stageText), Font(30, false), Colors::Text);
    y += 56;

    // The leaders, two by two.
    const double gap = 20, cardWidth = (width - gap) / 2, cardHeight = 132;
    // Index i maps to column i % 2 and row i / 2, so the third leader (i = 2) starts the second
    // row. Leaders beyond the fourth are ignored.
    for (std::size_t i = 0; i < data.leaders.size() && i < 4; ++i) {
        const double x = MARGIN + (i % 2) * (cardWidth + gap), top = y + (i / 2) * (cardHeight + gap);
        PaintLeader(painter, QRectF(x, top, cardWidth, cardHeight), data.leaders[i]);
    }
    // Adding 1 before halving rounds up to whole rows: three leaders take (3 + 1) / 2 = 2 rows, 2
    // × 152 + 10 = 314 pixels. Without leaders the classification moves up into the space.
    if (!data.leaders.empty()) y += ((std::min<std::size_t>(data.leaders.size(), 4) + 1) / 2) * (cardHeight + gap) + 10;

    Text(painter, QRectF(MARGIN, y, width, 40), QStringLiteral("GENERAL CLASSIFICATION"), Font(24, true),
         Colors::TextDim);
    y += 44;
    const std::size_t shown = std::min<std::size_t>(data.top.size(), TOP_ROWS);
    for (std::size_t i = 0; i < shown; ++i)
        PaintRow(painter, QRectF(MARGIN, y + i * ROW_HEIGHT, width, ROW_HEIGHT - 4), data.top[i], i % 2 == 0);
    if (shown == 0)
        Text(painter, QRectF(MARGIN, y, width, ROW_HEIGHT), QStringLiteral("No rider has a time yet."), Font(26, false),
             Colors::TextDim);
    // An empty classification still reserves one row, the one its message occupies. With four
    // leaders and ten rows y is 1172 here, so the winner's lines end at 1244, above the footer at
    // 1294.
    y += std::max<std::size_t>(shown, 1) * ROW_HEIGHT + 14;

    if (!data.stageWinner.empty()) {
        const QString title = data.stageName.empty() ? QStringLiteral("STAGE WINNER")
                                                     : Q(data.stageName) + QStringLiteral(" · winner");
        Text(painter, QRectF(MARGIN, y, width, 30), title, Font(22, true), Colors::TextDim);
        QString winner = Q(data.stageWinner);
        if (!data.stageWinnerTeam.empty()) winner += QStringLiteral(" · ") + Q(data.stageWinnerTeam);
        Text(painter, QRectF(MARGIN, y + 32, width, 40), winner, Font(30, true), Colors::Text);
    }

    Text(painter, QRectF(MARGIN, HEIGHT - 56, width, 30), QStringLiteral("Pelorama"), Font(22, true), Colors::TextDim,
         Qt::AlignHCenter);
    // Painting has to be finished before the image is handed out, since the painter still refers
    // to it until then.
    painter.end();
    return image;
}

QByteArray StandingsPicture::Png(const Data& data) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Paint(data).save(&buffer, "PNG");
    return bytes;
}
