// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenSaverInhibitor.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

// Asks the desktop for a cookie and gives it back, with the wish (m_wanted) kept apart from what
// the service has granted (m_cookie). SetInhibited records the wish and sends a request only when
// no cookie is held and none is on its way. The reply handler then compares the cookie with the
// latest wish, so turning it on, off and on again during one request keeps that single cookie.
ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection& bus, const QString& applicationName,
                                           const QString& reason, QObject* parent)
    : QObject(parent), m_bus(bus), m_applicationName(applicationName), m_reason(reason) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    m_wanted = false;
    Release();
}

void ScreenSaverInhibitor::SetInhibited(bool inhibited) {
    m_wanted = inhibited;
    if (inhibited && !m_cookie && !m_waiting)
        Inhibit();
    else if (!inhibited)
        Release();
}

void ScreenSaverInhibitor::Inhibit() {
    // m_waiting stays false on this path, so a later SetInhibited(true) tries the bus again; only
    // the log line is held to one.
    if (!m_bus.isConnected()) {
        if (!m_toldUnavailable) Log::Info("No session bus: the screen may blank during the race");
        m_toldUnavailable = true;
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Inhibit"));
    call << m_applicationName << m_reason;
    // A desktop without the service must not get one started for us.
    call.setAutoStartService(false);
    m_waiting = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // The watcher is still emitting its signal here, so it is deleted later, from the event
        // loop.
        finished->deleteLater();
        m_waiting = false;
        const QDBusPendingReply<quint32> reply = *finished;
        if (reply.isError()) {
            if (!m_toldUnavailable)
                Log::Info("No screen saver to hold off (" + reply.error().message().toStdString() +
                          "): the screen may blank during the race");
            m_toldUnavailable = true;
        } else {
            m_cookie = reply.value();
            // Released while the reply was on its way.
            if (!m_wanted) Release();
        }
        emit replied();
    });
}

void ScreenSaverInhibitor::Release() {
    if (!m_cookie) return;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("UnInhibit"));
    call << *m_cookie;
    call.setAutoStartService(false);
    // Cleared once its value is in the message, so a second Release sends nothing and Inhibited()
    // turns false without a reply.
    m_cookie.reset();
    // Nothing to wait for; the service also drops the cookie when the app leaves the bus.
    m_bus.send(call);
}
