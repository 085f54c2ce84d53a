// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "TwoTeams.h"

// A small game the app could have saved: teams "1" (riders 1-3) and "2" (riders 11-13), three
// stages (ids 7, 8, 9; stage 8 has two mountain and one sprint bonus), stage 1 complete and
// stage 2 running at turn 3 with a mountain bonus entered and riders 1 and 11 across the line.
// Left as the manager's current session under `key`.
inline void StartSmallGame(SessionManager& manager, const std::string& key) {
    manager.CreateSession(key);
    Session& s = *manager.session;
    AddTwoTeams(s, 3);
    auto chain = std::make_shared<StageChain>();
    chain->AddStage(Stage{"One", 7, 1, 120, 100, 0, 1});
    chain->AddStage(Stage{"Two", 8, 2, 60, 100, 2, 1});
    chain->AddStage(Stage{"Three", 9, 3, 90, 100, 1, 0});
    s.data.stageChain = chain;
    s.BuildDictionaries();
    s.CreateStageResults(s.GetCurrentStageId());
    RaceActions::EnterBonus(s, BonusType::S, 0, {"2", "12"});
    RaceActions::EnterFinishGroup(s, 10, {"1", "2", "3", "11", "12", "13"});
    s.StageFinished();
    RaceActions::StartNextStage(s);
    for (int t = 0; t < 3; ++t) s.NextTurn();
    RaceActions::EnterBonus(s, BonusType::M, 0, {"3", "13", "1"});
    RaceActions::EnterFinishGroup(s, 20, {"11", "1"});
}

// The save file text of that game.
inline std::string SmallGameText(const std::string& key) {
    SessionManager manager;
    StartSmallGame(manager, key);
    return StoreJson::Write(manager.session->data);
}

// Files of megabytes are written as text: a JSON tree of that size takes a debug build seconds
// to build and write. GROWN is the JSON string a test puts where the file grows; Grown replaces
// it in `text` with `grown`.
inline const std::string GROWN = "@grown@";
inline std::string Grown(std::string text, const std::string& grown) {
    const std::string mark = '"' + GROWN + '"';
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? text : text.replace(at, mark.size(), grown);
}

// `count` items made by `item` (given 0 to count - 1), comma-separated.
template <typename F>
std::string Repeated(int count, F item) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        text += item(i);
    }
    return text;
}

// `count` empty sprint records of stage 8, bonus ids from `first` on.
inline std::string SprintRecordsText(int first, int count) {
    return Repeated(count, [first](int i) {
        return R"({"stageId":8,"bonusId":)" + std::to_string(first + i) + R"(,"riderIds":[]})";
    });
}
