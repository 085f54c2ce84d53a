// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Log.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Collects the log lines written while it lives, then puts the previous sink back.
class LogCapture {
public:
    LogCapture() : LogCapture(nullptr) {}
    // `onLine` sees each line the moment it is written.
    explicit LogCapture(std::function<void(const std::string&)> onLine) : m_onLine(std::move(onLine)) {
        m_previous = Log::SetSink([this](Log::Level level, const std::string& line) {
            lines.push_back({level, line});
            if (m_onLine) m_onLine(line);
        });
    }
    ~LogCapture() { Log::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(Log::Level level, const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.first == level && l.second.find(part) != std::string::npos;
        });
    }
    // The lines' texts in the order written, levels left out.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& l : lines) texts.push_back(l.second);
        return texts;
    }
    int Errors() const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const auto& l) { return l.first == Log::Level::Error; }));
    }

    std::vector<std::pair<Log::Level, std::string>> lines;

private:
    std::function<void(const std::string&)> m_onLine;
    Log::Sink m_previous;
};
