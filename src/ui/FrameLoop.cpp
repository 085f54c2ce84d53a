// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrameLoop.h"

#include "ui/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

FrameLoop::FrameLoop(QObject* parent) : QObject(parent) {
    m_timer.setObjectName(QStringLiteral("frameLoopTimer"));
    m_timer.setInterval(FRAME_MS);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameLoop::RunFrame);
}

FrameLoop::Id FrameLoop::OnFrame(QObject* context, Callback callback) {
    return Add(Phase::Frame, context, std::move(callback));
}

FrameLoop::Id FrameLoop::AfterLayout(QObject* context, Callback callback) {
    return Add(Phase::AfterLayout, context, std::move(callback));
}

FrameLoop::Id FrameLoop::AtEndOfFrame(QObject* context, Callback callback) {
    return Add(Phase::EndOfFrame, context, std::move(callback));
}

FrameLoop::Id FrameLoop::Add(Phase phase, QObject* context, Callback callback) {
    const Id id = m_nextId++;
    m_entries.push_back({id, phase, context ? context : this, std::move(callback)});
    UpdateTimer();
    return id;
}

void FrameLoop::Remove(Id id) {
    // Mark only: Remove may be called from inside a callback while a phase is iterating.
    for (Entry& e : m_entries)
        if (e.id == id) e.callback = nullptr;
}

void FrameLoop::RunFrame() {
    ++m_frameCount;
    m_lastFrame.start();
    RunPhase(Phase::Frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    RunPhase(Phase::AfterLayout);
    RunPhase(Phase::EndOfFrame);
    std::erase_if(m_entries, [](const Entry& e) { return !e.callback || !e.context; });
    // Ticking on, a frame's time apart.
    if (m_timer.isActive() && m_timer.interval() != FRAME_MS) m_timer.start(FRAME_MS);
    UpdateTimer();
}

void FrameLoop::RunPhase(Phase phase) {
    // Callbacks may subscribe others; those run from the next frame on. Index-based because
    // the vector can grow while we walk it.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_entries[i].phase != phase || !m_entries[i].callback || !m_entries[i].context) continue;
        Callback callback = m_entries[i].callback;
        if (phase == Phase::EndOfFrame) m_entries[i].callback = nullptr;
        Guard::Run("a frame callback", callback);
    }
}

void FrameLoop::UpdateTimer() {
    const bool wanted = std::any_of(m_entries.begin(), m_entries.end(),
                                    [](const Entry& e) { return e.callback && e.context; });
    if (wanted && !m_timer.isActive()) {
        // The first frame after a pause is due when a frame's time has passed since the last one.
        const qint64 since = m_lastFrame.isValid() ? m_lastFrame.elapsed() : FRAME_MS;
        m_timer.start(static_cast<int>(std::max<qint64>(0, FRAME_MS - since)));
    } else if (!wanted && m_timer.isActive()) {
        m_timer.stop();
    }
}
