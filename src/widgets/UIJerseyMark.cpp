// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Retranslate.h"
#include "widgets/UIJerseyMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <QPainter>

// Draws a jersey badge and keeps it on the corner of another widget without a layout. Set and
// Clear switch the stored jersey and the visibility together. PinTo makes the mark an event filter
// on its anchor, and from then on moves, resizes and shows there run Follow, which works out the
// position afresh.
UIJerseyMark::UIJerseyMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("jerseyMark"));
    setFixedSize(SIZE, SIZE);
    setAttribute(Qt::WA_TranslucentBackground, true);
    hide();
}

void UIJerseyMark::Set(Jersey jersey, const QColor& teamColor) {
    m_jersey = jersey;
    m_teamColor = teamColor;
    Retranslate::AccessibleName(this, [jersey] {
        return tr("%1 leader").arg(QCoreApplication::translate("Jersey", JerseyName(jersey)));
    });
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
    QPainter painter(this);
    PaintOn(painter);
}

void UIJerseyMark::PaintOn(QPainter& painter) const {
    if (!m_jersey) return;
    PaintJersey(painter, QRectF(rect()).adjusted(1, 2, -1, -2), *m_jersey, m_teamColor);
}

void UIJerseyMark::PinTo(QWidget* anchor) {
    m_anchor = anchor;
    // The badge moves when its own row part is laid out, and with that part.
    anchor->installEventFilter(this);
    // A move of the anchor's parent shifts the anchor without sending it an event. The mark's own
    // parent needs no watching, as positions are relative to it.
    if (anchor->parentWidget() && anchor->parentWidget() != parentWidget())
        anchor->parentWidget()->installEventFilter(this);
    Follow();
}

bool UIJerseyMark::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        Follow();
    // Only listens: the watched widget still gets its event.
    return false;
}

void UIJerseyMark::Follow() {
    if (!m_anchor || !parentWidget()) return;
    const QPoint corner = m_anchor->mapTo(parentWidget(), QPoint(m_anchor->width(), 0));
    // Two thirds of the badge lie over the anchor. At size 28 that is 18 left and 9 up, so a
    // corner at (68, 8) gives x 50 and y -1, held at 0.
    move(corner.x() - width() * 2 / 3, std::max(0, corner.y() - height() / 3));
    raise();
}
