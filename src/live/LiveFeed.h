// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "live/LivePayload.h"

class LiveServer;
class SessionManager;

// Between the game and the live page's server: it listens to the manager's changes, notes what
// the latest entries need at once and builds the page's state from the core's standings rows
// from the event loop (never inside the tap that made the change), then hands it to the
// server. It only reads the game.
class LiveFeed : public QObject {
    Q_OBJECT
public:
    // `manager` and `server` outlive the feed.
    LiveFeed(SessionManager& manager, LiveServer& server, QObject* parent = nullptr);
    ~LiveFeed() override;

    // A change of the manager's game: its name ("EntryMade", ...) and the manager's count.
    void Changed(const std::string& change, uint64_t sequence, int stage, size_t entries);
    // "EntryMade" for GameChange::EntryMade, and so on.
    static const char* ChangeName(GameChange change);
    // Builds and hands over what is waiting now rather than from the event loop.
    void BuildNow();

private:
    void Build();

    SessionManager& m_manager;
    LiveServer& m_server;
    LivePayload::Game m_game;
    std::vector<LivePayload::Change> m_waiting;
    bool m_buildPosted = false;

    int m_subscription = 0;
};
