// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RaceLog.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "core/GameLimits.h"
#include "core/Overloaded.h"
#include "core/RaceActions.h"
#include "core/StoreJson.h"

namespace RaceLog {
namespace {

// Finish times are the clock in seconds: the limit keeps every sum of them over a race within
// 32 bits (GameLimits).
constexpr int64_t MAX_CLOCK_MINUTES = GameLimits::MAX_CLOCK_MINUTES;

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

// A record of its own, sharing no list with `data`: playing must leave the live game untouched.
Session::Data Detached(const Session::Data& data) { return StoreJson::Read<Session::Data>(StoreJson::Write(data)); }

// The record a game's entries start from. The same loaded point is played again on every
// undo and correction: it is read once and kept for the last record read on this thread, and
// each play gets a copy of its own.
Session::Data BaseOf(const EntryBase& base) {
    // Kept per thread, so the cache needs no lock. The comparison below is on the text itself, so
    // another EntryBase holding the same record finds it too.
    thread_local std::string keptText;
    thread_local std::unique_ptr<const Session::Data> kept;
    if (!kept || keptText != base.record) {
        // Dropping the old record first means the two are not held together, and if Read throws,
        // kept stays null and the next call reads afresh whatever keptText holds.
        kept.reset();
        kept = std::make_unique<const Session::Data>(StoreJson::Read<Session::Data>(base.record));
        keptText = base.record;
    }
    return kept->Unshared();
}

EntryRefused Refused(const std::string& entry, const std::string& reason, size_t index) {
    EntryRefused refused(entry, reason);
    // The index is the 0-based position in the whole entry list, also when playing began at a
    // checkpoint.
    refused.index = index;
    return refused;
}

// "#32, #14", the first few of a long group and how many more: a question fits a phone.
std::string Numbers(const std::vector<std::string>& ids) {
    constexpr size_t NAMED = 6;
    std::string text;
    for (size_t i = 0; i < ids.size() && i < NAMED; ++i) text += (i == 0 ? "#" : ", #") + ids[i];
    // Eight ids give the first six and " and 2 more"; exactly six are all named with nothing
    // added.
    if (ids.size() > NAMED) text += " and " + std::to_string(ids.size() - NAMED) + " more";
    return text;
}

}  // namespace

std::string ClockText(int64_t seconds) {
    char text[32];
    // Hours are not wrapped at 24: 3725 gives "01:02:05" and 360000 gives "100:00:00". The casts
    // match %lld on platforms where int64_t is a plain long.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

namespace {

// "Turns 12-14" in a player's words, "turns 12-14" as a question names them: the run begins
// with the turn after the session's.
std::string TurnsText(const Session& session, const TurnsEntry& e, const char* one, const char* more) {
    const int64_t first = int64_t{session.GetTurn()} + 1;
    // With the session at turn 11, a count of 3 gives "12-14". A count below 1 can arrive here,
    // because PlayOn words an entry before it checks it, and reads as a single turn.
    if (e.count <= 1) return one + std::to_string(first);
    return more + std::to_string(first) + "-" + std::to_string(first + e.count - 1);
}

std::string BonusName(const BonusEntry& e, const char* mountain, const char* sprint) {
    // Ids count from 0, the words from 1. Widening to 64 bits keeps the sum from overflowing for
    // an id that Check has yet to refuse.
    return std::string(e.type == BonusType::M ? mountain : sprint) + std::to_string(int64_t{e.bonusId} + 1);
}

bool Abandons(const FinishEntry& e) { return e.seconds == RaceActions::ABANDON; }

}  // namespace

// Call this before the entry is applied: turn numbers and the finish clock are read from the
// session, so three turns worded as "Turns 12-14" would read "Turns 15-17" afterwards.
std::string Describe(const Session& session, const RaceEntry& entry) {
    return entry.Visit(Overloaded{
        [&](const TurnsEntry& e) { return TurnsText(session, e, "Turn ", "Turns "); },
        [&](const BonusEntry& e) { return BonusName(e, "Mountain ", "Sprint ") + ": " + Joined(e.riderIds); },
        [&](const FinishEntry& e) {
            // Seconds are -1 here, which FinishClock would turn into a time one second before the
            // current minute, so an abandon is worded without a clock.
            if (Abandons(e)) return "Abandon: " + Joined(e.riderIds);
            return "Finish " + ClockText(RaceActions::FinishClock(session, e.seconds)) + ": " + Joined(e.riderIds);
        },
    });
}

std::string Named(const Session& session, const RaceEntry& entry) {
    return entry.Visit(Overloaded{
        [&](const TurnsEntry& e) { return TurnsText(session, e, "turn ", "turns "); },
        [&](const BonusEntry& e) { return BonusName(e, "mountain ", "sprint ") + " (" + Numbers(e.riderIds) + ")"; },
        [&](const FinishEntry& e) {
            if (Abandons(e)) return "the abandon (" + Numbers(e.riderIds) + ")";
            return "the finish group " + ClockText(RaceActions::FinishClock(session, e.seconds)) + " (" +
                   Numbers(e.riderIds) + ")";
        },
    });
}

std::string Check(const Session& session, const RaceEntry& entry) {
    return entry.Visit(Overloaded{
        [&](const TurnsEntry& e) -> std::string {
            if (e.count < 1) return "a turns entry counts at least one turn";
            // Each turn counts as one minute, and ending exactly on the limit is allowed. The sum
            // is made in 64 bits, so a huge count from a script is refused instead of overflowing.
            if (int64_t{session.GetTime()} + e.count > MAX_CLOCK_MINUTES)
                return "the race clock would pass " + std::to_string(MAX_CLOCK_MINUTES) + " minutes";
            return "";
        },
        [&](const BonusEntry& e) -> std::string {
            // CheckBonusEntry accepts an empty entry, so the rule that a recorded bonus has riders
            // is kept here.
            if (e.riderIds.empty()) return "a bonus entry needs at least one rider";
            return RaceActions::CheckBonusEntry(session, e.type, e.bonusId, e.riderIds);
        },
        [&](const FinishEntry& e) -> std::string {
            const std::string reason = RaceActions::CheckFinishGroup(session, e.seconds, e.riderIds);
            if (!reason.empty()) return reason;
            // FinishBatch narrows the clock in seconds to int and relies on this limit having been
            // checked.
            if (session.GetTime() > MAX_CLOCK_MINUTES)
                return "the race clock is past " + std::to_string(MAX_CLOCK_MINUTES) + " minutes";
            return "";
        },
    });
}

// True only when a finish group, abandons included, leaves no rider to place, which closes the
// stage. Nothing is checked here, so run Check on the same session state first.
bool Apply(Session& session, const RaceEntry& entry) {
    return entry.Visit(Overloaded{
        [&](const TurnsEntry& e) {
            for (int32_t t = 0; t < e.count; ++t) session.NextTurn();
            return false;
        },
        [&](const BonusEntry& e) {
            RaceActions::EnterBonus(session, e.type, e.bonusId, e.riderIds);
            return false;
        },
        [&](const FinishEntry& e) { return RaceActions::EnterFinishGroup(session, e.seconds, e.riderIds); },
    });
}

// A bonus may change its riders but not its line, while any finish group may become any other,
// with new seconds or as an abandon. Ended turns are never replaced.
bool CanReplace(const RaceEntry& target, const RaceEntry& replacement) {
    return target.Visit(Overloaded{
        [](const TurnsEntry&) { return false; },
        [&](const BonusEntry& was) {
            const BonusEntry* now = replacement.As<BonusEntry>();
            return now && now->type == was.type && now->bonusId == was.bonusId;
        },
        [&](const FinishEntry&) { return replacement.As<FinishEntry>() != nullptr; },
    });
}

void Append(SharedList<RaceEntry>& entries, const RaceEntry& entry) {
    const TurnsEntry* turns = entry.As<TurnsEntry>();
    TurnsEntry* run = entries.empty() ? nullptr : entries.back().As<TurnsEntry>();
    // A run of 3 followed by 2 becomes one entry of 5. Where the sum would not fit the 32-bit
    // count, the turns start an entry of their own, so two neighbouring turns entries are
    // possible.
    if (turns && run && int64_t{run->count} + turns->count <= std::numeric_limits<int32_t>::max()) {
        run->count += turns->count;
        return;
    }
    entries.push_back(entry);
}

RaceEntry TakeBack(std::vector<RaceEntry>& entries) {
    if (entries.empty()) throw std::logic_error("there is no entry to take back");
    // A run of 3 stays as 2 and one turn is returned. A run of 1 falls through and is removed
    // whole, so no entry with a count of 0 is left behind.
    if (TurnsEntry* run = entries.back().As<TurnsEntry>(); run && run->count > 1) {
        --run->count;
        return RaceEntry::Turn();
    }
    RaceEntry taken = std::move(entries.back());
    entries.pop_back();
    return taken;
}

Session::Data StartOf(const Session::Data& data) {
    Session::Data start;
    start.key = data.key;
    auto chain = std::make_shared<StageChain>();
    if (data.stageChain) {
        chain->stages = data.stageChain->stages.Copy();
        // The stages still to run are again the full list, which makes CurrentStageNumber 1.
        // Results are not carried over, since the entries produce them anew.
        chain->stageRun = data.stageChain->stages.Copy();
    }
    start.stageChain = chain;
    start.teams = data.teams;
    start.riders = data.riders;
    return start;
}

namespace {

// Plays entries [first, end) on `session`, which stands where the entries before them left it.
Played PlayOn(Played out, bool closed, size_t first, const Session::Data& data, const std::vector<RaceEntry>& entries,
              Options options, const AfterEntry& afterEntry) {
    Session& session = *out.session;
    // Nothing but the entries changes the game while they are played.
    session.KeepIndex(true);
    for (size_t i = first; i < entries.size(); ++i) {
        const RaceEntry& entry = entries[i];
        // The next stage is opened only when an entry needs it, so a list that ends with a
        // finished stage leaves the session standing at that finish.
        if (closed) {
            if (!RaceActions::HasNextStage(session)) throw Refused("", "the race is over, no entry follows it", i);
            RaceActions::StartNextStage(session);
            closed = false;
        }
        // Worded before Apply moves the turn and clock. The final 0 means that the entry closed no
        // stage.
        Played::Line line{RaceActions::CurrentStageNumber(session), Describe(session, entry), 0};
        const std::string reason = Check(session, entry);
        if (!reason.empty()) throw Refused(line.text, reason, i);
        try {
            if (Apply(session, entry)) {
                line.closedStage = line.stageNumber;
                closed = true;
                // For the last entry the caller can ask to hold StageFinished back; closePending
                // then tells that it has not run.
                if (options.closeLastPending && i + 1 == entries.size()) out.closePending = true;
                else session.StageFinished();
            }
        } catch (const std::exception& e) {
            throw Refused(line.text, e.what(), i);
        }
        out.lines.push_back(std::move(line));
        // Not called after an entry that closes a stage, so the record seen here stands in an open
        // stage, as PlayFrom assumes. The number passed is how many entries have been played, the
        // index of the next one.
        if (!closed && afterEntry) afterEntry(i + 1, session);
    }
    // A stage whose closing is still pending must not be followed by the next one, so closePending
    // rules this out.
    if (closed && !out.closePending && options.openNext && RaceActions::HasNextStage(session)) {
        RaceActions::StartNextStage(session);
        closed = false;
    }
    out.closed = closed;
    session.KeepIndex(false);

    // The played record began from a base or a bare start, so these fields come from the live
    // game. The full list is stored, including entries before `first`, and with the same base the
    // result can be played again.
    session.data.key = data.key;
    session.data.saveOnStageFinished = data.saveOnStageFinished;
    session.data.entries = SharedList<RaceEntry>(entries);
    session.data.entriesBase = data.entriesBase;
    return out;
}

}  // namespace

Played Play(const Session::Data& data, const std::vector<RaceEntry>& entries, Options options,
            const AfterEntry& afterEntry) {
    Played out;
    out.session = std::make_shared<Session>();
    Session& session = *out.session;
    bool closed = false;
    try {
        if (data.entriesBase) {
            session.data = BaseOf(*data.entriesBase);
            closed = data.entriesBase->closed;
        } else {
            session.data = Detached(StartOf(data));
        }
        session.BuildDictionaries();
        session.OnLoadSession();
        // PlayOn also receives `closed`, so the stage finished here is followed by the next one as
        // soon as an entry comes.
        if (closed) session.StageFinished();
        // A record from StartOf has no results yet, and the first stage needs its own before
        // entries can be checked against it.
        if (session.data.results.stageResults.empty()) session.CreateStageResults(session.GetCurrentStageId());
    } catch (const std::exception& e) {
        throw EntryRefused("", std::string("the race cannot start: ") + e.what());
    }
    return PlayOn(std::move(out), closed, 0, data, entries, options, afterEntry);
}

Played PlayFrom(const Checkpoint& from, const Session::Data& data, const std::vector<RaceEntry>& entries, Options options) {
    // A count equal to the number of entries is fine and plays nothing more. Only the count is
    // tested: the first `count` entries must be those the record was made from.
    if (!from.record || from.count > entries.size()) throw std::invalid_argument("the checkpoint is not on these entries");
    Played out;
    out.session = std::make_shared<Session>();
    Session& session = *out.session;
    // As a loaded point is entered: a record of its own, its lookup tables built from it.
    session.data = from.record->Unshared();
    session.BuildDictionaries();
    session.OnLoadSession();
    // The returned lines cover only the entries from the checkpoint on, while refusals still give
    // positions in the full list.
    return PlayOn(std::move(out), false, from.count, data, entries, options, {});
}

}  // namespace RaceLog
