// SPDX-License-Identifier: GPL-3.0-or-later
// pelorama-replay SCRIPT.json --data-dir DIR [--report FILE]
// (--help: the usage, exit 0; --version: "pelorama-replay VERSION")
//
// Plays a race script headlessly through the same hand-overs the race-day panels use and
// writes the final session record to standard output, byte for byte as a save file holds it.
// Saves go to DIR/saves/ as the app writes them. Exit status: 0 played; 2 the script cannot be
// played, or a usage error, or FILE is the script or not a regular file (one line on standard
// error, nothing on standard output, nothing written); 1 a file could not be written.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/DataHandler.h"
#include "core/GameLimits.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "export/CSVResultsExporter.h"
#include "tools/common/ToolArguments.h"
#include "tools/common/ToolOutput.h"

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
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 played; 1 a file could not be written; 2 the script cannot be played,\n"
    "the report would replace the script or something that is not a regular file, or a usage\n"
    "error (one line on standard error says why).\n";

int Error(int status, const std::string& line) {
    std::cerr << "pelorama-replay: " << line << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const ToolArguments::Parsed parsed =
        ToolArguments::Parse(std::vector<std::string>(argv + 1, argv + argc),
                             {ToolArguments::HELP, ToolArguments::VERSION, {"data-dir", 0, true}, {"report", 0, true}});
    if (parsed.Has("help") || parsed.Has("version")) {
        std::cout << (parsed.Has("help") ? HELP : ToolArguments::VersionLine("pelorama-replay") + "\n");
        return ToolOutput::Flushed(std::cout) ? 0 : Error(EXIT_IO, "cannot write to standard output");
    }
    if (!parsed.problem.empty()) return Usage(parsed.problem);
    if (parsed.positional.size() > 1) return Usage("more than one script given");
    if (parsed.positional.empty()) return Usage("no script given");
    const std::string scriptPath = parsed.positional.front();
    const std::string dataDir = parsed.Value("data-dir");
    const std::string reportPath = parsed.Value("report");
    if (!parsed.Has("data-dir") || dataDir.empty()) return Usage("--data-dir is required");
    // Judged before the race is played (it writes saves): a FIFO is refused without waiting
    // for a reader, a link or a device is never replaced, nor the script itself.
    if (!reportPath.empty()) {
        const std::string problem = ToolOutput::Problem(reportPath, {scriptPath});
        if (!problem.empty()) return Error(EXIT_BAD_SCRIPT, reportPath + ": " + problem);
    }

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
            CSVResultsExporter exporter(&manager);
            exporter.WriteReport(report);
        } catch (const std::exception& e) {
            return Error(EXIT_BAD_SCRIPT, scriptPath + ": the report cannot be written: " + e.what());
        }
        // Replaced whole: a full disk keeps the earlier report.
        try {
            AtomicFile::ReplaceWith(reportPath, report.str());
        } catch (const std::exception& e) {
            return Error(EXIT_IO, reportPath + ": cannot write the report: " + e.what());
        }
    }
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    return ToolOutput::Flushed(std::cout) ? 0 : Error(EXIT_IO, "cannot write to standard output");
}
