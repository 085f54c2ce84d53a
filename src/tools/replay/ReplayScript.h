// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Session.h"

// A race script: the set-up of a session and the race-day entries to play on it, in order.
struct ReplayScript {
    // An action of a script: an entry as a panel makes it (a turns entry may count none), a
    // save or an undo. Each is named in the script, and in its errors, by its kind's NAME.
    struct Action {
        struct Save {
            static constexpr std::string_view NAME = "save";
            friend bool operator==(const Save&, const Save&) = default;
        };
        struct Undo {
            static constexpr std::string_view NAME = "undo";
            friend bool operator==(const Undo&, const Undo&) = default;
        };
        std::variant<RaceEntry, Save, Undo> what;
        std::string_view Name() const;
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
