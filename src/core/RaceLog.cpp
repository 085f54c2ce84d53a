// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RaceLog.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "core/GameLimits.h"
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
    thread_local std::string keptText;
    thread_local std::unique_ptr<const Session::Data> kept;
    if (!kept || keptText != base.record) {
        kept.reset();
        kept = std::make_unique<const Session::Data>(StoreJson::Read<Session::Data>(base.record));
        keptText = base.record;
    }
    return kept->Unshared();
}

EntryRefused Refused(const std::string& entry, const std::string& reason, size_t index) {
    EntryRefused refused(entry, reason);
    refused.index = index;
    return refused;
}

// "#32, #14", the first few of a long group and how many more: a question fits a phone.
std::string Numbers(const std::vector<std::string>& ids) {
    constexpr size_t NAMED = 6;
    std::string text;
    for (size_t i = 0; i < ids.size() && i < NAMED; ++i) text += (i == 0 ? "#" : ", #") + ids[i];
    if (ids.size() > NAMED) text += " and " + std::to_string(ids.size() - NAMED) + " more";
    return text;
}

}  // namespace

std::string ClockText(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string Describe(const Session& session, const RaceEntry& entry) {
    switch (entry.kind) {
        case RaceEntry::Kind::Turns: {
            const int64_t first = int64_t{session.GetTurn()} + 1;
            if (entry.count <= 1) return "Turn " + std::to_string(first);
            return "Turns " + std::to_string(first) + "-" + std::to_string(first + entry.count - 1);
        }
        case RaceEntry::Kind::Bonus:
            return std::string(entry.type == BonusType::M ? "Mountain " : "Sprint ") +
                   std::to_string(int64_t{entry.bonusId} + 1) + ": " + Joined(entry.riderIds);
        case RaceEntry::Kind::Finish:
            if (entry.seconds == RaceActions::ABANDON) return "Abandon: " + Joined(entry.riderIds);
            return "Finish " + ClockText(RaceActions::FinishClock(session, entry.seconds)) + ": " + Joined(entry.riderIds);
    }
    return "";
}

std::string Named(const Session& session, const RaceEntry& entry) {
    switch (entry.kind) {
        case RaceEntry::Kind::Turns: {
            const int64_t first = int64_t{session.GetTurn()} + 1;
            if (entry.count <= 1) return "turn " + std::to_string(first);
            return "turns " + std::to_string(first) + "-" + std::to_string(first + entry.count - 1);
        }
        case RaceEntry::Kind::Bonus:
            return std::string(entry.type == BonusType::M ? "mountain " : "sprint ") +
                   std::to_string(int64_t{entry.bonusId} + 1) + " (" + Numbers(entry.riderIds) + ")";
        case RaceEntry::Kind::Finish:
            if (entry.seconds == RaceActions::ABANDON) return "the abandon (" + Numbers(entry.riderIds) + ")";
            return "the finish group " + ClockText(RaceActions::FinishClock(session, entry.seconds)) + " (" +
                   Numbers(entry.riderIds) + ")";
    }
    return "";
}

std::string Check(const Session& session, const RaceEntry& entry) {
    switch (entry.kind) {
        case RaceEntry::Kind::Turns:
            if (entry.count < 1) return "a turns entry counts at least one turn";
            if (int64_t{session.GetTime()} + entry.count > MAX_CLOCK_MINUTES)
                return "the race clock would pass " + std::to_string(MAX_CLOCK_MINUTES) + " minutes";
            return "";
        case RaceEntry::Kind::Bonus:
            if (entry.riderIds.empty()) return "a bonus entry needs at least one rider";
            return RaceActions::CheckBonusEntry(session, entry.type, entry.bonusId, entry.riderIds);
        case RaceEntry::Kind::Finish: {
            const std::string reason = RaceActions::CheckFinishGroup(session, entry.seconds, entry.riderIds);
            if (!reason.empty()) return reason;
            if (session.GetTime() > MAX_CLOCK_MINUTES)
                return "the race clock is past " + std::to_string(MAX_CLOCK_MINUTES) + " minutes";
            return "";
        }
    }
    return "unknown entry";
}

bool Apply(Session& session, const RaceEntry& entry) {
    switch (entry.kind) {
        case RaceEntry::Kind::Turns:
            for (int32_t t = 0; t < entry.count; ++t) session.NextTurn();
            return false;
        case RaceEntry::Kind::Bonus:
            RaceActions::EnterBonus(session, entry.type, entry.bonusId, entry.riderIds);
            return false;
        case RaceEntry::Kind::Finish:
            return RaceActions::EnterFinishGroup(session, entry.seconds, entry.riderIds);
    }
    return false;
}

void Append(SharedList<RaceEntry>& entries, const RaceEntry& entry) {
    if (entry.kind == RaceEntry::Kind::Turns && !entries.empty() && entries.back().kind == RaceEntry::Kind::Turns &&
        int64_t{entries.back().count} + entry.count <= std::numeric_limits<int32_t>::max()) {
        entries.back().count += entry.count;
        return;
    }
    entries.push_back(entry);
}

RaceEntry TakeBack(std::vector<RaceEntry>& entries) {
    if (entries.empty()) throw std::logic_error("there is no entry to take back");
    RaceEntry taken = entries.back();
    if (taken.kind == RaceEntry::Kind::Turns && taken.count > 1) {
        --entries.back().count;
        taken.count = 1;
    } else {
        entries.pop_back();
    }
    return taken;
}

Session::Data StartOf(const Session::Data& data) {
    Session::Data start;
    start.key = data.key;
    auto chain = std::make_shared<StageChain>();
    if (data.stageChain) {
        chain->stages = data.stageChain->stages.Copy();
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
    for (size_t i = first; i < entries.size(); ++i) {
        const RaceEntry& entry = entries[i];
        if (closed) {
            if (!RaceActions::HasNextStage(session)) throw Refused("", "the race is over, no entry follows it", i);
            RaceActions::StartNextStage(session);
            closed = false;
        }
        Played::Line line{RaceActions::CurrentStageNumber(session), Describe(session, entry), 0};
        const std::string reason = Check(session, entry);
        if (!reason.empty()) throw Refused(line.text, reason, i);
        try {
            if (Apply(session, entry)) {
                line.closedStage = line.stageNumber;
                closed = true;
                if (options.closeLastPending && i + 1 == entries.size()) out.closePending = true;
                else session.StageFinished();
            }
        } catch (const std::exception& e) {
            throw Refused(line.text, e.what(), i);
        }
        out.lines.push_back(std::move(line));
        if (!closed && afterEntry) afterEntry(i + 1, session);
    }
    if (closed && !out.closePending && options.openNext && RaceActions::HasNextStage(session)) {
        RaceActions::StartNextStage(session);
        closed = false;
    }
    out.closed = closed;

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
        if (closed) session.StageFinished();
        if (session.data.results.stageResults.empty()) session.CreateStageResults(session.GetCurrentStageId());
    } catch (const std::exception& e) {
        throw EntryRefused("", std::string("the race cannot start: ") + e.what());
    }
    return PlayOn(std::move(out), closed, 0, data, entries, options, afterEntry);
}

Played PlayFrom(const Checkpoint& from, const Session::Data& data, const std::vector<RaceEntry>& entries, Options options) {
    if (!from.record || from.count > entries.size()) throw std::invalid_argument("the checkpoint is not on these entries");
    Played out;
    out.session = std::make_shared<Session>();
    Session& session = *out.session;
    // As a loaded point is entered: a record of its own, its lookup tables built from it.
    session.data = from.record->Unshared();
    session.BuildDictionaries();
    session.OnLoadSession();
    return PlayOn(std::move(out), false, from.count, data, entries, options, {});
}

}  // namespace RaceLog
