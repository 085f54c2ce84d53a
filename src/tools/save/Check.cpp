// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <ostream>

#include "Commands.h"
#include "core/GameCheck.h"
#include "core/RecoveryJournal.h"
#include "tools/common/ToolArguments.h"
#include "tools/common/ToolOutput.h"

namespace SaveTool {

namespace {

constexpr const char* CHECK_HELP =
    "usage: pelorama-save check FILE...\n"
    "\n"
    "Checks each saved game FILE the way the saved-games screen does, one line per file:\n"
    "  FILE: ok: KEY, stage N of M, turn T\n"
    "  FILE: refused: REASON\n"
    "A recovery file (NAME.jsonl, or one set aside as NAME.jsonl.SOMETHING) is judged as the\n"
    "app judges it at start-up, which offers its race exactly when the line says ok:\n"
    "  FILE: ok: would resume KEY, stage N of M, turn T\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 every file can be resumed; 2 a file is refused, or a usage error;\n"
    "1 the lines could not be written.\n";

// A recovery file, or one moved aside ("recovery.jsonl.set-aside"), by its name alone: a
// special file there is never opened.
bool IsJournal(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string name = path.filename().string();
    if (path.extension() == ".jsonl") return true;
    // A save is a save whatever comes before its ".json".
    return path.extension() != ".json" && name.find(".jsonl.") != std::string::npos;
}

// The file's verdict: the game's place, or why it cannot be resumed. A recovery file's is the
// one the app offers its race by; `note` says what is left out of one that is resumed in part.
std::string Verdict(const std::string& file, bool& accepted, std::string& note) {
    accepted = false;
    if (IsJournal(file)) {
        const RecoveryJournal::Reading reading = RecoveryJournal(file).Inspect();
        const std::string verdict = RecoveryJournal::Verdict(reading, accepted);
        if (accepted && !reading.Whole()) note = reading.problem;
        return verdict;
    }
    return SaveVerdict(file, accepted);
}

}  // namespace

std::string SaveVerdict(const std::string& file, bool& accepted) {
    accepted = false;
    try {
        const GameCheck::Summary s = GameCheck::Summarize(GameCheck::ReadGame(ReadSaveFile(file), FileKey(file)));
        accepted = true;
        return s.key + ", stage " + std::to_string(s.stage) + " of " + std::to_string(s.stages) + ", turn " +
               std::to_string(s.turn + 1);
    } catch (const std::exception& e) {  // BoundedReadError, StoreJson::FormatError
        return e.what();
    }
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ToolArguments::Parsed parsed = ToolArguments::Parse(args, {ToolArguments::HELP});
    if (parsed.Has("help")) {
        out << CHECK_HELP;
        return ToolOutput::Flushed(out) ? EXIT_OK : OutputFailed(err, "check");
    }
    const std::string problem = !parsed.problem.empty() ? parsed.problem : parsed.positional.empty() ? "no file given" : "";
    if (!problem.empty()) {
        err << "pelorama-save check: " << OneLine(problem) << " (usage: pelorama-save check FILE...)\n";
        return EXIT_USAGE;
    }
    bool allAccepted = true;
    for (const std::string& file : parsed.positional) {
        bool accepted = false;
        std::string note;
        const std::string verdict = Verdict(file, accepted, note);
        out << OneLine(file) << (accepted ? ": ok: " : ": refused: ") << OneLine(verdict) << '\n';
        if (!note.empty()) err << OneLine(file) << ": not read in full: " << OneLine(note) << "; the race before it is resumed\n";
        allAccepted = allAccepted && accepted;
    }
    // A verdict nobody could read is no verdict: a full disk or a closed pipe is not "ok".
    if (!ToolOutput::Flushed(out)) return OutputFailed(err, "check");
    return allAccepted ? EXIT_OK : EXIT_REFUSED;
}

}  // namespace SaveTool
