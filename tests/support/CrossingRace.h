// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/RaceEntry.h"
#include "core/RaceLog.h"
#include "core/Session.h"
#include "core/SharedList.h"
#include "core/StageChain.h"
#include "core/StoreJson.h"

// A race as large as a field makes it, played to near its end: on `stages` stages of no bonus
// every rider of a field numbered 1 to `riders` crosses alone, in an order of its own in every
// stage (7919 is prime to the field), now and then two riders level in time, a turn every sixty
// riders; the last stage stops with a fifth of the field still racing. `data` holds the field;
// it gets the stages, and the text of its save after those entries is returned.
struct CrossingRace {
    std::string text;
    size_t entries = 0;
};

inline CrossingRace PlayCrossingRace(Session::Data data, int riders, int stages) {
    auto chain = std::make_shared<StageChain>();
    for (int i = 0; i < stages; ++i)
        chain->AddStage(Stage{"Stage " + std::to_string(i + 1), i + 1, i + 1, 600 + 10 * i, 150, 0, 0});
    data.stageChain = chain;
    std::vector<RaceEntry> list;
    for (int stage = 0; stage < stages; ++stage) {
        const int racing = stage + 1 == stages ? riders * 4 / 5 : riders;
        for (int i = 0; i < racing; ++i) {
            if (i > 0 && i % 60 == 0) list.push_back(RaceEntry::Turn());
            list.push_back(RaceEntry::Finish((i / 2) % 60, {std::to_string((i * 7919) % riders + 1)}));
        }
    }
    RaceLog::Played played = RaceLog::Play(data, list);
    Session::Data saved = played.session->data;
    saved.entries = SharedList<RaceEntry>(list);
    return CrossingRace{StoreJson::Write(saved), list.size()};
}
