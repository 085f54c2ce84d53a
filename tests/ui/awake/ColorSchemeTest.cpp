// SPDX-License-Identifier: GPL-3.0-or-later
// Light or dark follows the desktop's settings portal (org.freedesktop.appearance
// color-scheme): read at start, followed while the app runs, unless the player chose a look.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "PrivateBus.h"
#include "ui/ColorScheme.h"
#include "ui/Colors.h"
#include "ui/Theme.h"

namespace {

using Colors::Scheme;

// The settings portal as far as the colour scheme goes: Read answers with `value`.
class FakeAppearancePortal : public QDBusVirtualObject {
public:
    // The tests set this before a read. Its type goes over the bus too: the portal's schemes are
    // unsigned numbers, and a text "2" is a case of its own.
    QVariant value = QVariant::fromValue(0u);
    // When false, the call is still taken as handled but gets no reply, so the caller has to give
    // up by itself.
    bool answers = true;
    // One entry per Read, in order of arrival: the namespace, a space, the key.
    QStringList asked;

    // Returning false leaves the message to QtDBus, which answers the caller with an error; true
    // means that it was dealt with here, reply or not.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String(ColorScheme::INTERFACE) || message.member() != QLatin1String("Read"))
            return false;
        // Noted before `answers` is looked at, so unanswered reads are listed as well. value(i)
        // gives an empty variant for a missing argument instead of reading past the end.
        asked << message.arguments().value(0).toString() + QLatin1Char(' ') + message.arguments().value(1).toString();
        if (!answers) return true;
        // Any other setting gets an error, so a reader that asks for the wrong key cannot pick up
        // `value` by chance.
        if (asked.last() != QLatin1String("org.freedesktop.appearance color-scheme")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), "none"));
            return true;
        }
        // Read wraps the value in one variant more than its signature says.
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value))))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

class ColorSchemeFollows : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without its
    // bus.
    void SetUp() override { ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address"; }
    // The scheme belongs to the whole application and outlives a test, so it is put back to dark
    // for the next one.
    void TearDown() override {
        Theme::SetScheme(*qobject_cast<QApplication*>(QCoreApplication::instance()), Scheme::Dark);
    }
    // The object is registered before the name, so whoever sees the service on the bus also finds
    // the object. A failed ASSERT only leaves this helper, so tests call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void OfferPortal() {
        desktop = bus.Connect(QStringLiteral("desktop"));
        ASSERT_TRUE(desktop.registerVirtualObject(QLatin1String(ColorScheme::PATH), &portal));
        ASSERT_TRUE(desktop.registerService(QLatin1String(ColorScheme::SERVICE)));
    }
    // The portal tells its listeners that a setting changed.
    void Change(const QString& nameSpace, const QString& key, const QVariant& value) {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(ColorScheme::PATH),
                                                         QLatin1String(ColorScheme::INTERFACE), "SettingChanged");
        // The signal carries the value in a single variant, while the reply to Read has two around
        // it: the two paths need different unwrapping.
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        // Sending does not wait for the listener. The change is seen only once the event loop has
        // run, so tests follow this with Until.
        ASSERT_TRUE(desktop.send(signal));
    }
    // Runs the event loop until `done`, or a second has passed.
    template <typename F>
    bool Until(F done, int ms = 1000) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more after the loop, so a condition met in the last round still counts.
        return done();
    }
    // Declared first and so destroyed last, after the portal and the connection that use it.
    PrivateBus bus;
    FakeAppearancePortal portal;
    // A name that was never connected gives a connection that is not open; OfferPortal puts the
    // real one in its place.
    QDBusConnection desktop{QStringLiteral("unset")};
};

TEST_F(ColorSchemeFollows, TheDesktopsSchemeAtStart) {
    struct Case { const char* rule; QVariant value; Scheme scheme; };
    const Case cases[] = {
        {"prefers dark", QVariant::fromValue(1u), Scheme::Dark},
        {"prefers light", QVariant::fromValue(2u), Scheme::Light},
        {"no preference keeps the app's own dark look", QVariant::fromValue(0u), Scheme::Dark},
        {"a value the portal does not define", QVariant::fromValue(7u), Scheme::Dark},
        {"a text where a number belongs", QVariant(QStringLiteral("2")), Scheme::Dark},
    };
    ASSERT_NO_FATAL_FAILURE(OfferPortal());
    const QDBusConnection app = bus.Connect(QStringLiteral("app"));
    for (const Case& c : cases) {
        portal.value = c.value;
        // The desktop's value is read on construction, so each case needs an object of its own,
        // made after `portal.value` is set.
        ColorScheme scheme(app, ColorScheme::Choice::System);
        EXPECT_EQ(scheme.System(), c.scheme) << c.rule;
        // System() is what the desktop asks for and Scheme() the look in use; they agree as long
        // as the choice is System.
        EXPECT_EQ(scheme.Scheme(), c.scheme) << c.rule;
        // The player's choice wins over the desktop's.
        EXPECT_EQ(ColorScheme(app, ColorScheme::Choice::Light).Scheme(), Scheme::Light) << c.rule;
        EXPECT_EQ(ColorScheme(app, ColorScheme::Choice::Dark).Scheme(), Scheme::Dark) << c.rule;
    }
    EXPECT_EQ(portal.asked.value(0), "org.freedesktop.appearance color-scheme");

    // From here on reads get no reply. The constructor must give up within two seconds and fall
    // back to dark, since the app's start waits for it.
    portal.answers = false;
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(ColorScheme(app, ColorScheme::Choice::System).Scheme(), Scheme::Dark) << "a portal that never answers";
    EXPECT_LT(waited.elapsed(), 2000);
    EXPECT_EQ(ColorScheme(QDBusConnection(QStringLiteral("never-connected")), ColorScheme::Choice::System).Scheme(),
              Scheme::Dark)
        << "no bus";
}

TEST_F(ColorSchemeFollows, TheLookChangesWhileTheAppRuns) {
    ASSERT_NO_FATAL_FAILURE(OfferPortal());
    // Set before the ColorScheme is made, so the app starts dark and the first change to light is
    // a real one.
    portal.value = QVariant::fromValue(1u);
    ColorScheme scheme(bus.Connect(QStringLiteral("app")), ColorScheme::Choice::System);
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    Theme::Apply(app, 1.0);
    Theme::Follow(app, &scheme);
    std::vector<Scheme> told;
    // Connected after construction, so `told` holds only the changes that follow, not the scheme
    // at start.
    QObject::connect(&scheme, &ColorScheme::changed, [&](Scheme s) { told.push_back(s); });
    ASSERT_EQ(Colors::CurrentScheme(), Scheme::Dark);
    const QString darkSheet = app.styleSheet();

    // `portal.value` still says dark, so light can only come from the value in the signal, not
    // from a second Read.
    Change("org.freedesktop.appearance", "color-scheme", QVariant::fromValue(2u));
    ASSERT_TRUE(Until([&] { return !told.empty(); })) << "the desktop switched to light";
    EXPECT_EQ(told, std::vector<Scheme>{Scheme::Light});
    EXPECT_EQ(Colors::CurrentScheme(), Scheme::Light);
    EXPECT_NE(app.styleSheet(), darkSheet) << "the app's sheet is the light one";
    EXPECT_TRUE(app.styleSheet().contains("#F4F5F7"));

    // Another setting, or the same scheme again, changes nothing.
    Change("org.freedesktop.appearance", "accent-color", QVariant::fromValue(1u));
    // The right key under another namespace: a listener that compared the key alone would take
    // this for dark.
    Change("org.gnome.desktop.interface", "color-scheme", QVariant::fromValue(1u));
    Change("org.freedesktop.appearance", "color-scheme", QVariant::fromValue(2u));
    // The player's choice holds while the desktop changes under it.
    scheme.SetChoice(ColorScheme::Choice::Light);
    Change("org.freedesktop.appearance", "color-scheme", QVariant::fromValue(1u));
    // Signals from one connection arrive in the order they were sent, so waiting for the last one
    // means the three before it have been handled too.
    ASSERT_TRUE(Until([&] { return scheme.System() == Scheme::Dark; }));
    // Still one entry: choosing Light while the look was already light is not a change, and the
    // desktop's dark is kept in System() without being shown.
    EXPECT_EQ(told, std::vector<Scheme>{Scheme::Light});
    EXPECT_EQ(Colors::CurrentScheme(), Scheme::Light);

    // Back to following the desktop: dark at once, and light again when it says so.
    scheme.SetChoice(ColorScheme::Choice::System);
    // Checked without running the event loop: SetChoice itself applies the dark that System() had
    // kept in the meantime.
    EXPECT_EQ(Colors::CurrentScheme(), Scheme::Dark);
    EXPECT_EQ(app.styleSheet(), darkSheet);
    Change("org.freedesktop.appearance", "color-scheme", QVariant::fromValue(2u));
    // The three are light from the first signal, dark from going back to System, and light from
    // this last signal.
    ASSERT_TRUE(Until([&] { return told.size() == 3; }));
    EXPECT_EQ(told, (std::vector<Scheme>{Scheme::Light, Scheme::Dark, Scheme::Light}));
}

TEST(ColorSchemeChoice, IsKeptInTheSettingsFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.conf");
    EXPECT_EQ(ColorScheme::StoredChoice(file), ColorScheme::Choice::System) << "nothing kept yet";
    for (const ColorScheme::Choice choice :
         {ColorScheme::Choice::Light, ColorScheme::Choice::Dark, ColorScheme::Choice::System}) {
        // A new object each time, starting at System. In the last pass the file still says dark
        // and the object already has System, so SetChoice must write even when its own choice
        // stays the same.
        ColorScheme scheme(QDBusConnection(QStringLiteral("never-connected")), ColorScheme::Choice::System);
        // The file has to be named before SetChoice, which is what writes to it.
        scheme.SetSettingsFile(file);
        scheme.SetChoice(choice);
        EXPECT_EQ(ColorScheme::StoredChoice(file), choice) << ColorScheme::NameOf(choice).toStdString();
    }
    // An unknown name, as a hand-edited file might hold, reads as System.
    EXPECT_EQ(ColorScheme::ChoiceNamed("sepia"), ColorScheme::Choice::System);
}

}  // namespace
