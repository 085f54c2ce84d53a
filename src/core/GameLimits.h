// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// What one game can hold. Files and scripts come from outside: every count they give is held
// to these, so that no file makes the app allocate without end, and every sum the engine
// forms over a whole race (general times, team times, scores) fits its 32-bit field.
namespace GameLimits {

inline constexpr int32_t MAX_STAGES = 1000;
inline constexpr int32_t MAX_RIDERS = 5000;   // in a race, and in all teams' rosters together
inline constexpr int32_t MAX_TEAMS = 1000;
inline constexpr int32_t MAX_BONUSES = 99;    // of each kind in one stage
inline constexpr int32_t MAX_BONUS_RIDERS = 4;
// The race clock of a stage in minutes (its starting time plus the turns played): about a
// week of racing, far beyond any board.
inline constexpr int32_t MAX_CLOCK_MINUTES = 10000;
// A finish time in seconds: the clock's last minute plus its seconds.
inline constexpr int32_t MAX_STAGE_TIME = MAX_CLOCK_MINUTES * 60 + 59;
// Points: five for the first rider of every bonus of every stage.
inline constexpr int32_t MAX_SCORE = MAX_STAGES * 2 * MAX_BONUSES * 5;
static_assert(int64_t{MAX_STAGES} * 3 * MAX_STAGE_TIME <= std::numeric_limits<int32_t>::max(),
              "a team's general time over a whole race must fit 32 bits");

// A team's or a rider's name, in characters: the longest the editor takes.
inline constexpr size_t MAX_NAME_LENGTH = 40;

// Outside text: a save file or a script. A game at the counts above that the app can play
// writes well under this; a race of the built-in content writes under a megabyte.
inline constexpr size_t MAX_FILE_BYTES = 16u << 20;
// The recovery file: its first line holds a whole game record (at most a save's size), each
// later line one entry, which names at most every rider of the race; and no more entries than
// a save can hold (MAX_JSON_ARRAY). A file written by the app at these limits stays well under.
inline constexpr size_t MAX_JOURNAL_BYTES = 64u << 20;
inline constexpr size_t MAX_JOURNAL_ENTRY_LINE_BYTES = 1u << 20;

// No record of a save or a script nests deeper than 7 levels.
inline constexpr int MAX_JSON_DEPTH = 64;
// No list of a game comes near this (the longest, a race's entries, holds one per finish group,
// bonus and run of turns); a longer array is refused before the tree is built.
inline constexpr int MAX_JSON_ARRAY = 100000;

}  // namespace GameLimits
