// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplayScript.h"

#include <cstdint>
#include <functional>
#include <set>
#include <optional>
#include <variant>

#include "core/DataHandler.h"
#include "core/GameCheck.h"
#include "core/GameLimits.h"
#include "core/JsonRead.h"
#include "core/Overloaded.h"
#include "core/RaceActions.h"
#include "core/SaveName.h"
#include "core/RaceLog.h"
#include "core/SessionManager.h"

using namespace JsonRead;

std::string_view ReplayScript::Action::Name() const {
    return std::visit(Overloaded{
                          [](const RaceEntry& entry) { return entry.Visit([](const auto& kind) { return kind.NAME; }); },
                          [](const Save&) { return Save::NAME; },
                          [](const Undo&) { return Undo::NAME; },
                      },
                      what);
}

namespace {

// An entry action is laid out as a game's entry is (the store reads its fields), and its
// kind's NAME is its "do"; a turns action may count no turn.
ReplayScript::Action ReadAction(const Json& j, const std::string& w) {
    using Action = ReplayScript::Action;
    Action action;
    const std::string kind = Get(j, w, "do", String);
    if (kind == Action::Save::NAME) {
        action.what = Action::Save{};
    } else if (kind == Action::Undo::NAME) {
        action.what = Action::Undo{};
    } else if (std::optional<RaceEntry> entry = StoreJson::EntryOfKind(kind, j, w)) {
        if (const TurnsEntry* turns = entry->As<TurnsEntry>(); turns && turns->count < 0)
            Fail(Child(w, "count"), "a turn count cannot be negative");
        action.what = std::move(*entry);
    } else {
        std::vector<std::string_view> names = RaceEntry::Names();
        names.push_back(Action::Save::NAME);
        names.push_back(Action::Undo::NAME);
        Fail(Child(w, "do"), "unknown action \"" + kind + "\" (" + OneOf(names) + ")");
    }
    return action;
}

}  // namespace

ReplayScript ReplayScript::Parse(std::string_view text) {
    const Json j = JsonRead::Parse(text);
    Object(j, "script");
    ReplayScript script;
    script.key = String(Field(j, "", "key"), "key");
    // PlayScript creates the session under this key, so a key that cannot name a save is refused
    // before any set-up is done.
    if (!SaveName::IsGameKey(script.key)) Fail("key", "\"" + script.key + "\" cannot name a saved game");
    ForEach(Field(j, "", "teams"), "teams", [&](const Json& t, const std::string& at) {
        script.teams.push_back(StoreJson::FromJson<Team>(t, at));
    });
    ForEach(Field(j, "", "riders"), "riders", [&](const Json& r, const std::string& at) {
        script.riders.push_back(StoreJson::FromJson<Rider>(r, at));
    });
    ForEach(Field(j, "", "stages"), "stages", [&](const Json& s, const std::string& at) {
        script.stages.push_back(StoreJson::FromJson<Stage>(s, at));
    });
    if (script.stages.empty()) Fail("stages", "a race needs at least one stage");
    // What the race needs before it starts; the rest the game check sees once it is set up.
    if (script.stages.size() > static_cast<size_t>(GameLimits::MAX_STAGES))
        Fail("stages", "more than the " + std::to_string(GameLimits::MAX_STAGES) + " stages a race can hold");
    for (size_t i = 0; i < script.stages.size(); ++i) {
        const Stage& s = script.stages[i];
        const std::string at = "stages[" + std::to_string(i) + "]";
        // Both ends are allowed. For the third stage with minutes at -5, the place is "stages[2]"
        // and the text begins "its starting time in minutes is -5, outside 0 to", followed by the
        // limit.
        const auto range = [&](int32_t v, int32_t most, const char* what) {
            if (v < 0 || v > most)
                Fail(at, std::string(what) + " is " + std::to_string(v) + ", outside 0 to " + std::to_string(most));
        };
        range(s.minutes, GameLimits::MAX_CLOCK_MINUTES, "its starting time in minutes");
        range(s.mountainBonuses, GameLimits::MAX_BONUSES, "its number of mountain bonuses");
        range(s.sprintBonuses, GameLimits::MAX_BONUSES, "its number of sprint bonuses");
    }

    // The report and the classifications look every rider up in the teams' rosters.
    std::set<std::string> rostered;
    for (const Team& team : script.teams)
        for (const Rider& rider : team.riders) rostered.insert(rider.GetNumber());
    std::set<int> numbers;
    for (size_t i = 0; i < script.riders.size(); ++i) {
        const Rider& rider = script.riders[i];
        const std::string at = "riders[" + std::to_string(i) + "]";
        // insert gives false in second when the number is already in the set, so the later rider
        // is the one named: with number 7 at indexes 0 and 3, the error points to riders[3].
        if (!numbers.insert(rider.number).second) Fail(at, "race number " + rider.GetNumber() + " is given twice");
        if (!rostered.count(rider.GetNumber())) Fail(at, "rider " + rider.GetNumber() + " is in no team");
    }

    ForEach(Field(j, "", "actions"), "actions", [&](const Json& a, const std::string& at) {
        script.actions.push_back(ReadAction(a, at));
    });
    return script;
}

namespace {

using Refuse = std::function<void(const std::string&)>;

// One entry as a panel hands it over. Returns true when it ended the race.
bool Enter(const RaceEntry& entry, SessionManager& manager, const Refuse& refuse) {
    SessionManager::EntryDone done;
    try {
        done = manager.Enter(entry);
    } catch (const RaceLog::EntryRefused& e) {
        refuse(e.Reason());  // the script names the action itself
    }
    if (!done.closedStage) return false;
    if (!done.saved) throw SaveFailed("the end-of-stage save failed");
    if (!RaceActions::HasNextStage(*manager.session)) return true;
    manager.OpenNextStage();
    return false;
}

// One action, as the screens would take it; returns true when it ended the race.
bool Play(const ReplayScript::Action& action, SessionManager& manager, const Refuse& refuse) {
    return std::visit(Overloaded{
                          [&](const RaceEntry& entry) {
                              // A run of turns is one entry, each turn of which an undo takes
                              // back on its own; a run of none is no entry.
                              if (const TurnsEntry* turns = entry.As<TurnsEntry>(); turns && turns->count == 0) return false;
                              return Enter(entry, manager, refuse);
                          },
                          [&](const ReplayScript::Action::Save&) {
                              if (!manager.SaveSession("")) throw SaveFailed("the save failed");
                              return false;
                          },
                          [&](const ReplayScript::Action::Undo&) {
                              if (!manager.CanUndo()) refuse("there is no entry to take back");
                              manager.Undo();
                              return false;
                          },
                      },
                      action.what);
}

}  // namespace

void PlayScript(const ReplayScript& script, SessionManager& manager) {
    manager.CreateSession(script.key);
    Session& session = *manager.session;
    session.data.teams = script.teams;
    session.data.riders = script.riders;
    auto chain = std::make_shared<StageChain>();
    for (size_t i = 0; i < script.stages.size(); ++i) {
        try {
            chain->AddStage(script.stages[i]);
        } catch (const std::exception&) {
            throw ReplayError("stages[" + std::to_string(i) + "]: the same stage is in the race twice");
        }
    }
    session.data.stageChain = chain;
    try {
        manager.PrepareRace();
        manager.OpenStage();
    } catch (const std::exception& e) {
        throw ReplayError(std::string("the race cannot start: ") + e.what());
    }
    // The app would refuse to resume a game set up otherwise (a rider listed under another
    // team, two teams with one id, ...): its saves must be games the app can open.
    const std::string problem = GameCheck::Problem(session.data);
    if (!problem.empty()) throw ReplayError("the race cannot start: " + problem);

    bool raceOver = false;
    for (size_t i = 0; i < script.actions.size(); ++i) {
        const ReplayScript::Action& action = script.actions[i];
        const std::string where = "actions[" + std::to_string(i) + "] (" + std::string(action.Name()) + "): ";
        const Refuse refuse = [&](const std::string& reason) { throw ReplayError(where + reason); };
        if (raceOver && !std::holds_alternative<ReplayScript::Action::Undo>(action.what))
            refuse("the race is over, no further action is accepted");
        try {
            raceOver = Play(action, manager, refuse);
        } catch (const ReplayError&) {
            throw;
        } catch (const SaveFailed& e) {
            throw SaveFailed(where + e.what());
        } catch (const std::exception& e) {
            // An engine precondition the checks did not foresee: still one line with the place.
            refuse(e.what());
        }
    }
}
