// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BonusType.h"

// One race-day action as the player made it: ended turns, one bonus entry with at least one
// rider, or one finish group (an abandon included). The race is its entries: the session is
// what they give when played in order through RaceActions. Consecutive ended turns are kept
// as one record with a count; taking one back lowers the count.
struct RaceEntry {
    enum class Kind { Turns, Bonus, Finish };

    Kind kind = Kind::Turns;
    int32_t count = 1;                 // turns: how many, at least 1
    BonusType type = BonusType::M;     // bonus
    int32_t bonusId = 0;               // bonus: 0-based among the stage's bonuses of its kind
    int32_t seconds = 0;               // finish: 0 to 59, or -1 for riders who abandon
    std::vector<std::string> riderIds; // bonus, finish: rider ids in crossing order

    static RaceEntry Turn() { return RaceEntry{}; }
    static RaceEntry Bonus(BonusType type, int32_t bonusId, std::vector<std::string> riderIds) {
        RaceEntry e;
        e.kind = Kind::Bonus;
        e.type = type;
        e.bonusId = bonusId;
        e.riderIds = std::move(riderIds);
        return e;
    }
    static RaceEntry Finish(int32_t seconds, std::vector<std::string> riderIds) {
        RaceEntry e;
        e.kind = Kind::Finish;
        e.seconds = seconds;
        e.riderIds = std::move(riderIds);
        return e;
    }

    friend bool operator==(const RaceEntry&, const RaceEntry&) = default;
};

// What a game's entries are played on when they do not reach back to the race's start: the
// record of a game loaded from a save without entries, as its save file held it. `closed`:
// the record's stage was complete (an end-of-stage save), so playing closes it first.
struct EntryBase {
    std::string record;
    bool closed = false;
};
