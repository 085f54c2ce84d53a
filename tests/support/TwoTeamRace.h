// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "core/SessionManager.h"
#include "core/StageChain.h"
#include "TwoTeams.h"

// Ten riders in two teams (1-5 and 11-15); stage 1 (one mountain, two sprints, 125 minutes)
// and stage 2 (no bonus), the first stage open as the timer opens it. A new session "K" of
// `manager`.
inline void NewTwoTeamRace(SessionManager& manager) {
    manager.CreateSession("K");
    Session& s = *manager.session;
    AddTwoTeams(s, 5);
    auto chain = std::make_shared<StageChain>();
    chain->AddStage(Stage{"One", 4, 1, 125, 100, 1, 2});
    chain->AddStage(Stage{"Two", 5, 2, 60, 100, 0, 0});
    s.data.stageChain = chain;
    s.BuildDictionaries();
    s.CreateStageResults(s.GetCurrentStageId());
}

// A rider whose name is markup: a page shows it as those characters.
inline const std::string MARKUP_NAME = "<img src=x onerror=alert(1)>";

// The two-team race with rider 2 named in markup, which a page must show as text.
inline void NewRaceWithAMarkupName(SessionManager& manager) {
    NewTwoTeamRace(manager);
    Session& s = *manager.session;
    for (Team& team : s.data.teams)
        for (Rider& rider : team.riders)
            if (rider.number == 2) rider.name = MARKUP_NAME;
    s.riderIdToRiderDic.at("2").name = MARKUP_NAME;
}
