// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/InitNames.h"

#include "content/Content.h"
#include "screens/TeamsScene.h"

#include <set>
#include <string>

InitNames::InitNames(TeamsScene* scene)
    : maleNames(NameDatabase::FromJson(Content::MaleNamesJson())),
      femaleNames(NameDatabase::FromJson(Content::FemaleNamesJson())),
      teamsScene(scene) {}

void InitNames::Start() {
    // The teams are copies sharing their rider lists with the screen's list, so a rider written
    // back through a copy is renamed in the list itself.
    // No name twice in the list, so none twice in a race whichever teams ride it: the players
    // tell riders apart by name, in the results as on the board.
    std::set<std::string> taken;
    for (Team team : teamsScene->teamsData.teams) {
        for (std::size_t i = 0; i < team.riders.size(); ++i) {
            Rider rider = team.riders[i];
            const NameDatabase& names = NameDatabase::UniformDraw() > 0.5 ? maleNames : femaleNames;
            rider.name = names.GetRandomName(NameDatabase::UniformDraw(), taken);
            taken.insert(rider.name);
            team.riders[i] = rider;
        }
    }
}
