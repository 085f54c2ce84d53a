// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ColorTranslator.h"

// Classifications as the printed report lays them out: texts already made (rank groups, times,
// gaps), one optional team colour per row. Knows nothing of how they are drawn.

struct ShareColumn {
    std::string caption;
    bool alignRight = false;
    // Takes the width the other columns leave (names); the others keep their natural width.
    bool stretch = false;
    // The row's team colour is drawn as a small mark in front of this cell.
    bool teamMark = false;
};

struct ShareRow {
    std::vector<std::string> cells;  // one per column
    std::optional<RgbaColor> teamColor;
};

struct ShareTable {
    std::string title;
    std::vector<ShareColumn> columns;
    std::vector<ShareRow> rows;
};

// One part of the report (the general classifications, or one stage), started on a page of
// its own.
struct ShareSection {
    std::string title;
    std::string subtitle;
    std::vector<ShareTable> tables;
};

struct ShareDocument {
    std::string raceName;  // on every page
    std::vector<ShareSection> sections;
};
