// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SharedList.h"
#include "core/Stage.h"

// The stages of a race in running order, and those still to run. A reference object: one per
// session (held through a std::shared_ptr), its lists changed in place.
class StageChain {
public:
    SharedList<Stage> stages;    // every stage of the race; never shrinks
    SharedList<Stage> stageRun;  // the stages not yet finished; the first is the current one

    StageChain() = default;

    // Appends a copy to both lists. An exact duplicate (all seven fields) of a stage already in
    // the chain throws std::logic_error and changes nothing.
    void AddStage(const Stage& stage);
    // Takes an exact copy of `stage` out of both lists (the chain being built, before the race);
    // false when the chain does not hold it.
    bool RemoveStage(const Stage& stage);
    // Puts a copy of `stage` back at `index` of both lists (the chain being built; past the end
    // appends), as a removal taken back. An exact duplicate throws std::logic_error and changes
    // nothing.
    void InsertStage(size_t index, const Stage& stage);
    // Moves an exact copy of `stage` `offset` places later (earlier when negative) in both lists
    // (the chain being built); false, and nothing changed, when the chain does not hold it or
    // the move would leave the chain.
    bool MoveStage(const Stage& stage, int offset);
    // A copy of stageRun[0]; std::out_of_range when no stage remains.
    Stage Current() const;
    // Drops the current stage and returns the new current one. Throws std::out_of_range when no
    // stage remains, or when the drop emptied the list (the drop is not undone).
    Stage Next();
};
