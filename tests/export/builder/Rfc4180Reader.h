// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A small, strict RFC 4180 reader: the way a spreadsheet reads our files back. Records end
// at CRLF or LF outside quotes; a file's final line break ends the last record and adds none.
inline std::vector<std::vector<std::string>> ReadRfc4180(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    bool afterQuote = false;
    auto endCell = [&] {
        record.push_back(cell);
        cell.clear();
        afterQuote = false;
    };
    auto endRecord = [&] {
        endCell();
        records.push_back(record);
        record.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
                afterQuote = true;
            }
        } else if (c == ',') {
            endCell();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            endRecord();
        } else if (c == '"' && cell.empty() && !afterQuote) {
            quoted = true;
        } else if (c == '"' || afterQuote) {
            throw std::runtime_error("stray quote or text after a closing quote at byte " + std::to_string(i));
        } else {
            cell += c;
        }
    }
    if (quoted) throw std::runtime_error("unterminated quoted cell");
    if (!cell.empty() || !record.empty() || afterQuote) endRecord();
    return records;
}
