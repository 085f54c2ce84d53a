// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// The label's font, or the largest smaller one down to `floor` that fits `text` in `width`.
QFont FittedTo(QFont fitted, int floor, const QString& text, int width) {
    if (floor <= 0) return fitted;
    int pixels = QFontInfo(fitted).pixelSize();
    while (pixels > floor && QFontMetrics(fitted).horizontalAdvance(text) > width) fitted.setPixelSize(--pixels);
    return fitted;
}

}  // namespace

QFont ElidedLabel::FittedFont() const { return FittedTo(font(), m_fitFloor, FullText(), contentsRect().width()); }

bool ElidedLabel::ShowsWhole() const {
    return QFontMetrics(FittedFont()).horizontalAdvance(FullText()) <= contentsRect().width();
}

void ElidedLabel::SetShortensFirstName(bool shortens, int floorPixels) {
    m_shortensFirstName = shortens;
    m_nameFloor = floorPixels;
    m_elidedWidth = -1;
    update();
}

QString ElidedLabel::InitialOfFirstName(const QString& name) {
    const QString trimmed = name.trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    if (space <= 0) return trimmed;
    // The first letter as a reader sees it (a letter with its accents, or a pair of surrogates).
    qsizetype end = 1;
    if (trimmed.at(0).isHighSurrogate() && trimmed.size() > 1) end = 2;
    while (end < space && trimmed.at(end).category() == QChar::Mark_NonSpacing) ++end;
    return trimmed.left(end) + QStringLiteral(". ") + trimmed.mid(space + 1).trimmed();
}

ElidedLabel::Shown ElidedLabel::Choose() const {
    const int width = contentsRect().width();
    const QString full = FullText();
    if (!m_shortensFirstName) {
        const QFont fitted = FittedFont();
        return {QFontMetrics(fitted).elidedText(full, Qt::ElideRight, width), fitted};
    }
    const QString initial = InitialOfFirstName(full);
    const QString family = initial == full.trimmed() ? initial : initial.mid(initial.indexOf(QLatin1Char(' ')) + 1);
    // Whole, with an initial, and the family name alone, each first at the label's size and
    // then drawn smaller; last the family name shortened at the end.
    for (const QString& text : {full, initial, family}) {
        if (fontMetrics().horizontalAdvance(text) <= width) return {text, font()};
        const QFont fitted = FittedTo(font(), m_nameFloor, text, width);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width) return {text, fitted};
    }
    const QFont fitted = FittedTo(font(), m_nameFloor, family, width);
    return {QFontMetrics(fitted).elidedText(family, Qt::ElideRight, width), fitted};
}

QString ElidedLabel::ShownText() const {
    if (wordWrap()) return FullText();
    return Choose().text;
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // A label set to wrap has the height of its lines: it shows them all.
    if (wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintOn(painter);
}

void ElidedLabel::PaintOn(QPainter& painter) {
    const QRect area = contentsRect();
    // text() is the whole text unless the label was written with mark-up.
    const QString full = property("markup").isValid() ? FullText() : text();
    if (area.width() != m_elidedWidth || full != m_elidedFrom) {
        const Shown shown = Choose();
        m_elided = shown.text;
        m_elidedFont = shown.font;
        m_elidedFrom = full;
        m_elidedWidth = area.width();
    }
    if (m_fitFloor > 0 || m_nameFloor > 0) painter.setFont(m_elidedFont);
    if (toolTip() != m_setTip) m_baseTip = toolTip();
    const QString tip = m_elided == full ? m_baseTip : full;
    if (toolTip() != tip) setToolTip(tip);
    m_setTip = tip;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, m_elided);
}
