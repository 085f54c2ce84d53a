// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/Session.h"


// The race-day hand-overs, shared by the entry panels and the replay tool so that both put
// the very same records into the session. Rider ids are race numbers as text
// (Rider.GetNumber). The Check functions return the empty text when an entry may be handed
// over, otherwise the reason in words; the panels offer only valid entries, the replay tool
// reads them from a script and must refuse the rest.
namespace RaceActions {

// The seconds value of a finish group that abandons.
constexpr int ABANDON = -1;

// Riders of data.riders in the race when the current stage started: not in disabledRiders,
// or put there during this stage. These are the riders the bonus panels offer.
std::vector<Rider> RidersOfStage(const Session& session);

// Riders the finish panel still offers: riders of the stage not yet placed in it.
std::vector<Rider> RidersToPlace(const Session& session);
// RidersToPlace is not empty, worked out without copying the riders.
bool AnyRiderToPlace(const Session& session);

// The current stage's bonuses no rider has crossed yet, mountains first, each in its order:
// "Mountain 1", "Sprint 2" (as the entries name them).
std::vector<std::string> BonusesWithoutRiders(const Session& session);

// 1-based number of the current stage within the race.
int CurrentStageNumber(const Session& session);

// A finish group: refused when empty, with seconds other than -1 or 0 to 59, or with a rider
// that the finish panel does not offer (not in the race, out before this stage, already
// placed, or twice in the group).
std::string CheckFinishGroup(const Session& session, int seconds, const std::vector<std::string>& riderIds);

// The race clock in seconds of a finish group crossing `seconds` into the current race
// minute: GetTime() * 60 + seconds, the time its riders get. The finish panel's caption shows
// it as a time (TimeConverter::GetTimeFromSeconds), the race log as a clock
// (RaceLog::ClockText).
int64_t FinishClock(const Session& session, int seconds);

// The batch the finish panel builds: rank = results already in the stage + position in the
// group (0 when abandoning), time = FinishClock (-1 when abandoning), disabled = abandoning.
std::vector<Session::RiderResults> FinishBatch(const Session& session, int seconds,
                                               const std::vector<std::string>& riderIds);

// Hands a finish group over: for an abandon the riders' numbers go to disabledRiders first,
// then AddResults(batch). Returns true when it placed the last rider of the stage. Does not
// check; call CheckFinishGroup first where the entry comes from outside. A rider id that is
// not a race number throws std::invalid_argument before anything changes.
bool EnterFinishGroup(Session& session, int seconds, const std::vector<std::string>& riderIds);

// A bonus entry: refused for a bonusId the stage does not have, a rider already in the bonus
// or twice in the entry, more than four riders in the bonus, or a rider the panel does not
// offer. An empty entry is accepted.
std::string CheckBonusEntry(const Session& session, BonusType type, int bonusId,
                            const std::vector<std::string>& riderIds);

// AddResults(bonus record of the current stage, riderIds, type). Does not check the riders;
// a bonusId the stage does not have throws std::out_of_range before anything changes.
void EnterBonus(Session& session, BonusType type, int bonusId, const std::vector<std::string>& riderIds);

// True when stages remain after the current one and a rider is left to race them; when every
// rider has abandoned, the race ends with the current stage.
bool HasNextStage(const Session& session);

// NextStage() and CreateStageResults(GetCurrentStageId()) for the stage that follows.
void StartNextStage(Session& session);

}  // namespace RaceActions
