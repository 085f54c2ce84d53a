// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveGate.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace {

// Each connection carries its state as properties: the request was handed over, it was one
// for a web socket.
constexpr const char* HANDED = "liveHanded";
constexpr const char* UPGRADED = "liveUpgraded";
constexpr const char* TIMER = "liveTimer";

const char* Reason(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    }
    return "Error";
}

// Whether the head asks for a web socket: an "Upgrade" header naming it. Only the header's
// name and value are looked at; the HTTP server parses the request itself.
bool AsksUpgrade(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        if (line.left(colon).trimmed().toLower() == "upgrade" && line.mid(colon + 1).toLower().contains("websocket"))
            return true;
    }
    return false;
}

}  // namespace

LiveGate::LiveGate(const Limits& limits, Verdict verdict, QObject* parent)
    : QTcpServer(parent), m_limits(limits), m_verdict(std::move(verdict)) {
    setMaxPendingConnections(m_limits.maxConnections);
    // A crowd arriving at once is taken from the system's queue and answered here (refused past
    // the bound) rather than left in a queue that overflows, where a client that says nothing
    // would believe itself connected for ever.
    setListenBacklogSize(std::max(256, 2 * m_limits.maxConnections));
}

QByteArray LiveGate::RefusalBody(int status) { return QByteArray(Reason(status)) + '\n'; }

QByteArray LiveGate::Refusal(int status) {
    const QByteArray body = RefusalBody(status);
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) + "\r\n";
    reply += "Content-Type: text/plain; charset=utf-8\r\n";
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (status == 405) reply += "Allow: GET\r\n";
    reply += "Cache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
    return reply;
}

void LiveGate::Prune() {
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [](const QPointer<QTcpSocket>& s) {
                     return s.isNull() || s->state() == QAbstractSocket::UnconnectedState;
                 }),
                 m_open.end());
}

int LiveGate::Open() {
    Prune();
    return static_cast<int>(m_open.size());
}

void LiveGate::CloseAll() {
    const std::vector<QPointer<QTcpSocket>> open = std::move(m_open);
    m_open.clear();
    for (const QPointer<QTcpSocket>& s : open)
        if (s) s->abort();
}

void LiveGate::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    if (Open() >= m_limits.maxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_open.emplace_back(socket);
    // The socket buffers no more than a head may have: past it the head is refused.
    socket->setReadBufferSize(m_limits.maxHeadBytes + 1);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    socket->setProperty(TIMER, QVariant::fromValue<QObject*>(timer));
    connect(timer, &QTimer::timeout, socket, [this, socket] {
        if (socket->property(HANDED).toBool()) socket->abort();
        else Refuse(socket, 408);
    });
    timer->start(m_limits.headTimeoutMs);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, [socket] {
        if (!socket->property(HANDED).toBool()) socket->deleteLater();
    });
}

void LiveGate::Read(QTcpSocket* socket) {
    auto* timer = qobject_cast<QTimer*>(socket->property(TIMER).value<QObject*>());
    if (socket->property(UPGRADED).toBool()) return;
    if (socket->property(HANDED).toBool()) {
        // A page request handed over: a further request on the connection is bounded the same.
        if (socket->bytesAvailable() > m_limits.maxHeadBytes) socket->abort();
        else if (timer) timer->start(m_limits.idleTimeoutMs);
        return;
    }
    const QByteArray head = socket->peek(m_limits.maxHeadBytes + 1);
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0 || end + 4 > m_limits.maxHeadBytes) {
        if (head.size() > m_limits.maxHeadBytes) Refuse(socket, head.indexOf("\r\n") < 0 ? 414 : 431);
        return;
    }
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
        Refuse(socket, 400);
        return;
    }
    const bool upgrade = AsksUpgrade(head.left(end));
    const int status = m_verdict(parts[0], parts[1], upgrade);
    if (status != 0) {
        Refuse(socket, status);
        return;
    }
    socket->setProperty(HANDED, true);
    socket->setProperty(UPGRADED, upgrade);
    if (upgrade) {
        // The web socket's own bounds take over (LiveServer).
        if (timer) timer->stop();
        socket->setReadBufferSize(0);
    } else if (timer) {
        timer->start(m_limits.idleTimeoutMs);
    }
    addPendingConnection(socket);
    emit newConnection();
    // The head is already buffered: the server reads it at once rather than at the next bytes.
    if (socket->bytesAvailable() > 0) emit socket->readyRead();
}

void LiveGate::Refuse(QTcpSocket* socket, int status) {
    socket->setProperty(HANDED, false);
    socket->disconnect(this);
    if (auto* timer = qobject_cast<QTimer*>(socket->property(TIMER).value<QObject*>())) timer->stop();
    // What the peer still sends is read and dropped, so that it can read the answer rather than
    // meet a reset; the second below bounds it.
    socket->setReadBufferSize(0);
    const bool flooding = status == 408 || status == 414 || status == 431;
    socket->readAll();
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    socket->write(Refusal(status));
    // A peer still sending would meet a reset that loses the answer: it gets a second to stop
    // (its bytes dropped) before the connection closes.
    if (flooding) QTimer::singleShot(1000, socket, [socket] { socket->disconnectFromHost(); });
    else socket->disconnectFromHost();
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
}
