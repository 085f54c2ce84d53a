// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Commands.h"
#include "core/SessionManager.h"
#include "live/LiveFeed.h"
#include "live/LiveNetwork.h"
#include "live/LiveServer.h"
#include "tools/common/ToolArguments.h"
#include "tools/common/ToolOutput.h"

namespace SaveTool {

namespace {

// Publishes one saved game as a web page until a signal ends the run, loading it again when the
// file changes. Serve() settles the arguments and the save's verdict before it touches the
// network, then resumes the game in a session manager and starts the server, with a feed built on
// the two. From there the event loop drives the work: a 250 ms timer compares the file's stamp and
// resumes a changed game in the same manager, and a socket pair carries a signal from its handler
// into the loop, which then quits.
constexpr const char* SERVE_HELP =
    "usage: pelorama-save serve FILE [--address A] [--port P]\n"
    "\n"
    "Serves the live page of the saved game FILE, read-only, as the app shares it, and prints\n"
    "one line:\n"
    "  serving http://A:P/r/TOKEN\n"
    "It follows the file: when the game is saved again, the page shows it within a second.\n"
    "Runs until interrupted (SIGINT or SIGTERM).\n"
    "\n"
    "  --address A   listen on A (else PELORAMA_LIVE_ADDRESS, else the first private or\n"
    "                link-local address of the machine)\n"
    "  --port P      listen on port P (else PELORAMA_LIVE_PORT, else the setting live/port,\n"
    "                else one the system picks)\n"
    "  -h, --help    show this help and exit\n"
    "\n"
    "Exit status: 0 interrupted; 2 the save is refused (check's line says why on standard\n"
    "error), or a usage error; 1 the page cannot be served.\n";

const ToolArguments::Option ADDRESS{"address", 0, true};
const ToolArguments::Option PORT{"port", 0, true};

// The signal handler only writes a byte; the event loop reads it and quits.
int g_signalPipe[2] = {-1, -1};
void OnSignal(int) {
    const char byte = 1;
    // write() is async-signal-safe, which QCoreApplication::quit() is not promised to be, so the
    // handler does nothing else.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

// What tells that the file changed: a save replaces it (a new inode), or it is rewritten.
struct Stamp {
    ino_t inode = 0;
    // An existing file has a size of 0 or more, so -1 marks one that stat() could not look at and
    // keeps it distinct from an empty file.
    off_t size = -1;
    long long mtimeNs = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
Stamp StampOf(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    // One count of nanoseconds: 5 s and 20 ns give 5000000020. The cast comes before the
    // multiplication so that the product is worked out in at least 64 bits.
    return {st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// Makes the save current in `manager`; false when it cannot be read as a game to resume.
bool Resume(SessionManager& manager, const std::string& file) {
    try {
        manager.ResumeGameText(ReadSaveFile(file), FileKey(file));
        return true;
    } catch (const std::exception&) {  // BoundedReadError, StoreJson::FormatError, StoreError
        // The reason is dropped here: Serve() words a refusal through SaveVerdict() beforehand,
        // and the timer only needs to know whether to try again.
        return false;
    }
}

}  // namespace

int Serve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ToolArguments::Parsed parsed = ToolArguments::Parse(args, {ToolArguments::HELP, ADDRESS, PORT});
    if (parsed.Has("help")) {
        out << SERVE_HELP;
        return ToolOutput::Flushed(out) ? EXIT_OK : OutputFailed(err, "serve");
    }
    std::string problem = parsed.problem;
    if (problem.empty() && parsed.positional.size() != 1)
        problem = parsed.positional.empty() ? "no file given" : "one file at a time";
    quint16 port = LiveNetwork::ListenPort();
    if (problem.empty() && parsed.Has("port")) {
        // A 0 from PortOf() counts as a refusal, so --port cannot be used to ask for a port the
        // system picks.
        port = LiveNetwork::PortOf(QString::fromStdString(parsed.Value("port")));
        if (port == 0) problem = "--port needs a port from 1 to 65535";
    }
    if (!problem.empty()) {
        err << "pelorama-save serve: " << OneLine(problem)
            << " (usage: pelorama-save serve FILE [--address A] [--port P])\n";
        return EXIT_USAGE;
    }
    const std::string file = parsed.positional.front();
    bool accepted = false;
    // This runs first because it yields the reason for a refusal, which Resume() does not.
    const std::string verdict = SaveVerdict(file, accepted);
    if (!accepted) {
        err << OneLine(file) << ": refused: " << OneLine(verdict) << '\n';
        return EXIT_REFUSED;
    }

    // QCoreApplication keeps references to argc and argv, so they must outlive it; static storage
    // sees to that.
    static int argc = 1;
    static char name[] = "pelorama-save";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QString why;
    std::optional<QHostAddress> address;
    if (parsed.Has("address")) {
        QList<QHostAddress> machine = QNetworkInterface::allAddresses();
        address = LiveNetwork::ListenAddress(QString::fromStdString(parsed.Value("address")), machine, &why);
    } else {
        address = LiveNetwork::ListenAddress(&why);
    }
    if (!address) {
        err << "pelorama-save serve: " << OneLine(why.toStdString()) << "; give --address\n";
        return EXIT_IO;
    }
    SessionManager manager;
    // The file is read a second time here and may have changed since the verdict, so this can
    // still fail after an "ok".
    if (!Resume(manager, file)) {
        err << OneLine(file) << ": refused: the game cannot be resumed\n";
        return EXIT_REFUSED;
    }
    LiveServer server;
    if (!server.Start(*address, port, LiveServer::NewToken())) {
        err << "pelorama-save serve: cannot listen on " << OneLine(address->toString().toStdString()) << ':' << port
            << ": " << OneLine(server.Error().toStdString()) << '\n';
        return EXIT_IO;
    }
    // Declared after the manager and the server it is given, so it is destroyed before either of
    // them.
    LiveFeed feed(manager, server);

    // The pair must exist before the handlers are installed, since OnSignal() writes to it. A
    // signal that comes before app.exec() leaves its byte waiting in the socket, and the loop
    // finds it once it runs.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        err << "pelorama-save serve: cannot watch for signals\n";
        return EXIT_IO;
    }
    QSocketNotifier interrupted(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&interrupted, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Restartable system calls that a signal interrupts carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // A few looks a second: a save replaces the file (a rename), which a watch on the path
    // loses; a half-written or refused file keeps the page at the game it had.
    Stamp stamp = StampOf(file);
    QTimer follow;
    QObject::connect(&follow, &QTimer::timeout, &app, [&] {
        const Stamp now = StampOf(file);
        // A file that is missing for a moment has size -1 and is passed over, with the old stamp
        // kept for the next look.
        if (now == stamp || now.size < 0) return;
        // The stamp moves on only after a successful resume, so a half-written file is tried again
        // at the next tick. It was taken before the read, so a write that changes the stamp during
        // the read is noticed next time.
        if (Resume(manager, file)) stamp = now;
    });
    follow.start(250);

    out << "serving " << server.Url().toStdString() << '\n';
    // Flushed before the loop starts, or a program reading the address through a pipe could wait
    // for it as long as the server runs.
    if (!ToolOutput::Flushed(out)) return OutputFailed(err, "serve");
    app.exec();
    server.Stop();
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    return EXIT_OK;
}

}  // namespace SaveTool
