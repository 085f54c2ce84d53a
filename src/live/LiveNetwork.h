// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

// Where the live page listens: only on an address of the local network, never a public one,
// or on the one address the player (or a test) set.
//   PELORAMA_LIVE_ADDRESS   the address to listen on (a test: 127.0.0.1)
//   PELORAMA_LIVE_PORT, or the setting live/port   the port; otherwise the system picks one
namespace LiveNetwork {

// A private range (10/8, 172.16/12, 192.168/16, fc00::/7) or link-local (169.254/16,
// fe80::/10). Loopback, public and unspecified addresses are not.
bool IsLocalNetwork(const QHostAddress& address);

// The address to listen on: the set address when there is one (any address the machine has;
// refused when it is unspecified or not a valid address), else the first local-network
// address of an interface that is up, IPv4 before IPv6 (a phone's browser opens those
// without brackets). None when there is no such address; `problem` says why.
std::optional<QHostAddress> ListenAddress(QString* problem = nullptr);
// The same from a given set address (empty: none) and the machine's addresses.
std::optional<QHostAddress> ListenAddress(const QString& setAddress, const QList<QHostAddress>& machine,
                                          QString* problem = nullptr);

// The port: PELORAMA_LIVE_PORT, else the setting live/port, else 0 (the system picks); a
// value that is no port (not 1..65535) counts as unset.
quint16 ListenPort();
// A text as a port, 0 for anything but 1..65535.
quint16 PortOf(const QString& text);

}  // namespace LiveNetwork
