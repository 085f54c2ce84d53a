// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVector3D>
#include <QWidget>

class Tween;

// Slides a panel in each time it is shown (only the first time with `once`). Positions are
// offsets in pixels from the panel's own place (x right, y down; z unused), so a panel inside a
// layout slides too; the end position is normally (0, 0, 0).
class TweenMoveIn : public QObject {
    Q_OBJECT
public:
    // `tween` is borrowed and outlives the component.
    TweenMoveIn(QWidget* element, Tween& tween);

    QEasingCurve easeType{QEasingCurve::OutCubic};
    float duration = 0.25f;  // seconds
    float delay = 0.0f;      // seconds
    QVector3D startPosition;
    QVector3D endPosition;
    bool once = false;
    QPointer<QWidget> rectTransform;
    int called = 0;
    int scaleId = 0;

    void Play();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tween& m_tween;
};
