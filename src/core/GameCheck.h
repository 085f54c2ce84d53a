// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/Session.h"

// Whether a saved game can be resumed: the one definition that the saved-games screen, the
// replay tool, pelorama-save and the fuzz targets share. A game the check accepts can be
// loaded and played on to the end of the race without the engine failing: every rider still
// in the stage can be placed, every open bonus entered, every stage still to come started.
//
// The store's reader (StoreJson) has already checked the form of every record; this checks
// what holds across records and the counts (GameLimits).
namespace GameCheck {

// Why the game cannot be resumed, in a few words with the place ("results of stage 3: the
// mountain bonus at position 1 has bonusId 7"); empty when it can.
std::string Problem(const Session::Data& data);

// The checks of Problem that a race's set-up alone must pass before it is started (its
// stages, the stages to race, teams and riders), for a record that holds no results yet.
std::string SetUpProblem(const Session::Data& data);

// A game read from the file named `fileKey` (its name without ".json") is saved back under
// that name: its key stays when the file is its own save (KEY.json, or KEY_n.json for a save
// taken when stage n was complete), and otherwise (a file copied or renamed) becomes
// `fileKey`, so that its saves never replace another game's file. Returns why neither can be,
// empty otherwise: a `key` that is no game's name (a set-up list's, a path), or a file name
// that is none.
std::string AdoptFileName(Session::Data& data, const std::string& fileKey);

// The text of a save file named `fileKey`, read and checked: the store's form, then Problem,
// then AdoptFileName. Throws StoreJson::FormatError with the first problem found.
Session::Data ReadGame(std::string_view text, const std::string& fileKey);

// Where an accepted game stands.
struct Summary {
    std::string key;
    int stage = 0;   // 1-based number of the stage being raced
    int stages = 0;  // stages in the race
    int turn = 0;    // turns played in that stage
};
Summary Summarize(const Session::Data& data);

}  // namespace GameCheck
