// SPDX-License-Identifier: GPL-3.0-or-later
// pelorama-save COMMAND ARGS...: the saved games from the command line, through the same code
// the app runs. `pelorama-save --help`, `pelorama-save COMMAND --help`: the usage, on standard
// output; `--version`: "pelorama-save VERSION".
//
//   pelorama-save check FILE...
//     One line per file, in order: "FILE: ok: KEY, stage N of M, turn T" (the game would
//     resume as KEY on stage N of M at the turn the game timer would show) or
//     "FILE: refused: REASON". Exit status 0 when every file is accepted, 2 when any is
//     refused or on a usage error, 1 when the lines could not be written.
//
//   pelorama-save export FILE [--csv OUT] [--pdf OUT] [--png OUT]
//     Writes the results of the saved game FILE as the app shares them: the CSV report (byte
//     for byte the app's), the printable PDF, the standings picture; one line per file
//     written. A save that cannot be loaded: "FILE: refused: REASON" on standard error and
//     exit status 2, nothing written; the same for an output that is the save itself or not a
//     regular file. 2 on a usage error, 1 on a file that cannot be written.
//
//   pelorama-save serve FILE [--address A] [--port P]
//     Serves the live page of the saved game FILE (checked as check does: a refused save gets
//     check's line on standard error and exit status 2) and prints "serving http://A:P/r/TOKEN";
//     follows the file as it is saved again; SIGINT or SIGTERM end it with exit status 0.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "core/BoundedRead.h"
#include "core/GameLimits.h"
#include "core/Log.h"
#include "tools/common/ToolArguments.h"
#include "tools/common/ToolOutput.h"

namespace {

const SaveTool::Command COMMANDS[] = {
    {"check", "FILE...", SaveTool::Check},
    {"export", "FILE [--csv OUT] [--pdf OUT] [--png OUT]", SaveTool::Export},
    {"serve", "FILE [--address A] [--port P]", SaveTool::Serve},
};

void CommandLines(std::ostream& out) {
    for (const SaveTool::Command& c : COMMANDS) out << "  pelorama-save " << c.name << ' ' << c.usage << '\n';
}

int Usage(const std::string& problem) {
    std::cerr << "pelorama-save: " << SaveTool::OneLine(problem) << "\nusage:\n";
    CommandLines(std::cerr);
    return SaveTool::EXIT_USAGE;
}

int Help() {
    std::cout << "usage: pelorama-save COMMAND ARGS...\n"
                 "\n"
                 "Saved games from the command line, through the same code the app runs.\n"
                 "\n";
    CommandLines(std::cout);
    std::cout << "\n"
                 "  -h, --help   show this help and exit (after a command: that command's help)\n"
                 "  --version    show the version and exit\n";
    return ToolOutput::Flushed(std::cout) ? SaveTool::EXIT_OK : SaveTool::OutputFailed(std::cerr, "");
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

int OutputFailed(std::ostream& err, const std::string& command) {
    const int error = errno;
    err << "pelorama-save" << (command.empty() ? "" : " " + command) << ": cannot write to standard output"
        << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return EXIT_IO;
}

}  // namespace SaveTool

int main(int argc, char** argv) {
    // Only the lines the commands print: the store's diagnostics stay out of the output.
    Log::SetSink([](Log::Level, const std::string&) {});
    const std::vector<std::string> all(argv + 1, argv + argc);
    // The options before the command are the tool's own; the rest belong to the command.
    std::size_t command = 0;
    while (command < all.size() && all[command].size() > 1 && all[command][0] == '-' && all[command] != "--") ++command;
    const ToolArguments::Parsed own = ToolArguments::Parse(
        std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(command)),
        {ToolArguments::HELP, ToolArguments::VERSION});
    if (own.Has("help")) return Help();
    if (own.Has("version")) {
        std::cout << ToolArguments::VersionLine("pelorama-save") << '\n';
        return ToolOutput::Flushed(std::cout) ? SaveTool::EXIT_OK : SaveTool::OutputFailed(std::cerr, "");
    }
    if (!own.problem.empty()) return Usage(own.problem);
    if (command < all.size() && all[command] == "--") ++command;
    if (command >= all.size()) return Usage("no command given");
    const std::string name = all[command];
    const std::vector<std::string> args(all.begin() + static_cast<std::ptrdiff_t>(command) + 1, all.end());
    for (const SaveTool::Command& c : COMMANDS)
        if (name == c.name) return c.run(args, std::cout, std::cerr);
    return Usage("unknown command \"" + name + "\"");
}
