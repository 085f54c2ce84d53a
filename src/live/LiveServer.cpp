// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>

namespace {

constexpr const char* PAGE_RESOURCE = ":/live/index.html";

// The hash of the first element `tag` holds, for the page's content security policy: only the
// page's own script and style run, nothing from elsewhere and nothing injected.
QByteArray InlineHash(const QByteArray& page, const QByteArray& tag) {
    // Only a tag without attributes is found. The hash must cover exactly the bytes between the
    // tags, white space included, or the browser refuses the element; tag.size() + 2 is the length
    // of "<script>" for "script".
    const int open = page.indexOf("<" + tag + ">");
    const int close = page.indexOf("</" + tag + ">", open);
    if (open < 0 || close < 0) return {};
    const QByteArray content = page.mid(open + tag.size() + 2, close - open - tag.size() - 2);
    return "'sha256-" + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toBase64() + "'";
}

// Headers of every answer: nothing cached, nothing sniffed, the address (and its token) never
// sent on as a referrer.
void AddCommonHeaders(QHttpServerResponse& response) {
    response.addHeader("Cache-Control", "no-store");
    response.addHeader("X-Content-Type-Options", "nosniff");
    response.addHeader("Referrer-Policy", "no-referrer");
}

// The last sequence a page says it has, from "?since=12". A missing or unreadable value gives 0,
// which CatchUp answers with all the changes it keeps.
uint64_t SinceOf(const QUrl& url) {
    bool ok = false;
    const qulonglong since = QUrlQuery(url).queryItemValue(QStringLiteral("since")).toULongLong(&ok);
    return ok ? since : 0;
}

}  // namespace

LiveServer::LiveServer(QObject* parent) : LiveServer(Limits{}, parent) {}

LiveServer::LiveServer(const Limits& limits, QObject* parent) : QObject(parent), m_limits(limits) {
    // The HTTP server's own debug lines would carry request paths, and with them the token.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver*=false"));
    QFile page(QString::fromLatin1(PAGE_RESOURCE));
    // Read once and kept for the server's life; a page that cannot be read leaves this empty,
    // which Start reports as its error.
    if (page.open(QIODevice::ReadOnly)) m_page = page.readAll();
    m_flush.setSingleShot(true);
    connect(&m_flush, &QTimer::timeout, this, &LiveServer::Flush);
    connect(&m_heartbeat, &QTimer::timeout, this, &LiveServer::Heartbeat);
}

LiveServer::~LiveServer() { Stop(); }

// Four 32-bit words from the system's generator give 128 random bits, written as 32 hex digits
// that need no escaping in a URL.
QString LiveServer::NewToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char*>(words), sizeof words);
    return QString::fromLatin1(bytes.toHex());
}

bool LiveServer::TokenMatches(const QString& given) const {
    // Compared in full whatever the first difference, so its time tells nothing.
    if (m_token.isEmpty() || given.size() != m_token.size()) return false;
    ushort differ = 0;
    // Differences are gathered with OR, so one unequal character anywhere leaves `differ`
    // non-zero.
    for (qsizetype i = 0; i < given.size(); ++i) differ |= given[i].unicode() ^ m_token[i].unicode();
    return differ == 0;
}

// Called by the gate before the HTTP server sees the request; 0 lets it through. The path is
// judged without its query, so "/state?since=12" counts as "/state".
int LiveServer::Verdict(const QByteArray& method, const QByteArray& target, bool upgrade) const {
    if (method != "GET") return 405;
    const int query = target.indexOf('?');
    const QByteArray path = query < 0 ? target : target.left(query);
    const QByteArray base = "/r/" + m_token.toLatin1();
    const auto is = [&](const QByteArray& expected) {
        // The size is checked first, so the slices that follow line up: 3 characters of "/r/", the
        // token, then the rest, such as "/state".
        return path.size() == expected.size() && TokenMatches(QString::fromLatin1(path.mid(3, m_token.size()))) &&
               path.mid(3 + m_token.size()) == expected.mid(base.size());
    };
    if (upgrade) {
        // The address is checked before the room, so only a request with the right token learns
        // that the server is full.
        if (!is(base + "/socket")) return 404;
        return Viewers() >= m_limits.maxViewers ? 503 : 0;
    }
    // A plain request for the socket path is a 404 here, just as an upgrade on the page's path is
    // one above.
    return is(base) || is(base + "/state") ? 0 : 404;
}

// Whatever ran before is stopped first, so a failed start leaves the server stopped rather than on
// its old address. The token is set before the gate exists, because the gate's verdict compares
// against it.
bool LiveServer::Start(const QHostAddress& address, quint16 port, const QString& token) {
    Stop();
    m_error.clear();
    if (m_page.isEmpty()) {
        m_error = QStringLiteral("the page is missing from the program");
        return false;
    }
    m_token = token;
    m_http = std::make_unique<QHttpServer>();
    // Built once per start and copied into the page's route. With 'none' as the default, anything
    // the page newly needs, such as a font, has to be allowed here or the browser blocks it.
    const QByteArray csp = "default-src 'none'; script-src " + InlineHash(m_page, "script") + "; style-src " +
                           InlineHash(m_page, "style") +
                           "; connect-src 'self'; img-src data:; base-uri 'none'; form-action 'none'; "
                           "frame-ancestors 'none'";
    m_http->route(QStringLiteral("/r/<arg>"), QHttpServerRequest::Method::Get,
                  [this, csp](const QString& given, const QHttpServerRequest&) {
                      if (!TokenMatches(given)) {
                          return QHttpServerResponse("text/plain; charset=utf-8", LiveGate::RefusalBody(404),
                                                     QHttpServerResponse::StatusCode::NotFound);
                      }
                      QHttpServerResponse r("text/html; charset=utf-8", m_page);
                      AddCommonHeaders(r);
                      r.addHeader("Content-Security-Policy", csp);
                      r.addHeader("X-Frame-Options", "DENY");
                      return r;
                  });
    m_http->route(QStringLiteral("/r/<arg>/state"), QHttpServerRequest::Method::Get,
                  [this](const QString& given, const QHttpServerRequest& request) {
                      if (!TokenMatches(given))
                          return QHttpServerResponse("text/plain; charset=utf-8", LiveGate::RefusalBody(404),
                                                     QHttpServerResponse::StatusCode::NotFound);
                      QHttpServerResponse r("application/json",
                                            QByteArray::fromStdString(CatchUp(SinceOf(request.url()))));
                      AddCommonHeaders(r);
                      return r;
                  });
    // The server upgrades a request only when a route takes it; the socket is answered by the
    // upgrade itself, so the route writes nothing (the gate lets only upgrades reach it).
    m_http->route(QStringLiteral("/r/<arg>/socket"), QHttpServerRequest::Method::Get,
                  [](const QString&, QHttpServerResponder&&) {});
    // The gate lets through only what the routes above answer; anything else is its 404.
    m_http->setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        responder.write(LiveGate::RefusalBody(404), "text/plain; charset=utf-8",
                        QHttpServerResponder::StatusCode::NotFound);
    });
    connect(m_http.get(), &QAbstractHttpServer::newWebSocketConnection, this, &LiveServer::TakeSockets);

    m_gate = new LiveGate(m_limits.gate,
                          [this](const QByteArray& method, const QByteArray& target, bool upgrade) {
                              return Verdict(method, target, upgrade);
                          });
    // Listening comes before bind, which accepts only a server that is already listening. On
    // failure the gate still has no owner, so it is deleted by hand.
    if (!m_gate->listen(address, port)) {
        m_error = m_gate->errorString();
        delete m_gate;
        m_gate = nullptr;
        m_http.reset();
        m_token.clear();
        return false;
    }
    // From here the HTTP server owns the gate, which is why Stop deletes only the former.
    m_http->bind(m_gate);
    m_address = address;
    // Asked of the gate because `port` may be 0, in which case the system has chosen the real one.
    m_port = m_gate->serverPort();
    m_heartbeat.start(m_limits.heartbeatMs);
    return true;
}

void LiveServer::Stop() {
    m_flush.stop();
    m_heartbeat.stop();
    const bool hadViewers = !m_viewers.empty();
    // The list is emptied before any socket is closed, so whatever a closing socket sets off finds
    // no viewers, and listeners hear of the change once, at the end, instead of once a viewer.
    std::vector<Viewer> viewers = std::move(m_viewers);
    m_viewers.clear();
    for (Viewer& v : viewers) {
        v.socket->disconnect(this);
        v.socket->abort();
    }
    viewers.clear();
    if (m_gate) {
        m_gate->close();
        // Closing the gate only ends listening; connections already accepted, handed over or not,
        // are ended separately.
        m_gate->CloseAll();
        // Only the pointer is let go: the object belongs to the HTTP server and goes with the
        // reset below.
        m_gate = nullptr;
    }
    m_http.reset();
    m_port = 0;
    if (hadViewers) emit ViewersChanged(0);
}

bool LiveServer::IsListening() const { return m_gate && m_gate->isListening(); }

QString LiveServer::Url() const {
    if (!IsListening()) return {};
    // An IPv6 address needs brackets in a URL, or its colons would run into the port's.
    const QString host = m_address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + m_address.toString() + QLatin1Char(']')
                             : m_address.toString();
    return QStringLiteral("http://%1:%2/r/%3").arg(host).arg(m_port).arg(m_token);
}

int LiveServer::Connections() { return m_gate ? m_gate->Open() : 0; }

// Used both for a socket's first message and for the page's plain requests. Changes older than
// those kept are missing from the list, but the state that comes with it includes their effect.
std::string LiveServer::CatchUp(uint64_t since) const {
    std::vector<LivePayload::Change> changes;
    // A viewer further on than this server (it restarted with a new game) is sent everything kept.
    if (since > m_sequence) since = 0;
    for (const LivePayload::Change& c : m_kept)
        if (c.sequence > since) changes.push_back(c);
    return LivePayload::Message(m_sequence, changes, m_state);
}

void LiveServer::TakeSockets() {
    // One signal may stand for several waiting sockets, so the queue is drained.
    while (m_http && m_http->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http->nextPendingWebSocketConnection();
        if (!socket) continue;
        const QString path = socket->requestUrl().path();
        const QString expected = QStringLiteral("/r/") + m_token + QStringLiteral("/socket");
        // Checked again although the gate has judged the request: several upgrades can pass the
        // verdict before any of them is counted as a viewer, and the bound has to hold here.
        if (path.size() != expected.size() || !TokenMatches(path.mid(3, m_token.size())) || path != expected ||
            Viewers() >= m_limits.maxViewers) {
            socket->abort();
            continue;
        }
        // The socket keeps its address when the owning pointer moves into the list, so the
        // handlers below can use it as the viewer's identity. They search for it each time, since
        // positions and references change as viewers come and go.
        QWebSocket* raw = socket.get();
        raw->setMaxAllowedIncomingFrameSize(static_cast<quint64>(m_limits.maxViewerMessageBytes));
        raw->setMaxAllowedIncomingMessageSize(static_cast<quint64>(m_limits.maxViewerMessageBytes));
        const uint64_t since = SinceOf(raw->requestUrl());
        Viewer viewer;
        viewer.socket = std::move(socket);
        viewer.window.start();
        m_viewers.push_back(std::move(viewer));
        const auto own = [this, raw] {
            // The page has nothing to say; a viewer that talks more than a little is dropped.
            const auto it = std::find_if(m_viewers.begin(), m_viewers.end(),
                                         [raw](const Viewer& v) { return v.socket.get() == raw; });
            if (it == m_viewers.end()) return;
            // Messages are counted in windows of a second, restarted by the first message after
            // one has run out. With a limit of 5, the sixth message within a window drops the
            // viewer.
            if (it->window.elapsed() >= 1000) {
                it->window.restart();
                it->messages = 0;
            }
            if (++it->messages > m_limits.viewerMessagesPerSecond) Drop(raw);
        };
        connect(raw, &QWebSocket::textMessageReceived, this, own);
        connect(raw, &QWebSocket::binaryMessageReceived, this, own);
        connect(raw, &QWebSocket::pong, this, [this, raw] {
            for (Viewer& v : m_viewers)
                if (v.socket.get() == raw) v.unansweredPings = 0;
        });
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { Drop(raw); });
        // The first message brings the state up to this sequence, including changes still waiting
        // to be sent; Flush relies on the mark to leave those out for this viewer.
        m_viewers.back().sentUpTo = m_sequence;
        SendTo(m_viewers.back(), QString::fromStdString(CatchUp(since)));
        emit ViewersChanged(Viewers());
    }
}

// Can be called more than once for a socket: the second call finds no viewer and does nothing. The
// pointer is only compared until it is found, so a late call for a socket already gone is
// harmless.
void LiveServer::Drop(QWebSocket* socket) {
    const auto it = std::find_if(m_viewers.begin(), m_viewers.end(),
                                 [socket](const Viewer& v) { return v.socket.get() == socket; });
    if (it == m_viewers.end()) return;
    // Taken out of the list before the abort, so a signal from the closing socket cannot find the
    // viewer and drop it twice.
    std::unique_ptr<QWebSocket> gone = std::move(it->socket);
    m_viewers.erase(it);
    gone->disconnect(this);
    gone->abort();
    // Deleted once its own signal handling (which may be what called here) is over.
    gone.release()->deleteLater();
    emit ViewersChanged(Viewers());
}

void LiveServer::SendTo(Viewer& viewer, const QString& message) {
    // A viewer that reads too slowly is dropped rather than left to pile up messages in memory.
    if (viewer.socket->bytesToWrite() > m_limits.maxUnsentBytes) {
        QWebSocket* raw = viewer.socket.get();
        // Put off to the event loop because callers are walking the list or hold a reference into
        // it, and Drop erases from it.
        QTimer::singleShot(0, this, [this, raw] { Drop(raw); });
        return;
    }
    viewer.socket->sendTextMessage(message);
}

// The sequence and state are stored even when nobody listens, so a viewer who comes later gets the
// current game. While a flush is due, further changes join its batch.
void LiveServer::Publish(const LivePayload::Change& change, const nlohmann::ordered_json& state) {
    m_sequence = change.sequence;
    m_state = state;
    m_kept.push_back(change);
    while (m_kept.size() > m_limits.keptChanges) m_kept.pop_front();
    m_unsent.push_back(change);
    if (!IsListening() || m_flush.isActive()) return;
    // Sent from the event loop, never inside the tap that made the change.
    const qint64 since = m_lastSend.isValid() ? m_lastSend.elapsed() : m_limits.sendIntervalMs;
    // Keeps sends at least an interval apart: with an interval of 500 ms and the last send 200 ms
    // ago it waits 300 ms. After a longer pause, or before the first send, it waits 0.
    m_flush.start(static_cast<int>(std::max<qint64>(0, m_limits.sendIntervalMs - since)));
}

void LiveServer::Flush() {
    if (m_unsent.empty()) return;
    const QString message = QString::fromStdString(LivePayload::Message(m_sequence, m_unsent, m_state));
    const uint64_t first = m_unsent.front().sequence;
    m_lastSend.start();
    for (Viewer& v : m_viewers) {
        // With 5, 6 and 7 waiting, a viewer at 4 gets the shared message, one that joined at 6
        // gets only 7, and one that joined at 7 gets nothing. This needs sequences that rise from
        // change to change.
        if (v.sentUpTo < first) {
            SendTo(v, message);
        } else if (v.sentUpTo < m_sequence) {
            // Joined while these waited: only what its first message did not bring.
            std::vector<LivePayload::Change> after;
            for (const LivePayload::Change& c : m_unsent)
                if (c.sequence > v.sentUpTo) after.push_back(c);
            SendTo(v, QString::fromStdString(LivePayload::Message(m_sequence, after, m_state)));
        }
        v.sentUpTo = m_sequence;
    }
    m_unsent.clear();
}

void LiveServer::Heartbeat() {
    // The sequence a heartbeat carries is one the viewer has been sent: what waits goes first.
    m_flush.stop();
    // Sends at once, without waiting for the send interval; with nothing waiting it does nothing.
    Flush();
    nlohmann::ordered_json alive;
    alive["version"] = LivePayload::VERSION;
    alive["sequence"] = m_sequence;
    alive["changes"] = nlohmann::ordered_json::array();
    const QString message = QString::fromStdString(alive.dump());
    // Collected first and dropped after the loop, since Drop erases from the list being walked.
    std::vector<QWebSocket*> silent;
    for (Viewer& v : m_viewers) {
        // The count rises with each ping and a pong sets it back to 0. With missedPongs at 2, a
        // viewer that never answers is pinged on two beats and dropped on the third.
        if (v.unansweredPings >= m_limits.missedPongs) {
            silent.push_back(v.socket.get());
            continue;
        }
        ++v.unansweredPings;
        v.socket->ping();
        SendTo(v, message);
    }
    for (QWebSocket* s : silent) Drop(s);
}
