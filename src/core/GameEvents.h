// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What changed in the game the session manager owns.
enum class GameChange {
    GameMade,        // a new game became current (CreateSession / new-game path)
    GameResumed,     // a saved or recovered game became current (every ResumeGame, ReturnToPreviousGame)
    EntryMade,       // SessionManager::Enter recorded an entry
    EntryTakenBack,  // Undo
    EntryCorrected,  // Correct
    StageClosed,     // the last rider was placed (after the end-of-stage save)
    StageOpened,     // the next stage's record was opened
    GameSaved,       // a save reached the disk
    RaceOver,        // the last stage closed: no next stage
};

// The change's name as written above ("StageClosed"), for logs and the live page's messages.
const char* GameChangeName(GameChange change);

struct GameEvent {
    GameChange change;
    uint64_t sequence = 0;  // counts every event of this manager, from 1, never reused
    int stage = 0;          // the stage number the game stands at after the change (1-based; 0 before it has stages)
    size_t entries = 0;     // the game's entry count after the change
};

// The listeners of one session manager, and the events of a change waiting for it to complete.
// Knows nothing of the game: the manager says when a change begins and ends.
class GameListeners {
public:
    using Listener = std::function<void(const GameEvent&)>;

    // Ids count from 1 and are never given twice.
    int Subscribe(Listener listener);
    // An id not subscribed (any more) is ignored.
    void Unsubscribe(int id);
    size_t Count() const;

    // Changes nest: the events told within them wait until the outermost one ends, so a
    // listener reads the game whole. Dropped when the change failed (the game is as it was).
    void Begin();
    void End(bool completed);
    // An event of the change under way (or, with none under way, at once).
    void Tell(GameChange change, int stage, size_t entries);

private:
    struct Entry {
        int id = 0;
        std::shared_ptr<Listener> listener;
    };
    // Every waiting event to every listener, in order. A listener that changes the game again
    // queues its events behind the one being delivered; one that subscribes hears the next
    // event, one unsubscribed is not called again, even for the event under way.
    void Deliver();

    std::vector<Entry> m_listeners;
    std::vector<GameEvent> m_waiting;
    int m_nextId = 1;
    uint64_t m_sequence = 0;
    int m_depth = 0;
    size_t m_changeStart = 0;  // where the outermost change's events begin in m_waiting
    bool m_delivering = false;
};
