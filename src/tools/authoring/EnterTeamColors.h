// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/ColorTranslator.h"
#include "core/SharedList.h"
#include "core/Team.h"

// Copies a list of colours into the built-in teams and reads their colours back, for whoever
// prepares the team list. Works on the team list handle it is given (the team selection
// screen's built-in list), so the screen sees the change.
class EnterTeamColors {
public:
    explicit EnterTeamColors(SharedList<Team> teams);

    std::vector<RgbaColor> colors;    // written into the teams by Enter
    std::vector<RgbaColor> recieved;  // the teams' colours, read by Recieve

    // Team i gets colors[i] (as a new colour array); extra colours, or extra teams, are left.
    void Enter();
    // recieved ← a new list of every team's colour, in team order.
    void Recieve();

private:
    SharedList<Team> m_teams;
};
