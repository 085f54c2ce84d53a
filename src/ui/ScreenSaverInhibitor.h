// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

// Keeps the screen from blanking while asked to, through the desktop's screen-saver service
// on the session bus (org.freedesktop.ScreenSaver: Inhibit returns a cookie, UnInhibit gives
// it back). Without a bus, or with no such service on it, it does nothing and says so once in
// the log. No call waits for its reply on the UI thread: the cookie arrives with the reply,
// and a release asked for before that is carried out when it comes.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SERVICE = "org.freedesktop.ScreenSaver";
    static constexpr const char* PATH = "/org/freedesktop/ScreenSaver";
    static constexpr const char* INTERFACE = "org.freedesktop.ScreenSaver";

    // `reason` is what the desktop may show the user for the inhibition.
    ScreenSaverInhibitor(const QDBusConnection& bus, const QString& applicationName, const QString& reason,
                         QObject* parent = nullptr);
    // Gives a held cookie back.
    ~ScreenSaverInhibitor() override;

    void SetInhibited(bool inhibited);
    // Whether the screen saver is held off now: the service handed out a cookie that was not
    // given back.
    bool Inhibited() const { return m_cookie.has_value(); }

signals:
    // After a reply to Inhibit arrived, whatever it said.
    void replied();

private:
    void Inhibit();
    void Release();
    QDBusConnection m_bus;
    QString m_applicationName;
    QString m_reason;
    bool m_wanted = false;
    bool m_waiting = false;
    bool m_toldUnavailable = false;
    std::optional<quint32> m_cookie;
};
