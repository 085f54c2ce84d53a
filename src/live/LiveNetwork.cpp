// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveNetwork.h"

#include <QNetworkInterface>
#include <QSettings>

namespace LiveNetwork {

bool IsLocalNetwork(const QHostAddress& address) {
    if (address.isNull() || address.isLoopback()) return false;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 a = address.toIPv4Address();
        return (a >> 24) == 10 || (a >> 20) == ((172u << 4) | 1u) || (a >> 16) == ((192u << 8) | 168u) ||
               (a >> 16) == ((169u << 8) | 254u);
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool mapped = false;
        const quint32 v4 = address.toIPv4Address(&mapped);
        if (mapped) return IsLocalNetwork(QHostAddress(v4));
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        // The masks keep just the prefix bits: 0xfd & 0xfe gives 0xfc for the /7, and a second
        // byte of 0xbf & 0xc0 gives 0x80 for the /10.
        return (bytes[0] & 0xfe) == 0xfc || (bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80);
    }
    return false;
}

std::optional<QHostAddress> ListenAddress(const QString& setAddress, const QList<QHostAddress>& machine,
                                          QString* problem) {
    const auto fail = [problem](const QString& why) -> std::optional<QHostAddress> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (!setAddress.isEmpty()) {
        const QHostAddress set(setAddress);
        // Every interface at once is what the set address is there to avoid.
        if (set.isNull() || set == QHostAddress::AnyIPv4 || set == QHostAddress::AnyIPv6 || set == QHostAddress::Any)
            return fail(QStringLiteral("the set address is not one address: ") + setAddress);
        // Not looked up in `machine`: an address this machine lacks passes here and fails when the
        // server tries to listen.
        return set;
    }
    // The protocol is the outer loop, so an IPv6 address is considered only after the whole list
    // has shown no local IPv4 one.
    for (const QAbstractSocket::NetworkLayerProtocol protocol : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol})
        for (const QHostAddress& a : machine)
            if (a.protocol() == protocol && IsLocalNetwork(a)) return a;
    return fail(QStringLiteral("no local network"));
}

std::optional<QHostAddress> ListenAddress(QString* problem) {
    QList<QHostAddress> machine;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::IsRunning) ||
            (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) machine.push_back(e.ip());
    }
    return ListenAddress(qEnvironmentVariable("PELORAMA_LIVE_ADDRESS"), machine, problem);
}

quint16 PortOf(const QString& text) {
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? static_cast<quint16>(port) : 0;
}

quint16 ListenPort() {
    // Being set is what counts: a variable whose text is no port gives 0 without the setting being
    // read.
    if (qEnvironmentVariableIsSet("PELORAMA_LIVE_PORT")) return PortOf(qEnvironmentVariable("PELORAMA_LIVE_PORT"));
    return PortOf(QSettings().value(QStringLiteral("live/port")).toString());
}

}  // namespace LiveNetwork
