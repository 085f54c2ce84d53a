// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder moves from its old place once, whole and in one step; a move that cannot be
// made leaves the games where they were, still in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/DataFolderMove.h"

namespace fs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::string>;  // relative path -> content

void Write(const fs::path& root, const Tree& tree) {
    for (const auto& [relative, content] : tree) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << content;
    }
}

// Every regular file below `root` with its content; empty when `root` is missing.
Tree Read(const fs::path& root) {
    Tree tree;
    if (!fs::is_directory(root)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        tree[fs::relative(entry.path(), root).generic_string()] = content.str();
    }
    return tree;
}

// Games, end-of-stage saves, a deleted save waiting in the bin, the recovery journal, a report.
const Tree GAMES = {
    {"saves/07-03-25_Q4.json", R"({"key":"07-03-25_Q4"})"},
    {"saves/07-03-25_Q4_1.json", R"({"key":"07-03-25_Q4","stage":1})"},
    {"saves/08-03-25_AB.json", R"({"key":"08-03-25_AB"})"},
    {"deleted/06-03-25_ZZ.json", R"({"key":"06-03-25_ZZ"})"},
    {"recovery.jsonl", "{\"recovery\":1}\n{\"turn\":3}\n"},
    {"results.csv", "Rank;Rider\n1;12\n"},
};

TEST(DataFolderMove, OldGamesComeOverWholeAndNothingStaysBehind) {
    struct Case {
        const char* rule;
        bool newExistsEmpty;
        Tree besideOld;  // other things in the old organisation folder
        bool parentGone;
    };
    const Case cases[] = {
        {"first start after the change: the whole folder moves and its empty parent goes", false, {}, true},
        {"an empty new folder made meanwhile is taken over", true, {}, true},
        {"the parent keeps what else it holds, and so stays", false, {{"notes.txt", "mine"}}, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path parent = dir.Path() / "Pelorama";
        const fs::path oldFolder = parent / "Pelorama";
        const fs::path newFolder = dir.Path() / "pelorama";
        Write(oldFolder, GAMES);
        Write(parent, c.besideOld);
        if (c.newExistsEmpty) fs::create_directories(newFolder);
        LogCapture log;

        EXPECT_EQ(DataFolderMove::Settle(oldFolder, newFolder, parent), newFolder) << c.rule;
        EXPECT_EQ(Read(newFolder), GAMES) << c.rule;
        EXPECT_FALSE(fs::exists(oldFolder)) << c.rule;
        EXPECT_EQ(fs::exists(parent), !c.parentGone) << c.rule;
        if (!c.parentGone) {
            EXPECT_EQ(Read(parent), c.besideOld) << c.rule;
        }
        EXPECT_EQ(log.Errors(), 0) << c.rule;
        // Once moved, a second start finds nothing to move and keeps the new folder.
        EXPECT_EQ(DataFolderMove::Settle(oldFolder, newFolder, parent), newFolder) << c.rule;
        EXPECT_EQ(Read(newFolder), GAMES) << c.rule;
    }
}

TEST(DataFolderMove, NothingToMoveOrBothInUseKeepsTheNewFolderAndTouchesNothing) {
    struct Case {
        const char* rule;
        Tree oldTree;
        bool oldIsEmptyFolder;
        Tree newTree;
    };
    const Case cases[] = {
        {"a fresh machine: no old folder", {}, false, {}},
        {"an old folder left empty", {}, true, {}},
        {"games in both: the new ones are the player's now, the old ones stay untouched",
         {{"saves/old.json", "old"}}, false, {{"saves/new.json", "new"}}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path oldFolder = dir.Path() / "Pelorama" / "Pelorama";
        const fs::path newFolder = dir.Path() / "pelorama";
        Write(oldFolder, c.oldTree);
        if (c.oldIsEmptyFolder) fs::create_directories(oldFolder);
        Write(newFolder, c.newTree);

        EXPECT_EQ(DataFolderMove::Settle(oldFolder, newFolder, dir.Path() / "Pelorama"), newFolder) << c.rule;
        EXPECT_EQ(Read(oldFolder), c.oldTree) << c.rule;
        EXPECT_EQ(Read(newFolder), c.newTree) << c.rule;
    }
}

TEST(DataFolderMove, AMoveThatFailsLeavesTheOldFolderInUseAndWhole) {
    struct Case {
        const char* rule;
        fs::path (*newFolderIn)(const fs::path& dir);  // makes the obstacle, returns the new folder
    };
    const Case cases[] = {
        {"the new folder's parent is a file",
         [](const fs::path& dir) {
             std::ofstream(dir / "share") << "not a folder";
             return dir / "share" / "pelorama";
         }},
        {"a file stands where the new folder goes",
         [](const fs::path& dir) {
             std::ofstream(dir / "pelorama") << "not a folder";
             return dir / "pelorama";
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path parent = dir.Path() / "Pelorama";
        const fs::path oldFolder = parent / "Pelorama";
        Write(oldFolder, GAMES);
        const fs::path newFolder = c.newFolderIn(dir.Path());
        LogCapture log;

        const fs::path used = DataFolderMove::Settle(oldFolder, newFolder, parent);
        EXPECT_EQ(Read(oldFolder), GAMES) << c.rule;
        EXPECT_FALSE(fs::is_directory(newFolder)) << c.rule;
        // The folder in use is the one that holds the games.
        EXPECT_EQ(Read(used), GAMES) << c.rule;
        EXPECT_EQ(log.Errors(), 1) << c.rule;
    }
}

}  // namespace
