// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NameDatabase.h"

class TeamsScene;

// Gives every rider of the team selection's built-in list a random name, male or female with
// even odds, once per run of the app, before the screen first builds its list; no name twice
// in the whole list (and so in a race) while the lists have names to spare. Team ids, numbers
// and everything else of the list stay as they are.
class InitNames {
public:
    // The built-in male and female name lists; `teamsScene` is borrowed and must outlive the call.
    explicit InitNames(TeamsScene* teamsScene);

    NameDatabase maleNames;
    NameDatabase femaleNames;
    TeamsScene* teamsScene = nullptr;

    // Renames the riders; the draws come from NameDatabase's shared draw.
    void Start();
};
