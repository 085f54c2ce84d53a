// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveFeed.h"

#include <functional>

#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "live/LiveServer.h"

LiveFeed::LiveFeed(SessionManager& manager, LiveServer& server, QObject* parent)
    : QObject(parent), m_manager(manager), m_server(server) {
    m_build.setSingleShot(true);
    connect(&m_build, &QTimer::timeout, this, &LiveFeed::Build);
    m_look = LookNow();
    connect(&m_poll, &QTimer::timeout, this, &LiveFeed::Follow);
    m_poll.start(100);
    // The page starts from the game as it stands.
    Changed("GameResumed", ++m_sequence, 0, m_look.entries);
}

LiveFeed::~LiveFeed() = default;

void LiveFeed::Changed(const std::string& change, uint64_t sequence, int stage, size_t entries) {
    m_game.Note(m_manager, change);
    m_waiting.push_back({change, sequence, stage, entries});
    if (!m_build.isActive()) m_build.start(0);
}

void LiveFeed::BuildNow() {
    m_build.stop();
    Build();
}

void LiveFeed::Build() {
    if (m_waiting.empty()) return;
    m_game.Build(m_manager);
    for (const LivePayload::Change& c : m_waiting) m_server.Publish(c, m_game.State());
    m_waiting.clear();
}

LiveFeed::Look LiveFeed::LookNow() const {
    Look look;
    const Session* session = m_manager.session.get();
    look.session = session;
    if (!session) return look;
    look.entries = session->data.entries.size();
    look.written = m_manager.IsWritten();
    // What a correction changes: the current stage's results.
    size_t h = std::hash<std::string>{}(session->data.key);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    if (session->data.stageChain && !session->data.stageChain->stageRun.empty()) {
        mix(static_cast<size_t>(session->GetCurrentStageId()));
        mix(static_cast<size_t>(session->GetTurn()));
        const auto found = session->stageIdToStageResultsDic.find(session->GetCurrentStageId());
        if (found != session->stageIdToStageResultsDic.end()) {
            const Session::StageResults& r = found->second;
            for (const Session::RiderResults& rr : r.riderResultsList) {
                mix(std::hash<std::string>{}(rr.riderId));
                mix(static_cast<size_t>(rr.time));
            }
            mix(r.mRiderResultsList.size());
            mix(r.sRiderResultsList.size());
            mix(r.teamResultsList.size());
            for (const Session::BonusResults& b : r.mountainResultsList) mix(b.riderIds.size());
            for (const Session::BonusResults& b : r.sprintResultsList) mix(b.riderIds.size());
        }
    }
    look.fingerprint = h;
    return look;
}

void LiveFeed::Follow() {
    const Look now = LookNow();
    if (now == m_look) return;
    const Look before = m_look;
    m_look = now;
    const Session* session = m_manager.session.get();
    const int stage = session && session->data.stageChain && !session->data.stageChain->stageRun.empty()
                          ? RaceActions::CurrentStageNumber(*session)
                          : 0;
    std::string change = "GameResumed";
    if (now.session == before.session && session) {
        if (now.entries == before.entries + 1) change = "EntryMade";
        else if (now.entries + 1 == before.entries) change = "EntryTakenBack";
        else if (now.entries == before.entries && now.fingerprint == before.fingerprint) change = "GameSaved";
        else if (now.entries == before.entries) change = "EntryCorrected";
    }
    Changed(change, ++m_sequence, stage, now.entries);
}
