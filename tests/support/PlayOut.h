// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameLimits.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"

// Resumes the manager's game as the screens do and plays it to the end of the race through the
// entries the panels hand over: each stage one turn, every open bonus filled with the riders on
// offer, every rider still in the stage placed in groups of three, and the next stage started.
// Any refusal or engine error on the way throws: a game the save check accepts must get
// through. Returns the stages played.
inline int PlayOut(SessionManager& manager) {
    // Each step reads the current session anew: an entry may replace it.
    const auto S = [&manager]() -> Session& { return *manager.session; };
    S().BuildDictionaries();
    S().OnLoadSession();
    int stages = 0;
    const auto next = [&]() {
        ++stages;
        if (!RaceActions::HasNextStage(S())) return false;
        RaceActions::StartNextStage(S());
        return true;
    };
    if (S().data.saveOnStageFinished) {
        S().StageFinished();
        if (!next()) return stages;
    }
    for (;;) {
        if (S().GetTime() < GameLimits::MAX_CLOCK_MINUTES) manager.Enter(RaceEntry::Turn());
        for (BonusType type : {BonusType::M, BonusType::S}) {
            const Session::StageResults stage = S().GetCurrentStageResults();
            const auto& bonuses = type == BonusType::M ? stage.mountainResultsList : stage.sprintResultsList;
            for (size_t b = 0; b < bonuses.size(); ++b) {
                const Session::BonusResults bonus = bonuses[b];
                std::vector<std::string> ids;
                for (const Rider& r : RaceActions::RidersOfStage(S())) {
                    if (bonus.riderIds.size() + ids.size() >= 4) break;
                    if (!bonus.riderIds.Contains(r.GetNumber())) ids.push_back(r.GetNumber());
                }
                if (!ids.empty()) manager.Enter(RaceEntry::Bonus(type, static_cast<int32_t>(b), ids));
            }
        }
        const std::vector<Rider> left = RaceActions::RidersToPlace(S());
        if (left.empty()) throw std::logic_error("no rider to place in stage " + std::to_string(stages + 1));
        bool last = false;
        for (size_t i = 0; i < left.size() && !last; i += 3) {
            std::vector<std::string> group;
            for (size_t j = i; j < left.size() && j < i + 3; ++j) group.push_back(left[j].GetNumber());
            const int seconds = static_cast<int>(i % 60);
            last = manager.Enter(RaceEntry::Finish(seconds, group)).closedStage;
        }
        if (!last) throw std::logic_error("the stage did not end with its last rider");
        if (!next()) return stages;
    }
}
