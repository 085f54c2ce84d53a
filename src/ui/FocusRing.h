// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

// The ring round the control that has the keyboard's focus. It is drawn outside the control
// (the style sheet's QFocusFrame rule gives its look), so nothing moves when it comes or goes.
// It shows while the player moves by keys and goes at the next tap: a finger needs no ring.
class FocusRing : public QObject {
    Q_OBJECT
public:
    // Follows the focus within `window` (its parent) from now on.
    explicit FocusRing(QWidget* window);
    ~FocusRing() override;

    // The control the ring is round now, or none.
    QWidget* Around() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* focus);

    QWidget* m_window = nullptr;
    QPointer<QFocusFrame> m_frame;
    bool m_byKeys = false;
};
