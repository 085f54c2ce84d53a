// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/SharedList.h"
#include "core/Stage.h"

// A built-in stage race: its name and the stageIds of its stages in race order (the stage
// selection screen refers to it as StageScene::StageRace).
struct StageRace {
    std::string name;
    SharedList<int32_t> stageIds;
};

// The stage lists as stored under "stages_data" (StageScene::StageData on the screen side).
struct StageData {
    SharedList<StageRace> raceStages;
    SharedList<Stage> allStages;
};
