// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SharedList.h"
#include "core/Team.h"

// The team list as stored under "teams_data": the record the team selection screen keeps
// (its screen class refers to it as TeamsScene::TeamsData).
struct TeamsData {
    SharedList<Team> teams;
};
