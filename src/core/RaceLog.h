// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/RaceEntry.h"
#include "core/Session.h"

// Playing a race from its entries. The panels and pelorama-replay hand each entry over through
// Apply, and undo and corrections play the changed list from the race's start (or the loaded
// point) through the very same function: one path, no second copy of the rules. Knows no files;
// the end-of-stage saves are the caller's (SessionManager).
namespace RaceLog {

// An entry the race cannot take where it stands; the message names the entry and the reason
// ("Finish 03:38:24: rider 14 is already placed in this stage").
class EntryRefused : public std::invalid_argument {
public:
    EntryRefused(const std::string& entry, const std::string& reason)
        : std::invalid_argument(entry.empty() ? reason : entry + ": " + reason), m_reason(reason) {}
    // The reason alone, without the entry's words.
    const std::string& Reason() const { return m_reason; }
    // The place of the refused entry in the list Play was given; NO_ENTRY when the race
    // itself could not start, or when it was not refused by Play.
    static constexpr size_t NO_ENTRY = static_cast<size_t>(-1);
    size_t index = NO_ENTRY;

private:
    std::string m_reason;
};

// The race clock at `seconds` as a player reads it: "03:38:24".
std::string ClockText(int64_t seconds);

// The entry in a player's words, as the race stands just before it: "Turn 14" (the turn it
// ended; a run of turns reads "Turns 12-14"), "Sprint 1: 23, 51, 14", "Finish 03:38:24: 12, 14",
// "Abandon: 33".
std::string Describe(const Session& session, const RaceEntry& entry);

// The entry as a question names it, as the race stands just before it: "the finish group
// 04:14:20 (#32)", "the abandon (#33, #34)", "sprint 2 (#23, #51)", "turn 14". A long group
// names its first riders and how many more.
std::string Named(const Session& session, const RaceEntry& entry);

// Why the entry cannot be handed over to the session as it stands, or the empty text. The
// checks the panels guarantee by what they offer: the stage's bonuses, riders still on offer,
// at most four riders in a bonus, seconds of the minute, a non-empty group.
std::string Check(const Session& session, const RaceEntry& entry);

// Hands the entry over to the current stage without checking it. Returns true when it placed
// the last rider of the stage; the stage is then for the caller to close (StageFinished, after
// the end-of-stage save where there is one).
bool Apply(Session& session, const RaceEntry& entry);

// Whether a correction may put `replacement` in `target`'s place: an entry of the same kind, for
// a bonus of the same bonus. A turn can only be removed.
bool CanReplace(const RaceEntry& target, const RaceEntry& replacement);

// Adds `entry` to the list, joining ended turns that follow ended turns (while their count
// fits its field: a longer run stays two entries).
void Append(SharedList<RaceEntry>& entries, const RaceEntry& entry);

// Takes the last entry off the list (one turn of a run of ended turns) and returns what it took:
// what an undo takes back. The list must not be empty.
RaceEntry TakeBack(std::vector<RaceEntry>& entries);

// The record a race entered from its start is played on: the set-up of `data` (key, teams,
// riders, every stage still to run), no results yet.
Session::Data StartOf(const Session::Data& data);

// What playing gave, entry by entry.
struct Played {
    std::shared_ptr<Session> session;  // lookup tables built
    // The current stage is complete (its classifications closed unless `closePending`).
    bool closed = false;
    // The last entry placed the last rider and StageFinished was left out (see Options).
    bool closePending = false;
    struct Line {
        int stageNumber = 0;  // 1-based, in the race
        std::string text;     // Describe() of the entry where it was made
        int closedStage = 0;  // the stage number this entry completed, 0 for none
    };
    std::vector<Line> lines;  // one per entry, in order
};

struct Options {
    // After a completed stage with stages still to come, open the next one (what the timer
    // does when it comes back for the next stage).
    bool openNext = true;
    // Leave out StageFinished after the last entry when it completed a stage: the state an
    // end-of-stage save holds.
    bool closeLastPending = false;
};

// Called after each entry that leaves its stage open, with the number of entries played so far
// and the game as they leave it (a point to play on from, see Checkpoint).
using AfterEntry = std::function<void(size_t count, const Session& session)>;

// Plays `entries` in order on `data`'s start (StartOf) or, when `data.entriesBase` is set, on
// that loaded record. Each entry is checked as the panels would; the first that the race cannot
// take throws EntryRefused naming it. `data`'s key, saveOnStageFinished, entries and base are
// carried over to the result as they are.
Played Play(const Session::Data& data, const std::vector<RaceEntry>& entries, Options options = {},
            const AfterEntry& afterEntry = {});

// A point of a game's play kept to play on from: the record after the first `count` entries
// (the stage being raced still open), sharing no list with the live game. `last` is the last of
// those entries as it then stood (a run of turns grows), to tell whether the entries still
// begin the same way.
struct Checkpoint {
    size_t count = 0;
    RaceEntry last;
    std::shared_ptr<const Session::Data> record;
};
// Play that starts at `from` instead of the start or the loaded point: what Play gives for
// `entries` when their first `from.count` entries gave `from` (lines then hold the entries from
// `from.count` on). `data` gives the key, saveOnStageFinished and base as for Play.
Played PlayFrom(const Checkpoint& from, const Session::Data& data, const std::vector<RaceEntry>& entries,
                Options options = {});

}  // namespace RaceLog
