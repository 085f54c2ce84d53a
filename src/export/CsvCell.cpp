// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CsvCell.h"

#include <string_view>

// Builds CSV cells in two layers: CsvTextCell filters and defuses text, then hands it to CsvCell,
// which alone decides on quoting. An inner quote is doubled, so a"b becomes "a""b".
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

std::string CsvTextCell(const std::string& text) {
    std::string kept;
    kept.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) continue;
        // U+0080 to U+009F in UTF-8: the C1 controls, CSI among them.
        if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            ++i;
            continue;
        }
        kept += static_cast<char>(c);
    }
    // Checked on the filtered text, because a dropped control character may have stood before the
    // "=". The apostrophe goes in before quoting, so it ends up inside the quotes.
    if (!kept.empty() && std::string_view("=+-@\t\r").find(kept.front()) != std::string_view::npos)
        kept.insert(kept.begin(), '\'');
    return CsvCell(kept);
}
