// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Session.h"

// Small builders for engine tests: a session with teams and stages, and the entries the race-day
// panels hand to the session (finish batches, abandons, bonus entries), built the way they build
// them.
namespace engine_test {

// Builds race sessions and feeds them results for the engine tests. MakeSession turns rosters and
// stages into a Session that is ready to use, but it creates no stage results; a test does that
// itself before calling Finish or Bonus, which read the current stage's record. Finish and Abandon
// make entries with At and Dnf and pass them on as one batch, while Turns moves the race clock.
// Ids and TeamIds reduce a result list to its order for comparing, and Fresh makes copies that
// share no list with the source.
struct TeamRoster {
    std::string teamId;
    std::vector<int32_t> numbers;
};

// The id also serves as the stage's number, and the length is fixed at 100: MakeStage(5, 600)
// gives "Stage 5", 5, 5, 600, 100 and no bonuses.
inline Stage MakeStage(int32_t stageId, int32_t minutes, int32_t mountains = 0, int32_t sprints = 0) {
    return Stage{"Stage " + std::to_string(stageId), stageId, stageId, minutes, 100, mountains, sprints};
}

// Every rider of every team takes part; BuildDictionaries has run.
inline Session MakeSession(const std::vector<TeamRoster>& teams, const std::vector<Stage>& stages) {
    Session s;
    s.data.key = "test";
    for (const TeamRoster& roster : teams) {
        SharedList<Rider> riders;
        // The team id is left empty because the Team constructor below writes it into the riders.
        for (int32_t n : roster.numbers) riders.push_back(Rider{"", "Rider " + std::to_string(n), n});
        Team team("Team " + roster.teamId, SharedList<float>{0.5f, 0.5f, 0.5f, 1.0f}, riders, roster.teamId);
        s.data.teams.push_back(team);
        // Copied from the team after its construction, so the session's riders carry the team id
        // too; taken earlier, they would still have an empty one.
        for (const Rider& r : team.riders) s.data.riders.push_back(r);
    }
    s.data.stageChain = std::make_shared<StageChain>();
    for (const Stage& stage : stages) s.data.stageChain->AddStage(stage);
    // Must come last, since riders, teams and stages have to be in place when the dictionaries are
    // built from them.
    s.BuildDictionaries();
    return s;
}

// The arguments run id, time, rank, while the record starts with the rank, so take care when
// changing one for the other.
inline Session::RiderResults At(const std::string& id, int32_t time, int32_t rank) {
    return Session::RiderResults{rank, id, time, 0, false};
}
// A time of -1 means no time, and the last field marks the rider as disabled. The rank of 0 is a
// placeholder that sorting replaces.
inline Session::RiderResults Dnf(const std::string& id) { return Session::RiderResults{0, id, -1, 0, true}; }

// A finish group crossing at `second` of the current race minute, in the order picked.
inline void Finish(Session& s, int32_t second, const std::vector<std::string>& ids) {
    // Ranks go on from the entries already stored, abandons included: with three in the list, the
    // next two riders picked get ranks 4 and 5.
    const int32_t already = static_cast<int32_t>(s.GetCurrentStageResults().riderResultsList.size());
    SharedList<Session::RiderResults> batch;
    for (size_t i = 0; i < ids.size(); ++i)
        batch.push_back(At(ids[i], s.GetTime() * 60 + second, already + static_cast<int32_t>(i) + 1));
    s.AddResults(batch);
}

inline void Abandon(Session& s, const std::vector<std::string>& ids) {
    SharedList<Session::RiderResults> batch;
    for (const std::string& id : ids) {
        // Disabled riders are kept as race numbers, so the id has to be a number in text form;
        // std::stoi throws on anything else.
        s.data.results.overallResults.disabledRiders.push_back(std::stoi(id));
        batch.push_back(Dnf(id));
    }
    s.AddResults(batch);
}

inline void Turns(Session& s, int n) {
    for (int i = 0; i < n; ++i) s.NextTurn();
}

// The bonus record as read from the current stage's list, its riderIds the stored list.
inline void Bonus(Session& s, BonusType type, size_t bonusId, const std::vector<std::string>& ids) {
    const Session::StageResults stage = s.GetCurrentStageResults();
    // bonusId is used as the position in the list, so it counts from 0 and must be within the
    // list's size.
    const Session::BonusResults bonus =
        type == BonusType::M ? stage.mountainResultsList[bonusId] : stage.sprintResultsList[bonusId];
    // The new riders go in a list of their own, apart from the stored riderIds that the record
    // still refers to.
    s.AddResults(bonus, SharedList<std::string>(ids), type);
}

template <typename T>
std::vector<std::string> Ids(const SharedList<T>& list) {
    // Keeps the order of the list, so comparing the result with the expected ids checks the
    // ranking as well as the membership.
    std::vector<std::string> ids;
    for (const T& e : list) ids.push_back(e.riderId);
    return ids;
}

inline std::vector<std::string> TeamIds(const SharedList<Session::TeamResults>& list) {
    std::vector<std::string> ids;
    for (const auto& e : list) ids.push_back(e.teamId);
    return ids;
}

// The stored record with lists of its own, as a load from a file gives it.
template <typename T>
SharedList<T> Fresh(const SharedList<T>& list) {
    return list.Copy();
}

inline Session::StageResults Fresh(const Session::StageResults& s) {
    // The fields are filled by position and must follow the order of the struct; two lists of the
    // same type could be swapped without a compile error.
    return Session::StageResults{s.stageId,
                                 s.time,
                                 [&] {
                                     SharedList<Session::BonusResults> l;
                                     // Copying only the outer list would leave each record holding
                                     // the same riderIds as the source, so every record is rebuilt
                                     // around its own copy.
                                     for (auto b : s.mountainResultsList) l.push_back({b.stageId, b.bonusId, b.riderIds.Copy()});
                                     return l;
                                 }(),
                                 s.mRiderResultsList.Copy(),
                                 [&] {
                                     SharedList<Session::BonusResults> l;
                                     for (auto b : s.sprintResultsList) l.push_back({b.stageId, b.bonusId, b.riderIds.Copy()});
                                     return l;
                                 }(),
                                 s.sRiderResultsList.Copy(),
                                 s.riderResultsList.Copy(),
                                 s.teamResultsList.Copy()};
}

inline Session::Data Fresh(const Session::Data& d) {
    Session::Data c;
    c.key = d.key;
    c.stageChain = std::make_shared<StageChain>();
    // Both lists are copied directly instead of through AddStage, which fills the two alike: once
    // a stage has been run, stageRun is shorter than stages. The source must have a stage chain,
    // as it is dereferenced here.
    c.stageChain->stages = d.stageChain->stages.Copy();
    c.stageChain->stageRun = d.stageChain->stageRun.Copy();
    c.saveOnStageFinished = d.saveOnStageFinished;
    for (const Team& t : d.teams) {
        // Filled field by field because the other Team constructor writes its team id into the
        // riders, which could change what was stored.
        Team team;
        team.teamId = t.teamId;
        team.name = t.name;
        team.riders = t.riders.Copy();
        team.color = t.color.Copy();
        c.teams.push_back(team);
    }
    c.riders = d.riders.Copy();
    for (const auto& s : d.results.stageResults) c.results.stageResults.push_back(Fresh(s));
    const auto& o = d.results.overallResults;
    c.results.overallResults = Session::OverallResults{o.initialized,
                                                       o.mRiderResultsList.Copy(),
                                                       o.sRiderResultsList.Copy(),
                                                       o.riderResultsList.Copy(),
                                                       o.teamResultsList.Copy(),
                                                       o.disabledRiders.Copy(),
                                                       o.disabledTeams.Copy()};
    return c;
}

}  // namespace engine_test
