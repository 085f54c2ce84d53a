// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveName.h"

#include <cstring>
#include <ctime>
#include <vector>

namespace SaveName {
namespace {

constexpr std::string_view EXTENSION = ".json";
constexpr size_t MAX_FILE_NAME = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Has to accept the same characters as KEY_CHARACTERS, or keys drawn from it would not pass
// IsAppKey.
bool IsKeyCharacter(char c) { return (c >= 'A' && c <= 'Z') || IsDigit(c); }

// "dd-MM-yy_XY": the form of every key the app draws.
bool IsAppKey(std::string_view s) {
    // '0' stands for a digit, 'X' for a key character and the rest for itself. The digits need not
    // make a date: "99-99-99_AA" passes.
    static constexpr std::string_view form = "00-00-00_XX";
    if (s.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const char f = form[i];
        if (f == '0' ? !IsDigit(s[i]) : f == 'X' ? !IsKeyCharacter(s[i]) : s[i] != f) return false;
    }
    return true;
}

// A stage number as a suffix: digits without a leading zero, small enough for an int.
std::optional<int> StageNumber(std::string_view digits) {
    // Nine digits give at most 999999999, which fits a 32-bit int; ten could overflow the sum
    // below.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0') return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

bool IsValidStem(std::string_view stem) {
    // The five bytes of the extension leave 250 for the stem.
    if (stem.empty() || stem == "." || stem == ".." || stem.size() + EXTENSION.size() > MAX_FILE_NAME) return false;
    for (char c : stem) {
        // Where char is signed, the bytes of a non-ASCII letter are negative and would read as
        // below 0x20 without the cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool IsReserved(std::string_view stem) { return stem == TEAMS_DATA || stem == STAGES_DATA; }

bool IsGameKey(std::string_view key) { return IsValidStem(key) && !IsReserved(key) && key.size() <= MAX_KEY_LENGTH; }

std::string DatePrefix(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%y_", &utc);
    return text;
}

std::string RandomCharacters(std::mt19937& random, int length) {
    const int alphabet = static_cast<int>(std::strlen(KEY_CHARACTERS));
    // Both ends are included, so the last index is one less than the length.
    std::uniform_int_distribution<int> pick(0, alphabet - 1);
    std::string key;
    for (int i = 0; i < length; ++i) key += KEY_CHARACTERS[pick(random)];
    return key;
}

std::optional<std::string> NewGameKey(std::chrono::system_clock::time_point now, std::mt19937& random,
                                      const std::function<bool(const std::string&)>& taken) {
    const std::string prefix = DatePrefix(now);
    constexpr int DRAWS_BEFORE_SCAN = 64;
    // A day has 36 * 36 = 1296 keys; with a single one left free, 64 draws miss it about 95 times
    // in 100, and the scan below then finds it.
    for (int i = 0; i < DRAWS_BEFORE_SCAN; ++i) {
        std::string key = prefix + RandomCharacters(random, KEY_RANDOM_LENGTH);
        if (!taken(key)) return key;
    }
    std::vector<std::string> free;
    // Two loops for two characters: they list the day's keys only while KEY_RANDOM_LENGTH is 2.
    for (const char* a = KEY_CHARACTERS; *a; ++a)
        for (const char* b = KEY_CHARACTERS; *b; ++b) {
            std::string key = prefix + *a + *b;
            if (!taken(key)) free.push_back(std::move(key));
        }
    // Has to come before the draw: size() - 1 of an empty list would wrap around.
    if (free.empty()) return std::nullopt;
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    return free[pick(random)];
}

std::string FileKey(const std::string& gameKey, const std::string& stageCompetionPostfix) {
    return stageCompetionPostfix.empty() ? gameKey : gameKey + "_" + stageCompetionPostfix;
}

std::string EndOfStageKey(const std::string& gameKey, int stageNumber) {
    return FileKey(gameKey, std::to_string(stageNumber));
}

Parsed Parse(std::string_view stem) {
    Parsed p;
    if (!IsValidStem(stem)) return p;
    if (IsReserved(stem)) {
        p.kind = Kind::Reserved;
        return p;
    }
    // The app's own form first: its two random characters may be digits ("07-03-25_12").
    if (IsAppKey(stem)) {
        p.kind = Kind::Game;
        p.gameKey = std::string(stem);
        p.madeByApp = true;
        return p;
    }
    // The last underscore, because a key may hold some itself: "07-03-25_AB_3" splits into
    // "07-03-25_AB" and stage 3.
    const size_t underscore = stem.rfind('_');
    if (underscore != std::string_view::npos && underscore > 0) {
        const std::optional<int> n = StageNumber(stem.substr(underscore + 1));
        const std::string_view game = stem.substr(0, underscore);
        // A stem that fails here may still be a game: "teams_data_2" has a reserved name before
        // its suffix and "abc_07" a leading zero, so both are read whole as game keys below.
        if (n && IsGameKey(game)) {
            p.kind = Kind::EndOfStage;
            p.gameKey = std::string(game);
            p.stage = *n;
            p.madeByApp = IsAppKey(game);
            return p;
        }
    }
    // A valid stem of more than 200 bytes that did not split above stays Invalid; for one that
    // did, only the part before the suffix was measured.
    if (!IsGameKey(stem)) return p;
    p.kind = Kind::Game;
    p.gameKey = std::string(stem);
    return p;
}

}  // namespace SaveName
