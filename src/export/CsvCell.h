// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One CSV cell as it goes into a file. A cell holding the separator, a double quote or a line
// break is wrapped in double quotes with its inner quotes doubled (RFC 4180), so text typed by a
// player can never shift or split the columns; every other cell is written exactly as it is.
std::string CsvCell(const std::string& cell);

// A cell for text a player typed (a team, rider or stage name), safe to open in a spreadsheet:
// control characters other than tab and line breaks (NUL, escape, the C1 controls) are dropped,
// and text that a spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab
// or a carriage return) gets the usual leading "'"; then it is quoted as CsvCell quotes. The
// system's own texts (ranks, "DNF", times) do not come through here and keep their bytes.
std::string CsvTextCell(const std::string& text);
