// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Team.h"

#include <utility>

// Fills a team's members and keeps its riders in step with it. The constructor stores the handles
// first and then stamps the id, so the change shows in every copy sharing that roster.
Team::Team(std::string name, SharedList<float> color, SharedList<Rider> riders, std::string teamId)
    : teamId(std::move(teamId)), name(std::move(name)), riders(std::move(riders)), color(std::move(color)) {
    UpdateRidersTeamId();
}

void Team::UpdateRidersTeamId() {
    for (size_t i = 0; i < riders.size(); ++i) {
        Rider rider = riders[i];
        rider.teamId = teamId;
        riders[i] = rider;
    }
}

void Team::ApplyChangeToRiders(const SharedList<Rider>& changedRiders) {
    // A copy first: the changed list may be this team's own list.
    const std::vector<Rider> changes = changedRiders.Vec();
    for (const Rider& changed : changes) {
        for (size_t i = 0; i < riders.size(); ++i) {
            if (riders[i].number == changed.number) {
                // The whole record is replaced, teamId included: the changed rider's own id stays.
                riders[i] = changed;
                break;
            }
        }
    }
}
