// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Session.h"

// A race script: the set-up of a session and the race-day entries to play on it, in order.
struct ReplayScript {
    struct Action {
        enum class Kind { Turns, Bonus, Finish, Save, Undo };
        Kind kind = Kind::Turns;
        int count = 0;                       // turns
        BonusType type = BonusType::M;       // bonus
        int bonusId = 0;                     // bonus
        int seconds = 0;                     // finish
        std::vector<std::string> riders;     // bonus, finish
        const char* Name() const;
    };

    std::string key;
    SharedList<Team> teams;
    SharedList<Rider> riders;
    std::vector<Stage> stages;
    std::vector<Action> actions;

    // Reads a whole script; throws StoreJson::FormatError saying where and what is wrong
    // (actions are named by their index in "actions").
    static ReplayScript Parse(std::string_view text);
};

// Plays a script into `manager`'s session the way the screens would. Throws ReplayError for an
// entry the panels would not accept or an action after the race is over.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A save the script asked for (or an end-of-stage save) could not be written.
class SaveFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SessionManager;
void PlayScript(const ReplayScript& script, SessionManager& manager);
