/*
 * Steps a race along by erasing the head of stageRun while stages keeps the full list;
 * StageProgress derives the stage number from the difference in their sizes.
 */
#include "core/StageChain.h"

#include <stdexcept>
#include <vector>

void StageChain::AddStage(const Stage& stage) {
    if (stages.Contains(stage))
        throw std::logic_error("stage " + std::to_string(stage.stageId) + " (" + stage.name +
                               ") is already in the stage chain");
    stages.push_back(stage);
    stageRun.push_back(stage);
}

bool StageChain::RemoveStage(const Stage& stage) {
    if (!stages.Contains(stage)) return false;
    std::erase(stages.Vec(), stage);
    std::erase(stageRun.Vec(), stage);
    return true;
}

Stage StageChain::Current() const {
    if (stageRun.empty()) throw std::out_of_range("the stage chain has no stage left to run");
    return stageRun[0];
}

Stage StageChain::Next() {
    // Checked before the erase, which is undefined on an empty list; Current checks again because
    // the erase may have taken the last stage.
    if (stageRun.empty()) throw std::out_of_range("the stage chain has no stage left to run");
    stageRun.erase(stageRun.begin());
    return Current();
}
