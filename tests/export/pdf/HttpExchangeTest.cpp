// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "export/HttpExchange.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Answers one connection on 127.0.0.1 with the bytes given, then closes it; keeps the request.
class CannedReply {
public:
    // Binds and listens before the thread starts, so a client can connect as soon as the
    // constructor returns, even if accept has not been reached yet.
    explicit CannedReply(std::string reply) : m_reply(std::move(reply)) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in the address is still 0, which lets the system pick a free one; getsockname
        // below reads back which it was.
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 1);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0) return;
            char buffer[4096];
            // Reads up to the blank line that ends a request header. The request may come in
            // pieces, so the search runs over everything gathered so far. Nothing is added to
            // m_request after this loop.
            while (m_request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                m_request.append(buffer, static_cast<std::size_t>(got));
            }
            // MSG_NOSIGNAL turns a write to a connection the client has already dropped into an
            // error instead of a SIGPIPE that would end the test program.
            send(connection, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
            // Ends the sending side first, which a client sees as the end of the reply, then reads
            // until the client closes too. Closing with unread input could reset the connection
            // and lose reply bytes still on their way.
            shutdown(connection, SHUT_WR);
            while (recv(connection, buffer, sizeof buffer, 0) > 0) {
            }
            close(connection);
        });
    }
    // The shutdown wakes a thread still waiting in accept, so the join returns even if no client
    // ever came. The descriptor is closed last, when the thread no longer uses it.
    ~CannedReply() {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    QUrl Url(const char* path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)); }
    // Read only once the exchange has ended.
    const std::string& Request() const { return m_request; }

private:
    std::string m_reply;
    std::string m_request;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

struct Outcome {
    bool finished = false;
    int status = 0;
    std::string body, error;
};

// Runs one GET through the event loop and gathers what its signals deliver. The signals are
// connected before Start so that none is missed. After 5 seconds it gives up with finished still
// false, so a reply that hangs fails the test instead of blocking it.
Outcome Exchange(const CannedReply& server, const char* path) {
    HttpExchange exchange;
    Outcome outcome;
    QObject::connect(&exchange, &HttpExchange::readyRead, [&] {
        // In small pieces, as a client bounded by its buffer reads.
        while (exchange.HasBody()) outcome.body += exchange.Read(3).toStdString();
    });
    QObject::connect(&exchange, &HttpExchange::finished, [&] { outcome.finished = true; });
    exchange.Start(server.Url(path), "GET", {{"X-Asked", "yes"}});
    QElapsedTimer clock;
    clock.start();
    while (!outcome.finished && clock.elapsed() < 5000) QTest::qWait(5);
    outcome.status = exchange.Status();
    outcome.error = exchange.Error().toStdString();
    return outcome;
}

TEST(HttpExchange, EachWayOfFramingAReplyGivesItsBodyOrSaysWhatIsWrong) {
    struct Case {
        const char* rule;
        std::string reply;
        int status;
        std::string body;
        std::string errorHas;  // empty: the reply came whole
    };
    // Bytes that came before a fault still count as body: a chunk announced as 2 bytes but holding
    // "abc" yields "ab", and the "c" found where the line end belongs breaks the framing. Status 0
    // stands for replies without a status line.
    const Case cases[] = {
        {"chunks with an extension and a trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;name=value\r\nWiki\r\n5\r\npedia\r\n0\r\nX-Trailer: 1\r\n\r\n",
         200, "Wikipedia", ""},
        {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello world", 200, "hello world", ""},
        {"a header name in lower case", "HTTP/1.1 200 OK\r\ncontent-length: 3\r\n\r\nabc", 200, "abc", ""},
        {"up to the close", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it", 200, "all of it", ""},
        {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok",
         201, "ok", ""},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, "", ""},
        {"an error status with its body", "HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nsad!", 500, "sad!", ""},
        {"cut short of its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", 200, "abc",
         "before the whole reply came"},
        {"cut short inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc", 200, "abc",
         "before the whole reply came"},
        {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n",
         200, "", "chunk framing is broken"},
        {"chunk data longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n",
         200, "ab", "chunk framing is broken"},
        {"an unknown transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nxx", 200, "",
         "unknown transfer encoding"},
        {"a broken length", "HTTP/1.1 200 OK\r\nContent-Length: ten\r\n\r\nxx", 200, "", "broken length"},
        {"not HTTP at all", "SSH-2.0-OpenSSH_9.2\r\n", 0, "", "not HTTP"},
        {"a header line without end", "HTTP/1.1 200 OK\r\nX-Long: " + std::string(100 * 1024, 'a'), 200, "",
         "header is larger than 64 KB"},
        {"a header block without end", "HTTP/1.1 200 OK\r\n" + [] {
             std::string lines;
             // A line is 52 to 55 bytes long, so 2000 of them make about 108 KB. No single line is
             // long; it is their sum that passes the 64 KB bound.
             for (int i = 0; i < 2000; ++i) lines += "X-Line-" + std::to_string(i) + ": " + std::string(40, 'b') + "\r\n";
             return lines;
         }(),
         200, "", "header is larger than 64 KB"},
        {"nothing at all", "", 0, "", "without a reply"},
    };
    for (const Case& c : cases) {
        // A new server for each case, since one answers a single connection.
        const CannedReply server(c.reply);
        const Outcome outcome = Exchange(server, "/v1/jobs/a%20b?x=1");
        EXPECT_TRUE(outcome.finished) << c.rule;
        EXPECT_EQ(outcome.status, c.status) << c.rule;
        EXPECT_EQ(outcome.body, c.body) << c.rule;
        if (c.errorHas.empty())
            EXPECT_EQ(outcome.error, "") << c.rule;
        else
            EXPECT_THAT(outcome.error, HasSubstr(c.errorHas)) << c.rule;
        // What was asked, and how.
        EXPECT_EQ(server.Request().rfind("GET /v1/jobs/a%20b?x=1 HTTP/1.1\r\n", 0), 0u) << c.rule << ": " << server.Request();
        for (const char* line : {"\r\nHost: 127.0.0.1:", "\r\nAccept-Encoding: identity\r\n", "\r\nConnection: close\r\n",
                                 "\r\nX-Asked: yes\r\n"})
            EXPECT_THAT(server.Request(), HasSubstr(line)) << c.rule;
        EXPECT_THAT(server.Request(), Not(HasSubstr("Content-Length"))) << c.rule << ": a GET sends no body";
    }
}

// Aborting from inside its own signal is safe, and no signal follows.
TEST(HttpExchange, AnAbortFromInsideItsSignalEndsItSilently) {
    // The reply promises 100000 bytes but carries 1000 before it closes. Without the abort there
    // would be a body to announce and a cut-off reply to report, so silence shows that the abort
    // worked.
    const CannedReply server("HTTP/1.1 401 No\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'x'));
    HttpExchange exchange;
    int headers = 0, reads = 0, finishes = 0;
    QObject::connect(&exchange, &HttpExchange::headersReceived, [&] {
        ++headers;
        exchange.Abort();
    });
    QObject::connect(&exchange, &HttpExchange::readyRead, [&] { ++reads; });
    QObject::connect(&exchange, &HttpExchange::finished, [&] { ++finishes; });
    exchange.Start(server.Url("/"), "GET", {});
    QElapsedTimer clock;
    clock.start();
    while (headers == 0 && clock.elapsed() < 5000) QTest::qWait(5);
    // Gives signals that might still be queued time to arrive before the counts are checked.
    QTest::qWait(50);
    EXPECT_EQ(headers, 1);
    // The status received before the abort stays readable, while the body is gone.
    EXPECT_EQ(exchange.Status(), 401);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(exchange.Read(10).isEmpty());
}

}  // namespace
