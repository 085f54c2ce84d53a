// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class LiveFeed;
class LiveServer;
class SessionManager;

// Sharing the race live, as the player switches it: on, the page is served at a fresh address
// (a new token) and follows the game; off, the server stops and every page's connection closes
// at once. Off by default; the choice is kept per game (the setting live/shared/KEY), so a game
// resumed later comes back as it was left.
class LiveShare : public QObject {
    Q_OBJECT
public:
    // `manager` outlives the share. The choices are kept in the settings file `settingsFile`
    // (an INI file), or in the app's settings when it is empty.
    explicit LiveShare(SessionManager& manager, const QString& settingsFile = {}, QObject* parent = nullptr);
    ~LiveShare() override;

    // Switches sharing for the current game and remembers the choice. On can fail (no local
    // network, the set port taken): then it stays off and Problem() says why.
    void SetOn(bool on);
    bool IsOn() const;
    // Sharing as the current game was left: on when it was on for it. Done by itself after each
    // game made or resumed.
    void FollowGame();

    QString Url() const;
    int Viewers() const;
    QString Problem() const { return m_problem; }
    LiveServer* Server() const { return m_server.get(); }

    // Whether sharing was left on for the game `key`.
    bool RememberedOn(const std::string& key) const;

signals:
    void Changed();
    void ViewersChanged(int viewers);

private:
    bool Start();
    void Remember(bool on);

    std::unique_ptr<class QSettings> Settings() const;

    SessionManager& m_manager;
    QString m_settingsFile;
    int m_subscription = 0;
    std::unique_ptr<LiveServer> m_server;
    std::unique_ptr<LiveFeed> m_feed;
    QString m_problem;
};
