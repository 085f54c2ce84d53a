// SPDX-License-Identifier: GPL-3.0-or-later
// The screen saver is held off through the desktop's service while asked, and given back after;
// without the service or without a bus nothing happens beyond one line in the log.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "LogCapture.h"
#include "PrivateBus.h"
#include "ui/ScreenSaverInhibitor.h"

namespace {

using Methods = std::vector<std::string>;

// Drives an inhibitor over a private message bus and compares what it did with what a fake service
// recorded. The inhibitor and the service sit on separate connections, so calls and replies really
// cross the bus and arrive later; tests therefore wait on the replied signal or poll the fake. A
// test that wants the service offers it before it asks for anything, while the last test leaves it
// out. The fake keeps a list of calls and a set of cookies still held, and the two together show
// whether every hold was released.
class ScreenSaverInhibit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address"; }

    // The fake service on a connection of its own, as the desktop would run it.
    void OfferService() {
        QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
        // The object goes on the connection before the name is claimed, so a caller that can find
        // the service also finds something at its path.
        ASSERT_TRUE(desktop.registerVirtualObject(QLatin1String(ScreenSaverInhibitor::PATH), &fake));
        ASSERT_TRUE(desktop.registerService(QLatin1String(ScreenSaverInhibitor::SERVICE)));
    }
    std::unique_ptr<ScreenSaverInhibitor> Inhibitor() {
        return std::make_unique<ScreenSaverInhibitor>(bus.Connect(QStringLiteral("app")), QStringLiteral("Pelorama"),
                                                      QStringLiteral("A race is on the timer"));
    }

    PrivateBus bus;
    // Registered on the bus by address, so it has to live as long as calls may arrive.
    FakeScreenSaver fake;
};

TEST_F(ScreenSaverInhibit, HoldsOffWhileAskedAndGivesTheCookieBack) {
    // ON and OFF are calls on the inhibitor; REPLY is a pause until the service's next answer has
    // come in.
    enum Step { ON, OFF, REPLY };
    struct Case {
        const char* rule;
        std::vector<Step> steps;
        Methods calls;
        bool inhibited;
    };
    const Case cases[] = {
        {"on, then off gives the cookie back", {ON, REPLY, OFF}, {"Inhibit", "UnInhibit"}, false},
        {"asked twice, inhibited once", {ON, ON, REPLY, ON}, {"Inhibit"}, true},
        {"off before the reply: the cookie goes back when it comes", {ON, OFF, REPLY}, {"Inhibit", "UnInhibit"}, false},
        {"off and on again before the reply: held", {ON, OFF, ON, REPLY}, {"Inhibit"}, true},
        {"off without on asks nothing", {OFF, OFF}, {}, false},
        {"on again after off holds a new cookie", {ON, REPLY, OFF, ON, REPLY}, {"Inhibit", "UnInhibit", "Inhibit"}, true},
    };
    // An ASSERT inside a helper only leaves the helper, so this wrapper is what stops the test
    // when the service could not be registered.
    ASSERT_NO_FATAL_FAILURE(OfferService());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The fake is shared by all cases, so its records are emptied before each one.
        fake.calls.clear();
        fake.held.clear();
        auto inhibitor = Inhibitor();
        // Connected before the first request, so no reply can slip past the count.
        QSignalSpy replies(inhibitor.get(), &ScreenSaverInhibitor::replied);
        int expectedReplies = 0;
        for (Step step : c.steps) {
            // The reply may already be in, and waiting then would run into the timeout. With ON,
            // REPLY, OFF, ON, REPLY the first pause needs more than 0 replies and the second more
            // than 1.
            if (step == REPLY)
                ASSERT_TRUE(replies.size() > expectedReplies++ || replies.wait(5000)) << "a reply to Inhibit";
            else
                inhibitor->SetInhibited(step == ON);
        }
        // A release is not waited for: the service sees it soon after.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fake.Methods() == c.calls; }, 5000));
        // Repeats the comparison so that a failure prints both lists, which the wait above cannot
        // do.
        EXPECT_EQ(fake.Methods(), c.calls);
        EXPECT_EQ(inhibitor->Inhibited(), c.inhibited);
        EXPECT_EQ(fake.held.size(), c.inhibited ? 1u : 0u) << "every cookie not held is given back";
        if (!fake.calls.empty()) {
            EXPECT_EQ(fake.Arguments(0), (std::vector<std::string>{"Pelorama", "A race is on the timer"}));
        }
        // The next case starts on a quiet bus.
        inhibitor.reset();
        // Destroying a holding inhibitor sends one more UnInhibit. Left in flight, it would be
        // recorded among the next case's calls.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.held.empty(); }, 5000));
        QTest::qWait(20);
    }
}

TEST_F(ScreenSaverInhibit, DestroyedWhileHoldingGivesTheCookieBack) {
    ASSERT_NO_FATAL_FAILURE(OfferService());
    auto inhibitor = Inhibitor();
    QSignalSpy replies(inhibitor.get(), &ScreenSaverInhibitor::replied);
    inhibitor->SetInhibited(true);
    ASSERT_TRUE(replies.wait(5000));
    // Without a cookie held here, the wait for an empty set below would pass without proving
    // anything.
    ASSERT_EQ(fake.held.size(), 1u);
    inhibitor.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.held.empty(); }, 5000));
}

TEST_F(ScreenSaverInhibit, WithoutTheServiceOrABusNothingIsHeldAndTheLogSaysSoOnce) {
    LogCapture log;
    auto noService = Inhibitor();
    QSignalSpy replies(noService.get(), &ScreenSaverInhibitor::replied);
    noService->SetInhibited(true);
    ASSERT_TRUE(replies.wait(5000)) << "the bus answers for the missing service";
    // Off and on again sends a second request, so the service is found missing twice while the log
    // may mention it only once.
    noService->SetInhibited(false);
    noService->SetInhibited(true);
    ASSERT_TRUE(replies.wait(5000));
    EXPECT_FALSE(noService->Inhibited());

    // A connection name that was never opened gives a QDBusConnection that is not connected.
    ScreenSaverInhibitor noBus(QDBusConnection(QStringLiteral("never connected")), QStringLiteral("Pelorama"),
                               QStringLiteral("A race is on the timer"));
    noBus.SetInhibited(true);
    noBus.SetInhibited(true);
    EXPECT_FALSE(noBus.Inhibited());

    const std::vector<std::string> lines = log.Texts();
    const auto count = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("No screen saver to hold off"), 1);
    EXPECT_EQ(count("No session bus"), 1);
    EXPECT_EQ(log.Errors(), 0) << "a desktop without the service is not a fault";
}

}  // namespace
