// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "live/LivePayload.h"

class LiveServer;
class SessionManager;

// Between the game and the live page's server: told each change of the manager's game, it
// notes what the latest entries need at once and builds the page's state from the core's
// standings rows once the change is over (from the event loop, never inside the tap), then
// hands it to the server. It only reads the game.
class LiveFeed : public QObject {
    Q_OBJECT
public:
    // `manager` and `server` outlive the feed.
    LiveFeed(SessionManager& manager, LiveServer& server, QObject* parent = nullptr);
    ~LiveFeed() override;

    // A change of the manager's game: its name ("EntryMade", ...) and the manager's count.
    void Changed(const std::string& change, uint64_t sequence, int stage, size_t entries);
    // Builds and hands over what is waiting now rather than from the event loop.
    void BuildNow();

private:
    void Follow();
    void Build();

    SessionManager& m_manager;
    LiveServer& m_server;
    LivePayload::Game m_game;
    std::vector<LivePayload::Change> m_waiting;
    QTimer m_build;

    // Until the manager tells its changes itself, they are read off the game a few times a
    // second: what the game stands at when last looked.
    struct Look {
        const void* session = nullptr;
        size_t entries = 0;
        size_t fingerprint = 0;
        bool written = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look LookNow() const;
    Look m_look;
    uint64_t m_sequence = 0;
    QTimer m_poll;
};
