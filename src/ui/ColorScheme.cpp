// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColorScheme.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QSettings>

namespace {

// Read hands the value inside one variant more than its signature says (so do older portals).
QVariant Unwrapped(QVariant value) {
    // Peels at most three layers and stops at the first value that is no variant: a number inside
    // two variants comes out after two turns. A value wrapped deeper stays a variant, which
    // FromValue then counts as no number.
    for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

// The scheme a portal value stands for, or none when it is no number.
Colors::Scheme FromValue(const QVariant& value) {
    const QVariant unwrapped = Unwrapped(value);
    bool number = false;
    const uint scheme = unwrapped.toUInt(&number);
    const int type = unwrapped.userType();
    // toUInt also converts text and fractions, so the type is checked as well; the string "2"
    // would otherwise pass for the light preference.
    const bool integral = type == QMetaType::UInt || type == QMetaType::Int || type == QMetaType::UChar ||
                          type == QMetaType::UShort || type == QMetaType::Short || type == QMetaType::ULongLong ||
                          type == QMetaType::LongLong;
    return ColorScheme::SchemeOf(number && integral ? scheme : 0);
}

}  // namespace

ColorScheme::ColorScheme(QDBusConnection bus, Choice choice, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_choice(choice) {
    // Without a bus m_system keeps its dark default and no desktop change arrives; a fixed Light
    // or Dark choice works all the same.
    if (!m_bus.isConnected()) return;
    // The portal's signal, from whichever name owns the portal now. Qt's D-Bus binds signals by
    // slot name only.
    m_bus.connect(QString(), QLatin1String(PATH), QLatin1String(INTERFACE), QStringLiteral("SettingChanged"), this,
                  SLOT(OnSettingChanged(QDBusMessage)));
    // Asked only after the signal is bound: a change made between an earlier read and the binding
    // would go unnoticed.
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                                       QLatin1String(INTERFACE), QStringLiteral("Read"));
    call << QLatin1String(NAMESPACE) << QLatin1String(KEY);
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, TIMEOUT_MS);
    // An error, which a timeout also gives, or an empty reply leaves the dark default in place.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_system = FromValue(reply.arguments().first());
}

Colors::Scheme ColorScheme::SchemeOf(uint value) { return value == 2 ? Colors::Scheme::Light : Colors::Scheme::Dark; }

Colors::Scheme ColorScheme::Scheme() const {
    switch (m_choice) {
    case Choice::Light: return Colors::Scheme::Light;
    case Choice::Dark: return Colors::Scheme::Dark;
    case Choice::System: break;
    }
    return m_system;
}

ColorScheme::Choice ColorScheme::StoredChoice(const QString& file) {
    // A missing file or key reads as an empty string, which ChoiceNamed turns into System.
    return ChoiceNamed(QSettings(file, QSettings::IniFormat).value(QLatin1String(SETTING)).toString());
}

// The signal depends on what is shown, not on the choice: going from System on a dark desktop to
// Dark stores the new name but emits nothing.
void ColorScheme::SetChoice(Choice choice) {
    const Colors::Scheme before = Scheme();
    m_choice = choice;
    if (!m_settingsFile.isEmpty()) QSettings(m_settingsFile, QSettings::IniFormat).setValue(QLatin1String(SETTING), NameOf(choice));
    if (Scheme() != before) emit changed(Scheme());
}

// Keeps the desktop's value even while a fixed choice hides it. Scheme() is then the same before
// and after, so nothing is emitted, and a later return to System shows the latest value.
void ColorScheme::SetSystem(Colors::Scheme scheme) {
    const Colors::Scheme before = Scheme();
    m_system = scheme;
    if (Scheme() != before) emit changed(Scheme());
}

void ColorScheme::OnSettingChanged(const QDBusMessage& message) {
    // Taken whole: a slot of the signal's own types is not matched before Qt's D-Bus types are.
    const QVariantList arguments = message.arguments();
    // The portal sends this signal for its other settings too, so namespace and key must both
    // match. The size is tested first because the indexing after it relies on three arguments.
    if (arguments.size() != 3 || arguments[0].toString() != QLatin1String(NAMESPACE) ||
        arguments[1].toString() != QLatin1String(KEY))
        return;
    SetSystem(FromValue(arguments[2]));
}

QString ColorScheme::NameOf(Choice choice) {
    switch (choice) {
    case Choice::Light: return QStringLiteral("light");
    case Choice::Dark: return QStringLiteral("dark");
    case Choice::System: break;
    }
    return QStringLiteral("system");
}

// The match is exact and case-sensitive: "Light" gives System, as an empty name does.
ColorScheme::Choice ColorScheme::ChoiceNamed(const QString& name) {
    if (name == QLatin1String("light")) return Choice::Light;
    if (name == QLatin1String("dark")) return Choice::Dark;
    return Choice::System;
}


