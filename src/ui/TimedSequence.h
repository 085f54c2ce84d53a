// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class FrameLoop;
class QWidget;

// A timed sequence: steps that run one after another, separated by waits of some seconds or
// until the end of the frame. It belongs to a widget (its screen or a panel of it) and stops
// when that widget is hidden or destroyed; a stopped sequence runs no further step. Steps run
// behind the boundary guard; a step that throws ends the sequence. The end of the frame is
// `frameLoop`'s (borrowed, outlives the sequence); without one, the next turn of the event loop.
//
//   auto* draw = new TimedSequence(this, frameLoop);
//   for (int i = 0; i < n; ++i) draw->Wait(0.5).Then([this, i] { ShowPosition(i); });
//   draw->Start();
class TimedSequence : public QObject {
    Q_OBJECT
public:
    TimedSequence(QWidget* owner, FrameLoop* frameLoop);
    ~TimedSequence() override;

    TimedSequence& Then(std::function<void()> step);
    TimedSequence& Wait(double seconds);
    TimedSequence& WaitEndOfFrame();
    // Drops the steps not yet run, so the sequence can be built again.
    TimedSequence& Clear();

    // Runs from the first step; a running sequence starts over.
    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }

    // Stops every live sequence that `root` holds as a QObject descendant. Looked up among the
    // few live sequences, not by walking `root`'s tree: a screen holds thousands of widgets and
    // hides on every screen change.
    static void StopAllUnder(const QObject* root);

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step {
        enum class Kind { Call, WaitSeconds, WaitEndOfFrame } kind;
        std::function<void()> call;
        double seconds = 0;
    };
    void Advance();

    QPointer<QWidget> m_owner;
    FrameLoop* m_frameLoop = nullptr;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_running = false;
    // Bumped on every Start/Stop so that a wait that was pending before is ignored.
    unsigned m_generation = 0;
    QTimer m_timer;
};
