// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Tween.h"

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

// Turns a request to animate a property into a Qt animation owned by the target, and tracks it by
// id until it finishes or is cancelled. A delay wraps the animation in a group that pauses first,
// so the map holds either kind as one timeline. The map's pointers are weak, since destroying the
// target also deletes its animation.
int Tween::Start(QObject* target, const QByteArray& property, const QVariant& from, const QVariant& to,
                 float duration, float delay, const QEasingCurve& ease) {
    const int id = m_nextId++;
    // The id is used up but never recorded, so it reads as already finished.
    if (!target) return id;
    target->setProperty(property.constData(), from);

    // Owned by the target: an animation never outlives what it animates.
    auto* animation = new QPropertyAnimation(target, property);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(qMax(0, qRound(duration * 1000.0f)));
    animation->setEasingCurve(ease);
    QAbstractAnimation* timeline = animation;
    const int delayMs = qRound(delay * 1000.0f);
    if (delayMs > 0) {
        auto* group = new QSequentialAnimationGroup(target);
        group->addPause(delayMs);
        group->addAnimation(animation);
        timeline = group;
    } else {
        animation->setParent(target);
    }
    // Recorded and connected before the start, because an animation of zero length can finish
    // inside start().
    m_running[id] = timeline;
    connect(timeline, &QAbstractAnimation::finished, this, [this, id] { m_running.erase(id); });
    timeline->start(QAbstractAnimation::DeleteWhenStopped);
    return id;
}

void Tween::Cancel(int id) {
    const auto entry = m_running.find(id);
    if (entry == m_running.end()) return;
    // Copied out before the erase destroys the entry; stopping then also deletes the timeline.
    QPointer<QAbstractAnimation> timeline = entry->second;
    m_running.erase(entry);
    if (timeline) timeline->stop();
}

bool Tween::IsRunning(int id) const {
    const auto entry = m_running.find(id);
    // An entry whose target died stays in the map with a null pointer. A paused timeline still
    // counts as running.
    return entry != m_running.end() && entry->second &&
           entry->second->state() != QAbstractAnimation::Stopped;
}

QAbstractAnimation* Tween::Animation(int id) const {
    const auto entry = m_running.find(id);
    return entry == m_running.end() ? nullptr : entry->second.data();
}
