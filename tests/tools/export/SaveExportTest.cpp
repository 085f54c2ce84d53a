// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FileText.h"
#include "Poppler.h"
#include "TempDir.h"
#include "app/AppWindow.h"
#include "app/Screens.h"
#include "screens/EndScene.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/ResultsFolded.h"
#include "screens/SceneManager.h"
#include "screens/ShareSheet.h"
#include "share/StandingsPicture.h"
#include "ui/FrameLoop.h"
#include "ui/ShareDialog.h"
#include "ui/Theme.h"
#include "widgets/UISession.h"
#include "TestFrames.h"

namespace fs = std::filesystem;

namespace {

// Runs the built command-line tools as separate processes and compares what pelorama-save exports
// with what the app itself shares. Before each test a replay fills a temporary data folder with
// saves, and the tests hand those saves, or altered copies of them, to the export command. The
// expected CSV comes from clicking through a real app window opened on the same folder, with a
// fake share dialog that records the file it was given. Results go to a second folder, so exported
// files never mix with the saves they came from.
struct ToolRun {
    // Stays -1 when the process does not start, runs past its time limit or crashes, so such a run
    // can match neither the 0 nor the 2 the tests expect.
    int status = -1;
    std::string out, err;
};

ToolRun Tool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(PELORAMA_BINARY_DIR "/bin/") + tool, args);
    ToolRun run;
    // Waits at most 60 seconds; on a timeout or a failed start the caller gets empty output and
    // status -1.
    if (!process.waitForFinished(60000)) return run;
    // The exit code means nothing after a crash, so a crash is mapped to -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Puts the subcommand in front of the arguments; an empty list therefore runs a bare "export",
// which the usage test relies on.
ToolRun Export(const std::vector<std::string>& args) {
    QStringList list{QStringLiteral("export")};
    for (const std::string& a : args) list << QString::fromStdString(a);
    return Tool(QStringLiteral("pelorama-save"), list);
}

// A three-stage race played by the replay tool: its end-of-stage saves KEY_1 .. KEY_3 and the
// final save, in DIR/saves/ as the app writes them.
class SaveExport : public ::testing::Test {
protected:
    void SetUp() override {
        const ToolRun replay = Tool(QStringLiteral("pelorama-replay"),
                                {QStringLiteral(PELORAMA_SOURCE_DIR "/tests/tools/replay/data/three_stages.json"),
                                 QStringLiteral("--data-dir"), QString::fromStdString(data.Str())});
        // A fatal failure here keeps the test body from running, so no test goes on to look for
        // saves that were not written.
        ASSERT_EQ(replay.status, 0) << replay.err;
    }
    fs::path Save(const std::string& key) const { return data.Path() / "saves" / (key + ".json"); }

    // The report the app writes for a save: resumed from the saved games, then "Export and
    // share" and the CSV on the end-of-stage screen.
    std::string AppReport(const std::string& key) {
        // Declared before the window, which holds a pointer to it, so that it is destroyed after
        // the window.
        FakeShareDialog share;
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        AppWindow window(AppWindow::Options{data.Str(), true, std::nullopt, &share});
        window.show();
        QApplication::processEvents();
        // A hidden or disabled button is reported by its object name, but the click is still sent.
        // Events and frames are run after each click so that the next step sees the screen it led
        // to.
        const auto tap = [](QAbstractButton* b) {
            EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            TestFrames::Run();
        };
        auto* menu = qobject_cast<MenuScene*>(window.sceneList().scenes.front());
        auto* load = qobject_cast<LoadScene*>(window.sceneList().loadScene);
        auto* end = qobject_cast<EndScene*>(window.sceneList().scenes[SceneManager::END_OF_STAGE]);
        // Failures come back as a bracketed text instead of a report. It cannot equal a CSV that
        // starts with the ranking heading, so the caller's comparison fails and prints the reason.
        if (!menu || !load || !end) return "<no app screens>";
        tap(menu->savedGamesBtn);
        // If no row has the key nothing is tapped, and the visibility check below reports it.
        for (UISession* row : load->Rows())
            if (row->key == key) tap(row->btn);
        if (!end->isVisible()) return "<the end-of-stage screen did not open>";
        // The end scene has two sets of results, and only the one on show has an export button
        // that can be tapped.
        ResultsFolded* results = end->resultsPanel->isVisible() ? end->stageResults : end->finalResults;
        tap(results->exportBtn);
        tap(results->shareSheet->csvBtn);
        return share.calls.empty() ? "<nothing shared>" : ReadFile(share.calls.back().filePath);
    }

    TempDir data;
    TempDir out;
};

TEST_F(SaveExport, WritesTheAppsReportThePdfAndThePictureFromAnEndOfStageSave) {
    // Covers a save from the first stage and one from the last of the three.
    for (const std::string key : {"22-12-26_R3_1", "22-12-26_R3_3"}) {
        SCOPED_TRACE(key);
        const fs::path csv = out.Path() / (key + ".csv"), pdf = out.Path() / (key + ".pdf"),
                       png = out.Path() / (key + ".png");
        const ToolRun run = Export({Save(key).string(), "--csv", csv.string(), "--pdf", pdf.string(), "--png", png.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");

        const std::string report = ReadFile(csv);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. It also keeps the comparison below from passing on two empty texts.
        ASSERT_EQ(report.rfind("GENERAL RANKING\n", 0), 0u) << report.substr(0, 200);
        EXPECT_EQ(report, AppReport(key)) << "the tool's CSV is the app's report byte for byte";

        const std::vector<std::string> pages = Poppler::PageTexts(pdf.string());
        // Must be fatal, because the next lines read the first page.
        ASSERT_FALSE(pages.empty());
        EXPECT_NE(pages[0].find("General classification"), std::string::npos);
        EXPECT_NE(pages[0].find("Bo, Jr."), std::string::npos);
        QImage picture;
        ASSERT_TRUE(picture.load(QString::fromStdString(png.string()), "PNG"));
        // Loading with the format named proves the file is a PNG; the size is then held to the
        // constants of StandingsPicture.
        EXPECT_EQ(picture.size(), QSize(StandingsPicture::WIDTH, StandingsPicture::HEIGHT));
    }
}

// The save with the second mountain bonus of its second stage numbered 7.
std::string BonusIdOutOfPlace(const std::string& save) {
    // The ordered type keeps the keys in the order of the save, so the number is the only value
    // that changes.
    nlohmann::ordered_json game = nlohmann::ordered_json::parse(save);
    game["results"]["stageResults"][1]["mountainResultsList"][1]["bonusId"] = 7;
    return game.dump();
}

TEST_F(SaveExport, RefusesASaveTheCheckRefusesInCheckLineAndWritesNothing) {
    const std::string whole = ReadFile(Save("22-12-26_R3_2"));
    // Changes only the last occurrence. If the text is not found, the failure is recorded here and
    // the save comes back unchanged.
    const auto replaced = [&whole](const std::string& from, const std::string& to) {
        std::string text = whole;
        const auto at = text.rfind(from);
        EXPECT_NE(at, std::string::npos) << "the fixture has " << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* rule;
        const char* file;
        std::string text;  // empty: no file at all
        const char* reason;  // part of the line
    };
    // Each text breaks one rule. Half of the save is an object that is never closed, so it fails
    // as JSON just as plain text does, while the altered rider and bonus still parse and must be
    // caught by later checks.
    const Case cases[] = {
        {"not JSON", "22-12-26_NJ", "{ this is not a save", "not valid JSON"},
        {"cut off half way", "22-12-26_CO", whole.substr(0, whole.size() / 2), "not valid JSON"},
        {"a result of a rider not in the game", "22-12-26_UR", replaced("\"riderId\":\"11\"", "\"riderId\":\"999\""),
         "\"999\" is not in the game"},
        // The store reads it; only the whole-game check finds that the first entry into that
        // bonus would fail.
        {"a bonus whose bonusId is not its position", "22-12-26_BI", BonusIdOutOfPlace(whole),
         "has bonusId 7 where 1 belongs"},
        {"missing", "22-12-26_MI", "", "file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const fs::path file = out.Path() / (std::string(c.file) + ".json");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the tool opens it. The "missing" case skips this and leaves the path without a
        // file.
        if (!c.text.empty()) std::ofstream(file, std::ios::binary) << c.text;
        // A CSV is asked for as well as a PDF, to show that neither is begun before the save has
        // been accepted.
        const fs::path csv = out.Path() / "refused.csv", pdf = out.Path() / "refused.pdf";
        const ToolRun run = Export({file.string(), "--csv", csv.string(), "--pdf", pdf.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind(file.string() + ": refused: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // One newline means the whole verdict fits on one line, with no second message after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(csv));
        EXPECT_FALSE(fs::exists(pdf));
        // The check command prints its verdict on standard output and export prints it on standard
        // error, so the two streams are compared crosswise.
        const ToolRun check = Tool(QStringLiteral("pelorama-save"), {QStringLiteral("check"), QString::fromStdString(file.string())});
        EXPECT_EQ(check.status, 2);
        EXPECT_EQ(check.out, run.err) << "the same verdict as check";
    }
}

TEST_F(SaveExport, UsageErrorsExitTwoAndSayHow) {
    // This save exports without error in the first test, so a refusal here comes from the
    // arguments alone.
    const std::string save = Save("22-12-26_R3_1").string();
    // In order: no file, no output asked for, an option without its value, an option given twice,
    // an unknown option, and two files.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {save},
        {save, "--csv"},
        {save, "--csv", "a.csv", "--csv", "b.csv"},
        {save, "--html", "a.html"},
        {save, save, "--csv", "a.csv"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Export(args);
        // The cases have 0, 1, 2, 5, 3 and 4 arguments, all different, so the count is enough to
        // tell which one failed.
        EXPECT_EQ(run.status, 2) << args.size() << " arguments";
        EXPECT_NE(run.err.find("usage: pelorama-save export FILE"), std::string::npos) << run.err;
    }
}

}  // namespace
