// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FileText.h"
#include "SmallGame.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Single quotes make the shell take a path as one word, spaces included. Nothing inside is
// escaped, so `s` must hold no single quote itself.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// A status of -1 means that no exit status could be read; the tests expect 0 or 2, so it fails
// them.
struct ToolRun {
    int status = -1;
    std::string out, err;
    double seconds = 0;  // processor time of the run: what a loaded machine does not stretch
};

// User plus system time of the child processes that have ended and been waited for. The total only
// grows, so the time of one run is the difference between two readings.
double ChildSeconds() {
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // Microseconds become a fraction of a second: 2 s and 500000 us give 2.5.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// `args` reaches the shell as it stands, so callers quote the file names in it. The files "out"
// and "err" in `dir` are overwritten by the next run, which is why their text is read into the
// result here.
ToolRun RunTool(const TempDir& dir, const std::string& args) {
    const std::string tool = std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama-save";
    const std::string command = Quote(tool) + " " + args + " > " + Quote((dir.Path() / "out").string()) + " 2> " +
                                Quote((dir.Path() / "err").string()) + " < /dev/null";
    ToolRun run;
    // Read before the command starts. std::system returns only when the command has ended, so the
    // second reading holds its time.
    const double before = ChildSeconds();
    const int raw = std::system(command.c_str());
    run.seconds = ChildSeconds() - before;
    // std::system gives a wait status, not the exit code: the macros have to take the code out,
    // and only a normal exit has one.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(dir.Path() / "out");
    run.err = ReadFile(dir.Path() / "err");
    return run;
}

// Well under a second: 0.05 to 0.3 s of processor time in a debug build; the bound leaves room
// for a machine shared with other builds, and the sanitizers' checks slow the tool ten times at
// most.
#ifdef PELORAMA_SANITIZED
constexpr double MAX_SECONDS = 20.0;
#else
constexpr double MAX_SECONDS = 1.0;
#endif

// The unnamed stream closes at the end of its statement, so the text is on disk before the path is
// handed to the tool. A file of the same name is replaced.
std::string Put(const TempDir& dir, const std::string& name, const std::string& text) {
    const fs::path file = dir.Path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

}  // namespace

TEST(SaveTool, CheckPrintsOneLinePerFileAndExitsByTheWorstVerdict) {
    TempDir dir;
    const std::string game = SmallGameText("22-12-26_ST");
    const std::string good = Put(dir, "22-12-26_ST.json", game);
    const std::string copy = Put(dir, "copy.json", game);
    Json bad = Json::parse(game);
    // The index counts from 0, so this is "mountain bonus 2" in the expected refusal. The rest of
    // the game stays as it was, which leaves this value as the reason.
    bad["results"]["stageResults"][1]["mountainResultsList"][1]["bonusId"] = 5;
    const std::string crafted = Put(dir, "crafted.json", bad.dump());
    Json escape = Json::parse(game);
    escape["key"] = "a\x1b[2Jb";
    const std::string escaped = Put(dir, "escape.json", escape.dump());
    const std::string folder = (dir.Path() / "folder.json").string();
    fs::create_directories(folder);
    const std::string fifo = (dir.Path() / "fifo.json").string();
    // Opening a FIFO to read normally blocks until a writer comes, and none comes here, so the
    // tool must give its verdict without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = (dir.Path() / "missing.json").string();

    const struct {
        const char* rule;
        std::vector<std::string> files;
        int status;
        std::vector<std::string> lines;
    } cases[] = {
        {"a game saved on stage 2 at turn 3 (the timer shows turn 4)", {good}, 0,
         {good + ": ok: 22-12-26_ST, stage 2 of 3, turn 4"}},
        {"a copy resumes under its own name", {copy}, 0, {copy + ": ok: copy, stage 2 of 3, turn 4"}},
        {"one refused file makes the status 2, every file still gets its line", {crafted, good}, 2,
         {crafted + ": refused: the results of stage 8: mountain bonus 2 has bonusId 5 where 1 belongs",
          good + ": ok: 22-12-26_ST, stage 2 of 3, turn 4"}},
        {"a folder, a FIFO (without waiting) and a missing file", {folder, fifo, missing}, 2,
         {folder + ": refused: not a regular file", fifo + ": refused: not a regular file",
          missing + ": refused: file not found"}},
        {"an escape sequence from the file never reaches the terminal", {escaped}, 2,
         {escaped + ": refused: \"a?[2Jb\" cannot be the name of a saved game"}},
    };
    for (const auto& c : cases) {
        std::string args = "check";
        for (const std::string& f : c.files) args += " " + Quote(f);
        const ToolRun run = RunTool(dir, args);
        EXPECT_EQ(run.status, c.status) << c.rule << "\n" << run.err;
        // The whole output is compared, so the verdicts must come in the order of the arguments,
        // one line each, with nothing between them.
        std::string expected;
        for (const std::string& line : c.lines) expected += line + "\n";
        EXPECT_EQ(run.out, expected) << c.rule;
        EXPECT_EQ(run.err, "") << c.rule;
        EXPECT_LT(run.seconds, 5) << c.rule;
    }
    EXPECT_EQ(ReadFile(good), game) << "checking changes no file";
}

TEST(SaveTool, UsageErrorsExitWithTwo) {
    TempDir dir;
    // No command, a command without its file, and a command the tool does not know: the message
    // goes to the error stream and standard output stays empty.
    for (const char* args : {"", "check", "repair x.json"}) {
        const ToolRun run = RunTool(dir, args);
        EXPECT_EQ(run.status, 2) << "'" << args << "'";
        EXPECT_EQ(run.out, "") << args;
        EXPECT_NE(run.err.find("pelorama-save"), std::string::npos) << args;
    }
}

// Ten megabytes of a game's shape: each checked in well under a second and a few hundred MB.
TEST(SaveTool, ATenMegabyteFileIsCheckedInBoundedTimeAndMemory) {
    TempDir dir;
    const Json game = Json::parse(SmallGameText("22-12-26_BIG"));
    const struct {
        const char* rule;
        // The mark goes in as a JSON string and is swapped, quotes included, for `grown` after
        // dump(). So `grown` must be a complete JSON value, such as a text with its own quotes,
        // and the test never builds the large tree itself.
        std::function<void(Json&)> mark;  // puts GROWN where the file grows
        std::string grown;
        int status;
    } cases[] = {
        {"230000 bonus records on the stage being raced",
         [](Json& j) { j["results"]["stageResults"][1]["sprintResultsList"].push_back(GROWN); },
         SprintRecordsText(1, 229999), 2},
        {"a team name of ten megabytes: refused, the editor takes 40 characters", [](Json& j) { j["teams"][0]["name"] = GROWN; },
         '"' + std::string(10 << 20, 'n') + '"', 2},
        {"many lists, each short enough, under a key the game does not read", [](Json& j) { j["extra"] = GROWN; },
         "[" + Repeated(150, [](int) {
             // 150 lists of 4000 records make 600000 records of up to 19 characters, over 10 MB in
             // all, while no single list is longer than 4000.
             return "[" + Repeated(4000, [](int i) { return R"({"a":)" + std::to_string(i) + R"(,"b":"xx"})"; }) + "]";
         }) + "]",
         0},
    };
    for (const auto& c : cases) {
        Json j = game;
        c.mark(j);
        const std::string text = j.dump();
        // Without the mark in the text nothing would grow, and a small file would be timed
        // instead.
        ASSERT_NE(text.find('"' + GROWN + '"'), std::string::npos) << c.rule;
        const std::string file = Put(dir, "22-12-26_BIG.json", Grown(text, c.grown));
        // At least 9 MiB (9437184 bytes), so that the time and memory bounds are measured on a
        // file that is really large.
        ASSERT_GE(fs::file_size(file), 9u << 20) << c.rule;
        const ToolRun run = RunTool(dir, "check " + Quote(file));
        EXPECT_EQ(run.status, c.status) << c.rule << ": " << run.out;
        EXPECT_LT(run.seconds, MAX_SECONDS) << c.rule;
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // For children ru_maxrss is the peak of the largest one, not a sum, so one reading after the
    // loop covers every run. Linux counts it in KB, which makes the bound 1 GB.
    EXPECT_LT(usage.ru_maxrss, 1024L * 1024) << "the largest run's peak, in KB";
}
