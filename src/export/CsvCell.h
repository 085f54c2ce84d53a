#pragma once

#include <string>

// One CSV cell as it goes into a file. A cell holding the separator, a double quote or a line
// break is wrapped in double quotes with its inner quotes doubled (RFC 4180), so text typed by a
// player can never shift or split the columns; every other cell is written exactly as it is.
std::string CsvCell(const std::string& cell);
