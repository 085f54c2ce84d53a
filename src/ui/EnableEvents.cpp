// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EnableEvents.h"

#include <QEvent>

#include "ui/Guard.h"

// Watches its widget through an event filter and runs the matching list of actions on show or
// hide. Being the widget's child, it is destroyed with it.
EnableEvents::EnableEvents(QWidget* object) : QObject(object), m_object(object) {
    object->installEventFilter(this);
}

bool EnableEvents::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous events come from the window system, such as minimising, and run nothing.
    if (watched == m_object && !event->spontaneous()) {
        // Copies: an action may change the lists it is run from.
        if (event->type() == QEvent::Show) {
            const auto actions = EnableEvent;
            for (const auto& action : actions)
                if (action) Guard::Run("an enable event", action);
        } else if (event->type() == QEvent::Hide) {
            const auto actions = DisableEvent;
            for (const auto& action : actions)
                if (action) Guard::Run("an enable event", action);
        }
    }
    return QObject::eventFilter(watched, event);
}
