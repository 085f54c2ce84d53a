// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StageChain.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

// Keeps two lists of stages in step: the whole chain, and the run still to be raced, whose front
// is the current stage. Edits go to both, but Next shortens only the run, so the run may lack
// stages the chain still has. Stages are matched on all their fields, not on stageId alone.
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
    // Does nothing for a stage that Next has already dropped from the run.
    std::erase(stageRun.Vec(), stage);
    return true;
}

void StageChain::InsertStage(size_t index, const Stage& stage) {
    if (stages.Contains(stage))
        throw std::logic_error("stage " + std::to_string(stage.stageId) + " (" + stage.name +
                               ") is already in the stage chain");
    std::vector<Stage>& all = stages.Vec();
    std::vector<Stage>& run = stageRun.Vec();
    // The index is clamped to each list's own size, so one past the end appends.
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(index, all.size())), stage);
    run.insert(run.begin() + static_cast<std::ptrdiff_t>(std::min(index, run.size())), stage);
}

namespace {

// Shifts the stages in between by one: in A B C D, moving B by 2 gives A C D B. A target outside
// the list is refused, not clamped.
bool Move(std::vector<Stage>& list, const Stage& stage, int offset) {
    const auto at = std::find(list.begin(), list.end(), stage);
    if (at == list.end()) return false;
    const std::ptrdiff_t from = at - list.begin();
    const std::ptrdiff_t to = from + offset;
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(list.size())) return false;
    if (to > from)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    return true;
}

}  // namespace

bool StageChain::MoveStage(const Stage& stage, int offset) {
    // Checked on both lists first: a move that one of them cannot make changes neither.
    std::vector<Stage> all = stages.Vec();
    std::vector<Stage> run = stageRun.Vec();
    if (!Move(all, stage, offset)) return false;
    // With chain A B C and run B C, B cannot move by -1, as it already heads the run.
    if (std::find(run.begin(), run.end(), stage) != run.end() && !Move(run, stage, offset)) return false;
    stages.Vec() = std::move(all);
    stageRun.Vec() = std::move(run);
    return true;
}

Stage StageChain::Current() const {
    if (stageRun.empty()) throw std::out_of_range("the stage chain has no stage left to run");
    return stageRun[0];
}

// Needs two stages in the run: a last one is erased before Current throws.
Stage StageChain::Next() {
    if (stageRun.empty()) throw std::out_of_range("the stage chain has no stage left to run");
    stageRun.erase(stageRun.begin());
    return Current();
}
