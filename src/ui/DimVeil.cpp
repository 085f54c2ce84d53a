// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DimVeil.h"

#include <QEvent>

#include "ui/Colors.h"
#include <QPainter>

DimVeil::DimVeil(QWidget* owner, const QColor& under) : QWidget(owner), m_under(under) {
    setObjectName(QStringLiteral("DimVeil"));
    // Touches go to the owner, which takes none while dimmed (it is disabled then).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(owner->rect());
    owner->installEventFilter(this);
    hide();
}

void DimVeil::setOpacity(qreal opacity) {
    opacity = qBound<qreal>(0.0, opacity, 1.0);
    if (opacity == m_opacity) return;
    m_opacity = opacity;
    if (m_opacity < 1.0) {
        raise();  // over the owner's children
        show();
        update();
    } else {
        hide();
    }
}

DimVeil* DimVeil::Of(const QWidget* owner) {
    return owner ? owner->findChild<DimVeil*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DimVeil::paintEvent(QPaintEvent*) {
    // Over a background B a pixel of the owner's picture with coverage c is cX + (1-c)B; veiled
    // with B at 1 - opacity it becomes opacity*cX + (1 - opacity*c)B: the picture at that opacity.
    QColor veil = Colors::Fill(m_under);
    veil.setAlphaF(1.0 - m_opacity);
    QPainter(this).fillRect(rect(), veil);
}

bool DimVeil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}
