// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "ui/FrameLoop.h"
#include "ui/TimedSequence.h"
#include "TestFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Checks when callbacks on a frame loop run, then the step sequences that can wait for such a
// loop. Where the order within a frame matters, the tests run frames by hand and need no real
// time; where timing is the subject, they let the event loop turn and give up after two seconds. A
// callback belongs to a context object and goes when that is destroyed, which keeps a test's local
// subscribers from outliving it. A sequence takes a loop or null, and that choice decides what the
// end of a frame means to it.
TEST(FrameLoop, RunsFramePhasesInOrderAndEndOfFrameOnce) {
    QObject context;
    std::string order;
    FrameLoop& loop = TestFrames::Loop();
    loop.AfterLayout(&context, [&] { order += "L"; });
    loop.OnFrame(&context, [&] { order += "F"; });
    loop.AtEndOfFrame(&context, [&] { order += "E"; });

    loop.RunFrame();
    loop.RunFrame();

    // Registered as L, F, E, the callbacks run as F, L, E, so the phase decides and not the order
    // of the calls. The second frame adds only F and L, because an end-of-frame callback is used
    // up by one run.
    EXPECT_EQ(order, "FLEFL");
}

// The child joins a host that is already shown, so its width is not settled until the layout has
// run. With zero margins it then fills the host's 300 pixels.
TEST(FrameLoop, AfterLayoutSeesTheSettledSizes) {
    QWidget host;
    host.resize(300, 200);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    host.show();
    auto* child = new QWidget(&host);
    child->setFixedHeight(50);
    layout->addWidget(child);
    child->show();
    // No widget has this width, so a callback that never ran fails the check as well.
    int seenWidth = -1;
    QObject context;
    TestFrames::Loop().AfterLayout(&context, [&] { seenWidth = child->width(); });

    TestFrames::Run();

    EXPECT_EQ(seenWidth, 300);
}

TEST(FrameLoop, DropsCallbacksOfADestroyedContextAndStopsTicking) {
    int calls = 0;
    auto* context = new QObject;
    FrameLoop& loop = TestFrames::Loop();
    loop.OnFrame(context, [&] { ++calls; });
    loop.RunFrame();
    // Nothing calls Remove here; deleting the context is all that ends the subscription.
    delete context;
    loop.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loop.IsTicking()) << "no subscriber left, so no timer";
}

// The exception has to end in the log and not leave RunFrame, or the test would never get to
// Remove. Remove takes the id that OnFrame returned, and the count staying at 1 shows that the
// second frame skipped the callback.
TEST(FrameLoop, RemovedCallbacksDoNotRunAndThrowingOnesAreLogged) {
    LogCapture log;
    QObject context;
    int calls = 0;
    FrameLoop& loop = TestFrames::Loop();
    const FrameLoop::Id id = loop.OnFrame(&context, [&] { ++calls; });
    loop.OnFrame(&context, [] { throw std::runtime_error("frame boom"); });
    loop.RunFrame();
    loop.Remove(id);
    loop.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "frame boom"));
}

// There is no RunFrame call: subscribing has to start the timer by itself, and qWaitFor turns the
// event loop that delivers it. Three frames show that it goes on after the first.
TEST(FrameLoop, TicksOnItsOwnWhileSubscribed) {
    QObject context;
    int frames = 0;
    TestFrames::Loop().OnFrame(&context, [&] { ++frames; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 3; }, 2000));
}

TEST(FrameLoop, AFrameAskedForAfterAPauseRunsAtOnceThenTicksAFrameApart) {
    FrameLoop& loop = TestFrames::Loop();
    QTest::qWait(2 * FrameLoop::FRAME_MS);  // nothing asked for a frame meanwhile
    ASSERT_FALSE(loop.IsTicking());
    QObject context;
    QElapsedTimer clock;
    std::vector<qint64> frames;
    clock.start();
    loop.OnFrame(&context, [&] { frames.push_back(clock.elapsed()); });

    QCoreApplication::processEvents();
    ASSERT_EQ(frames.size(), 1u) << "due at once, not a tick later";
    // Each later frame is measured from the first and not from its neighbour, so a late frame may
    // be followed by a shorter gap. The 1 ms allowed below covers clock readings in whole
    // milliseconds: frame 3 must come at least 3 * FRAME_MS - 1 ms after frame 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() >= 4; }, 2000));
    // Never more than one frame per frame's time since the first (a late tick is caught up).
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i] - frames[0], static_cast<qint64>(i) * FrameLoop::FRAME_MS - 1) << "frame " << i;
}

TEST(TimedSequence, RunsStepsWithTheirWaits) {
    // The end of the frame is the given loop's (here one of the test's own, not the app's);
    // without a loop it is the next turn of the event loop.
    for (const bool withLoop : {true, false}) {
        SCOPED_TRACE(withLoop ? "with a frame loop" : "without a frame loop");
        FrameLoop loop;
        QWidget owner;
        owner.show();
        std::string steps;
        // Read inside step c. It is 1 when the given loop ran a frame to release that step, and 0
        // when the sequence got null and the loop was never used.
        std::uint64_t frameAtC = 0;
        auto* sequence = new TimedSequence(&owner, withLoop ? &loop : nullptr);
        // The chain only lines up the steps and waits; nothing runs before Start.
        sequence->Then([&] { steps += "a"; }).Wait(0.05).Then([&] { steps += "b"; }).WaitEndOfFrame().Then([&] {
            steps += "c";
            frameAtC = loop.FrameCount();
        });
        QElapsedTimer clock;
        clock.start();
        sequence->Start();
        EXPECT_EQ(steps, "a") << "the first step runs at once, the rest after the wait";
        EXPECT_TRUE(QTest::qWaitFor([&] { return steps == "abc"; }, 2000));
        // Slightly less than the 50 ms wait, because a timer may fire a little early.
        EXPECT_GE(clock.elapsed(), 45);
        EXPECT_FALSE(sequence->IsRunning());
        EXPECT_EQ(frameAtC, withLoop ? 1u : 0u) << "the last step waited for the given loop's frame";
    }
}

TEST(TimedSequence, StopsWhenItsWidgetHides) {
    QWidget screen;
    screen.show();
    auto* panel = new QWidget(&screen);
    panel->show();
    int late = 0;
    auto* sequence = new TimedSequence(panel, nullptr);
    sequence->Wait(0.03).Then([&] { ++late; });
    sequence->Start();
    screen.hide();  // hiding the screen hides the panel inside it
    // Four times the sequence's 30 ms wait, so a step that had not been cancelled would have run
    // by now.
    QTest::qWait(120);
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(sequence->IsRunning());

    screen.show();
    sequence->Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return late == 1; }, 2000)) << "a stopped sequence can start again";
}

// The first step runs inside Start, so no event loop is needed: when Start returns, the error is
// logged, the second step is dropped and the sequence has ended.
TEST(TimedSequence, AThrowingStepEndsTheSequence) {
    LogCapture log;
    QWidget owner;
    int after = 0;
    auto* sequence = new TimedSequence(&owner, nullptr);
    sequence->Then([] { throw std::runtime_error("step boom"); }).Then([&] { ++after; });
    sequence->Start();
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(sequence->IsRunning());
    EXPECT_TRUE(log.Has(Log::Level::Error, "step boom"));
}
