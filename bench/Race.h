// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"

// The bench's standard race: the largest field a player sets up with the built-in content,
// 20 teams of 8 riders (the built-in teams taken twice), on the longest built-in stage race
// (21 stages).
constexpr int STANDARD_TEAMS = 20;
constexpr int RIDERS_PER_TEAM = 8;
constexpr int STANDARD_RIDERS = STANDARD_TEAMS * RIDERS_PER_TEAM;
struct RaceSetup {
    SharedList<Team> teams;
    SharedList<Rider> riders;
    std::vector<Stage> stages;
};
RaceSetup StandardRace();
// Every built-in team with six riders on the same 21 stages (60 riders); `scale` copies of the
// team list make a field `scale` times larger (team ids and race numbers stay unique).
RaceSetup LargestBuiltInRace(int scale);
// The field of the growth series: `riders` riders in teams of 8 (600: 75 teams, 5000: 625),
// on the standard race's stages.
RaceSetup FieldOf(int riders);
// A field of `teams` teams of `ridersPerTeam` riders each, the built-in teams taken in turn
// (copies after the first with their own team ids and race numbers), on the same 21 stages.
RaceSetup BuiltInField(int teams, size_t ridersPerTeam);

// The largest field a save may hold, for the benches at the limits: 100 teams of 50 riders
// (team ids 1-100, race numbers 1-5000, "Rider N"), added to `data`'s teams and riders.
constexpr int LIMIT_TEAMS = 100;
constexpr int LIMIT_RIDERS_PER_TEAM = 50;
void AddLimitField(Session::Data& data);
// The growth series beyond the standard race: 600 riders, and as many as a save may hold.
constexpr int MEDIUM_RIDERS = 600;
constexpr int LARGE_RIDERS = LIMIT_TEAMS * LIMIT_RIDERS_PER_TEAM;

// How a stage is raced in the replay: this many finish groups, whatever the field's size (a
// bigger field makes bigger groups, not more of them).
constexpr int FINISH_GROUPS = 10;
constexpr int TURNS_PER_STAGE = 12;

// A new session for the setup, its lookup tables built, before the first stage.
std::unique_ptr<Session> NewSession(const RaceSetup& setup);

// Plays the whole race through the session's operations, as the race-day screens hand them
// over: per stage its results record, turns, every sprint and mountain bonus with four riders,
// every third stage one abandon per standard-size field (160 riders), the finish in
// FINISH_GROUPS groups, then StageFinished and NextStage. Deterministic for a setup. With
// `stages` set, plays only that many; unless that was the last stage the session is then at
// the end-of-stage screen after NextStage (the next stage current, without its results
// record), or, with `nextStageAfterLast` false, at the close of the last stage played (before
// NextStage).
void PlayRace(Session& session, int stages = -1, bool nextStageAfterLast = true);

// The number of finish batches PlayRace hands over (the race floor sorts once per batch).
int FinishBatches(const RaceSetup& setup);
