// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ColorImage.h"

#include "ui/Colors.h"

#include <QPainter>
#include <QPainterPath>

// Fills the widget with one colour in a rounded rectangle and picks a text colour that reads well
// on it. The translucent background lets what lies behind show at the corners.
ColorImage::ColorImage(QWidget* parent, int radius) : QWidget(parent), m_radius(radius) {
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void ColorImage::SetColor(const QColor& color) {
    if (m_color == color) return;
    m_color = color;
    update();
}

QColor ColorImage::ContrastText() const { return ContrastText(m_color); }

QColor ColorImage::ContrastText(const QColor& background) {
    // Relative luminance with the usual channel weights; yellow and cyan teams get dark text.
    const double luminance = 0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    // Pure yellow gives 0.2126 + 0.7152 = 0.9278 and takes Background; pure blue gives 0.0722 and
    // takes Text.
    return luminance > 0.55 ? Colors::Background : Colors::Text;
}

void ColorImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintOn(painter);
}

void ColorImage::PaintOn(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // At most half the short side: an area 19 high caps a radius of 30 at 9.5, giving round ends.
    const qreal radius = std::min<qreal>(m_radius, std::min(area.width(), area.height()) / 2);
    path.addRoundedRect(area, radius, radius);
    painter.fillPath(path, m_color);
}
