// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/EnterTeamColors.h"

#include <algorithm>

EnterTeamColors::EnterTeamColors(SharedList<Team> teams) : m_teams(std::move(teams)) {}

void EnterTeamColors::Enter() {
    // The shorter list sets the bound, so neither index runs past its end.
    const size_t count = std::min(colors.size(), m_teams.size());
    for (size_t i = 0; i < count; ++i) {
        Team team = m_teams[i];
        team.color = ColorTranslator::GetArray(colors[i]);
        // The colour was set on a local copy, so the team reaches the list only through this
        // assignment.
        m_teams[i] = team;
    }
}

void EnterTeamColors::Recieve() {
    // Built aside and moved in last: if a conversion throws, recieved keeps its former list.
    std::vector<RgbaColor> read;
    read.reserve(m_teams.size());
    for (const Team& team : m_teams) read.push_back(ColorTranslator::GetColor(team.color));
    recieved = std::move(read);
}
