// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The subcommands of pelorama-save, one function each: the arguments after the subcommand's
// name, the streams to write to; returns the exit status. main() finds them by name.
namespace SaveTool {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_IO = 1;       // a file or standard output could not be written
inline constexpr int EXIT_REFUSED = 2;  // a save that cannot be loaded, an output refused
inline constexpr int EXIT_USAGE = 2;    // an unknown option, a missing argument

struct Command {
    const char* name;
    const char* usage;  // the arguments, for the usage line
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// pelorama-save check FILE...: a save, or a recovery file (named *.jsonl, or one moved aside
// under *.jsonl.SOMETHING), judged as the app judges it at start-up.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pelorama-save export FILE [--csv OUT] [--pdf OUT] [--png OUT]
int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pelorama-save serve FILE [--address A] [--port P]
int Serve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A save file's verdict as `check` gives it: "KEY, stage N of M, turn T" with `accepted`, or
// why it cannot be resumed.
std::string SaveVerdict(const std::string& file, bool& accepted);

// Text from a file or the command line on one line of output: control characters (line
// breaks, terminal escapes) become "?".
std::string OneLine(const std::string& text);

// The text of the save file `file`, read in bounded time and memory (a regular file of at most
// GameLimits::MAX_FILE_BYTES). Throws BoundedReadError saying why not.
std::string ReadSaveFile(const std::string& file);
// The key a save file is resumed under, from its name, as on the saved-games screen: the name
// without ".json".
std::string FileKey(const std::string& file);

// Standard output was closed or full: one line on `err` saying so; returns EXIT_IO.
int OutputFailed(std::ostream& err, const std::string& command);

}  // namespace SaveTool
