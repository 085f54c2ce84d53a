// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/Jersey.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "share/ShareColors.h"

namespace {

// A jersey seen from the front in a 100 × 90 box: shoulders, short sleeves, body, a V collar.
QPainterPath Outline() {
    QPainterPath path;
    path.moveTo(34, 2);
    path.lineTo(16, 8);
    path.lineTo(0, 30);
    path.lineTo(14, 40);
    path.lineTo(22, 32);
    path.lineTo(22, 88);
    path.lineTo(78, 88);
    path.lineTo(78, 32);
    path.lineTo(86, 40);
    path.lineTo(100, 30);
    path.lineTo(84, 8);
    path.lineTo(66, 2);
    path.quadTo(50, 20, 34, 2);
    path.closeSubpath();
    return path;
}

// The crescent between the neckline of Outline, here drawn left to right, and a flatter curve
// above it. At x = 50 it runs from y = 7 to y = 11, outside the outline, so a change to the
// neckline there has to be made here too.
QPainterPath Collar() {
    QPainterPath path;
    path.moveTo(34, 2);
    path.quadTo(50, 20, 66, 2);
    path.lineTo(62, 1);
    path.quadTo(50, 13, 38, 1);
    path.closeSubpath();
    return path;
}

}  // namespace

// The smaller of the two ratios sets the scale. A 200 × 90 box gives min(2, 1) = 1, so the jersey
// is 100 wide and starts 50 from the left edge.
void PaintJersey(QPainter& painter, const QRectF& box, Jersey jersey, const QColor& teamColor) {
    const double scale = std::min(box.width() / 100.0, box.height() / 90.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(box.center().x() - 50 * scale, box.center().y() - 45 * scale);
    painter.scale(scale, scale);

    const QPainterPath outline = Outline();
    QColor body = ShareColors::JerseyYellow;
    if (jersey == Jersey::Sprint) body = ShareColors::JerseyGreen;
    if (jersey == Jersey::Mountain) body = ShareColors::JerseyWhite;
    if (jersey == Jersey::Team) body = teamColor.isValid() ? teamColor : Colors::TextDim;
    body.setAlpha(255);
    painter.fillPath(outline, body);

    if (jersey == Jersey::Mountain) {
        // Dots reach over the edge of the jersey, so they are cut to its outline.
        painter.setClipPath(outline);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ShareColors::JerseyDots);
        // Few large dots: the jersey is still the mountain one at the size of a row's badge.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 6; ++column) {
                // Odd rows move by half the spacing of 21: row 0 starts at x = 0, row 1 at 10.5.
                const double x = column * 21 + (row % 2 ? 10.5 : 0), y = 10 + row * 20;
                painter.drawEllipse(QPointF(x, y), 6.5, 6.5);
            }
        // With the clip still on, the outer half of the outline's stroke would be lost.
        painter.setClipping(false);
    }
    if (jersey == Jersey::Team) painter.fillPath(Collar(), ShareColors::JerseyYellow);

    // After the dots the brush still holds their colour, and drawPath would fill the whole jersey
    // with it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ShareColors::JerseyOutline, 3.0));
    painter.drawPath(outline);
    painter.restore();
}

const char* JerseyName(Jersey jersey) {
    switch (jersey) {
    // Source texts of the Jersey context: the picture says them in the app's language.
    case Jersey::General: return QT_TRANSLATE_NOOP("Jersey", "General");
    case Jersey::Sprint: return QT_TRANSLATE_NOOP("Jersey", "Sprint");
    case Jersey::Mountain: return QT_TRANSLATE_NOOP("Jersey", "Mountain");
    case Jersey::Team: return QT_TRANSLATE_NOOP("Jersey", "Team");
    }
    return QT_TRANSLATE_NOOP("Jersey", "General");
}

// The return after the switch gives General for a value outside the enumeration.
Jersey JerseyOf(Standings::Table table) {
    switch (table) {
    case Standings::Table::TIME: return Jersey::General;
    case Standings::Table::SPRINT: return Jersey::Sprint;
    case Standings::Table::MOUNTAIN: return Jersey::Mountain;
    case Standings::Table::TEAM: return Jersey::Team;
    }
    return Jersey::General;
}
