// pelorama-save COMMAND ARGS...: the saved games from the command line, through the same code
// the app runs.
//
//   pelorama-save check FILE...
//     One line per file, in order: "FILE: ok: KEY, stage N of M, turn T" (the game would
//     resume as KEY on stage N of M at the turn the game timer would show) or
//     "FILE: refused: REASON". Exit status 0 when every file is accepted, 2 when any is
//     refused, 1 on a usage error.
//
//   pelorama-save export FILE [--csv OUT] [--pdf OUT] [--png OUT]
//     Writes the results of the saved game FILE as the app shares them: the CSV report (byte
//     for byte the app's), the printable PDF, the standings picture; one line per file
//     written. A save that cannot be loaded: "FILE: refused: REASON" on standard error and
//     exit status 2, nothing written. 1 on a usage error or a file that cannot be written.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "core/BoundedRead.h"
#include "core/GameLimits.h"
#include "core/Log.h"

namespace {

const SaveTool::Command COMMANDS[] = {
    {"check", "FILE...", SaveTool::Check},
    {"export", "FILE [--csv OUT] [--pdf OUT] [--png OUT]", SaveTool::Export},
};

int Usage(const std::string& problem) {
    std::cerr << "pelorama-save: " << problem << "\nusage:\n";
    for (const SaveTool::Command& c : COMMANDS) std::cerr << "  pelorama-save " << c.name << ' ' << c.usage << '\n';
    return SaveTool::EXIT_USAGE;
}

}  // namespace

namespace SaveTool {

std::string OneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return line;
}

std::string ReadSaveFile(const std::string& file) { return ReadBoundedFile(file, GameLimits::MAX_FILE_BYTES); }

std::string FileKey(const std::string& file) {
    const std::filesystem::path path(file);
    return path.extension() == ".json" ? path.stem().string() : path.filename().string();
}

}  // namespace SaveTool

int main(int argc, char** argv) {
    // Only the lines the commands print: the store's diagnostics stay out of the output.
    Log::SetSink([](Log::Level, const std::string&) {});
    if (argc < 2) return Usage("no command given");
    const std::string name = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const SaveTool::Command& c : COMMANDS)
        if (name == c.name) return c.run(args, std::cout, std::cerr);
    return Usage("unknown command \"" + SaveTool::OneLine(name) + "\"");
}
