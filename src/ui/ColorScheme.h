// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "ui/Colors.h"

#include <QDBusMessage>

// Light or dark: the player's choice, and for "System" the desktop's colour scheme as its
// settings portal gives it (org.freedesktop.appearance color-scheme), read at start and followed
// while the app runs. Knows nothing of the style sheet; the app applies what it says.
class ColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Choice { System, Light, Dark };

    static constexpr const char* SERVICE = "org.freedesktop.portal.Desktop";
    static constexpr const char* PATH = "/org/freedesktop/portal/desktop";
    static constexpr const char* INTERFACE = "org.freedesktop.portal.Settings";
    static constexpr const char* NAMESPACE = "org.freedesktop.appearance";
    static constexpr const char* KEY = "color-scheme";
    // A portal that does not answer by then is taken as none (read before the first window).
    static constexpr int TIMEOUT_MS = 300;

    ColorScheme(QDBusConnection bus, Choice choice, QObject* parent = nullptr);

    Choice choice() const { return m_choice; }
    // The player's choice, kept in `settingsFile` when one is given (SetSettingsFile).
    void SetChoice(Choice choice);
    void SetSettingsFile(const QString& file) { m_settingsFile = file; }
    // The choice a settings file keeps ("system" when it keeps none).
    static Choice StoredChoice(const QString& file);
    static constexpr const char* SETTING = "appearance/theme";
    // The desktop's preference: dark or light; no portal or no preference keeps the app's own
    // dark look.
    Colors::Scheme System() const { return m_system; }
    // What to show now.
    Colors::Scheme Scheme() const;

    // The choice's name in the settings file ("system", "light", "dark") and back (an unknown
    // name is "system").
    static QString NameOf(Choice choice);
    static Choice ChoiceNamed(const QString& name);
    // The portal's value: 1 prefers dark, 2 prefers light, anything else no preference.
    static Colors::Scheme SchemeOf(uint value);

signals:
    // What to show changed (by the choice or by the desktop).
    void changed(Colors::Scheme scheme);

public slots:
    // The portal's SettingChanged (Qt's D-Bus delivers signals to public slots only).
    void OnSettingChanged(const QDBusMessage& message);

private:
    void SetSystem(Colors::Scheme scheme);

    QDBusConnection m_bus;
    QString m_settingsFile;
    Choice m_choice;
    Colors::Scheme m_system = Colors::Scheme::Dark;
};
