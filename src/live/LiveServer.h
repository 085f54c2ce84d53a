// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "live/LiveGate.h"
#include "live/LivePayload.h"

class QHttpServer;
class QHttpServerRequest;
class QWebSocket;

// The live page's server: the page itself, its state as JSON and a web socket per viewer that
// is pushed every change, all under one address `http://A:P/r/TOKEN`. Read-only: GET and the
// socket's upgrade only (405 otherwise); any other path, or a wrong or missing token, gets the
// same 404. Bounded: request heads (LiveGate), at most `maxViewers` sockets, a viewer's own
// messages (it has nothing to say: a few a second at most, a small size, past that it is
// closed), what a viewer may leave unread, and a viewer that stops answering pings. The token
// is never logged. Knows nothing of the game: it sends the state it is given.
//
// Web sockets rather than server-sent events: the HTTP server hands an upgraded connection to
// a library that frames, pings and bounds it, whereas an event stream would be a response kept
// open by hand beside the server's own request handling.
class LiveServer : public QObject {
    Q_OBJECT
public:
    struct Limits {
        LiveGate::Limits gate;
        int maxViewers = 64;
        int viewerMessagesPerSecond = 4;   // a viewer past it is closed
        int maxViewerMessageBytes = 1024;
        int sendIntervalMs = 200;          // changes closer together go out as one message
        int heartbeatMs = 10000;           // a message with no state, and a ping
        int missedPongs = 3;               // pings unanswered before a viewer is closed
        qint64 maxUnsentBytes = 8 << 20;   // a viewer that reads no faster is closed
        size_t keptChanges = 512;          // changes kept for a viewer catching up
    };

    explicit LiveServer(QObject* parent = nullptr);
    LiveServer(const Limits& limits, QObject* parent = nullptr);
    ~LiveServer() override;

    // A fresh token: 128 bits from the system's cryptographic random source, as hex.
    static QString NewToken();

    // Listens on `address` (port 0: one the system picks) under `token`. False when it cannot,
    // with Error() saying why. A server that listens already is stopped first.
    bool Start(const QHostAddress& address, quint16 port, const QString& token);
    // Stops listening and closes every connection at once.
    void Stop();
    bool IsListening() const;
    QString Error() const { return m_error; }
    QHostAddress Address() const { return m_address; }
    quint16 Port() const { return m_port; }
    QString Token() const { return m_token; }
    // "http://192.168.1.23:PORT/r/TOKEN"; empty while not listening.
    QString Url() const;
    // Sockets open now.
    int Viewers() const { return static_cast<int>(m_viewers.size()); }
    // Connections open now, page requests and sockets.
    int Connections();

    // The game changed: `change` brought it to `state`. Viewers have it within the send
    // interval, several changes in one message.
    void Publish(const LivePayload::Change& change, const nlohmann::ordered_json& state);
    uint64_t Sequence() const { return m_sequence; }

    // The message a viewer that had `since` gets: the changes after it still kept, and the state.
    std::string CatchUp(uint64_t since) const;

signals:
    void ViewersChanged(int viewers);

private:
    struct Viewer {
        std::unique_ptr<QWebSocket> socket;
        QElapsedTimer window;  // the current second of its own messages
        int messages = 0;
        int unansweredPings = 0;
        uint64_t sentUpTo = 0;  // the sequence of the last state it was sent
    };

    int Verdict(const QByteArray& method, const QByteArray& target, bool upgrade) const;
    bool TokenMatches(const QString& given) const;
    void TakeSockets();
    void Drop(QWebSocket* socket);
    void Flush();
    void Heartbeat();
    void SendTo(Viewer& viewer, const QString& message);

    Limits m_limits;
    std::unique_ptr<QHttpServer> m_http;
    LiveGate* m_gate = nullptr;  // owned by m_http once bound
    QHostAddress m_address;
    quint16 m_port = 0;
    QString m_token;
    QString m_error;
    QByteArray m_page;
    std::vector<Viewer> m_viewers;

    uint64_t m_sequence = 0;
    nlohmann::ordered_json m_state = nlohmann::ordered_json::object();
    std::deque<LivePayload::Change> m_kept;
    std::vector<LivePayload::Change> m_unsent;
    QElapsedTimer m_lastSend;
    QTimer m_flush;
    QTimer m_heartbeat;
};
