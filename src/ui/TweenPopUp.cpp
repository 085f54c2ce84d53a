// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TweenPopUp.h"

#include <QEvent>

#include "ui/Tween.h"
#include "ui/TweenEffect.h"

// Watches a panel's show events and on each one runs two animations side by side on the panel's
// TweenEffect, one for scale and one for opacity.
TweenPopUp::TweenPopUp(QWidget* element, Tween& tween) : QObject(element), rectTransform(element), m_tween(tween) {
    element->installEventFilter(this);
}

void TweenPopUp::Play() {
    if (once && called != 0) return;
    Tween& tween = m_tween;
    tween.Cancel(scaleId);
    tween.Cancel(alphaId);
    TweenEffect* effect = TweenEffect::On(rectTransform);
    // With the default OutBack curve the scale passes 1 briefly before settling there.
    scaleId = tween.Start(effect, "scale", QPointF(startScale.x(), startScale.y()), QPointF(1, 1), duration, 0.0f,
                          easeType);
    alphaId = tween.Start(effect, "opacity", 0.0, 1.0, duration);
    ++called;
}

bool TweenPopUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rectTransform && event->type() == QEvent::Show && !event->spontaneous()) Play();
    return QObject::eventFilter(watched, event);
}
