// pelorama-replay SCRIPT.json --data-dir DIR [--report FILE]   (--help: the usage, exit 0)
//
// Plays a race script headlessly through the same hand-overs the race-day panels use and
// writes the final session record to standard output, byte for byte as a save file holds it.
// Saves go to DIR/saves/ as the app writes them. Exit status: 0 played; 2 the script cannot be
// played (one line on standard error, nothing on standard output); 1 a file could not be
// written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ReplayScript.h"
#include "core/BoundedRead.h"
#include "core/DataHandler.h"
#include "core/GameLimits.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "export/CSVResultsExporter.h"

namespace {

constexpr int EXIT_BAD_SCRIPT = 2;
constexpr int EXIT_IO = 1;

int Usage(const std::string& problem) {
    std::cerr << "pelorama-replay: " << problem
              << " (usage: pelorama-replay SCRIPT.json --data-dir DIR [--report FILE])\n";
    return EXIT_BAD_SCRIPT;
}

constexpr const char* HELP =
    "usage: pelorama-replay SCRIPT.json --data-dir DIR [--report FILE]\n"
    "\n"
    "Plays the race script SCRIPT.json (teams, riders, stages and the race-day actions) and\n"
    "writes the final session record to standard output, as a save file holds it.\n"
    "\n"
    "  --data-dir DIR   the data folder; saves go to DIR/saves/ as the app writes them\n"
    "  --report FILE    also write the CSV results report to FILE\n"
    "  -h, --help       show this help and exit\n"
    "\n"
    "Exit status: 0 played; 1 a file could not be written; 2 the script cannot be played\n"
    "(one line on standard error says why).\n";

int Error(int status, const std::string& line) {
    std::cerr << "pelorama-replay: " << line << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath, dataDir, reportPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << HELP;
            return std::cout.flush() ? 0 : EXIT_IO;
        }
        if (arg == "--data-dir" || arg == "--report") {
            if (i + 1 >= argc) return Usage(arg + " needs a value");
            (arg == "--data-dir" ? dataDir : reportPath) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Usage("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return Usage("more than one script given");
        }
    }
    if (scriptPath.empty()) return Usage("no script given");
    if (dataDir.empty()) return Usage("--data-dir is required");

    // Standard error carries only the one line that says why a script failed.
    Log::SetSink([](Log::Level, const std::string&) {});

    // A folder, a FIFO or a huge file is refused at once: nothing waits for a writer.
    std::string text;
    try {
        text = ReadBoundedFile(scriptPath, GameLimits::MAX_FILE_BYTES);
    } catch (const BoundedReadError& e) {
        return Error(EXIT_BAD_SCRIPT, scriptPath + ": cannot read the script: " + e.what());
    }

    ReplayScript script;
    try {
        script = ReplayScript::Parse(text);
    } catch (const StoreJson::FormatError& e) {
        return Error(EXIT_BAD_SCRIPT, scriptPath + ": " + e.what());
    }

    DataHandler::SetDataFolder(dataDir);
    SessionManager manager;
    std::string saveFailure;
    manager.SetNotifier([&](const std::string& message) {
        if (message != SessionManager::SAVED_MESSAGE) saveFailure = message;
    });
    try {
        PlayScript(script, manager);
    } catch (const SaveFailed& e) {
        return Error(EXIT_IO, e.what() + (saveFailure.empty() ? "" : ": " + saveFailure));
    } catch (const std::exception& e) {
        return Error(EXIT_BAD_SCRIPT, scriptPath + ": " + e.what());
    }

    const std::string out = StoreJson::Write(manager.session->data);
    if (!reportPath.empty()) {
        std::ostringstream report;
        try {
            CSVResultsExporter exporter;
            exporter.WriteReport(report);
        } catch (const std::exception& e) {
            return Error(EXIT_BAD_SCRIPT, scriptPath + ": the report cannot be written: " + e.what());
        }
        std::ofstream file(reportPath, std::ios::binary | std::ios::trunc);
        file << report.str();
        file.flush();
        if (!file) return Error(EXIT_IO, reportPath + ": cannot write the report");
    }
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    std::cout.flush();
    return std::cout ? 0 : EXIT_IO;
}
