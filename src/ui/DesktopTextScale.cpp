// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopTextScale.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <cmath>

namespace DesktopTextScale {

double Read(const QDBusConnection& bus, int timeoutMs) {
    if (!bus.isConnected()) return 1.0;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                                       QLatin1String(INTERFACE), QStringLiteral("Read"));
    call << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("text-scaling-factor");
    // Events keep flowing while it waits (a portal of this process answers too); nothing is on
    // screen yet to take input.
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 1.0;
    // Read hands the value inside one variant more than its signature says (so do older portals).
    QVariant value = reply.arguments().first();
    for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    if (value.userType() != QMetaType::Double) return 1.0;
    const double factor = value.toDouble();
    return std::isfinite(factor) && factor >= 0.5 && factor <= 3.0 ? factor : 1.0;
}

bool LeftToTheApp() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace DesktopTextScale
