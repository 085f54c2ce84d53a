// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// One stage of a race. A value record, never changed after creation.
struct Stage {
    std::string name;
    int32_t stageId = 0;          // key of the session's stage and stage-results tables
    int32_t officialNum = 0;      // the number printed for the user
    int32_t minutes = 0;          // race clock at the start of the stage
    int32_t length = 0;           // kilometres
    int32_t mountainBonuses = 0;  // how many mountain bonus points
    int32_t sprintBonuses = 0;    // how many intermediate sprints

    friend bool operator==(const Stage&, const Stage&) = default;
};
