// SPDX-License-Identifier: GPL-3.0-or-later
// While a race is on the timer the screen does not blank: the app holds the desktop's screen
// saver off there, on every panel and question of the timer, and nowhere else.
#include "PrivateBus.h"
#include "ScreenTour.h"
#include "ui/ScreenSaverInhibitor.h"

namespace {

TEST_F(ScreenTour, TheScreenSaverIsHeldOffExactlyWhileTheTimerIsTheScreen) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address";
    FakeScreenSaver fake;
    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    ASSERT_TRUE(desktop.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fake));
    ASSERT_TRUE(desktop.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    screenSaverBus = bus.Connect(QStringLiteral("app"));

    int timerStops = 0;
    Walk([&](const std::string& stop) {
        const bool onTimer = window->sceneManager()->current == Screen<TimerScene>() &&
                             !window->sceneList().loadScene->isVisible();
        timerStops += onTimer;
        const std::size_t held = onTimer ? 1 : 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return fake.held.size() == held; }, 5000)) << stop;
        EXPECT_EQ(window->screenSaverInhibitor()->Inhibited(), onTimer) << stop;
    });
    EXPECT_GE(timerStops, 6) << "the tour passed the timer and its panels";
    EXPECT_GE(fake.Methods().size(), 4u) << "held off and given back more than once (each stage, a resumed game)";
    window.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.held.empty(); }, 5000)) << "nothing held once the app is gone";
}

}  // namespace
