// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets that go through real files share: a data folder of their own for the
// run, emptied of saves before each input, and one way to report a finding.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DataHandler.h"
#include "core/Log.h"

namespace fuzz {

inline std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Memory-backed when there is one: every input goes through a real file. The store reads and
// writes there; the log is silenced; the folder goes at exit.
inline void UseDataFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Folder() = base / (prefix + std::to_string(::getpid()));
    fs::create_directories(Folder() / "saves");
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Folder(), ec);
    });
    DataHandler::SetDataFolder(Folder().string());
    Log::SetSink([](Log::Level, const std::string&) {});
}

// A clean saves folder for the next input: playing an input writes its end-of-stage saves.
inline void EmptySaves() {
    std::error_code ec;
    std::filesystem::remove_all(Folder() / "saves", ec);
    std::filesystem::create_directories(Folder() / "saves");
}

[[noreturn]] inline void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "finding: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace fuzz
