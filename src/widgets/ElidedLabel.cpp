/*
 * Draws a label's text on one line, shortened where it does not fit, and gives the layout a size
 * that does not depend on how long the text is. paintEvent chooses the text and the font, then
 * cuts the text and keeps the result for later paints. A change of font, style or fit floor drops
 * that result, because the old cut was measured in another font. Labels that wrap are painted by
 * QLabel.
 */
#include "widgets/ElidedLabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "ui/RichText.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// The one-line height is enough only where the layout ignores the width hint. With another policy,
// wrapping or rich text, QLabel has to measure the text itself.
bool ElidedLabel::GivesUpWidth() const {
    return !wordWrap() && sizePolicy().horizontalPolicy() == QSizePolicy::Ignored && textFormat() == Qt::PlainText;
}

int ElidedLabel::LineHeight() const {
    if (m_lineHeight < 0) {
        // Polishing can bring in the style sheet's font, so it has to come before the measuring.
        ensurePolished();
        // QLabel's own measure of a one-line text, so that the layout stays as it was.
        const int flags = static_cast<int>(alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        m_lineHeight = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, QStringLiteral("Ag")).height();
    }
    return m_lineHeight;
}

QSize ElidedLabel::sizeHint() const {
    if (!GivesUpWidth() || text().isEmpty()) return QLabel::sizeHint();
    // The width is ignored by the layout (the label gives it up); the height is one line.
    const QMargins m = contentsMargins();
    return QSize(2 * margin() + m.left() + m.right(), LineHeight() + 2 * margin() + m.top() + m.bottom())
        .expandedTo(minimumSize());
}

QSize ElidedLabel::minimumSizeHint() const {
    if (!GivesUpWidth() || text().isEmpty()) return QSize(0, QLabel::minimumSizeHint().height());
    return QSize(0, sizeHint().height());
}

void ElidedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_lineHeight = -1;
        m_elidedWidth = -1;
    }
    QLabel::changeEvent(event);
}

QString ElidedLabel::FullText() const {
    const QVariant markup = property("markup");
    return markup.isValid() ? RichText::PlainText(markup.toString()) : text();
}

void ElidedLabel::SetFitFloor(int pixels) {
    m_fitFloor = pixels;
    m_elidedWidth = -1;
    update();
}

QFont ElidedLabel::FittedFont() const {
    QFont fitted = font();
    if (m_fitFloor <= 0) return fitted;
    const int width = contentsRect().width();
    const QString full = FullText();
    // QFontInfo gives pixels even for a font set in points, where the font's own pixelSize() is
    // -1. From 20 with a floor of 16, the loop goes down one pixel at a time and stops at 16 even
    // if the text is still too wide, which is why ShowsWhole measures again.
    int pixels = QFontInfo(fitted).pixelSize();
    while (pixels > m_fitFloor && QFontMetrics(fitted).horizontalAdvance(full) > width) fitted.setPixelSize(--pixels);
    return fitted;
}

bool ElidedLabel::ShowsWhole() const {
    return QFontMetrics(FittedFont()).horizontalAdvance(FullText()) <= contentsRect().width();
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // A label set to wrap has the height of its lines: it shows them all.
    if (wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    // text() is the whole text unless the label was written with mark-up.
    const QString full = property("markup").isValid() ? FullText() : text();
    // Set before the cut, so that the text is measured in the font it is drawn in.
    if (m_fitFloor > 0) painter.setFont(FittedFont());
    if (area.width() != m_elidedWidth || full != m_elidedFrom) {
        m_elided = painter.fontMetrics().elidedText(full, Qt::ElideRight, area.width());
        m_elidedFrom = full;
        m_elidedWidth = area.width();
    }
    // A tooltip other than the one set here last came from outside and becomes the one to restore.
    // Without the comparison, the full text shown for a shortened label would be taken for the
    // label's own tooltip.
    if (toolTip() != m_setTip) m_baseTip = toolTip();
    const QString tip = m_elided == full ? m_baseTip : full;
    if (toolTip() != tip) setToolTip(tip);
    m_setTip = tip;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, m_elided);
}
