// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <functional>
#include <vector>

class QTcpSocket;

// The listening socket in front of the HTTP server: it holds each new connection until its
// request head (request line and headers) is in, within a byte and a time bound, lets a
// verdict on the method and target answer it at once (404, 405, 503), and only then hands the
// connection over (QAbstractHttpServer::bind takes it from newConnection). The HTTP server
// itself sets no bounds of its own: without this a client could grow its buffer without end or
// hold a connection open a byte at a time. Once handed over, a connection that stays quiet past
// the idle bound, or piles up more unread bytes than a head may have, is closed.
class LiveGate : public QTcpServer {
    Q_OBJECT
public:
    struct Limits {
        int maxConnections = 96;       // open connections, viewers included; more are refused
        int maxHeadBytes = 8192;       // request line and headers
        int headTimeoutMs = 5000;      // the head must be in by then
        int idleTimeoutMs = 15000;     // a handed-over page request, quiet that long, is closed
    };
    // What to do with a request whose head is in: 0 to hand it over, else the status to answer
    // with before closing. `upgrade`: it asks for a web socket.
    using Verdict = std::function<int(const QByteArray& method, const QByteArray& target, bool upgrade)>;

    LiveGate(const Limits& limits, Verdict verdict, QObject* parent = nullptr);

    // Connections open now (held here or handed over, sockets included).
    int Open();
    // Closes every connection at once.
    void CloseAll();

    // The bytes of a refusal: status line, a short plain-text body, "Connection: close".
    static QByteArray Refusal(int status);
    // Its body: the reason phrase on a line ("Not Found").
    static QByteArray RefusalBody(int status);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void Read(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket, int status);
    void Prune();

    Limits m_limits;
    Verdict m_verdict;
    std::vector<QPointer<QTcpSocket>> m_open;
};
