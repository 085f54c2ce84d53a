#include <filesystem>
#include <ostream>

#include "Commands.h"
#include "core/BoundedRead.h"
#include "core/GameCheck.h"
#include "core/GameLimits.h"

namespace SaveTool {

namespace {

// The file's verdict: the game's place, or why it cannot be resumed.
std::string Verdict(const std::string& file, bool& accepted) {
    accepted = false;
    std::string text;
    try {
        text = ReadBoundedFile(file, GameLimits::MAX_FILE_BYTES);
    } catch (const BoundedReadError& e) {
        return e.what();
    }
    // The key it would be resumed under comes from the file's name, as on the saved-games screen.
    const std::filesystem::path path(file);
    const std::string name = path.filename().string();
    const std::string fileKey = path.extension() == ".json" ? path.stem().string() : name;
    try {
        const GameCheck::Summary s = GameCheck::Summarize(GameCheck::ReadGame(text, fileKey));
        accepted = true;
        return s.key + ", stage " + std::to_string(s.stage) + " of " + std::to_string(s.stages) + ", turn " +
               std::to_string(s.turn + 1);
    } catch (const std::exception& e) {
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
