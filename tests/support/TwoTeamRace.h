#pragma once

#include <memory>
#include <string>

#include "core/SessionManager.h"
#include "core/StageChain.h"

// Ten riders in two teams (1-5 and 11-15); stage 1 (one mountain, two sprints, 125 minutes)
// and stage 2 (no bonus), the first stage open as the timer opens it. A new session "K" of
// `manager`.
inline void NewTwoTeamRace(SessionManager& manager) {
    manager.CreateSession("K");
    Session& s = *manager.session;
    SharedList<Rider> a, b;
    for (int n = 1; n <= 5; ++n) a.push_back(Rider{"1", "A" + std::to_string(n), n});
    for (int n = 11; n <= 15; ++n) b.push_back(Rider{"2", "B" + std::to_string(n), n});
    s.data.teams = SharedList<Team>{Team("A", SharedList<float>{1, 0, 0, 1}, a, "1"),
                                    Team("B", SharedList<float>{0, 0, 1, 1}, b, "2")};
    for (const Rider& r : a) s.data.riders.push_back(r);
    for (const Rider& r : b) s.data.riders.push_back(r);
    auto chain = std::make_shared<StageChain>();
    chain->AddStage(Stage{"One", 4, 1, 125, 100, 1, 2});
    chain->AddStage(Stage{"Two", 5, 2, 60, 100, 0, 0});
    s.data.stageChain = chain;
    s.BuildDictionaries();
    s.CreateStageResults(s.GetCurrentStageId());
}
