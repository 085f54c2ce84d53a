// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/ColorTranslator.h"
#include "core/Team.h"
#include "tools/authoring/EnterTeamColors.h"

namespace {

// Checks that Enter writes the tool's colours into a list of teams, one per team from the first,
// and that Recieve reads the teams' colours back into `recieved`. The teams start grey, so a team
// that Enter did not reach still shows as grey. Exact comparison works because the components used
// are 0, 0.5 and 1, which a float holds exactly.
const RgbaColor Red{1, 0, 0, 1};
const RgbaColor Green{0, 1, 0, 1};
// Half transparent, so that a lost alpha would show in the comparison.
const RgbaColor Blue{0, 0, 1, 0.5f};
const RgbaColor Grey{0.5f, 0.5f, 0.5f, 1};

SharedList<Team> ThreeGreyTeams() {
    SharedList<Team> teams;
    for (const char* id : {"1", "2", "3"}) teams.push_back(Team("Team " + std::string(id), ColorTranslator::GetArray(Grey), {}, id));
    return teams;
}

TEST(EnterTeamColors, EntersAsManyColoursAsThereAreTeamsAndReadsThemBack) {
    struct Case {
        const char* rule;
        std::vector<RgbaColor> colors;
        std::vector<RgbaColor> after;
    };
    const Case cases[] = {
        {"fewer colours change only the first teams", {Red}, {Red, Grey, Grey}},
        {"one colour per team", {Red, Green, Blue}, {Red, Green, Blue}},
        {"extra colours are ignored", {Blue, Green, Red, Red, Green}, {Blue, Green, Red}},
        {"no colours change nothing", {}, {Grey, Grey, Grey}},
    };
    for (const Case& c : cases) {
        SharedList<Team> teams = ThreeGreyTeams();
        // The tool works on the list it is given: the last loop reads the colours from `teams`
        // itself, not from the tool.
        EnterTeamColors tool(teams);
        tool.colors = c.colors;
        tool.Enter();
        tool.Recieve();
        EXPECT_EQ(tool.recieved, c.after) << c.rule;
        // The caller's list (the screen's built-in teams) holds the change.
        for (size_t i = 0; i < teams.size(); ++i)
            EXPECT_EQ(ColorTranslator::GetColor(teams[i].color), c.after[i]) << c.rule;
    }
}

TEST(EnterTeamColors, RecieveMakesANewListEachTime) {
    SharedList<Team> teams = ThreeGreyTeams();
    EnterTeamColors tool(teams);
    tool.Recieve();
    const std::vector<RgbaColor> first = tool.recieved;
    tool.colors = {Red};
    tool.Enter();
    EXPECT_EQ(first[0], Grey) << "an earlier read is not changed by a later Enter";
    tool.Recieve();
    EXPECT_EQ(tool.recieved[0], Red);
}

}  // namespace
