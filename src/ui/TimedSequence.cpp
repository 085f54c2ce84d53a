// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TimedSequence.h"

#include "ui/FrameLoop.h"
#include "ui/Guard.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace {

// The sequences alive now, in the order they were made.
std::vector<TimedSequence*>& LiveSequences() {
    // Built on first use, so it is ready whichever sequence is made first.
    static std::vector<TimedSequence*> live;
    return live;
}

}  // namespace

// The owner is both QObject parent and event source: destroying it deletes the sequence, and
// hiding it reaches eventFilter, which stops the sequence.
TimedSequence::TimedSequence(QWidget* owner, FrameLoop* frameLoop)
    : QObject(owner), m_owner(owner), m_frameLoop(frameLoop) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TimedSequence::Advance);
    if (owner) owner->installEventFilter(this);
    LiveSequences().push_back(this);
}

// Leaves the live list, so StopAllUnder never follows a pointer to a deleted sequence.
TimedSequence::~TimedSequence() {
    auto& live = LiveSequences();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Climbs from each sequence's parent towards the top until it meets `root`. Stop leaves the list
// itself unchanged, so the loop may go on after it.
void TimedSequence::StopAllUnder(const QObject* root) {
    for (TimedSequence* sequence : LiveSequences())
        for (const QObject* up = sequence->parent(); up; up = up->parent())
            if (up == root) {
                sequence->Stop();
                break;
            }
}

TimedSequence& TimedSequence::Then(std::function<void()> step) {
    m_steps.push_back({Step::Kind::Call, std::move(step), 0});
    return *this;
}

TimedSequence& TimedSequence::Wait(double seconds) {
    m_steps.push_back({Step::Kind::WaitSeconds, nullptr, seconds});
    return *this;
}

TimedSequence& TimedSequence::WaitEndOfFrame() {
    m_steps.push_back({Step::Kind::WaitEndOfFrame, nullptr, 0});
    return *this;
}

TimedSequence& TimedSequence::Clear() {
    Stop();
    m_steps.clear();
    return *this;
}

// The steps are kept after a run, so the same list can be played again. Everything up to the first
// wait runs inside this call; with no steps at all, finished is emitted before it returns.
void TimedSequence::Start() {
    Stop();
    m_running = true;
    m_next = 0;
    Advance();
}

void TimedSequence::Stop() {
    // Makes an end-of-frame callback that is already queued stale; the timer can simply be
    // stopped.
    ++m_generation;
    m_timer.stop();
    m_running = false;
}

bool TimedSequence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_owner && event->type() == QEvent::Hide) Stop();
    // The event is only observed, and the owner still handles it.
    return false;
}

void TimedSequence::Advance() {
    while (m_running && m_next < m_steps.size()) {
        // A copy, because the step may call Clear or Then on this sequence, which would destroy or
        // move the stored function while it runs. The index moves on first, so a resumed run
        // continues after the wait.
        const Step step = m_steps[m_next++];
        switch (step.kind) {
        case Step::Kind::Call: {
            const unsigned generation = m_generation;
            if (!Guard::Run("a timed sequence", step.call)) {
                Stop();
                return;
            }
            // The step may have stopped or restarted this sequence (or hidden its screen).
            if (generation != m_generation) return;
            break;
        }
        case Step::Kind::WaitSeconds:
            // Rounds to the nearest millisecond: 0.5 s gives 500.
            m_timer.start(static_cast<int>(step.seconds * 1000.0 + 0.5));
            return;
        case Step::Kind::WaitEndOfFrame: {
            const unsigned generation = m_generation;
            const auto resume = [this, generation] {
                if (generation == m_generation) Advance();
            };
            if (m_frameLoop)
                m_frameLoop->AtEndOfFrame(this, resume);
            else
                QTimer::singleShot(0, this, resume);
            return;
        }
        }
    }
    if (m_running) {
        // Cleared before the signal, so a slot sees the sequence as ended and may start it again.
        // A stopped sequence doesn't get here with the flag set and emits nothing.
        m_running = false;
        emit finished();
    }
}
