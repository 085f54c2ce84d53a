// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QFileInfo>
#include <QTcpSocket>
#include <functional>
#include <map>

#include "LiveFixture.h"
#include "live/LiveGate.h"

namespace {

using LiveClient::Exchange;
using LiveClient::Get;
using LiveClient::Reply;

// Every file below `dir` with its size and modification time.
std::map<QString, std::pair<qint64, qint64>> Files(const QString& dir) {
    // Keyed by path, so two snapshots are equal only when the same files exist with the same sizes
    // and times. The time is in milliseconds, so a rewrite of equal length still shows by its
    // later time.
    std::map<QString, std::pair<qint64, qint64>> files;
    // Hidden files count too, so a stray dot file in any subfolder shows up in the comparison. A
    // folder without files gives an empty map.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[info.filePath()] = {info.size(), info.lastModified().toMSecsSinceEpoch()};
    }
    return files;
}

class LiveServerTest : public LiveFixture {};

TEST_F(LiveServerTest, ServesThePageAndItsStateUnderTheTokenOnly) {
    const Reply page = Exchange(Port(), Get(Base()));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.head.contains("Content-Type: text/html")) << page.head.toStdString();
    EXPECT_TRUE(page.head.contains("Content-Security-Policy: default-src 'none'")) << page.head.toStdString();
    EXPECT_TRUE(page.head.contains("Referrer-Policy: no-referrer"));
    EXPECT_TRUE(page.body.contains("Reconnecting…"));
    // Nothing of the page comes from elsewhere: no address in it but the name of the drawing
    // language its jerseys are drawn in, which is never fetched.
    QByteArray body = page.body;
    // The quotes are part of what is removed, so just that exact attribute value is forgiven. A
    // longer address that begins the same way keeps its scheme and fails the check below.
    body.replace("\"http://www.w3.org/2000/svg\"", "");
    EXPECT_FALSE(body.contains("http://")) << "the page names another address";
    EXPECT_FALSE(body.contains("https://"));
    EXPECT_FALSE(body.contains("src=")) << "the page loads a file";
    EXPECT_FALSE(body.contains("url(")) << "the page's style loads a file";

    const Reply state = Exchange(Port(), Get(Base() + "/state"));
    // Asserted, not expected: parsing a body that is not JSON throws, which would hide the wrong
    // status behind an exception.
    ASSERT_EQ(state.status, 200);
    const nlohmann::json j = nlohmann::json::parse(state.body.toStdString());
    EXPECT_EQ(j.at("version"), 1);
    // Nothing is entered between the reply and this line, so the server's current sequence is
    // still the one it sent.
    EXPECT_EQ(j.at("sequence"), server->Sequence());
    EXPECT_EQ(j.at("state").at("race").at("key"), "K");
    EXPECT_EQ(server->Url(), QStringLiteral("http://127.0.0.1:%1/r/%2").arg(Port()).arg(token));
}

TEST_F(LiveServerTest, TokensAreLongAndFresh) {
    const QString other = LiveServer::NewToken();
    EXPECT_EQ(token.size(), 32) << "128 bits as hex";
    EXPECT_NE(token, other);
    // Lower-case hex digits need no escaping in a URL, so the token can stand in the path as it
    // is.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(other).hasMatch());
}

// Each hostile request gets its bounded answer, the app keeps serving, its memory stays bounded,
// no file changes and the token is in no log line.
TEST_F(LiveServerTest, HostileRequestsGetBoundedAnswers) {
    QStringList qtLines;
    // A Qt message handler is a plain function pointer, and a lambda with captures does not
    // convert to one. The static pointer is how the handler reaches the local list; it is set
    // again on every run because the list is new each time.
    static QStringList* lines = nullptr;
    lines = &qtLines;
    // From here to the restoring call near the end, Qt's messages go into the list instead of the
    // console. The list has to outlive that stretch.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { lines->push_back(m); });
    // Entered before the snapshots below, so whatever this adds or writes belongs to the baseline
    // and does not count as a change made by the requests.
    Enter(RaceEntry::Finish(5, {"1", "2"}));
    const auto files = Files(QString::fromStdString(dir.Str()));
    const size_t entries = manager.session->data.entries.size();
    const long memoryBefore = LiveClient::ResidentKb();
    // The yardstick for the rows marked likeUnknown. Their whole head is compared with this one,
    // so a header that varied from request to request would fail them.
    const Reply unknown = Exchange(Port(), Get("/nothing-here"));
    ASSERT_EQ(unknown.status, 404);

    // A fresh token has the right length and alphabet, so these requests can be refused only for
    // its value, not its shape.
    const QByteArray wrong = "/r/" + LiveServer::NewToken().toLatin1();
    const QByteArray megabyte(1 << 20, 'a');
    struct Case {
        const char* rule;
        std::function<Reply()> attack;
        int status;           // the answer, 0 for none (the connection closed)
        bool likeUnknown;     // byte for byte the answer to an unknown path
    };
    // The lambdas run later, one by one in the loop. POST is expected to get 405 with the token
    // and without it, so that status does not tell whether a token was right.
    const Case cases[] = {
        {"no token", [&] { return Exchange(Port(), Get("/r/")); }, 404, true},
        {"no token, the root", [&] { return Exchange(Port(), Get("/")); }, 404, true},
        {"wrong token", [&] { return Exchange(Port(), Get(wrong)); }, 404, true},
        {"wrong token, its state", [&] { return Exchange(Port(), Get(wrong + "/state")); }, 404, true},
        {"token cut short", [&] { return Exchange(Port(), Get(Base().chopped(1))); }, 404, true},
        {"path traversal after the token", [&] { return Exchange(Port(), Get(Base() + "/../../../etc/passwd")); }, 404, true},
        {"path traversal, encoded", [&] { return Exchange(Port(), Get(Base() + "/%2e%2e/%2e%2e/etc/passwd")); }, 404, true},
        {"path traversal before the token", [&] { return Exchange(Port(), Get("/r/../r/" + token.toLatin1())); }, 404, true},
        {"socket with a wrong token", [&] { return Exchange(Port(), LiveClient::Upgrade(wrong + "/socket")); }, 404, true},
        {"socket on the page's path", [&] { return Exchange(Port(), LiveClient::Upgrade(Base())); }, 404, true},
        {"1 MB URL", [&] { return Exchange(Port(), Get(Base() + "?" + megabyte), 10000); }, 414, false},
        {"1 MB header", [&] { return Exchange(Port(), Get(Base(), "X-Big: " + megabyte + "\r\n"), 10000); }, 431, false},
        {"POST", [&] { return Exchange(Port(), "POST " + Base() + " HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi"); }, 405, false},
        {"PUT", [&] { return Exchange(Port(), "PUT " + Base() + "/state HTTP/1.1\r\nContent-Length: 0\r\n\r\n"); }, 405, false},
        {"DELETE", [&] { return Exchange(Port(), "DELETE " + Base() + " HTTP/1.1\r\n\r\n"); }, 405, false},
        {"POST without the token", [&] { return Exchange(Port(), "POST /r/x HTTP/1.1\r\nContent-Length: 0\r\n\r\n"); }, 405, false},
        {"no HTTP at all", [&] { return Exchange(Port(), "\x16\x03\x01 hello\r\n\r\n"); }, 400, false},
        {"a slow client, one byte a second", [&] {
             // Written with a raw socket because the bytes have to be spaced out in time while the
             // answer is collected.
             QTcpSocket slow;
             slow.connectToHost(LiveClient::HOST, Port());
             if (!slow.waitForConnected(3000)) return Reply{};
             const QByteArray request = Get(Base());
             QByteArray in;
             QElapsedTimer clock;
             clock.start();
             // One byte goes out per turn and a turn lasts at least a second, so at most eight
             // bytes leave within 8000 ms. The path alone has 35 characters, so the request cannot
             // be complete by then and the server has to give up first.
             for (int i = 0; i < request.size() && slow.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 8000; ++i) {
                 slow.write(request.mid(i, 1));
                 slow.flush();
                 // The wait runs the event loop, so sockets in this process go on being handled; a
                 // plain sleep would hold them up.
                 QTest::qWait(1000);
                 in += slow.readAll();
             }
             (void)QTest::qWaitFor([&] { return slow.state() != QAbstractSocket::ConnectedState; }, 4000);
             in += slow.readAll();
             // The answer may arrive during the loop or in the wait after it, so both reads add to
             // the same buffer before it is parsed.
             Reply r = LiveClient::Parse(in);
             // Parsing sees just the bytes, so the closed flag and the time are filled in here for
             // the checks shared by all cases.
             r.closed = slow.state() != QAbstractSocket::ConnectedState;
             r.elapsedMs = clock.elapsed();
             return r;
         }, 408, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const Reply r = c.attack();
        EXPECT_EQ(r.status, c.status) << r.head.left(200).toStdString();
        EXPECT_TRUE(r.closed) << "the connection stays open";
        // This also catches a server that leaves the slow client hanging: eight turns of a second
        // plus the 4000 ms wait come to about 12000 ms.
        EXPECT_LT(r.elapsedMs, 9000);
        if (c.likeUnknown) {
            EXPECT_EQ(r.head, unknown.head);
            EXPECT_EQ(r.body, unknown.body);
        }
        // Checked for every row, including those that send the right token, so an answer that
        // echoes the requested path fails as well.
        EXPECT_FALSE(r.body.contains(token.toLatin1())) << "the answer gives the token away";
    }

    // 200 connections at once, saying nothing: bounded, and all of them closed in the end.
    {
        // The sockets live on the heap, so the raw pointer captured below stays valid while the
        // vector grows. Leaving the block destroys them and ends any connection still open.
        std::vector<std::unique_ptr<QTcpSocket>> crowd;
        for (int i = 0; i < 200; ++i) {
            crowd.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket* s = crowd.back().get();
            QObject::connect(s, &QTcpSocket::readyRead, [s] { s->readAll(); });
            s->connectToHost(LiveClient::HOST, Port());
        }
        // Gives the event loop time to take in the crowd. Counting straight after the connect
        // calls could pass merely because nothing had been accepted yet.
        QTest::qWait(300);
        EXPECT_LE(server->Connections(), TestLimits().gate.maxConnections);
        // Silent connections send no request head, so those the server accepted should end by its
        // head timeout. The extra 5000 ms is slack for 200 sockets.
        const bool allClosed = QTest::qWaitFor([&] {
            return std::all_of(crowd.begin(), crowd.end(), [](const auto& s) {
                return s->state() == QAbstractSocket::UnconnectedState;
            });
        }, TestLimits().gate.headTimeoutMs + 5000);
        // Counts sockets by state for the failure message. A state no socket is in reads as 0,
        // since looking it up in the map creates the entry.
        std::map<int, int> states;
        for (const auto& s : crowd) ++states[s->state()];
        EXPECT_TRUE(allClosed) << "silent connections are held open: " << states[QAbstractSocket::ConnectedState]
                               << " connected, " << states[QAbstractSocket::ConnectingState] << " connecting; server holds " << server->Connections();
    }

    // A viewer's own messages: read-only, so they change nothing; a flood, or one too large,
    // closes it.
    {
        LiveClient::Viewer quiet(LiveClient::SocketUrl(server->Url()));
        ASSERT_TRUE(quiet.WaitOpen());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !quiet.messages.empty(); }, 3000));
        // Shaped like an attempt to enter a finish. The entry count taken at the start must still
        // hold after it.
        quiet.socket->sendTextMessage(QStringLiteral("{\"since\":0,\"enter\":\"Finish\"}"));
        QTest::qWait(300);
        EXPECT_FALSE(quiet.closed) << "one message closes the viewer";
        EXPECT_EQ(manager.session->data.entries.size(), entries);

        LiveClient::Viewer flood(LiveClient::SocketUrl(server->Url()));
        ASSERT_TRUE(flood.WaitOpen());
        // Sent back to back without a wait, so the messages arrive as a burst. The loop stops
        // early if the viewer is already closed.
        for (int i = 0; i < 20 && !flood.closed; ++i) flood.socket->sendTextMessage(QStringLiteral("hello"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return flood.closed; }, 3000)) << "a flood of messages is taken";

        LiveClient::Viewer large(LiveClient::SocketUrl(server->Url()));
        ASSERT_TRUE(large.WaitOpen());
        // 65536 ASCII characters make a message of 65536 bytes, so one message is enough to test
        // the size limit, apart from the rate tested above.
        large.socket->sendTextMessage(QString(64 * 1024, QLatin1Char('x')));
        EXPECT_TRUE(QTest::qWaitFor([&] { return large.closed; }, 3000)) << "a 64 kB message is taken";
    }

    // A name with markup travels as text in the JSON: the characters as they are.
    {
        const Reply state = Exchange(Port(), Get(Base() + "/state"));
        const nlohmann::json j = nlohmann::json::parse(state.body.toStdString());
        bool found = false;
        // A row without a rider yields the empty string instead of throwing. The comparison is
        // with the raw name, so one escaped for HTML would not match.
        for (const auto& row : j.at("state").at("tables").at("general").at("time"))
            found = found || row.value("rider", "") == MARKUP_NAME;
        EXPECT_TRUE(found) << "the rider named with markup is not in the standings as such";
    }

    EXPECT_TRUE(server->IsListening());
    EXPECT_EQ(Exchange(Port(), Get(Base())).status, 200) << "the server stopped serving";
    // Both figures are in kB, so the allowed growth is 65536 kB, or 64 MB.
    EXPECT_LT(LiveClient::ResidentKb() - memoryBefore, 64 * 1024) << "memory grew with the attacks";
    EXPECT_EQ(Files(QString::fromStdString(dir.Str())), files) << "a file changed";
    EXPECT_EQ(manager.session->data.entries.size(), entries);
    // Restored before the list is examined and goes out of scope; a handler left in place would
    // write through a dangling pointer.
    qInstallMessageHandler(previous);
    for (const QString& line : qtLines) EXPECT_FALSE(line.contains(token)) << line.toStdString();
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(token.toStdString()), std::string::npos) << line;
}

TEST_F(LiveServerTest, ViewersAreBoundedAndStoppingClosesThemAtOnce) {
    std::vector<std::unique_ptr<LiveClient::Viewer>> viewers;
    const int max = TestLimits().maxViewers;
    for (int i = 0; i < max; ++i) viewers.push_back(std::make_unique<LiveClient::Viewer>(LiveClient::SocketUrl(server->Url())));
    // Waits for the server's own count, since the next request proves something only when every
    // place is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->Viewers() == max; }, 10000)) << server->Viewers();
    // One more is turned away before its socket opens.
    const Reply full = Exchange(Port(), LiveClient::Upgrade(Base() + "/socket"));
    // The path and token are right and just the room is missing, hence 503 and not the 404 of an
    // unknown path.
    EXPECT_EQ(full.status, 503);
    EXPECT_EQ(server->Viewers(), max);

    // Kept before stopping, because the last check needs the port the server used to listen on.
    const quint16 port = Port();
    QElapsedTimer clock;
    clock.start();
    server->Stop();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(viewers.begin(), viewers.end(), [](const auto& v) { return v->closed; });
    }, 2000)) << "a viewer is still connected after sharing stopped";
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(server->Viewers(), 0);
    EXPECT_FALSE(server->IsListening());
    QTcpSocket after;
    after.connectToHost(LiveClient::HOST, port);
    EXPECT_FALSE(after.waitForConnected(1000)) << "the port still takes connections";
}

// A viewer that lost the link asks for what it missed: the changes after the last sequence it
// had, in order, with the state as it stands; a restarted server under the same token takes it
// back.
TEST_F(LiveServerTest, AViewerCatchesUpFromItsLastSequence) {
    // Gives the viewer an earlier change to have seen, so the later catch-up has to leave
    // something out.
    Enter(RaceEntry::Bonus(BonusType::S, 0, {"4"}));
    LiveClient::Viewer first(LiveClient::SocketUrl(server->Url()));
    ASSERT_TRUE(first.WaitOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.messages.empty(); }, 3000));
    // The point to resume from. If it is 1, the two entries made while the server is stopped must
    // come back as 2 and 3.
    const uint64_t had = first.LastSequence();
    const quint16 port = Port();
    server->Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.closed; }, 2000));

    Enter(RaceEntry::Finish(5, {"1", "2"}));
    Enter(RaceEntry::Finish(9, {"3"}));
    // The same port and token keep the old address valid, which is what lets a viewer return after
    // a restart.
    ASSERT_TRUE(server->Start(QHostAddress(QHostAddress::LocalHost), port, token));
    LiveClient::Viewer back(LiveClient::SocketUrl(server->Url(), had));
    ASSERT_TRUE(back.WaitOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !back.messages.empty(); }, 3000));
    const nlohmann::json& m = back.messages.front();
    // Asserted because indexing a constant JSON array past its end is undefined behaviour.
    ASSERT_EQ(m.at("changes").size(), 2u) << m.at("changes").dump();
    EXPECT_EQ(m.at("changes")[0].at("sequence"), had + 1);
    EXPECT_EQ(m.at("changes")[1].at("sequence"), had + 2);
    EXPECT_EQ(m.at("changes")[1].at("change"), "EntryMade");
    EXPECT_EQ(m.at("sequence"), server->Sequence());
    EXPECT_EQ(m.at("state").at("latest").size(), 3u) << "the sprint before and both groups";
}

TEST_F(LiveServerTest, EveryViewerGetsEveryChangeInOrder) {
    std::vector<std::unique_ptr<LiveClient::Viewer>> viewers;
    Enter(RaceEntry::Bonus(BonusType::S, 0, {"4"}));
    const uint64_t from = server->Sequence();
    for (int i = 0; i < 8; ++i)
        viewers.push_back(std::make_unique<LiveClient::Viewer>(LiveClient::SocketUrl(server->Url(), from)));
    // All eight have to be connected before the entries start, so that the changes reach them
    // live.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->Viewers() == 8; }, 5000));
    // Entries closer together than the send interval: several changes go out in one message.
    Enter(RaceEntry::Finish(1, {"1"}));
    Enter(RaceEntry::Finish(2, {"2"}));
    Enter(RaceEntry::Finish(3, {"3"}));
    Undo();
    const uint64_t to = server->Sequence();
    // Three entries and one undo: taking an entry back is a change with its own number and does
    // not turn the sequence back.
    ASSERT_EQ(to - from, 4u);
    for (const auto& v : viewers) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->LastSequence() == to; }, 3000));
        // Gathered over all messages, since changes may be grouped differently for each viewer.
        // With from 1 and to 5 the list must be 2, 3, 4, 5; a gap, a repeat or a swap makes it
        // differ.
        std::vector<uint64_t> got;
        for (const auto& m : v->messages)
            for (const auto& c : m.at("changes")) got.push_back(c.at("sequence"));
        std::vector<uint64_t> expected;
        for (uint64_t s = from + 1; s <= to; ++s) expected.push_back(s);
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
