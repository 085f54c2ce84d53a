#include "screens/InitNames.h"

#include "content/Content.h"
#include "screens/TeamsScene.h"

InitNames::InitNames(TeamsScene* scene)
    : maleNames(NameDatabase::FromJson(Content::MaleNamesJson())),
      femaleNames(NameDatabase::FromJson(Content::FemaleNamesJson())),
      teamsScene(scene) {}

void InitNames::Start() {
    // The teams are copies sharing their rider lists with the screen's list, so a rider written
    // back through a copy is renamed in the list itself.
    for (Team team : teamsScene->teamsData.teams) {
        for (std::size_t i = 0; i < team.riders.size(); ++i) {
            Rider rider = team.riders[i];
            rider.name = NameDatabase::UniformDraw() > 0.5 ? maleNames.GetRandomName() : femaleNames.GetRandomName();
            team.riders[i] = rider;
        }
    }
}
