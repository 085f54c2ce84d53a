#include <ostream>

#include "Commands.h"
#include "core/GameCheck.h"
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
    "\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 every file can be resumed; 2 a file is refused, or a usage error;\n"
    "1 the lines could not be written.\n";

// The file's verdict: the game's place, or why it cannot be resumed.
std::string Verdict(const std::string& file, bool& accepted) {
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

}  // namespace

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
        const std::string verdict = Verdict(file, accepted);
        out << OneLine(file) << (accepted ? ": ok: " : ": refused: ") << OneLine(verdict) << '\n';
        allAccepted = allAccepted && accepted;
    }
    // A verdict nobody could read is no verdict: a full disk or a closed pipe is not "ok".
    if (!ToolOutput::Flushed(out)) return OutputFailed(err, "check");
    return allAccepted ? EXIT_OK : EXIT_REFUSED;
}

}  // namespace SaveTool
