// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The one log facility. Core writes diagnostic lines here; the app routes them to Qt's logging,
// tests can capture them. Lines are never shown to the user.
namespace Log {

enum class Level { Info, Error };
using Sink = std::function<void(Level, const std::string&)>;

void Info(const std::string& line);
void Error(const std::string& line);

// Replaces the sink (the default writes to standard error). Returns the previous one so a test
// can restore it.
Sink SetSink(Sink sink);

}  // namespace Log
