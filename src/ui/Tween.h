// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <map>

class QAbstractAnimation;

// The tweening facility: animates one property of an object from a start value to an end value
// over a duration, after an optional delay, along an ease curve, and hands out an integer id by
// which the animation can be cancelled. Ids start at 1; 0 names no animation.
class Tween : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Durations in seconds. The start value is applied at once, so a delayed animation does not
    // show the element at its old value while it waits.
    int Start(QObject* target, const QByteArray& property, const QVariant& from, const QVariant& to,
              float duration, float delay = 0.0f, const QEasingCurve& ease = QEasingCurve::Linear);
    // Stops the animation where it is; an unknown or finished id does nothing.
    void Cancel(int id);
    bool IsRunning(int id) const;
    // The animation's whole timeline (its delay included) while it runs, else null. Tests drive
    // it frame by frame: pause() then setCurrentTime().
    QAbstractAnimation* Animation(int id) const;

private:
    std::map<int, QPointer<QAbstractAnimation>> m_running;
    int m_nextId = 1;
};
