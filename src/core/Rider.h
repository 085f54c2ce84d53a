// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// A rider of a team (a figurine on the board). A value record: copied everywhere; a rider
// inside a list is changed by reading it, changing the copy and writing it back.
struct Rider {
    std::string teamId;  // the rider's team; kept equal to it by Team::UpdateRidersTeamId
    std::string name;
    int32_t number = 0;  // race number, unique among the riders of a session

    // The rider id everywhere else: the race number in plain decimal ("7", "105", "-3").
    std::string GetNumber() const;

    // All three fields equal (search, containment and removal in rider lists).
    friend bool operator==(const Rider&, const Rider&) = default;
};
