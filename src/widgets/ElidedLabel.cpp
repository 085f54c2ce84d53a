#include "widgets/ElidedLabel.h"

#include <QPainter>

#include "ui/RichText.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

QString ElidedLabel::FullText() const {
    const QVariant markup = property("markup");
    return markup.isValid() ? RichText::PlainText(markup.toString()) : text();
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString full = FullText();
    const QString shown = fontMetrics().elidedText(full, Qt::ElideRight, area.width());
    setToolTip(shown == full ? QString() : full);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}
