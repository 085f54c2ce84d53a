// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Clients of the live page's server for the tests, on 127.0.0.1 only, every wait bounded.
namespace LiveClient {

inline const QString HOST = QStringLiteral("127.0.0.1");

struct Reply {
    int status = 0;       // 0: no status line came back
    QByteArray head;      // status line and headers
    QByteArray body;
    bool closed = false;  // the server closed the connection within the time allowed
    qint64 elapsedMs = 0;
};

inline Reply Parse(const QByteArray& bytes) {
    Reply r;
    const int end = bytes.indexOf("\r\n\r\n");
    r.head = end < 0 ? bytes : bytes.left(end);
    r.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
    const QList<QByteArray> status = r.head.left(r.head.indexOf("\r\n")).split(' ');
    if (status.size() >= 2 && status[0].startsWith("HTTP/")) r.status = status[1].toInt();
    return r;
}

// Writes `request` (all of it, however large) and reads until the server closes or, for a
// reply with a Content-Length that keeps the connection, until the body is in; at most
// `timeoutMs`.
inline Reply Exchange(quint16 port, const QByteArray& request, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    QTcpSocket socket;
    socket.connectToHost(HOST, port);
    if (!socket.waitForConnected(timeoutMs)) return {};
    QByteArray in;
    bool closed = false;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { in += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
    socket.write(request);
    const auto complete = [&] {
        if (closed) return true;
        const Reply r = Parse(in);
        const int at = r.head.toLower().indexOf("content-length:");
        // An answer that closes the connection is read to its close.
        if (r.status == 0 || at < 0 || r.head.contains("Connection: close")) return false;
        const int eol = r.head.indexOf("\r\n", at);
        return r.body.size() >= r.head.mid(at + 15, eol < 0 ? -1 : eol - at - 15).trimmed().toInt();
    };
    (void)QTest::qWaitFor(complete, timeoutMs);
    in += socket.readAll();
    Reply r = Parse(in);
    r.closed = closed;
    r.elapsedMs = clock.elapsed();
    return r;
}

inline QByteArray Get(const QByteArray& target, const QByteArray& headers = {}) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// A socket upgrade as a browser asks for it.
inline QByteArray Upgrade(const QByteArray& target) {
    return Get(target, "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\n");
}

// A viewer of the page: every message it got, parsed.
struct Viewer {
    std::unique_ptr<QWebSocket> socket = std::make_unique<QWebSocket>();
    std::vector<nlohmann::json> messages;
    bool closed = false;

    explicit Viewer(const QString& url) {
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [this](const QString& m) { messages.push_back(nlohmann::json::parse(m.toStdString())); });
        QObject::connect(socket.get(), &QWebSocket::disconnected, [this] { closed = true; });
        socket->open(QUrl(url));
    }
    bool WaitOpen(int ms = 5000) {
        return QTest::qWaitFor([this] { return socket->state() == QAbstractSocket::ConnectedState || closed; }, ms) &&
               !closed;
    }
    // The last message that carried a state.
    const nlohmann::json* LastState() const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->contains("state")) return &*it;
        return nullptr;
    }
    uint64_t LastSequence() const { return messages.empty() ? 0 : messages.back().value("sequence", uint64_t{0}); }
};

// "ws://127.0.0.1:P/r/TOKEN/socket" from the page's address.
inline QString SocketUrl(const QString& pageUrl, uint64_t since = 0) {
    QString url = pageUrl;
    url.replace(QStringLiteral("http://"), QStringLiteral("ws://"));
    return url + QStringLiteral("/socket?since=") + QString::number(since);
}

// Resident memory of this process, in kB.
inline long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

}  // namespace LiveClient
