// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FileText.h"
#include "TempDir.h"
#include "tools/common/ToolArguments.h"

namespace {

// Starts the built programs through a shell and checks exit status, standard output and standard
// error for help, version and wrong usage, then checks the argument parser directly, in process.
// RunProgram turns a command line into a ToolRun: it redirects both streams to files, waits for
// the program and reads the files back. The tables hold one command line a row, and the loops
// below them apply the same checks to each row. Status 0 means answered, 2 wrong usage and 1 an
// answer that could not be written; -1 stands for a run that did not exit normally.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// The program as a user starts it from a shell with no display, in `dir`, its standard output
// sent to `stdoutTo` (a file in `dir` unless given). No display: help and version must not need
// one, and the app must not open a window for them.
ToolRun RunProgram(const TempDir& dir, const std::string& program, const std::string& args,
               const std::string& stdoutTo = "") {
    const std::string out = stdoutTo.empty() ? (dir.Path() / "out").string() : stdoutTo;
    // `args` goes in unquoted so that the shell splits it: "s.json --data-dir" arrives as two
    // arguments, and an empty `args` as none. The paths are in single quotes, so they must not
    // hold one themselves. `timeout` ends a program that hangs after 30 seconds, and its own
    // status 124 then matches no expected one. Input comes from /dev/null, so a program that reads
    // it meets the end at once.
    const std::string command = "cd '" + dir.Str() + "' && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(PELORAMA_BINARY_DIR) + "/bin/" + program + "' " + args + " > '" + out +
                                "' 2> '" + (dir.Path() / "err").string() + "' < /dev/null";
    ToolRun run;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: an exit with 2 has to be taken out with
    // WEXITSTATUS. A shell ended by a signal has no exit code and leaves -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A target the caller chose is not read back: /dev/full gives zero bytes without end when
    // read.
    if (stdoutTo.empty()) run.out = ReadFile(dir.Path() / "out");
    run.err = ReadFile(dir.Path() / "err");
    return run;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string Version(const std::string& program) { return program + " " + PELORAMA_VERSION; }

enum class Stream { Out, Err };

TEST(CommandLine, EveryToolAnswersHelpVersionAndUsageErrorsAlike) {
    struct Case {
        const char* program;
        std::string args;
        Stream stream;          // where the answer goes; the other stream stays empty
        std::string firstLine;  // the answer's first line begins with this
        int status;
    };
    const std::string replayUsage = "usage: pelorama-replay SCRIPT.json --data-dir DIR [--report FILE]";
    const std::string convertUsage = "usage: pelorama-convert CSVFILE [--debug]";
    // Where a row holds just the start of the line, the rest is free to change: "usage: pelorama"
    // also accepts the options listed after it. "--bogus --help" shows that help wins over an
    // unknown option, with status 0 and nothing on standard error.
    const Case cases[] = {
        {"pelorama", "--help", Stream::Out, "usage: pelorama [--help] [--version]", 0},
        {"pelorama", "-h", Stream::Out, "usage: pelorama [--help] [--version]", 0},
        {"pelorama", "--version", Stream::Out, Version("pelorama"), 0},
        {"pelorama", "--bogus", Stream::Err, "pelorama: unknown option --bogus (usage: pelorama", 2},
        {"pelorama", "-platform", Stream::Err, "pelorama: Missing value after '-platform'", 2},
        {"pelorama", "stray", Stream::Err, "pelorama: unexpected argument \"stray\"", 2},
        {"pelorama", "--bogus --help", Stream::Out, "usage: pelorama", 0},

        {"pelorama-replay", "--help", Stream::Out, replayUsage, 0},
        {"pelorama-replay", "-h", Stream::Out, replayUsage, 0},
        {"pelorama-replay", "--version", Stream::Out, Version("pelorama-replay"), 0},
        {"pelorama-replay", "--bogus", Stream::Err, "pelorama-replay: unknown option --bogus (" + replayUsage, 2},
        {"pelorama-replay", "s.json --data-dir", Stream::Err, "pelorama-replay: --data-dir needs a value", 2},
        {"pelorama-replay", "s.json --data-dir d --report", Stream::Err, "pelorama-replay: --report needs a value", 2},
        {"pelorama-replay", "--data-dir d", Stream::Err, "pelorama-replay: no script given", 2},
        {"pelorama-replay", "--help=yes", Stream::Err, "pelorama-replay: option --help takes no value", 2},

        {"pelorama-convert", "--help", Stream::Out, convertUsage, 0},
        {"pelorama-convert", "-h", Stream::Out, convertUsage, 0},
        {"pelorama-convert", "--version", Stream::Out, Version("pelorama-convert"), 0},
        {"pelorama-convert", "--bogus", Stream::Err, "pelorama-convert: unknown option --bogus (" + convertUsage, 2},
        {"pelorama-convert", "--debug", Stream::Err, "pelorama-convert: no CSV file given (" + convertUsage, 2},

        {"pelorama-save", "--help", Stream::Out, "usage: pelorama-save COMMAND ARGS...", 0},
        {"pelorama-save", "-h", Stream::Out, "usage: pelorama-save COMMAND ARGS...", 0},
        {"pelorama-save", "--version", Stream::Out, Version("pelorama-save"), 0},
        {"pelorama-save", "--bogus", Stream::Err, "pelorama-save: unknown option --bogus", 2},
        {"pelorama-save", "", Stream::Err, "pelorama-save: no command given", 2},
        {"pelorama-save", "repair x.json", Stream::Err, "pelorama-save: unknown command \"repair\"", 2},
        {"pelorama-save", "check --help", Stream::Out, "usage: pelorama-save check FILE...", 0},
        {"pelorama-save", "check -h", Stream::Out, "usage: pelorama-save check FILE...", 0},
        {"pelorama-save", "check --bogus x.json", Stream::Err, "pelorama-save check: unknown option --bogus", 2},
        {"pelorama-save", "check", Stream::Err, "pelorama-save check: no file given", 2},
        {"pelorama-save", "export --help", Stream::Out, "usage: pelorama-save export FILE [--csv OUT]", 0},
        {"pelorama-save", "export -h", Stream::Out, "usage: pelorama-save export FILE [--csv OUT]", 0},
        {"pelorama-save", "export x.json --bogus", Stream::Err, "pelorama-save export: unknown option --bogus", 2},
        {"pelorama-save", "export x.json --csv", Stream::Err, "pelorama-save export: --csv needs a value", 2},
        {"pelorama-save", "export --csv a.csv", Stream::Err, "pelorama-save export: no save file given", 2},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string what = std::string(c.program) + " " + c.args;
        const ToolRun run = RunProgram(dir, c.program, c.args);
        EXPECT_EQ(run.status, c.status) << what << "\n" << run.err;
        const std::string& answer = c.stream == Stream::Out ? run.out : run.err;
        const std::string& other = c.stream == Stream::Out ? run.err : run.out;
        // rfind from position 0 can match only at the start, so a result of 0 means that the first
        // line begins with the expected text.
        EXPECT_EQ(FirstLine(answer).rfind(c.firstLine, 0), 0u) << what << ": " << answer;
        EXPECT_EQ(other, "") << what;
        if (c.status == 0) {
            EXPECT_EQ(answer.back(), '\n') << what;
        }
    }
}

// An answer that could not be written is no answer: a full standard output never exits 0.
TEST(CommandLine, AFullStandardOutputIsAFailure) {
    struct Case { const char* program; const char* args; };
    const Case cases[] = {
        {"pelorama", "--help"},        {"pelorama", "--version"},      {"pelorama-replay", "--help"},
        {"pelorama-replay", "--version"}, {"pelorama-convert", "--help"}, {"pelorama-convert", "--version"},
        {"pelorama-save", "--help"},   {"pelorama-save", "--version"}, {"pelorama-save", "check --help"},
        {"pelorama-save", "export --help"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // A write to /dev/full fails with "no space left". Output to a file is usually buffered,
        // so the failure may come no earlier than the flush, and a tool that exits with 0 without
        // checking it would fail here. The status is 1, apart from the 2 of wrong usage.
        const ToolRun run = RunProgram(dir, c.program, c.args, "/dev/full");
        EXPECT_EQ(run.status, 1) << c.program << " " << c.args;
    }
}

// The shared parser of the Qt-free tools, rule by rule.
TEST(ToolArguments, ReadsOptionsAsCommandLineToolsDo) {
    using ToolArguments::Option;
    // The fields are the long name, the letter of the short form or 0 for none, and whether a
    // value must follow. So "report" is known as --report only, while "debug" answers to -d as
    // well.
    const std::vector<Option> options{ToolArguments::HELP, {"report", 0, true}, {"debug", 'd', false}};
    struct Case {
        const char* rule;
        std::vector<std::string> args;
        std::map<std::string, std::string> values;
        std::vector<std::string> positional;
        std::string problem;
    };
    // Parsing goes on after a problem, so values and positional arguments are still filled in:
    // "--bogus x" gives the problem and keeps "x". The first problem stays, and so does the first
    // value: "--report a --report=b" leaves "a". A flag is recorded with an empty value, so its
    // presence in the map is the sign that it was given; "--report=" leaves an empty value too.
    const Case cases[] = {
        {"a value after its option", {"--report", "r.csv", "s.json"}, {{"report", "r.csv"}}, {"s.json"}, ""},
        {"a value after =", {"--report=r.csv"}, {{"report", "r.csv"}}, {}, ""},
        {"an empty value after =", {"--report="}, {{"report", ""}}, {}, ""},
        {"a short flag", {"-d", "x"}, {{"debug", ""}}, {"x"}, ""},
        {"a short help", {"-h"}, {{"help", ""}}, {}, ""},
        {"a lone dash is an argument", {"-"}, {}, {"-"}, ""},
        {"-- ends the options", {"--", "--report", "-h"}, {}, {"--report", "-h"}, ""},
        {"a value may begin with a dash", {"--report", "-r.csv"}, {{"report", "-r.csv"}}, {}, ""},
        {"an unknown long option", {"--bogus", "x"}, {}, {"x"}, "unknown option --bogus"},
        {"an unknown option with a value", {"--bogus=1"}, {}, {}, "unknown option --bogus"},
        {"an unknown short option", {"-x"}, {}, {}, "unknown option -x"},
        {"short options are not bundled", {"-dh"}, {}, {}, "unknown option -dh"},
        {"a missing value", {"s.json", "--report"}, {}, {"s.json"}, "--report needs a value"},
        {"a value given twice", {"--report", "a", "--report=b"}, {{"report", "a"}}, {}, "--report given twice"},
        {"a value for a flag", {"--debug=1"}, {}, {}, "option --debug takes no value"},
        {"help is seen after a problem", {"--bogus", "--help"}, {{"help", ""}}, {}, "unknown option --bogus"},
        {"the first problem is the one told", {"--x", "--y"}, {}, {}, "unknown option --x"},
    };
    for (const Case& c : cases) {
        const ToolArguments::Parsed parsed = ToolArguments::Parse(c.args, options);
        EXPECT_EQ(parsed.values, c.values) << c.rule;
        EXPECT_EQ(parsed.positional, c.positional) << c.rule;
        EXPECT_EQ(parsed.problem, c.problem) << c.rule;
    }
}

}  // namespace

// Qt's own options are the app's too: -platform names where it opens, even with no display.
TEST(CommandLine, TheAppTakesQtsOwnOptions) {
    TempDir dir;
    const std::string shot = (dir.Path() / "menu.png").string();
    // The variables set in front reach the app, since `env -u` removes just the three it names.
    // With those gone, it is -platform on the command line that chooses the offscreen platform.
    // -reverse is another option of Qt's own, which the app must not refuse as unknown.
    const std::string command = "cd '" + dir.Str() + "' && PELORAMA_DATA_DIR='" + (dir.Path() / "data").string() +
                                "' PELORAMA_SCREENSHOT_AND_QUIT='" + shot +
                                "' timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama' -platform offscreen -reverse > /dev/null 2> '" +
                                (dir.Path() / "err").string() + "'";
    const int raw = std::system(command.c_str());
    // Asserted first, because WEXITSTATUS means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << ReadFile(dir.Path() / "err");
    EXPECT_FALSE(ReadFile(shot).empty()) << "the app drew its first screen";
}
