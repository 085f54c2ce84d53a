// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Reads a PDF back with poppler's command-line tools, as a person's viewer would see it.
namespace Poppler {

// The tool's standard output; empty when it did not run or failed.
inline std::string Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().toStdString();
}

// The text of every page in layout mode (columns kept on one line), one entry per page.
inline std::vector<std::string> PageTexts(const std::string& pdf) {
    const std::string text = Run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    std::vector<std::string> pages;
    std::string page;
    for (char c : text) {
        if (c == '\f') {
            pages.push_back(page);
            page.clear();
        } else {
            page += c;
        }
    }
    if (!page.empty()) pages.push_back(page);
    return pages;
}

// Reads on from line `at` of page `page` (PageTexts) to the first line that holds every
// non-blank cell, in order, and moves the place past it: a row read back whole from one line
// of one page. False when no line further on does.
inline bool FindOnOneLine(const std::vector<std::string>& pages, const std::vector<std::string>& cells,
                          std::size_t& page, std::size_t& at) {
    while (page < pages.size()) {
        const std::size_t end = pages[page].find('\n', at);
        if (end == std::string::npos) {
            ++page;
            at = 0;
            continue;
        }
        const std::string line = pages[page].substr(at, end - at);
        at = end + 1;
        std::size_t cursor = 0;
        bool all = true;
        for (const std::string& cell : cells) {
            if (cell.find_first_not_of(' ') == std::string::npos) continue;
            cursor = line.find(cell, cursor);
            if (cursor == std::string::npos) {
                all = false;
                break;
            }
            cursor += cell.size();
        }
        if (all) return true;
    }
    return false;
}

// "Pages:" of pdfinfo; -1 when it cannot be read.
inline int PageCount(const std::string& pdf) {
    const std::string info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    const auto at = info.find("Pages:");
    if (at == std::string::npos) return -1;
    return std::stoi(info.substr(at + 6));
}

// The value of a pdfinfo field ("Page size:", "Title:"), trimmed; empty when absent.
inline std::string Info(const std::string& pdf, const std::string& field) {
    const std::string info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    const auto at = info.find(field);
    if (at == std::string::npos) return {};
    auto start = info.find_first_not_of(' ', at + field.size());
    auto end = info.find('\n', start);
    return info.substr(start, end - start);
}

}  // namespace Poppler
