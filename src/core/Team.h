// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/Rider.h"
#include "core/SharedList.h"

// A team taking part. A value record whose `riders` and `color` are handles: every copy of a
// team shares the same rider list and the same colour array.
struct Team {
    std::string teamId;        // a decimal integer written as text
    std::string name;
    SharedList<Rider> riders;  // roster order
    SharedList<float> color;   // red, green, blue, alpha, each 0..1

    Team() = default;
    // Keeps the list and the array as handles (not copies), then gives every rider this team's id.
    Team(std::string name, SharedList<float> color, SharedList<Rider> riders, std::string teamId);

    // Sets each rider's teamId to the team's, index by index (read, change, write back).
    void UpdateRidersTeamId();
    // Writes each changed rider over the first rider with the same number; riders whose number
    // matches none are ignored. Never adds or removes a rider.
    void ApplyChangeToRiders(const SharedList<Rider>& changedRiders);

    // Equal ids and names, and the very same rider list and colour array (handles, not contents).
    friend bool operator==(const Team& a, const Team& b) {
        return a.teamId == b.teamId && a.name == b.name && a.riders.IsSame(b.riders) && a.color.IsSame(b.color);
    }
};
