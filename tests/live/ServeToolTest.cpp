// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "DataFolderTest.h"
#include "LiveClient.h"
#include "TwoTeamRace.h"
#include "core/AtomicFile.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

namespace {

// The tests run the built command-line tool as a separate process and judge it by its output, exit
// code and HTTP answers.
const QString TOOL = QStringLiteral(PELORAMA_BINARY_DIR "/bin/pelorama-save");

// The save text of the two-team race with `groups` finish groups of one rider each entered.
std::string RaceText(int groups) {
    SessionManager manager;
    NewTwoTeamRace(manager);
    const char* riders[] = {"1", "11", "2", "12", "3"};
    // Each rider gets a separate time and so a separate group: 3 groups are riders 1, 11 and 2 at
    // 10, 11 and 12. The list above has five riders, so groups must be 0 to 5.
    for (int i = 0; i < groups; ++i) manager.Enter(RaceEntry::Finish(10 + i, {riders[i]}));
    return StoreJson::Write(manager.session->data);
}

// A save is replaced the way the app writes one: a new file renamed over the old.
void Write(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temp = file.string() + ".tmp";
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // file is complete before the rename puts it in place.
    std::ofstream(temp, std::ios::binary) << text;
    std::filesystem::rename(temp, file);
}

struct ServeRun {
    // A QProcess can be neither copied nor moved; the pointer lets a run be returned by value.
    // Dropping a run that is still going kills its process.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString line;  // the first line of standard output
};

ServeRun Start(const QStringList& args) {
    ServeRun run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELORAMA_LIVE_ADDRESS"), QStringLiteral("127.0.0.1"));
    // Removed so that a port set in the caller's environment cannot compete with the one a test
    // passes as an argument.
    env.remove(QStringLiteral("PELORAMA_LIVE_PORT"));
    run.process->setProcessEnvironment(env);
    run.process->start(TOOL, QStringList{QStringLiteral("serve")} + args);
    if (!run.process->waitForStarted(5000)) return run;
    (void)QTest::qWaitFor([&] { return run.process->canReadLine() || run.process->state() == QProcess::NotRunning; }, 10000);
    run.line = QString::fromUtf8(run.process->readLine()).chopped(1);
    return run;
}

nlohmann::json State(quint16 port, const QString& token) {
    const LiveClient::Reply r = LiveClient::Exchange(port, LiveClient::Get("/r/" + token.toLatin1() + "/state"));
    // Any status but 200 becomes a null value, which lets a caller poll and test for null instead
    // of handling a parse error.
    return r.status == 200 ? nlohmann::json::parse(r.body.toStdString()) : nlohmann::json();
}

class ServeToolTest : public DataFolderTest {};

TEST_F(ServeToolTest, ServesTheSaveFollowsItAndEndsOnASignal) {
    const std::filesystem::path file = dir.Path() / "K.json";
    Write(file, RaceText(1));
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // The previous round leaves an unreadable file behind, so each signal starts again from a
        // good save with one group.
        Write(file, RaceText(1));
        ServeRun run = Start({QString::fromStdString(file.string())});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^serving http://127\\.0\\.0\\.1:(\\d+)/r/([0-9a-f]{32})$")).match(run.line);
        ASSERT_TRUE(m.hasMatch()) << run.line.toStdString() << run.process->readAllStandardError().toStdString();
        // The tool picked the port itself, so its printed line is the one place to learn it and
        // the token.
        const quint16 port = static_cast<quint16>(m.captured(1).toUInt());
        const QString token = m.captured(2);
        const nlohmann::json first = State(port, token);
        ASSERT_FALSE(first.is_null());
        EXPECT_EQ(first.at("state").at("race").at("key"), "K");
        EXPECT_EQ(first.at("state").at("latest").size(), 1u);

        // The app saves the game again: the page has it within a second (and a little).
        Write(file, RaceText(3));
        QElapsedTimer clock;
        clock.start();
        // Polls for up to 3000 ms although 1500 is the limit below, so a slow update is told apart
        // from one that does not come at all.
        const bool followed = QTest::qWaitFor([&] {
            const nlohmann::json now = State(port, token);
            return !now.is_null() && now.at("state").at("latest").size() == 3u;
        }, 3000);
        EXPECT_TRUE(followed) << "the page kept the game as it was";
        EXPECT_LT(clock.elapsed(), 1500);
        // A file that cannot be read as a game keeps the page as it was.
        Write(file, "{\"half\":");
        // Time for the tool to notice the broken file; asking at once would pass before it had
        // looked.
        QTest::qWait(600);
        EXPECT_EQ(State(port, token).at("state").at("latest").size(), 3u);

        ::kill(static_cast<pid_t>(run.process->processId()), signal);
        ASSERT_TRUE(run.process->waitForFinished(5000));
        EXPECT_EQ(run.process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process->exitCode(), 0);
        // Start has already read the serving line, so whatever is left here would be extra output.
        EXPECT_TRUE(run.process->readAllStandardOutput().isEmpty()) << "more than the one line";
    }
}

TEST_F(ServeToolTest, TheSetPortIsTheOneServed) {
    // Listening on port 0 makes the system choose a free port. The probe is closed again before
    // the tool is started, so that the tool can bind it.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const std::filesystem::path file = dir.Path() / "K.json";
    Write(file, RaceText(0));
    ServeRun run = Start({QString::fromStdString(file.string()), QStringLiteral("--port"), QString::number(port),
                     QStringLiteral("--address"), QStringLiteral("127.0.0.1")});
    EXPECT_TRUE(run.line.startsWith(QStringLiteral("serving http://127.0.0.1:%1/r/").arg(port))) << run.line.toStdString();
    // On Unix this sends SIGTERM, so the exit code 0 below is the same orderly end as in the test
    // above.
    run.process->terminate();
    ASSERT_TRUE(run.process->waitForFinished(5000));
    EXPECT_EQ(run.process->exitCode(), 0);
}

// A save check refuses gets check's own line, and exit status 2; usage errors exit with 2.
TEST_F(ServeToolTest, ARefusedSaveGetsChecksLine) {
    const std::filesystem::path bad = dir.Path() / "bad.json";
    // Valid JSON with a number as its key, so the refusal concerns the content and not the syntax.
    std::ofstream(bad) << "{\"key\": 3}";
    QProcess check;
    check.start(TOOL, {QStringLiteral("check"), QString::fromStdString(bad.string())});
    ASSERT_TRUE(check.waitForFinished(10000));
    const QByteArray checkLine = check.readAllStandardOutput();
    // Also makes sure the line is not empty, because an empty expectation means something else in
    // the table below.
    ASSERT_TRUE(checkLine.contains(": refused: ")) << checkLine.toStdString();

    // An empty err marks a usage error, for which just the start of the message is compared;
    // otherwise the whole of standard error must match.
    struct Case { const char* rule; QStringList args; QByteArray err; };
    const Case cases[] = {
        {"a refused save", {QString::fromStdString(bad.string())}, checkLine},
        {"no file", {}, {}},
        {"two files", {QString::fromStdString(bad.string()), QString::fromStdString(bad.string())}, {}},
        {"a port that is none", {QString::fromStdString(bad.string()), QStringLiteral("--port"), QStringLiteral("70000")}, {}},
        {"an unknown option", {QString::fromStdString(bad.string()), QStringLiteral("--public")}, {}},
    };
    for (const Case& c : cases) {
        QProcess serve;
        // Started directly, without the helper that waits for a serving line, because these runs
        // are expected to end by themselves.
        serve.start(TOOL, QStringList{QStringLiteral("serve")} + c.args);
        ASSERT_TRUE(serve.waitForFinished(10000)) << c.rule;
        EXPECT_EQ(serve.exitCode(), 2) << c.rule;
        EXPECT_TRUE(serve.readAllStandardOutput().isEmpty()) << c.rule;
        const QByteArray err = serve.readAllStandardError();
        if (!c.err.isEmpty()) {
            EXPECT_EQ(err, c.err) << c.rule;
        } else {
            EXPECT_TRUE(err.startsWith("pelorama-save serve: ")) << c.rule << ": " << err.toStdString();
        }
    }
}

}  // namespace
