// SPDX-License-Identifier: GPL-3.0-or-later
// Files are read by other programs: the results report, the save file and the tools' lines are
// the same bytes in every language the app speaks, and under every system language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "Catalogues.h"
#include "FileText.h"
#include "SmallGame.h"
#include "TempDir.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "export/CSVResultsExporter.h"

namespace fs = std::filesystem;

namespace {

// Renders one small game to its report and its save in memory, and runs the command line tool in a
// shell, then compares the bytes with an English baseline. Each test takes the baseline first and
// repeats the same work under the other languages. The first switches the app's catalogue inside
// this process; the second changes only the environment of a child process.
struct Files {
    std::string report, save;
};

Files Written() {
    SessionManager manager;
    StartSmallGame(manager, "22-12-26_ST");
    std::ostringstream report;
    CSVResultsExporter(&manager).WriteReport(report);
    return {report.str(), StoreJson::Write(manager.session->data)};
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// What a tool prints and writes when run under the system language `lang`.
std::string ToolRun(const TempDir& dir, const std::string& lang, const std::string& args) {
    // One directory per language, so the captured output of one run is not overwritten by a run
    // under another.
    const fs::path out = dir.Path() / ("run-" + lang);
    fs::create_directories(out);
    // LC_ALL outranks LANG and the other LC_ variables, and the emptied LANGUAGE keeps a list set
    // on the developer's desktop from choosing the messages. Input comes from /dev/null so that
    // the tool cannot wait on a terminal.
    const std::string command = "LANG=" + lang + " LC_ALL=" + lang + " LANGUAGE= timeout 30 " +
                                Quote(std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama-save") + " " + args + " > " +
                                Quote((out / "stdout").string()) + " 2> " + Quote((out / "stderr").string()) +
                                " < /dev/null";
    const int raw = std::system(command.c_str());
    // A run that did not exit normally is shown as status -1. Status and both streams go into one
    // string, so a single comparison covers all three.
    return "status " + std::to_string(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1) + "\nout:\n" +
           ReadFile(out / "stdout") + "err:\n" + ReadFile(out / "stderr");
}

}  // namespace

TEST(FilesInEveryLanguage, TheReportAndTheSaveAreTheEnglishBytes) {
    const Files english = Written();
    // Two empty reports would be equal as well, so the baseline must hold at least six lines
    // before it is compared.
    ASSERT_GT(std::count(english.report.begin(), english.report.end(), '\n'), 5) << "no report: " << english.report;
    for (const QString& code : Catalogues::Translated()) {
        Catalogues::Scope language(code);
        ASSERT_EQ(language.language().Current(), code) << "the catalogue did not load";
        // Equal files prove something only while texts really are being translated, so a known
        // text must differ from its source here.
        ASSERT_NE(QCoreApplication::translate("MenuScene", "New game"), QStringLiteral("New game"));
        const Files shown = Written();
        EXPECT_EQ(shown.report, english.report) << "the report in " << code.toStdString();
        EXPECT_EQ(shown.save, english.save) << "the save in " << code.toStdString();
    }
}

TEST(FilesInEveryLanguage, ToolLinesAreTheSameUnderEverySystemLanguage) {
    TempDir dir;
    const fs::path save = dir.Path() / "22-12-26_ST.json";
    std::ofstream(save, std::ios::binary) << SmallGameText("22-12-26_ST");
    const fs::path broken = dir.Path() / "broken.json";
    std::ofstream(broken, std::ios::binary) << "{\"teams\": [";
    struct Case {
        const char* what;
        std::string args;
        std::string written;  // a file the run writes, compared too
    };
    const Case cases[] = {
        {"a check that passes", "check " + Quote(save.string()), ""},
        {"a check that fails", "check " + Quote(broken.string()), ""},
        {"the report exported", "export " + Quote(save.string()) + " --csv " + Quote((dir.Path() / "out.csv").string()),
         (dir.Path() / "out.csv").string()},
        {"a usage error", "no-such-command", ""},
    };
    for (const Case& c : cases) {
        const std::string english = ToolRun(dir, "C.UTF-8", c.args);
        const std::string englishFile = c.written.empty() ? "" : ReadFile(c.written);
        // The tool ran and said something (its verdict, the file written, the usage).
        ASSERT_GT(english.size(), std::string("status 0\nout:\nerr:\n").size()) << c.what << ": " << english;
        // 127 is the shell's status for a command not found, which would look the same in every
        // language and pass.
        ASSERT_EQ(english.find("status 127"), std::string::npos) << c.what << ": " << english;
        for (const char* lang : {"fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
            // Without this, a run that wrote nothing would be compared with the file left by the
            // run before it.
            if (!c.written.empty()) fs::remove(c.written);
            EXPECT_EQ(ToolRun(dir, lang, c.args), english) << c.what << " under " << lang;
            if (!c.written.empty()) {
                EXPECT_EQ(ReadFile(c.written), englishFile) << c.what << " under " << lang;
            }
        }
    }
}
