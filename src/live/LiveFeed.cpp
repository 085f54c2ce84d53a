// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveFeed.h"

#include <functional>

#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "live/LiveServer.h"

LiveFeed::LiveFeed(SessionManager& manager, LiveServer& server, QObject* parent)
    : QObject(parent), m_manager(manager), m_server(server) {
    m_subscription = m_manager.Subscribe([this](const GameEvent& e) {
        Changed(ChangeName(e.change), e.sequence, e.stage, e.entries);
    });
    // The page starts from the game as it stands (sequence 0: before any change it is told).
    const Session* session = m_manager.session.get();
    Changed("GameResumed", 0, 0, session ? session->data.entries.size() : 0);
}

LiveFeed::~LiveFeed() { m_manager.Unsubscribe(m_subscription); }

const char* LiveFeed::ChangeName(GameChange change) { return GameChangeName(change); }

void LiveFeed::Changed(const std::string& change, uint64_t sequence, int stage, size_t entries) {
    m_game.Note(m_manager, change);
    m_waiting.push_back({change, sequence, stage, entries});
    // One posted call builds for every change before it runs (a timer would cost the tap more).
    if (!m_buildPosted) {
        m_buildPosted = true;
        QMetaObject::invokeMethod(this, &LiveFeed::Build, Qt::QueuedConnection);
    }
}

void LiveFeed::BuildNow() {
    Build();
}

void LiveFeed::Build() {
    m_buildPosted = false;
    if (m_waiting.empty()) return;
    m_game.Build(m_manager);
    for (const LivePayload::Change& c : m_waiting) m_server.Publish(c, m_game.State());
    m_waiting.clear();
}

