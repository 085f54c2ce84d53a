#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "Commands.h"
#include "core/AtomicFile.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/Standings.h"
#include "export/CSVResultsExporter.h"
#include "share/ResultsFiles.h"

namespace SaveTool {

namespace {

constexpr const char* EXPORT_USAGE = "usage: pelorama-save export FILE [--csv OUT] [--pdf OUT] [--png OUT]";

int ExportUsage(std::ostream& err, const std::string& problem) {
    err << "pelorama-save export: " << OneLine(problem) << " (" << EXPORT_USAGE << ")\n";
    return EXIT_USAGE;
}

// The game as the app shows it once the saved-games screen resumed it: lookup tables built, an
// end-of-stage save's stage closed again, and the points tables the end-of-stage screen opens
// on in the order the results panel shows them (it stores that order, so the app's report
// carries it): the stage's, and after the last stage the general ones too.
void ResumeAsTheApp(Session& session) {
    session.BuildDictionaries();
    session.OnLoadSession();
    if (session.data.saveOnStageFinished) session.StageFinished();
    std::vector<Standings::Scope> shown{Standings::Scope::STAGE};
    if (!RaceActions::HasNextStage(session)) shown.push_back(Standings::Scope::GENERAL);
    for (const Standings::Scope scope : shown)
        for (const Standings::Table table : {Standings::Table::MOUNTAIN, Standings::Table::SPRINT}) {
            SharedList<Session::RiderBonusResults> list = Standings::PointsList(session, table, scope);
            Standings::ResortPoints(session, list);
        }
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
    std::string file;
    std::map<std::string, std::string> outputs;  // option -> file to write
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--csv" || arg == "--pdf" || arg == "--png") {
            if (i + 1 >= args.size()) return ExportUsage(err, arg + " needs a file to write");
            if (!outputs.emplace(arg, args[++i]).second) return ExportUsage(err, arg + " given twice");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return ExportUsage(err, "unknown option " + arg);
        } else if (!file.empty()) {
            return ExportUsage(err, "more than one save file given");
        } else {
            file = arg;
        }
    }
    if (file.empty()) return ExportUsage(err, "no save file given");
    if (outputs.empty()) return ExportUsage(err, "nothing to write: give --csv, --pdf or --png");

    const std::unique_ptr<QGuiApplication> app = PaintingApplication();
    // Everything is made before anything is written: a save that fails half way leaves no file.
    SessionManager manager;
    std::map<std::string, std::string> contents;  // file to write -> its bytes
    try {
        // The check the saved-games screen and `check` run: a game it refuses is not exported.
        manager.LoadGameText(ReadSaveFile(file), FileKey(file));
        Session& session = *manager.session;
        ResumeAsTheApp(session);
        for (const auto& [option, path] : outputs) {
            if (option == "--csv") {
                CSVResultsExporter exporter;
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

    for (const auto& [option, path] : outputs) {
        try {
            AtomicFile::ReplaceWith(path, contents.at(path));
        } catch (const std::exception& e) {
            err << "pelorama-save export: " << OneLine(path) << ": " << OneLine(e.what()) << '\n';
            return EXIT_USAGE;
        }
        out << OneLine(path) << '\n';
    }
    out.flush();
    return EXIT_OK;
}

}  // namespace SaveTool
