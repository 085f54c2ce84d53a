// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

// Every name the store gives a file of the saves folder, made and read in one place:
//   game key         "dd-MM-yy_XY"   the UTC day of the game's start and two random characters
//   end-of-stage key "KEY_n"         the save written when stage n of game KEY was complete
//   reserved names   "teams_data", "stages_data": the set-up lists, not games
// A game's key is also the `key` field of its saves. Keys that were not made here (a game
// from a script, a file copied in) are games too, as long as they are plain file stems that
// leave room for the end-of-stage suffix.
namespace SaveName {

inline constexpr const char* TEAMS_DATA = "teams_data";
inline constexpr const char* STAGES_DATA = "stages_data";
inline constexpr const char* KEY_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr int KEY_RANDOM_LENGTH = 2;
// A file name holds at most 255 bytes; a game key leaves room for "_n", ".json" and the
// temporary suffix of an atomic save.
inline constexpr size_t MAX_KEY_LENGTH = 200;

// True for a stem the store can write and read under its folder: not empty, not "." or "..",
// no path separator, no NUL or other control character, at most 255 bytes with ".json".
bool IsValidStem(std::string_view stem);
bool IsReserved(std::string_view stem);
// A valid stem that is not reserved and not longer than MAX_KEY_LENGTH.
bool IsGameKey(std::string_view key);

// "dd-MM-yy_" of the UTC day of `time`.
std::string DatePrefix(std::chrono::system_clock::time_point time);
// `length` characters drawn uniformly from KEY_CHARACTERS.
std::string RandomCharacters(std::mt19937& random, int length);
// A game key of the UTC day of `now` that `taken` does not hold: drawn again while taken,
// which picks uniformly among the free keys; after a run of misses every key of the day is
// looked at once, so a full day ends in no key instead of an endless loop.
std::optional<std::string> NewGameKey(std::chrono::system_clock::time_point now, std::mt19937& random,
                                      const std::function<bool(const std::string&)>& taken);

// The key a save is written under: the game key, or "KEY_postfix" at the end of a stage.
std::string FileKey(const std::string& gameKey, const std::string& stageCompetionPostfix);
std::string EndOfStageKey(const std::string& gameKey, int stageNumber);

// What a stem of the saves folder names.
enum class Kind { Invalid, Reserved, Game, EndOfStage };
struct Parsed {
    Kind kind = Kind::Invalid;
    std::string gameKey;  // Game and EndOfStage only
    int stage = 0;        // EndOfStage only: the 1-based number of the stage it closed
    bool madeByApp = false;  // the game key has the app's "dd-MM-yy_XY" form
};
// A stem ending in "_n" (n a stage number without leading zeros) reads as the end-of-stage
// save of the stem before it.
Parsed Parse(std::string_view stem);

}  // namespace SaveName
