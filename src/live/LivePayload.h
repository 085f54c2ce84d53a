// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Standings.h"

class Session;
class SessionManager;

// What the live page shows, as a versioned JSON document built from the core's standings rows
// (the rows the results panel lays out) after each change of the game. Knows no network and no
// widgets; the server only sends what is made here.
//
//   {"version": 1, "sequence": 12, "changes": [{"sequence": 12, "change": "EntryMade", ...}],
//    "state": {"race": {...}, "jerseys": {...}, "latest": [...], "tables": {...}}}
namespace LivePayload {

inline constexpr int VERSION = 1;
// Latest entries the page lists, newest first.
inline constexpr size_t LATEST_LINES = 8;

// One change of the game as the page is told it: its name ("EntryMade", "EntryTakenBack", ...)
// and the manager's count of changes.
struct Change {
    std::string change;
    uint64_t sequence = 0;
    int stage = 0;
    size_t entries = 0;
};
nlohmann::ordered_json ChangeJson(const Change& change);

// "time", "team", "mountain", "sprint"; "stage", "general".
const char* TableName(Standings::Table table);
const char* ScopeName(Standings::Scope scope);

// One row of a table as the page lays it out; `jersey` marks the row of the jersey holder.
nlohmann::ordered_json RowJson(const Standings::Row& row, bool jersey);
// "#rrggbb" of a team colour.
std::string ColorText(const RgbaColor& color);

// One line of the latest entries: the entry in words (RaceLog::Describe), its stage, and
// whether it was taken back since.
struct Line {
    std::string text;
    int stage = 0;
    bool takenBack = false;
};

// The page's state of one game, kept from change to change: the latest entries are followed
// entry by entry (an entry taken back stays listed as taken back), the rest read afresh.
class Game {
public:
    // Notes what `change` did to the latest entries, right after it (the manager's own words
    // for the entry just made are read then); cheap.
    void Note(const SessionManager& manager, const std::string& change);
    // Reads the state of the manager's current game; the manager without a game gives an empty
    // state.
    void Build(const SessionManager& manager);
    // Note and Build.
    void Take(const SessionManager& manager, const std::string& change) {
        Note(manager, change);
        Build(manager);
    }
    // The state document: race, jerseys, latest, tables.
    const nlohmann::ordered_json& State() const { return m_state; }

    // The state of `session` with `latest` (newest first).
    static nlohmann::ordered_json StateOf(const Session& session, const std::deque<Line>& latest,
                                          Standings::PreviousOrderCache* previous = nullptr);

private:
    void ReadLines(const SessionManager& manager);
    std::deque<Line> m_latest;
    bool m_reread = true;  // the latest entries are read afresh at the next Build
    Standings::PreviousOrderCache m_previous;
    nlohmann::ordered_json m_state = nlohmann::ordered_json::object();
};

// A message to the page: the version, the sequence the state stands at, the changes it brings
// (in order) and the state.
std::string Message(uint64_t sequence, const std::vector<Change>& changes, const nlohmann::ordered_json& state);

}  // namespace LivePayload
