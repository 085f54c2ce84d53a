/*
 * Scans a cell for characters that need quoting and rewrites it only if one is found: a"b becomes
 * "a""b".
 */
#include "export/CsvCell.h"

std::string CsvCell(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted;
    quoted.reserve(cell.size() + 2);
    quoted += '"';
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}
