// SPDX-License-Identifier: GPL-3.0-or-later
#include "Log.h"

#include <iostream>

namespace Log {
namespace {

// Hands each line to one current sink shared by the whole program, at first standard error, where
// only errors get a prefix.
void WriteToStderr(Level level, const std::string& line) {
    (level == Level::Error ? std::cerr << "error: " : std::cerr) << line << '\n';
}

Sink& CurrentSink() {
    static Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Info(const std::string& line) { CurrentSink()(Level::Info, line); }
void Error(const std::string& line) { CurrentSink()(Level::Error, line); }

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty sink brings back standard error, so Info and Error still have a target.
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

}  // namespace Log
