// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameEvents.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/Log.h"

const char* GameChangeName(GameChange change) {
    switch (change) {
        case GameChange::GameMade: return "GameMade";
        case GameChange::GameResumed: return "GameResumed";
        case GameChange::EntryMade: return "EntryMade";
        case GameChange::EntryTakenBack: return "EntryTakenBack";
        case GameChange::EntryCorrected: return "EntryCorrected";
        case GameChange::StageClosed: return "StageClosed";
        case GameChange::StageOpened: return "StageOpened";
        case GameChange::GameSaved: return "GameSaved";
        case GameChange::RaceOver: return "RaceOver";
    }
    return "";
}

int GameListeners::Subscribe(Listener listener) {
    if (!listener) throw std::invalid_argument("an empty game listener");
    const int id = m_nextId++;
    m_listeners.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void GameListeners::Unsubscribe(int id) {
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(), [id](const Entry& e) { return e.id == id; }),
                      m_listeners.end());
}

size_t GameListeners::Count() const { return m_listeners.size(); }

void GameListeners::Begin() {
    if (m_depth++ == 0) m_changeStart = m_waiting.size();
}

void GameListeners::End(bool completed) {
    if (m_depth == 0) throw std::logic_error("a game change ended that had not begun");
    if (--m_depth > 0) return;
    if (!completed) {
        // Only this change's events: those before it may still be on their way.
        m_waiting.resize(m_changeStart);
        return;
    }
    Deliver();
}

void GameListeners::Tell(GameChange change, int stage, size_t entries) {
    m_waiting.push_back(GameEvent{change, 0, stage, entries});
    if (m_depth == 0) Deliver();
}

void GameListeners::Deliver() {
    // A listener's own change ends inside this loop: its events join the queue instead of
    // overtaking the one being delivered.
    if (m_delivering) return;
    m_delivering = true;
    size_t next = 0;
    while (next < m_waiting.size()) {
        GameEvent event = m_waiting[next++];
        event.sequence = ++m_sequence;
        // The ids subscribed when the event is told; each is looked up again before its call.
        std::vector<int> ids;
        ids.reserve(m_listeners.size());
        for (const Entry& e : m_listeners) ids.push_back(e.id);
        for (const int id : ids) {
            const auto found = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const Entry& e) { return e.id == id; });
            if (found == m_listeners.end()) continue;
            // Kept alive while it runs, though it may unsubscribe itself.
            const std::shared_ptr<Listener> listener = found->listener;
            // The change is made and complete: a listener that fails cannot undo it, nor keep
            // the others from hearing of it.
            try {
                (*listener)(event);
            } catch (const std::exception& e) {
                Log::Error(std::string("A game listener failed: ") + e.what());
            } catch (...) {
                Log::Error("A game listener failed");
            }
        }
    }
    m_waiting.clear();
    m_delivering = false;
}
