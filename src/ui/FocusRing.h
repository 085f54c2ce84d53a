// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

// The ring round the control that has the keyboard's focus. It is drawn outside the control
// (the style sheet's QFocusFrame rule gives its look), so nothing moves when it comes or goes.
// It shows once the player presses a key (Tab, Shift+Tab, ...) and follows the focus from then
// on, until the next tap: a finger needs no ring. A player who never uses the keyboard costs it
// next to nothing: it hears the keys of the control with the focus alone, and watches the whole
// app for taps only while it shows.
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
    void FocusMoved(QWidget* old, QWidget* now);
    void Follow(QWidget* focus);
    void WatchTaps(bool watch);

    QWidget* m_window = nullptr;
    QPointer<QFocusFrame> m_frame;
    QPointer<QWidget> m_heard;  // the control whose keys are heard
    bool m_byKeys = false;
    bool m_watching = false;
};
