// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVector3D>
#include <QWidget>

class Tween;

// Scales and fades a panel in each time it is shown (only the first time with `once`): the
// scale runs from `startScale` to 1 along `easeType`, the opacity from 0 to 1 linearly, both over
// `duration`. Showing it again while it runs restarts both from the start.
class TweenPopUp : public QObject {
    Q_OBJECT
public:
    // `tween` is borrowed and outlives the component.
    TweenPopUp(QWidget* element, Tween& tween);

    QEasingCurve easeType{QEasingCurve::OutBack};
    float duration = 0.25f;  // seconds
    QVector3D startScale{0.8f, 0.8f, 1.0f};
    bool once = false;
    QPointer<QWidget> rectTransform;
    int called = 0;
    int scaleId = 0;
    int alphaId = 0;

    void Play();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tween& m_tween;
};
