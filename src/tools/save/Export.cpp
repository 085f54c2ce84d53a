// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "Commands.h"
#include "core/AtomicFile.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/Standings.h"
#include "export/CSVResultsExporter.h"
#include "share/ResultsFiles.h"
#include "tools/common/ToolArguments.h"
#include "tools/common/ToolOutput.h"

namespace SaveTool {

namespace {

constexpr const char* EXPORT_USAGE = "usage: pelorama-save export FILE [--csv OUT] [--pdf OUT] [--png OUT]";

constexpr const char* EXPORT_HELP =
    "usage: pelorama-save export FILE [--csv OUT] [--pdf OUT] [--png OUT]\n"
    "\n"
    "Writes the results of the saved game FILE as the app shares them, one line per file\n"
    "written. Each output is absent or a regular file other than FILE; it is replaced whole.\n"
    "\n"
    "  --csv OUT    the CSV report\n"
    "  --pdf OUT    the printable PDF\n"
    "  --png OUT    the standings picture\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 written; 2 the save or an output is refused (one line says why), or a\n"
    "usage error; 1 a file could not be written.\n";

int ExportUsage(std::ostream& err, const std::string& problem) {
    err << "pelorama-save export: " << OneLine(problem) << " (" << EXPORT_USAGE << ")\n";
    return EXIT_USAGE;
}

// The game as the app shows it once the saved-games screen resumed it (through the session
// manager's resume, as the app does), and the points tables the end-of-stage screen opens
// on in the order the results panel shows them (it stores that order, so the app's report
// carries it): the stage's, and after the last stage the general ones too.
void ResumeAsTheApp(SessionManager& manager, const std::string& text, const std::string& fileKey) {
    manager.ResumeGameText(text, fileKey);
    manager.StandingsShown(Standings::Scope::STAGE);
    if (!RaceActions::HasNextStage(*manager.session)) manager.StandingsShown(Standings::Scope::GENERAL);
}

// Fonts and painting need a GUI application; nothing is shown. Qt's own diagnostics stay off
// standard error, which carries only the tool's one line.
std::unique_ptr<QGuiApplication> PaintingApplication() {
    if (QCoreApplication::instance()) return nullptr;
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "pelorama-save";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    static const char* const OPTIONS[] = {"csv", "pdf", "png"};
    const ToolArguments::Parsed parsed = ToolArguments::Parse(
        args, {ToolArguments::HELP, {"csv", 0, true}, {"pdf", 0, true}, {"png", 0, true}});
    if (parsed.Has("help")) {
        out << EXPORT_HELP;
        return ToolOutput::Flushed(out) ? EXIT_OK : OutputFailed(err, "export");
    }
    if (!parsed.problem.empty()) return ExportUsage(err, parsed.problem);
    if (parsed.positional.size() > 1) return ExportUsage(err, "more than one save file given");
    if (parsed.positional.empty()) return ExportUsage(err, "no save file given");
    const std::string file = parsed.positional.front();
    std::map<std::string, std::string> outputs;  // option -> file to write
    for (const char* option : OPTIONS)
        if (parsed.Has(option)) outputs.emplace(std::string("--") + option, parsed.Value(option));
    if (outputs.empty()) return ExportUsage(err, "nothing to write: give --csv, --pdf or --png");

    // Every output is judged before anything is read or made: the save itself, a link, a device
    // or a FIFO is never replaced, and two outputs onto one file would leave only the last.
    std::map<std::filesystem::path, std::string> claimed;  // output, as a file -> its option
    for (const auto& [option, path] : outputs) {
        const std::string problem = ToolOutput::Problem(path, {file});
        if (!problem.empty()) {
            err << "pelorama-save export: " << OneLine(path) << ": " << OneLine(problem) << '\n';
            return EXIT_REFUSED;
        }
        std::error_code ec;
        const std::filesystem::path same = std::filesystem::weakly_canonical(path, ec);
        const auto [at, added] = claimed.emplace(ec ? std::filesystem::path(path) : same, option);
        if (!added) {
            err << "pelorama-save export: " << OneLine(path) << ": given for both " << at->second << " and " << option
                << '\n';
            return EXIT_REFUSED;
        }
    }

    const std::unique_ptr<QGuiApplication> app = PaintingApplication();
    // Everything is made before anything is written: a save that fails half way leaves no file.
    SessionManager manager;
    std::map<std::string, std::string> contents;  // file to write -> its bytes
    try {
        // The check the saved-games screen and `check` run: a game it refuses is not exported.
        ResumeAsTheApp(manager, ReadSaveFile(file), FileKey(file));
        const Session& session = *manager.session;
        for (const auto& [option, path] : outputs) {
            if (option == "--csv") {
                CSVResultsExporter exporter(&manager);
                std::ostringstream report;
                exporter.WriteReport(report);
                contents[path] = report.str();
            } else {
                const QByteArray bytes =
                    option == "--pdf" ? ResultsFiles::PdfBytes(session) : ResultsFiles::PictureBytes(session);
                contents[path] = bytes.toStdString();
            }
        }
    } catch (const std::exception& e) {
        err << OneLine(file) << ": refused: " << OneLine(e.what()) << '\n';
        return EXIT_REFUSED;
    }

    // Each file is written and flushed to the disk first and only then are they put in place
    // together: a full disk on the last leaves every earlier file as it was too.
    std::vector<std::unique_ptr<AtomicFile>> files;
    std::string writing;
    try {
        for (const auto& [option, path] : outputs) {
            writing = path;
            files.push_back(std::make_unique<AtomicFile>(path));
            files.back()->Write(contents.at(path));
            files.back()->Sync();
        }
        for (const std::unique_ptr<AtomicFile>& f : files) {
            writing = f->Target().string();
            f->Commit();
        }
    } catch (const std::exception& e) {
        err << "pelorama-save export: " << OneLine(writing) << ": " << OneLine(e.what()) << '\n';
        return EXIT_IO;
    }
    for (const auto& [option, path] : outputs) out << OneLine(path) << '\n';
    return ToolOutput::Flushed(out) ? EXIT_OK : OutputFailed(err, "export");
}

}  // namespace SaveTool
