// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing moving, the app does not wake: on the timer and on the results panel, with the work a
// screen put off to later frames done, the event loop sleeps until the player does something.
#include "ScreenTour.h"
#include "TimerWakeups.h"
#include "TestFrames.h"

#include <QElapsedTimer>

namespace {

// The work a screen put off (panels read a frame later, a table filled in batches) is given
// this long to run out before the quiet is measured.
constexpr int SETTLE_MS = 600;
constexpr int QUIET_MS = 1500;

TEST_F(ScreenTour, NothingWakesTheAppOnAnIdleTimerOrResultsPanel) {
    int measured = 0;
    Walk([&](const std::string& stop) {
        if (stop != "timer" && stop != "results") return;
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < SETTLE_MS) QTest::qWait(20);
        FrameLoop& frames = window->frameLoop();
        const std::uint64_t framesBefore = frames.FrameCount();
        EXPECT_FALSE(frames.IsTicking()) << stop << ": the frame loop still runs with nothing to do";
        const TimerWakeups idle = TimerWakeups::During(QUIET_MS);
        EXPECT_EQ(idle.count, 0) << stop << " woke for " << idle.sources;
        EXPECT_EQ(frames.FrameCount(), framesBefore) << stop << ": frames ran while nothing moved";
        ++measured;
    }, "results");
    EXPECT_EQ(measured, 2) << "the walk reached the timer and the results panel";
}

TEST(TimerWakeups, CountsEveryTickAndNotItsOwnEnd) {
    struct Case {
        const char* what;
        int intervalMs;  // 0: no timer running
        int least, most;
    };
    const Case cases[] = {
        {"nothing running", 0, 0, 0},
        {"a timer every 100 ms for 550 ms", 100, 3, 6},
    };
    for (const Case& c : cases) {
        QTimer ticking;
        ticking.setObjectName(QStringLiteral("ticking"));
        if (c.intervalMs) ticking.start(c.intervalMs);
        const TimerWakeups seen = TimerWakeups::During(550);
        EXPECT_GE(seen.count, c.least) << c.what << ": " << seen.sources;
        EXPECT_LE(seen.count, c.most) << c.what << ": " << seen.sources;
        if (c.intervalMs) {
            EXPECT_NE(seen.sources.find("QTimer"), std::string::npos) << c.what;
        }
    }
}

}  // namespace
