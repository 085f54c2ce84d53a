// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/HttpExchange.h"

#include <QIODevice>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>

namespace {

// How much of the request waits in the socket's write buffer at a time.
constexpr qint64 WRITE_AHEAD_BYTES = 256 * 1024;
// Bounds one line of the reply's head, line end included, and also how many bytes may wait without
// a line end before the exchange fails.
constexpr qint64 MAX_LINE_BYTES = 8 * 1024;

// Header names and transfer codings ignore case, so both are compared in lower case.
QByteArray Lower(QByteArray text) { return text.toLower(); }

// "HTTP/1.1 200 OK": the status and its reason, or status 0 when the line is not a status line.
std::pair<int, QByteArray> ParseStatusLine(const QByteArray& line) {
    if (!line.startsWith("HTTP/1.")) return {0, {}};
    const int space = line.indexOf(' ');
    // Three digits must follow the space: "HTTP/1.1 200" has its space at 8 and 12 bytes, which
    // just passes and leaves the reason empty.
    if (space < 0 || line.size() < space + 4) return {0, {}};
    bool ok = false;
    const int status = line.mid(space + 1, 3).toInt(&ok);
    if (!ok || status < 100 || status > 999) return {0, {}};
    // A fourth digit is refused here, so "2000" is not read as 200.
    if (line.size() > space + 4 && line[space + 4] != ' ') return {0, {}};
    return {status, line.mid(space + 5).trimmed()};
}

}  // namespace

HttpExchange::HttpExchange(QObject* parent) : QObject(parent) {}

HttpExchange::~HttpExchange() { Abort(); }

// Meant for one call per object, since the reply's parsing state is not reset here. `body` is
// borrowed and read piece by piece while the socket drains, so it must stay open until the sending
// is over.
void HttpExchange::Start(const QUrl& url, const QByteArray& method, const Headers& headers, QIODevice* body,
                         qint64 bodySize, const QByteArray& head, const QByteArray& tail) {
    m_url = url;
    const bool tls = url.scheme() == QLatin1String("https");
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty()) target = "/";
    // "Connection: close" lets a reply without a length end at the close, and "identity" asks for
    // a body that needs no decompression.
    m_request = method + ' ' + target + " HTTP/1.1\r\nHost: " +
                url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() +
                "\r\nAccept-Encoding: identity\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers) m_request += name + ": " + value + "\r\n";
    // The length covers all three parts and is announced before `body` is read, so exactly
    // `bodySize` bytes must follow from it.
    const qint64 length = head.size() + (body ? bodySize : 0) + tail.size();
    if (length > 0 || method == "POST") m_request += "Content-Length: " + QByteArray::number(length) + "\r\n";
    m_request += "\r\n" + head;
    m_body = body;
    m_bodyLeft = body ? bodySize : 0;
    m_tail = tail;

    if (tls && !QSslSocket::supportsSsl()) {
        m_state = State::Connecting;
        // Queued, so that Start returns before the failure is reported, as it does with a real
        // connection.
        QMetaObject::invokeMethod(this, [this] { Fail(QStringLiteral("TLS is not available on this system")); },
                                  Qt::QueuedConnection);
        return;
    }
    if (tls) {
        auto* socket = new QSslSocket;
        m_socket.reset(socket);
        // For TLS the request waits for `encrypted`, not `connected`: before the handshake ends
        // there is no protected channel to write to.
        connect(socket, &QSslSocket::encrypted, this, &HttpExchange::OnConnected);
    } else {
        m_socket = std::make_unique<QTcpSocket>();
        connect(m_socket.get(), &QAbstractSocket::connected, this, &HttpExchange::OnConnected);
    }
    // A bounded read buffer: once it is full the socket stops reading until the owner reads.
    m_socket->setReadBufferSize(SOCKET_BUFFER_BYTES);
    connect(m_socket.get(), &QIODevice::readyRead, this, &HttpExchange::OnReadable);
    // Drives the upload: each time the socket has passed bytes on, SendMore tops its buffer up
    // again.
    connect(m_socket.get(), &QIODevice::bytesWritten, this, &HttpExchange::SendMore);
    connect(m_socket.get(), &QAbstractSocket::disconnected, this, &HttpExchange::OnDisconnected);
    connect(m_socket.get(), &QAbstractSocket::errorOccurred, this, &HttpExchange::OnSocketError);
    // Set before connecting, because OnConnected ignores the signal in any other state.
    m_state = State::Connecting;
    const quint16 port = static_cast<quint16>(url.port(tls ? 443 : 80));
    if (tls)
        static_cast<QSslSocket*>(m_socket.get())->connectToHostEncrypted(url.host(), port);
    else
        m_socket->connectToHost(url.host(), port);
}

void HttpExchange::Abort() {
    // Also silences a finished() that End has already queued, as the queued call tests this flag
    // when it runs.
    m_aborted = true;
    if (!m_socket) {
        if (!IsFinished()) m_state = State::Failed;
        return;
    }
    std::unique_ptr<QAbstractSocket> socket = std::move(m_socket);
    // Must come before abort(), whose own signals would otherwise run OnDisconnected and report a
    // failure.
    disconnect(socket.get(), nullptr, this, nullptr);
    socket->abort();
    if (!IsFinished()) m_state = State::Failed;
    // The socket may be inside one of its own signals: it goes once the event loop runs.
    socket.release()->deleteLater();
}

QByteArray HttpExchange::Header(const QByteArray& name) const {
    const QByteArray wanted = Lower(name);
    // The stored names are already in lower case from ReadHead, so only the wanted one is
    // converted.
    for (const auto& [key, value] : m_headers)
        if (key == wanted) return value;
    return {};
}

void HttpExchange::OnConnected() {
    if (m_state != State::Connecting) return;
    m_state = State::Open;
    m_socket->write(m_request);
    m_request.clear();
    SendMore();
}

// Called once on connecting and then after every write. It reads pieces of at most 64 KB until 256
// KB wait in the socket: with 200 KB waiting, one more full piece makes 264 KB and the loop stops.
// A large file is thus never held in memory whole.
void HttpExchange::SendMore() {
    if (!m_socket || m_state != State::Open) return;
    while (m_socket->bytesToWrite() < WRITE_AHEAD_BYTES && (m_bodyLeft > 0 || !m_tail.isEmpty())) {
        if (m_bodyLeft > 0) {
            const QByteArray piece = m_body->read(std::min<qint64>(m_bodyLeft, 64 * 1024));
            // Bytes are still owed under the announced Content-Length, so a failed read or an
            // early end of the file cannot be passed over.
            if (piece.isEmpty()) {
                Fail(QStringLiteral("cannot read the file being sent: %1").arg(m_body->errorString()));
                return;
            }
            m_bodyLeft -= piece.size();
            m_socket->write(piece);
        } else {
            // Reached only once the body is used up; clearing the tail ends the loop and keeps it
            // from being sent twice.
            m_socket->write(m_tail);
            m_tail.clear();
        }
    }
}

// Counts the socket's raw bytes. In a chunked reply these may be framing alone, so an owner must
// accept an empty result from Read() after this returned true.
bool HttpExchange::HasBody() const {
    if (m_part != Part::Body || !m_socket || IsFinished()) return false;
    if (m_framing == Framing::Chunked && m_chunk == Chunk::End) return false;
    return m_socket->bytesAvailable() > 0;
}

// Each turn takes either a piece of data or one framing line. The chunked body
// "5\r\nhello\r\n0\r\n\r\n" passes through Size (5), Data, DataEnd, Size (0), Trailer and End, and
// yields "hello". A framing error calls Fail, which gives up m_socket, hence the socket test in
// the loop condition.
QByteArray HttpExchange::Read(qint64 maxBytes) {
    QByteArray out;
    if (!m_socket || m_part != Part::Body || IsFinished()) return out;
    // Framing (chunk sizes, their line ends, the trailer) is read whenever it is there; data
    // only up to `maxBytes`.
    while (m_socket && m_socket->bytesAvailable() > 0) {
        const qint64 room = maxBytes - out.size();
        if (m_framing == Framing::UntilClose || m_framing == Framing::Length ||
            (m_framing == Framing::Chunked && m_chunk == Chunk::Data)) {
            if (room <= 0) break;
            // Never reads past the current chunk or the announced length; the bytes after a chunk
            // are its line end, not data.
            const qint64 wanted = m_framing == Framing::UntilClose ? room : std::min(room, m_left);
            const QByteArray piece = m_socket->read(wanted);
            if (piece.isEmpty()) break;
            out += piece;
            if (m_framing == Framing::UntilClose) continue;
            m_left -= piece.size();
            if (m_left > 0) continue;
            if (m_framing == Framing::Length) break;
            m_chunk = Chunk::DataEnd;
            continue;
        }
        if (m_framing != Framing::Chunked || m_chunk == Chunk::End) break;
        // An unfinished line stays in the socket until more arrives, unless it is already longer
        // than a framing line may be.
        if (!m_socket->canReadLine()) {
            if (m_socket->bytesAvailable() > MAX_LINE_BYTES) Fail(QStringLiteral("the reply's chunk framing is broken"));
            break;
        }
        const QByteArray line = m_socket->readLine(MAX_LINE_BYTES).trimmed();
        if (m_chunk == Chunk::DataEnd) {
            // Anything but an empty line here means that the chunk's size and its data disagree.
            if (!line.isEmpty()) {
                Fail(QStringLiteral("the reply's chunk framing is broken"));
                break;
            }
            m_chunk = Chunk::Size;
        } else if (m_chunk == Chunk::Size) {
            const int extension = line.indexOf(';');
            bool ok = false;
            // Sizes are hexadecimal and anything after ";" is ignored: "1a;x=y" means 26 bytes. A
            // number too large for 64 bits clears `ok`.
            const qint64 size = line.left(extension < 0 ? line.size() : extension).trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) {
                Fail(QStringLiteral("the reply's chunk framing is broken"));
                break;
            }
            m_left = size;
            m_chunk = size == 0 ? Chunk::Trailer : Chunk::Data;
        } else {  // the trailer, up to its empty line
            // ReadHead set this counter back to zero after the headers, so the trailer has an
            // allowance of its own.
            m_headerBytes += line.size();
            if (m_headerBytes > MAX_HEADER_BYTES) {
                Fail(QStringLiteral("the reply's header is larger than %1 KB").arg(MAX_HEADER_BYTES / 1024));
                break;
            }
            if (line.isEmpty()) m_chunk = Chunk::End;
        }
    }
    return out;
}

// Tells whether the body has been taken, not merely received: m_left and m_chunk advance only in
// Read(), and a body that runs to the close also needs the socket's buffer emptied.
bool HttpExchange::BodyComplete() const {
    if (m_part != Part::Body) return false;
    switch (m_framing) {
    case Framing::None: return true;
    case Framing::Length: return m_left == 0;
    case Framing::Chunked: return m_chunk == Chunk::End;
    case Framing::UntilClose: return m_closed && (!m_socket || m_socket->bytesAvailable() == 0);
    }
    return false;
}

void HttpExchange::OnReadable() {
    if (IsFinished() || !m_socket) return;
    if (m_part != Part::Body && !ReadHead()) return;
    if (m_part != Part::Body) return;
    if (HasBody()) {
        // A slot of readyRead() may delete this object; the pointer then turns null and no member
        // may be touched.
        QPointer<HttpExchange> alive(this);
        emit readyRead();
        if (!alive || IsFinished() || !m_socket) return;
    }
    // Framing left behind the last data (a chunk's line end, the last chunk, the trailer).
    Read(0);
    // Read(0) takes no body data, so bytes the owner left behind keep the exchange open; ending it
    // would drop them with the socket.
    FinishIfComplete();
}

// Reads the status line and the headers as far as they have come.
bool HttpExchange::ReadHead() {
    while (m_part != Part::Body && m_socket && m_socket->canReadLine()) {
        // One byte more than allowed is requested, so that a line over the limit shows itself by
        // its size.
        const QByteArray line = m_socket->readLine(MAX_LINE_BYTES + 1);
        // Not reset between interim replies, so a long run of them shares the one header allowance
        // and cannot go on for ever.
        m_headerBytes += line.size();
        if (line.size() > MAX_LINE_BYTES || m_headerBytes > MAX_HEADER_BYTES) {
            Fail(QStringLiteral("the reply's header is larger than %1 KB").arg(MAX_HEADER_BYTES / 1024));
            return false;
        }
        const QByteArray text = line.trimmed();
        if (m_part == Part::StatusLine) {
            const auto [status, reason] = ParseStatusLine(text);
            if (status == 0) {
                Fail(QStringLiteral("the service's reply is not HTTP"));
                return false;
            }
            m_status = status;
            m_reason = reason;
            m_headers.clear();
            m_part = Part::Headers;
            continue;
        }
        if (!text.isEmpty()) {
            const int colon = text.indexOf(':');
            // Refuses a line without a colon and one with an empty name.
            if (colon <= 0) {
                Fail(QStringLiteral("the service's reply has a broken header"));
                return false;
            }
            const QByteArray name = Lower(text.left(colon).trimmed());
            const QByteArray value = text.mid(colon + 1).trimmed();
            bool merged = false;
            // Repeated headers are joined into one value. Two Content-Length lines of 5 become "5,
            // 5", which fails as a number below.
            for (auto& [key, existing] : m_headers)
                if (key == name) {
                    existing += ", " + value;
                    merged = true;
                }
            if (!merged) m_headers.append({name, value});
            continue;
        }
        // The end of the header block. An interim reply (100 Continue and the like) is skipped.
        if (m_status < 200) {
            m_part = Part::StatusLine;
            continue;
        }
        const QByteArray encoding = Lower(Header("Transfer-Encoding"));
        const QByteArray length = Header("Content-Length");
        // These statuses have no body, whatever their headers announce, so they are tested first.
        if (m_status == 204 || m_status == 304) {
            m_framing = Framing::None;
        } else if (!encoding.isEmpty() && encoding != "identity") {
            // "chunked" must be the last coding, since it is what marks the end of the body.
            // Transfer-Encoding is looked at before Content-Length and overrides it.
            if (!encoding.endsWith("chunked")) {
                Fail(QStringLiteral("the service's reply has an unknown transfer encoding"));
                return false;
            }
            m_framing = Framing::Chunked;
            m_chunk = Chunk::Size;
        } else if (!length.isEmpty()) {
            bool ok = false;
            m_left = length.toLongLong(&ok);
            if (!ok || m_left < 0) {
                Fail(QStringLiteral("the service's reply has a broken length"));
                return false;
            }
            // A length of zero becomes None, so the reply counts as complete without a read.
            m_framing = m_left == 0 ? Framing::None : Framing::Length;
        } else {
            m_framing = Framing::UntilClose;
        }
        m_headerBytes = 0;
        // Set before the signal, so that a slot of headersReceived() can already call Read().
        m_part = Part::Body;
        QPointer<HttpExchange> alive(this);
        emit headersReceived();
        // The slot may have aborted or deleted the exchange. `alive` is tested first because the
        // other tests read members.
        if (!alive || IsFinished() || !m_socket) return false;
    }
    // Catches a line that never ends: canReadLine() stays false for it, so the checks in the loop
    // would not see it.
    if (m_part != Part::Body && m_socket && m_socket->bytesAvailable() > MAX_LINE_BYTES) {
        Fail(QStringLiteral("the reply's header is larger than %1 KB").arg(MAX_HEADER_BYTES / 1024));
        return false;
    }
    return m_part == Part::Body;
}

void HttpExchange::FinishIfComplete() {
    if (!IsFinished() && BodyComplete()) End(State::Done);
}

void HttpExchange::OnDisconnected() {
    if (IsFinished()) return;
    // Set before OnReadable runs, because BodyComplete needs it to accept a body that ends with
    // the connection.
    m_closed = true;
    // What arrived before the close is still read in full.
    OnReadable();
    // OnReadable has ended the exchange if the body was complete. With a length of 10 and only 7
    // bytes read, m_left is still 3 and this is a failure.
    if (!IsFinished())
        Fail(m_status == 0 ? QStringLiteral("the service closed the connection without a reply")
                           : QStringLiteral("the service closed the connection before the whole reply came"));
}

void HttpExchange::OnSocketError() {
    if (IsFinished() || !m_socket) return;
    // The remote close is the normal end of a reply without a length, so it is judged by what
    // arrived. The later `disconnected` signal then has no effect.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        OnDisconnected();
        return;
    }
    Fail(m_socket->errorString());
}

void HttpExchange::Fail(const QString& error) {
    // The first error stays; later ones cannot replace it or queue a second finished().
    if (IsFinished()) return;
    m_error = error;
    End(State::Failed);
}

// Ends the exchange; finished() follows from the event loop, so that an owner reading the body
// is never re-entered from inside Read().
void HttpExchange::End(State state) {
    m_state = state;
    if (m_socket) {
        // The member is emptied before abort(), so code further up the call stack, such as the
        // loop in Read(), sees that the socket is gone. Deletion waits for the event loop because
        // this may run inside one of the socket's own signals.
        std::unique_ptr<QAbstractSocket> socket = std::move(m_socket);
        disconnect(socket.get(), nullptr, this, nullptr);
        socket->abort();
        socket.release()->deleteLater();
    }
    QMetaObject::invokeMethod(
        this, [this] {
            // Tested when the call runs, not when it was queued, so an Abort() in between still
            // holds the signal back.
            if (!m_aborted) emit finished();
        },
        Qt::QueuedConnection);
}
