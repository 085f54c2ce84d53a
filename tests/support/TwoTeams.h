// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/Session.h"

// Two teams of `perTeam` riders into a new session: team "1" rides numbers 1.., team "2"
// numbers 11.., riders named after their team's letter and number ("A2", "B12").
struct TwoTeamsLook {
    std::string firstName = "A", secondName = "B";
    SharedList<float> firstColor{1, 0, 0, 1}, secondColor{0, 0, 1, 1};
};

inline void AddTwoTeams(Session& s, int perTeam, const TwoTeamsLook& look = {}) {
    SharedList<Rider> a, b;
    for (int n = 1; n <= perTeam; ++n) a.push_back(Rider{"1", "A" + std::to_string(n), n});
    for (int n = 11; n < 11 + perTeam; ++n) b.push_back(Rider{"2", "B" + std::to_string(n), n});
    s.data.teams = SharedList<Team>{Team(look.firstName, look.firstColor, a, "1"),
                                    Team(look.secondName, look.secondColor, b, "2")};
    for (const Rider& r : a) s.data.riders.push_back(r);
    for (const Rider& r : b) s.data.riders.push_back(r);
}
