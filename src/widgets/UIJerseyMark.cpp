#include "widgets/UIJerseyMark.h"

#include <QPainter>

UIJerseyMark::UIJerseyMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("jerseyMark"));
    setFixedSize(SIZE, SIZE);
    setAttribute(Qt::WA_TranslucentBackground, true);
    hide();
}

void UIJerseyMark::Set(Jersey jersey, const QColor& teamColor) {
    m_jersey = jersey;
    m_teamColor = teamColor;
    setAccessibleName(QStringLiteral("%1 leader").arg(QString::fromLatin1(JerseyName(jersey))));
    setToolTip(accessibleName());
    show();
    update();
}

void UIJerseyMark::Clear() {
    m_jersey.reset();
    setAccessibleName(QString());
    setToolTip(QString());
    hide();
}

void UIJerseyMark::paintEvent(QPaintEvent*) {
    if (!m_jersey) return;
    QPainter painter(this);
    PaintJersey(painter, QRectF(rect()).adjusted(1, 2, -1, -2), *m_jersey, m_teamColor);
}
