// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's text scaling factor is read from its settings portal; anything else (no
// portal, no such setting, a value that is no factor, a portal that does not answer) reads as 1.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "PrivateBus.h"
#include "ui/DesktopTextScale.h"

namespace {

// The settings portal as far as Read goes: answers with `answer` for the text scaling factor.
class FakeSettingsPortal : public QDBusVirtualObject {
public:
    // Builds the reply from the call it belongs to. An empty function stands for a portal that
    // keeps silent.
    std::function<QDBusMessage(const QDBusMessage&)> answer;
    QStringList asked;

    // Only Read on the settings interface is taken; for anything else false lets QtDBus answer
    // with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String(DesktopTextScale::INTERFACE) || message.member() != QLatin1String("Read"))
            return false;
        asked << message.arguments().value(0).toString() + QLatin1Char(' ') + message.arguments().value(1).toString();
        if (answer) connection.send(answer(message));
        return true;  // no answer: the caller waits out its time
    }
    QString introspect(const QString&) const override { return {}; }
};

// `wraps` is the number of D-Bus variants around the value: with 2, 1.25 is sent as a variant in a
// variant, and the reader has to open both.
QDBusMessage Value(const QDBusMessage& call, const QVariant& value, int wraps) {
    QVariant wrapped = value;
    for (int i = 0; i < wraps; ++i) wrapped = QVariant::fromValue(QDBusVariant(wrapped));
    return call.createReply(wrapped);
}

class DesktopTextScaleRead : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address"; }
    // Object first, name second, so that a caller who finds the service finds the object too. The
    // local connection is only a handle; QtDBus keeps the open connection under its name.
    void OfferPortal() {
        QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
        ASSERT_TRUE(desktop.registerVirtualObject(QLatin1String(DesktopTextScale::PATH), &portal));
        ASSERT_TRUE(desktop.registerService(QLatin1String(DesktopTextScale::SERVICE)));
    }
    // Declared before the portal, so the bus is destroyed after it.
    PrivateBus bus;
    FakeSettingsPortal portal;
};

TEST_F(DesktopTextScaleRead, TheFactorTheDesktopGivesOrOne) {
    using Answer = std::function<QDBusMessage(const QDBusMessage&)>;
    // Captured by copy, because the answer is called long after `v` and `wraps` have gone.
    auto value = [](QVariant v, int wraps) { return Answer([=](const QDBusMessage& call) { return Value(call, v, wraps); }); };
    struct Case { const char* rule; Answer answer; double factor; };
    // A factor below 1 such as 0.8 is passed on, but 0, 40 and NaN are numbers that cannot serve
    // as a factor and read as 1, like a missing setting.
    const Case cases[] = {
        {"large text, inside the extra variant Read adds", value(1.25, 2), 1.25},
        {"a factor in a single variant", value(1.5, 1), 1.5},
        {"the desktop's own size", value(1.0, 2), 1.0},
        {"a smaller text size is followed too", value(0.8, 2), 0.8},
        {"no such setting",
         [](const QDBusMessage& call) {
             return call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("none"));
         },
         1.0},
        {"a text where a number belongs", value(QStringLiteral("1.5"), 2), 1.0},
        {"zero", value(0.0, 2), 1.0},
        {"far too large", value(40.0, 2), 1.0},
        {"not a number", value(std::numeric_limits<double>::quiet_NaN(), 2), 1.0},
    };
    ASSERT_NO_FATAL_FAILURE(OfferPortal());
    const QDBusConnection app = bus.Connect(QStringLiteral("app"));
    for (const Case& c : cases) {
        portal.answer = c.answer;
        // NaN equals nothing, itself included, so that case passes only if Read really gives 1.
        EXPECT_DOUBLE_EQ(DesktopTextScale::Read(app), c.factor) << c.rule;
    }
    EXPECT_EQ(portal.asked.value(0), QStringLiteral("org.gnome.desktop.interface text-scaling-factor"));
}

TEST_F(DesktopTextScaleRead, NoPortalOrASilentOneReadsAsOneWithinTheTime) {
    // The first read must come before OfferPortal: it is the case where nobody owns the service
    // name.
    const QDBusConnection app = bus.Connect(QStringLiteral("app"));
    EXPECT_DOUBLE_EQ(DesktopTextScale::Read(app), 1.0) << "no portal on the bus";
    ASSERT_NO_FATAL_FAILURE(OfferPortal());
    // Empties the function: the portal takes the call, notes it and sends nothing.
    portal.answer = nullptr;
    QElapsedTimer waited;
    waited.start();
    // The limit is 200 ms; the check below allows 2000 so that a busy machine does not fail it.
    EXPECT_DOUBLE_EQ(DesktopTextScale::Read(app, 200), 1.0) << "a portal that never answers";
    EXPECT_LT(waited.elapsed(), 2000) << "waits no longer than it was given";
    EXPECT_DOUBLE_EQ(DesktopTextScale::Read(QDBusConnection(QStringLiteral("never-connected"))), 1.0) << "no bus";
}

}  // namespace
