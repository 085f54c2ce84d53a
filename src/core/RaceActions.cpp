// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RaceActions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <optional>
#include <set>
#include <unordered_set>


namespace RaceActions {
namespace {

// The lookups below are made once per rider of the race: sets, so that a call stays linear in
// the field.
std::unordered_set<int32_t> DisabledRiders(const Session& session) {
    const auto& disabled = session.data.results.overallResults.disabledRiders;
    return {disabled.begin(), disabled.end()};
}

// Keyed by the id text, as results hold it, while disabledRiders holds integers; that is why the
// filters below test GetNumber() against this set and number against the other.
std::unordered_set<std::string> PlacedRiders(const Session::StageResults& stage) {
    std::unordered_set<std::string> placed;
    placed.reserve(stage.riderResultsList.size());
    for (const auto& r : stage.riderResultsList) placed.insert(r.riderId);
    return placed;
}

// RidersToPlace offers the rider: in the race, not out of it, not yet placed in the stage.
// Asked of the few riders of an entry, without building the whole list.
bool Offered(const Session& session, const std::string& riderId) {
    const std::optional<int32_t> number = Session::NumberOfId(riderId);
    return number && session.IsRaceNumber(*number) && !session.IsOutOfRace(*number) && !session.IsPlacedInStage(riderId);
}

// RidersOfStage offers the rider: in the race, and not out of it unless placed in this stage.
bool OfStage(const Session& session, const std::string& riderId) {
    const std::optional<int32_t> number = Session::NumberOfId(riderId);
    return number && session.IsRaceNumber(*number) && (!session.IsOutOfRace(*number) || session.IsPlacedInStage(riderId));
}

bool InRace(const Session& session, const std::string& riderId) {
    for (const Rider& rider : session.data.riders)
        if (rider.GetNumber() == riderId) return true;
    return false;
}

// Why a rider the panels would not offer is refused, in the player's words.
std::string NotOffered(const Session& session, const std::string& riderId) {
    if (!InRace(session, riderId)) return "rider " + riderId + " is not in the race";
    return "rider " + riderId + " is out of the race";
}

// A rider id as its race number: plain decimal, within 32 bits.
int32_t RaceNumber(const std::string& id) {
    // from_chars must use up the whole text: "12a" stops before the end, "99999999999" does not
    // fit, and a leading space or plus sign is not accepted, so each of them throws.
    int32_t number = 0;
    const char* end = id.data() + id.size();
    const auto [ptr, ec] = std::from_chars(id.data(), end, number);
    if (id.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("rider id \"" + id + "\" is not a race number");
    return number;
}

// Returns a reference into `stage`, so the caller must keep that object alive while using the
// list.
const SharedList<Session::BonusResults>& BonusList(const Session::StageResults& stage, BonusType type) {
    return type == BonusType::M ? stage.mountainResultsList : stage.sprintResultsList;
}

}  // namespace

std::vector<Rider> RidersOfStage(const Session& session) {
    const Session::StageResults stage = session.GetCurrentStageResults();
    const std::unordered_set<int32_t> disabled = DisabledRiders(session);
    const std::unordered_set<std::string> placed = PlacedRiders(stage);
    std::vector<Rider> riders;
    for (const Rider& rider : session.data.riders) {
        // A rider who abandoned in this stage is in disabledRiders and among the stage's results.
        if (!disabled.count(rider.number) || placed.count(rider.GetNumber())) riders.push_back(rider);
    }
    return riders;
}

// Stricter than RidersOfStage: a result in this stage rules a rider out here, whether it is a
// finish or an abandon.
std::vector<Rider> RidersToPlace(const Session& session) {
    const Session::StageResults stage = session.GetCurrentStageResults();
    const std::unordered_set<int32_t> disabled = DisabledRiders(session);
    const std::unordered_set<std::string> placed = PlacedRiders(stage);
    std::vector<Rider> riders;
    for (const Rider& rider : session.data.riders)
        if (!disabled.count(rider.number) && !placed.count(rider.GetNumber())) riders.push_back(rider);
    return riders;
}

bool AnyRiderToPlace(const Session& session) { return session.AnyRiderToPlace(); }

std::vector<std::string> BonusesWithoutRiders(const Session& session) {
    const Session::StageResults stage = session.GetCurrentStageResults();
    std::vector<std::string> names;
    auto add = [&names](const SharedList<Session::BonusResults>& bonuses, const char* kind) {
        for (const Session::BonusResults& bonus : bonuses)
            if (bonus.riderIds.empty()) names.push_back(std::string(kind) + std::to_string(int64_t{bonus.bonusId} + 1));
    };
    add(stage.mountainResultsList, "Mountain ");
    add(stage.sprintResultsList, "Sprint ");
    return names;
}

int CurrentStageNumber(const Session& session) {
    const StageChain& chain = *session.data.stageChain;
    // stageRun still counts the current stage, hence the + 1: with 5 stages and 3 left to run,
    // this is stage 3.
    return static_cast<int>(chain.stages.size()) - static_cast<int>(chain.stageRun.size()) + 1;
}

std::string CheckFinishGroup(const Session& session, int seconds, const std::vector<std::string>& riderIds) {
    if (riderIds.empty()) return "a finish group needs at least one rider";
    if (seconds != ABANDON && (seconds < 0 || seconds > 59))
        return "seconds must be -1 (abandon) or 0 to 59, not " + std::to_string(seconds);
    session.GetCurrentStageResults();  // fails where there is no stage being raced
    std::set<std::string> seen;
    for (const std::string& id : riderIds) {
        if (!seen.insert(id).second) return "rider " + id + " is twice in the group";
        if (Offered(session, id)) continue;
        if (InRace(session, id) && session.IsPlacedInStage(id)) return "rider " + id + " is already placed in this stage";
        return NotOffered(session, id);
    }
    return "";
}

int64_t FinishClock(const Session& session, int seconds) { return int64_t{session.GetTime()} * 60 + seconds; }

std::vector<Session::RiderResults> FinishBatch(const Session& session, int seconds,
                                               const std::vector<std::string>& riderIds) {
    const bool abandon = seconds == ABANDON;
    const int already = static_cast<int>(session.GetCurrentStageResults().riderResultsList.size());
    // Within int: the entry checks keep the race clock under its limit.
    const int clock = static_cast<int>(FinishClock(session, seconds));
    std::vector<Session::RiderResults> batch;
    for (size_t i = 0; i < riderIds.size(); ++i) {
        Session::RiderResults r;
        r.rank = abandon ? 0 : already + static_cast<int>(i) + 1;
        r.riderId = riderIds[i];
        r.time = abandon ? -1 : clock;
        r.finishedStages = 0;
        r.disabled = abandon;
        batch.push_back(r);
    }
    return batch;
}

bool EnterFinishGroup(Session& session, int seconds, const std::vector<std::string>& riderIds) {
    const std::vector<Session::RiderResults> batch = FinishBatch(session, seconds, riderIds);
    // Every number read before the first rider is put out of the race.
    std::vector<int32_t> numbers;
    for (const std::string& id : riderIds) numbers.push_back(RaceNumber(id));
    auto& disabled = session.data.results.overallResults.disabledRiders;
    const size_t disabledBefore = disabled.size();
    if (seconds == ABANDON)
        for (int32_t number : numbers) disabled.push_back(number);
    SharedList<Session::RiderResults> rList(batch);
    try {
        session.AddResults(rList);
    } catch (...) {
        // Not placed, so not out of the race either: the panels offer them again.
        disabled.resize(disabledBefore);
        throw;
    }
    return !AnyRiderToPlace(session);
}

std::string CheckBonusEntry(const Session& session, BonusType type, int bonusId,
                            const std::vector<std::string>& riderIds) {
    const Session::StageResults stage = session.GetCurrentStageResults();
    const auto& bonuses = BonusList(stage, type);
    const char* kind = type == BonusType::M ? "mountain" : "sprint";
    if (bonusId < 0 || bonusId >= static_cast<int>(bonuses.size()))
        return std::string("this stage has no ") + kind + " bonus " + std::to_string(bonusId) + " (it has " +
               std::to_string(bonuses.size()) + ")";
    const Session::BonusResults bonus = bonuses[bonusId];
    const std::set<std::string> recorded(bonus.riderIds.begin(), bonus.riderIds.end());
    std::set<std::string> seen;
    for (const std::string& id : riderIds) {
        if (!OfStage(session, id)) return NotOffered(session, id);
        if (recorded.count(id)) return "rider " + id + " is already in this bonus";
        if (!seen.insert(id).second) return "rider " + id + " is twice in the entry";
    }
    if (bonus.riderIds.size() + riderIds.size() > 4)
        return "a bonus takes at most four riders, this entry would make " +
               std::to_string(bonus.riderIds.size() + riderIds.size());
    return "";
}

void EnterBonus(Session& session, BonusType type, int bonusId, const std::vector<std::string>& riderIds) {
    Session::StageResults stage = session.GetCurrentStageResults();
    const auto& bonuses = BonusList(stage, type);
    // Repeats the range test of CheckBonusEntry because this function may be called without it,
    // and indexing comes next.
    if (bonusId < 0 || bonusId >= static_cast<int>(bonuses.size()))
        throw std::out_of_range("the stage has no bonus " + std::to_string(bonusId) + " of this kind");
    Session::BonusResults bResults = bonuses[bonusId];
    SharedList<std::string> ids(riderIds);
    session.AddResults(bResults, ids, type);
}

bool HasNextStage(const Session& session) {
    // A race every rider has abandoned is over: a stage to come could never be finished. Each
    // rider is put out of the race once, so counting is enough.
    return session.data.stageChain->stageRun.size() > 1 &&
           session.data.results.overallResults.disabledRiders.size() < session.data.riders.size();
}

void StartNextStage(Session& session) {
    session.NextStage();
    // The id is read after NextStage(), so the results belong to the new stage and not to the one
    // just left.
    session.CreateStageResults(session.GetCurrentStageId());
}

}  // namespace RaceActions
