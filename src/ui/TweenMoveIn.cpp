// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TweenMoveIn.h"

#include <QEvent>

#include "ui/Tween.h"
#include "ui/TweenEffect.h"

// Watches a panel's show events and on each one animates the offset of the panel's TweenEffect
// from start to end position through the shared Tween.
TweenMoveIn::TweenMoveIn(QWidget* element, Tween& tween) : QObject(element), rectTransform(element), m_tween(tween) {
    element->installEventFilter(this);
}

void TweenMoveIn::Play() {
    if (once && called != 0) return;
    Tween& tween = m_tween;
    // Ends a slide still under way, so two animations don't write the same offset; the initial id
    // 0 matches nothing.
    tween.Cancel(scaleId);
    TweenEffect* effect = TweenEffect::On(rectTransform);
    scaleId = tween.Start(effect, "offset", QPointF(startPosition.x(), startPosition.y()),
                          QPointF(endPosition.x(), endPosition.y()), duration, delay, easeType);
    ++called;
}

bool TweenMoveIn::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous shows are the window coming back from minimised, not the panel opening.
    if (watched == rectTransform && event->type() == QEvent::Show && !event->spontaneous()) Play();
    return QObject::eventFilter(watched, event);
}
