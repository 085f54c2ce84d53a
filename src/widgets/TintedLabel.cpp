// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TintedLabel.h"

#include <QPainter>
#include <QStyle>

// Draws a label's text in a colour of its own and falls back to QLabel's painting while that
// colour is invalid. SetColor only asks for a repaint; paintEvent then draws the frame and hands
// the text to PaintOn, which can also be called with another painter.
TintedLabel::TintedLabel(QWidget* parent) : MeasuredLabel(parent) {}

void TintedLabel::SetColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    update();
}

void TintedLabel::paintEvent(QPaintEvent* event) {
    if (!m_color.isValid()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    PaintOn(painter);
}

void TintedLabel::PaintOn(QPainter& painter) const {
    // As QLabel draws a plain text, with the pen of the label's own colour.
    QRect area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    // Direction follows the text itself, not the widget's layout direction.
    const bool rightToLeft = text().isRightToLeft();
    const int flags = static_cast<int>(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
                      (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    // A copy, so the label's own palette stays unchanged.
    QPalette colors = palette();
    colors.setColor(foregroundRole(), m_color);
    style()->drawItemText(&painter, area, flags, colors, isEnabled(), text(), foregroundRole());
}
