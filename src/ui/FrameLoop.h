// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

// The frame loop: a ~16 ms tick that components subscribe to. One frame runs, in this order,
// the per-frame callbacks, pending layout requests, the after-layout callbacks and then the
// one-shot end-of-frame callbacks. Every callback runs behind the boundary guard and belongs to
// a context object: it is dropped when that object is destroyed (nullptr: the app's lifetime). The timer only runs while
// something is subscribed; a frame asked for after a pause of a frame or more runs as soon as
// the event loop is free, not a whole tick later.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    using Id = std::uint64_t;

    static constexpr int FRAME_MS = 16;

    // The app window makes one and hands it to screens and widgets through their context; a
    // test may build a loop of its own to step.
    explicit FrameLoop(QObject* parent = nullptr);

    // Called every frame until removed or until `context` is destroyed.
    Id OnFrame(QObject* context, Callback callback);
    // Called every frame once layouts have settled (sizes are final).
    Id AfterLayout(QObject* context, Callback callback);
    // Called once, at the end of the next frame.
    Id AtEndOfFrame(QObject* context, Callback callback);
    void Remove(Id id);

    // Runs one frame now; tests use it to step frames deterministically.
    void RunFrame();
    std::uint64_t FrameCount() const { return m_frameCount; }
    bool IsTicking() const { return m_timer.isActive(); }

private:
    enum class Phase { Frame, AfterLayout, EndOfFrame };
    struct Entry {
        Id id;
        Phase phase;
        QPointer<QObject> context;
        Callback callback;
    };

    Id Add(Phase phase, QObject* context, Callback callback);
    void RunPhase(Phase phase);
    void UpdateTimer();

    QTimer m_timer;
    QElapsedTimer m_lastFrame;  // since the last frame ran; invalid before the first
    std::vector<Entry> m_entries;
    Id m_nextId = 1;
    std::uint64_t m_frameCount = 0;
};
