// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

// One app per data folder: two apps on one folder would write one recovery journal for two
// games and take each other's deleted saves. The first start holds a lock file in the folder
// for the app's whole life and listens for later starts; a later start finds the lock held and
// asks the holder to bring its window forward instead of opening a second window. A lock left
// by an app that was killed (its process is gone) is taken over.
class FolderLock : public QObject {
    Q_OBJECT
public:
    explicit FolderLock(const std::string& dataFolder, QObject* parent = nullptr);
    ~FolderLock() override;

    enum class Outcome {
        Held,       // this app holds the folder now
        HeldElsewhere,  // another app holds it
        NoLock,     // the lock file cannot be made (a read-only folder): nothing to guard
    };
    Outcome Acquire();

    // Once held: `bringForward` runs when a later start on the folder asks for the window.
    void Listen(std::function<void()> bringForward);
    // For a later start: asks the app holding the folder to bring its window forward; true when
    // it answered that it did (waits at most `timeoutMs`).
    bool AskHolderToShow(int timeoutMs = 3000) const;

    // The lock file in `dataFolder`.
    static QString LockFile(const std::string& dataFolder);
    // What a later start shows: which folder is in use and whether the other window came forward.
    static QString AlreadyOpenText(const std::string& dataFolder, bool broughtForward);

private:
    QString ServerName() const;

    std::string m_folder;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_bringForward;
};
