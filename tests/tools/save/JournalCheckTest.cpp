// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>

#include "CraftedJournals.h"
#include "FileText.h"
#include "SmallGame.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& s) { return "'" + s + "'"; }

struct CheckRun {
    int status = -1;
    std::string out, err;
};

// The tool as a user runs it; a run that waits (on a FIFO) is stopped after 20 seconds and
// fails its case.
CheckRun Check(const TempDir& dir, const std::string& file) {
    const std::string tool = std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama-save";
    const std::string command = "timeout 20 " + Quote(tool) + " check " + Quote(file) + " > " +
                                Quote((dir.Path() / "out").string()) + " 2> " + Quote((dir.Path() / "err").string()) +
                                " < /dev/null";
    CheckRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(dir.Path() / "out");
    run.err = ReadFile(dir.Path() / "err");
    return run;
}

}  // namespace

// Every crafted recovery file gets its one line: ok with where the race would resume, or
// refused with the reason; a file read in part says so on the error stream. Nothing is
// changed, moved or opened that should not be.
TEST(JournalCheck, EachCraftedRecoveryFileGetsItsVerdict) {
    TempDir dir;
    const std::string file = (dir.Path() / "recovery.jsonl").string();
    for (const CraftedJournals::Case& c : CraftedJournals::Cases()) {
        CraftedJournals::Put(c, file);
        const std::string before = c.kind == CraftedJournals::Kind::Text ? ReadFile(file) : "";
        const CheckRun run = Check(dir, file);
        EXPECT_EQ(run.status, c.ok ? 0 : 2) << c.rule << "\n" << run.out << run.err;
        if (c.ok) {
            EXPECT_EQ(run.out, file + ": ok: " + c.verdict + "\n") << c.rule;
        } else {
            const std::string head = file + ": refused: ";
            EXPECT_EQ(run.out.rfind(head, 0), 0u) << c.rule << ": " << run.out;
            EXPECT_NE(run.out.find(c.verdict), std::string::npos) << c.rule << ": " << run.out;
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.rule << ": one line";
        }
        // Resumed in part: the player of the tool learns what is left out.
        EXPECT_EQ(run.err.find("not read in full") != std::string::npos, c.ok && !c.whole) << c.rule << ": " << run.err;
        if (c.kind == CraftedJournals::Kind::Text) {
            EXPECT_EQ(ReadFile(file), before) << c.rule << ": changed";
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << c.rule << ": moved";
        // Only the file checked is there: nothing is written beside it.
        size_t others = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename() != "out" && entry.path().filename() != "err" && entry.path() != file) ++others;
        EXPECT_EQ(others, 0u) << c.rule;
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 512L * 1024) << "the largest run's peak, in KB";
}

// The copies of a recovery file the app sets aside are recovery files too; a save is a save
// whatever its name holds before ".json".
TEST(JournalCheck, RecoveryFilesAreKnownByTheirNames) {
    TempDir dir;
    const std::string journal = CraftedJournals::FromStart();
    const std::string save = SmallGameText("22-12-26_ST");
    const struct {
        const char* name;
        const std::string& text;
        std::string line;  // after "FILE: "
    } cases[] = {
        {"recovery.jsonl.set-aside", journal, "ok: would resume " + CraftedJournals::KEY + ", stage 1 of 2, turn 4"},
        {"recovery.jsonl.unreadable-20270103-201500", journal,
         "ok: would resume " + CraftedJournals::KEY + ", stage 1 of 2, turn 4"},
        {"other.jsonl", journal, "ok: would resume " + CraftedJournals::KEY + ", stage 1 of 2, turn 4"},
        {"race.jsonl.json", save, "ok: race.jsonl, stage 2 of 3, turn 4"},
    };
    for (const auto& c : cases) {
        const std::string file = (dir.Path() / c.name).string();
        std::ofstream(file, std::ios::binary) << c.text;
        const CheckRun run = Check(dir, file);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.out << run.err;
        EXPECT_EQ(run.out, file + ": " + c.line + "\n") << c.name;
    }
}
