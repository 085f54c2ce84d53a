// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QWidget>

FocusRing::FocusRing(QWidget* window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("focusRing"));
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

FocusRing::~FocusRing() {
    qApp->removeEventFilter(this);
    // The frame belongs to the control it is round, which may outlive the window's children.
    if (m_frame) m_frame->deleteLater();
}

QWidget* FocusRing::Around() const { return m_frame && m_frame->isVisible() ? m_frame->widget() : nullptr; }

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
            // Moving by keys (Tab, arrows, a command) brings the ring; a modifier alone does not.
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool modifierOnly = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
                                      key == Qt::Key_Meta;
            if (!modifierOnly && !m_byKeys) {
                m_byKeys = true;
                Follow(QApplication::focusWidget());
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            if (m_byKeys) {
                m_byKeys = false;
                Follow(nullptr);
            }
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}
