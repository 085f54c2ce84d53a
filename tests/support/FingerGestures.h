// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>

// What a player's finger (or the mouse) does to a list: drags it.
namespace FingerGestures {

inline QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A finger put down at `from` (in `widget`'s coordinates), moved by `by` in ten steps a frame
// apart, then lifted.
inline void TouchDrag(QWidget* widget, QPoint from, QPoint by) {
    QWidget* window = widget->window();
    const QPoint start = widget->mapTo(window, from);
    QTest::touchEvent(window, TouchScreen()).press(0, start, window);
    constexpr int STEPS = 10;
    for (int step = 1; step <= STEPS; ++step) {
        QTest::qWait(16);
        QTest::touchEvent(window, TouchScreen()).move(0, start + by * step / STEPS, window);
    }
    QTest::touchEvent(window, TouchScreen()).release(0, start + by, window);
    QTest::qWait(16);
}

// The same drag with the left mouse button held.
inline void MouseDrag(QWidget* widget, QPoint from, QPoint by) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    constexpr int STEPS = 10;
    for (int step = 1; step <= STEPS; ++step) {
        QTest::qWait(16);
        const QPoint at = from + by * step / STEPS;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + by);
    QTest::qWait(16);
}

}  // namespace FingerGestures
