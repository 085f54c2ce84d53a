/*
 * Tells, for each save file given, whether its game can be resumed, and sums the answers up in the
 * exit status. Check calls Verdict once per file; Verdict turns an exception from reading or
 * checking into the refusal text, so one bad file does not stop the rest.
 */
#include <ostream>

#include "Commands.h"
#include "core/GameCheck.h"

namespace SaveTool {

namespace {

// The file's verdict: the game's place, or why it cannot be resumed.
std::string Verdict(const std::string& file, bool& accepted) {
    // Becomes true only after Summarize has returned, so a throw leaves it false.
    accepted = false;
    try {
        const GameCheck::Summary s = GameCheck::Summarize(GameCheck::ReadGame(ReadSaveFile(file), FileKey(file)));
        accepted = true;
        // A stored turn of 0 is shown as turn 1.
        return s.key + ", stage " + std::to_string(s.stage) + " of " + std::to_string(s.stages) + ", turn " +
               std::to_string(s.turn + 1);
    } catch (const std::exception& e) {  // BoundedReadError, StoreJson::FormatError
        return e.what();
    }
}

}  // namespace

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "pelorama-save check: no file given (usage: pelorama-save check FILE...)\n";
        return EXIT_USAGE;
    }
    bool allAccepted = true;
    for (const std::string& file : args) {
        bool accepted = false;
        const std::string verdict = Verdict(file, accepted);
        out << OneLine(file) << (accepted ? ": ok: " : ": refused: ") << OneLine(verdict) << '\n';
        allAccepted = allAccepted && accepted;
    }
    out.flush();
    return allAccepted ? EXIT_OK : EXIT_REFUSED;
}

}  // namespace SaveTool
