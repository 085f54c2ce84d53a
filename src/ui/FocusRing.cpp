// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QWidget>

FocusRing::FocusRing(QWidget* window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("focusRing"));
    // Keys reach the window itself while no control has the focus.
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::FocusMoved);
    FocusMoved(nullptr, QApplication::focusWidget());
}

FocusRing::~FocusRing() {
    WatchTaps(false);
    if (m_heard) m_heard->removeEventFilter(this);
    // The frame lives beside the control it is round and goes with the window's widgets.
    if (m_frame) m_frame->deleteLater();
}

QWidget* FocusRing::Around() const { return m_frame && m_frame->isVisible() ? m_frame->widget() : nullptr; }

void FocusRing::FocusMoved(QWidget*, QWidget* now) {
    if (m_heard && m_heard != m_window) m_heard->removeEventFilter(this);
    m_heard = now && now->window() == m_window && now != m_window ? now : nullptr;
    if (m_heard) m_heard->installEventFilter(this);
    Follow(now);
}

void FocusRing::WatchTaps(bool watch) {
    // An application-wide filter sees every event of the app: it is there only while the ring
    // shows (start-up and a race played by taps run without it).
    if (watch == m_watching) return;
    m_watching = watch;
    if (watch) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

void FocusRing::Follow(QWidget* focus) {
    const bool show = m_byKeys && focus && focus->window() == m_window && focus != m_window;
    if (!show) {
        // Back with the window while unused: the frame lives beside the control it is round,
        // and a list rebuilt there would take it with its rows.
        if (m_frame) {
            m_frame->setWidget(nullptr);
            m_frame->hide();
            m_frame->setParent(m_window);
        }
        return;
    }
    // Made again when the list it was in was rebuilt with it.
    if (!m_frame) {
        m_frame = new QFocusFrame(m_window);
        m_frame->setObjectName(QStringLiteral("focusFrame"));
    }
    if (m_frame->widget() != focus) m_frame->setWidget(focus);
    m_frame->show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // A modifier alone moves nothing.
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool modifier = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
            if (!modifier && !m_byKeys) {
                m_byKeys = true;
                WatchTaps(true);
                Follow(QApplication::focusWidget());
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            if (m_byKeys) {
                m_byKeys = false;
                WatchTaps(false);
                Follow(nullptr);
            }
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}
