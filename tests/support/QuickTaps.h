// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Taps as the platform delivers them: through the window, each landing on whatever is under
// the finger at its moment, with input timestamps the test chooses. QTest's own clicks go to
// one widget and are always half a second apart; these can follow each other as fast as a
// double tap does.
namespace QuickTaps {

// One tap at `local` (window coordinates) pressed at `pressAt` ms and held for 40 ms.
inline void TapAt(QWindow* window, QPoint local, int pressAt) {
    const QPointF global = window->mapToGlobal(local);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, pressAt);
    QCoreApplication::processEvents();
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, pressAt + 40);
    QCoreApplication::processEvents();
}

// Two taps on the spot `at` of `control` as it is now (its centre when not given), the second
// `gapMs` after the first. Later QTest clicks stay clear of both.
inline void TapTwice(QWidget* control, int gapMs, QPoint at = QPoint(-1, -1)) {
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    const QPoint local = control->mapTo(top, at == QPoint(-1, -1) ? control->rect().center() : at);
    const int first = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
    TapAt(window, local, first);
    TapAt(window, local, first + gapMs);
    QTest::lastMouseTimestamp = first + gapMs + QTest::mouseDoubleClickInterval;
}

}  // namespace QuickTaps
