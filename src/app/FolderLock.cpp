// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "core/Log.h"

namespace {

// Keeps a data folder to one running app and lets a later start reach that app. Acquire tries the
// lock file; the app that gets it calls Listen, which serves a local socket named after the
// folder. A start that finds the lock taken calls AskHolderToShow, which connects to the same
// name, sends one line and waits for a one-line reply. Both sides work out the name with
// ServerName, so they share nothing but the folder. Listen relies on the lock being held, because
// it first removes whatever socket has that name.
constexpr char SHOW[] = "show\n";
constexpr char SHOWN[] = "shown\n";

}  // namespace

FolderLock::FolderLock(const std::string& dataFolder, QObject* parent)
    : QObject(parent), m_folder(dataFolder), m_lock(LockFile(dataFolder)) {
    // Never stale by age: a race can stay open for days. Only a lock whose process is gone is.
    m_lock.setStaleLockTime(0);
}

FolderLock::~FolderLock() {
    // The server has no parent, so it is deleted here. This runs before m_lock is destroyed, so
    // the socket is gone before another start can take the lock.
    delete m_server;
    m_server = nullptr;
}

QString FolderLock::LockFile(const std::string& dataFolder) {
    return QDir(QString::fromStdString(dataFolder)).filePath(QStringLiteral("pelorama.lock"));
}

QString FolderLock::AlreadyOpenText(const std::string& dataFolder, bool broughtForward) {
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(dataFolder));
    return broughtForward
               ? QCoreApplication::translate("FolderLock",
                                             "Pelorama is already open on this data folder:\n%1\n\nIts window has been "
                                             "brought forward: go on there. One window at a time keeps the race and "
                                             "the saved games safe.")
                     .arg(folder)
               : QCoreApplication::translate("FolderLock",
                                             "Pelorama is already open on this data folder:\n%1\n\nGo on in that "
                                             "window, or close it and start again. One window at a time keeps the race "
                                             "and the saved games safe.")
                     .arg(folder);
}

// The canonical path resolves links, so two routes to one folder give one name. The folder must
// exist: for a missing one the path is empty.
QString FolderLock::ServerName() const {
    // A short name of the folder's own: a socket path has little room.
    const QByteArray folder = QDir(QString::fromStdString(m_folder)).canonicalPath().toUtf8();
    // 9 characters plus 24 hex digits make a name of 33.
    return QStringLiteral("pelorama-") +
           QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(24));
}

FolderLock::Outcome FolderLock::Acquire() {
    // A timeout of 0 answers at once instead of waiting for the holder to quit.
    if (m_lock.tryLock(0)) return Outcome::Held;
    if (m_lock.error() == QLockFile::LockFailedError) return Outcome::HeldElsewhere;
    Log::Error("Cannot make the lock file [" + LockFile(m_folder).toStdString() + "]: the data folder is not guarded");
    return Outcome::NoLock;
}

void FolderLock::Listen(std::function<void()> bringForward) {
    // Stored before the check, so a second call changes the callback and keeps the server.
    m_bringForward = std::move(bringForward);
    if (m_server) return;
    m_server = new QLocalServer();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Left by a killed app: the lock is ours, so nobody else listens there.
    QLocalServer::removeServer(ServerName());
    if (!m_server->listen(ServerName())) {
        Log::Error("A second start cannot reach this window: " + m_server->errorString().toStdString());
        return;
    }
    Log::Info("Holding the data folder [" + m_folder + "]");
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The server owns its sockets; without this each one would stay until the server goes.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // One short line; anything longer is not a start of this app.
                if (!socket->canReadLine()) {
                    // An incomplete line waits for the next readyRead, unless over 64 bytes came
                    // without a line end.
                    if (socket->bytesAvailable() > 64) socket->abort();
                    return;
                }
                if (socket->readLine(64) != SHOW) {
                    socket->abort();
                    return;
                }
                Log::Info("A second start on this data folder: the window comes forward");
                // Runs before the reply is written, so the reply means the callback has returned.
                if (m_bringForward) m_bringForward();
                socket->write(SHOWN);
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
}

// timeoutMs bounds each wait separately, not the whole call.
bool FolderLock::AskHolderToShow(int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(SHOW);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.readLine(64) == SHOWN;
}
