// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FileText.h"
#include "TempDir.h"

// Runs pelorama-replay as a user would: the script in `dir`, the data folder `dir`/data, the
// standard output and error caught in files.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

// The tool with `args` as given, its output caught in `dir`.
inline ToolRun RunTool(const TempDir& dir, const std::string& args) {
    const std::string tool = std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama-replay";
    const std::string command = Quote(tool) + " " + args + " > " + Quote((dir.Path() / "out").string()) + " 2> " +
                                Quote((dir.Path() / "err").string());
    ToolRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(dir.Path() / "out");
    run.err = ReadFile(dir.Path() / "err");
    return run;
}

inline ToolRun Replay(const TempDir& dir, const std::string& script, const std::string& extra = "") {
    const std::filesystem::path scriptFile = dir.Path() / "script.json";
    std::ofstream(scriptFile, std::ios::binary) << script;
    return RunTool(dir, Quote(scriptFile.string()) + " --data-dir " + Quote((dir.Path() / "data").string()) + " " +
                            extra);
}
