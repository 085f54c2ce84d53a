// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>

class QAbstractSocket;
class QIODevice;

// One HTTP/1.1 request and its reply on a connection of its own, closed after the reply. The
// reply is read only as fast as its owner takes the body: the socket buffers a bounded amount,
// so a service that sends on and on is held back by the connection itself and never fills
// memory, whatever its status. The status line and the header block are bounded too; the body
// is decoded (chunked, by its length, or up to the close) as the owner reads it.
// Knows nothing of the conversion service.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    // At most this much of the reply waits in the socket for the owner to read it.
    static constexpr qint64 SOCKET_BUFFER_BYTES = 64 * 1024;
    static constexpr qint64 MAX_HEADER_BYTES = 64 * 1024;

    explicit HttpExchange(QObject* parent = nullptr);
    ~HttpExchange() override;

    // Connects (TLS for https, the peer verified) and sends the request: `head` then `body`
    // (read from its current position to its end, `bodySize` bytes), then `tail`. The request
    // names Host, Content-Length when there is a body, and asks for the plain, unencoded reply.
    void Start(const QUrl& url, const QByteArray& method, const Headers& headers, QIODevice* body = nullptr,
               qint64 bodySize = 0, const QByteArray& head = {}, const QByteArray& tail = {});
    // Stops at once; no signal follows. Safe from inside any of this exchange's signals.
    void Abort();

    const QUrl& Url() const { return m_url; }
    int Status() const { return m_status; }              // 0 until the headers are in
    const QByteArray& Reason() const { return m_reason; }
    QByteArray Header(const QByteArray& name) const;     // the value, or empty
    // Up to `maxBytes` of the body that have arrived, decoded; empty when none is there yet.
    QByteArray Read(qint64 maxBytes);
    bool HasBody() const;                                 // body bytes are there to read
    // Empty while running or when the reply came whole; otherwise what went wrong.
    const QString& Error() const { return m_error; }
    bool IsFinished() const { return m_state == State::Done || m_state == State::Failed; }

signals:
    void headersReceived();  // Status(), Reason() and Header() are set
    void readyRead();        // body bytes are there to Read()
    void finished();         // the whole reply came, or Error() says why not (from the event loop)

private:
    enum class State { Idle, Connecting, Open, Done, Failed };
    enum class Part { StatusLine, Headers, Body };
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer, End };

    void OnConnected();
    void SendMore();
    void OnReadable();
    void OnDisconnected();
    void OnSocketError();
    bool ReadHead();  // false when the exchange ended
    bool BodyComplete() const;
    void FinishIfComplete();
    void Fail(const QString& error);
    void End(State state);

    QUrl m_url;
    QByteArray m_request;
    QIODevice* m_body = nullptr;
    qint64 m_bodyLeft = 0;
    QByteArray m_tail;
    std::unique_ptr<QAbstractSocket> m_socket;
    State m_state = State::Idle;
    Part m_part = Part::StatusLine;
    Framing m_framing = Framing::None;
    Chunk m_chunk = Chunk::Size;
    qint64 m_left = 0;  // of the body (Length) or of the chunk (Chunked)
    qint64 m_headerBytes = 0;
    bool m_closed = false;
    bool m_aborted = false;
    int m_status = 0;
    QByteArray m_reason;
    Headers m_headers;
    QString m_error;
};
