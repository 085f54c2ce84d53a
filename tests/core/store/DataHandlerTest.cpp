// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "FileText.h"
#include "core/DataHandler.h"

namespace fs = std::filesystem;

namespace {

// Sorted because a directory_iterator gives the names in no set order. It throws when the folder
// is missing, so call this only after a save has made the folder.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Adds nothing of its own: dir, log and Saves() in the tests below come from the base, and the
// subclass gives these tests their own suite name.
class DataHandlerTest : public DataFolderTest {};

}  // namespace

TEST_F(DataHandlerTest, PathIsTheSavesFolderOfTheDataFolder) {
    // The path ends in a slash, so a file's path is path, key and extension joined: "K" becomes
    // saves/K.json.
    EXPECT_EQ(DataHandler::path, dir.Str() + "/saves/");
    EXPECT_EQ(DataHandler::filenameExtension, ".json");
    EXPECT_EQ(DataHandler::FilePath("K"), dir.Str() + "/saves/K.json");
}

TEST_F(DataHandlerTest, FirstSaveCreatesTheFolderAndASecondReplacesTheFile) {
    // Must hold first, or the save below would not show that it creates the folder itself.
    ASSERT_FALSE(fs::exists(Saves()));
    DataHandler::SaveText("{\"a\":1}", "K");
    EXPECT_EQ(ReadFile(Saves() / "K.json"), "{\"a\":1}");
    DataHandler::SaveText("{}", "K");
    EXPECT_EQ(ReadFile(Saves() / "K.json"), "{}");
    EXPECT_EQ(DataHandler::LoadText("K"), "{}");
    // Reading K.json alone would miss a second file left beside it, so the whole folder is listed.
    EXPECT_EQ(FolderEntries(Saves()), std::vector<std::string>{"K.json"}) << "a temporary file was left";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"File saved [K.json]", "File saved [K.json]",
                                                     "Loading save [K.json]"}));
}

TEST_F(DataHandlerTest, ExistsDeleteAndClear) {
    DataHandler::SaveText("{}", "A");
    DataHandler::SaveText("{}", "B");
    EXPECT_TRUE(DataHandler::SaveExists("A"));
    DataHandler::Delete("A");
    EXPECT_FALSE(DataHandler::SaveExists("A"));
    EXPECT_NO_THROW(DataHandler::Delete("A")) << "deleting a missing file does nothing";
    DataHandler::ClearData();
    EXPECT_TRUE(fs::is_directory(Saves()));
    EXPECT_TRUE(fs::is_empty(Saves()));
    // Clearing above met an existing folder; with the folder itself gone, the second call has to
    // make it.
    fs::remove_all(Saves());
    DataHandler::ClearData();
    EXPECT_TRUE(fs::is_directory(Saves())) << "clearing a missing folder creates it";
}

TEST_F(DataHandlerTest, MissingFileNamesTheFile) {
    try {
        DataHandler::LoadText("nothing");
        FAIL() << "a missing file was read";
    } catch (const StoreError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot load \"nothing.json\": file not found");
    }
}

TEST_F(DataHandlerTest, KeysThatAreNotPlainFileNamesAreRefused) {
    // The last key is built with its length, 3, because a plain literal would end at the zero
    // character and become the valid key "a".
    for (const std::string& key : std::vector<std::string>{"", ".", "..", "../outside", "a/b", "a\\b", std::string("a\0b", 3)}) {
        EXPECT_THROW(DataHandler::SaveText("{}", key), StoreError) << "key: " << key;
        EXPECT_THROW(DataHandler::LoadText(key), StoreError) << "key: " << key;
    }
    // Joined to the saves folder, "../outside" would land one level up, in the data folder, so
    // that is where a stray file would show.
    EXPECT_FALSE(fs::exists(dir.Path() / "outside.json"));
}

// A save interrupted at any step (the hook throws as a crash or a full disk would) leaves the
// previous file whole and readable, no temporary file behind, and reports the failure.
TEST_F(DataHandlerTest, InterruptedSaveLeavesThePreviousFileIntact) {
    const std::string previous = "{\"key\":\"previous\",\"long\":\"" + std::string(5000, 'x') + "\"}";
    DataHandler::SaveText(previous, "K");
    for (auto step : {DataHandler::SaveStep::Opened, DataHandler::SaveStep::PartlyWritten,
                      DataHandler::SaveStep::Written, DataHandler::SaveStep::Synced}) {
        const int stepNo = static_cast<int>(step);
        // The hook is told which step the save has reached and throws at the chosen one only, so
        // each round stops one step later. The thrown text must come back inside the StoreError,
        // after the file name.
        DataHandler::SetFaultHook([step](DataHandler::SaveStep at) {
            if (at == step) throw std::runtime_error("no space left on device");
        });
        // The first, successful save logged a line; without clearing, the check for an empty log
        // below would fail in every round.
        log.lines.clear();
        try {
            DataHandler::SaveText("{\"key\":\"new\"}", "K");
            // Records the failure without leaving the test, so the remaining steps are still
            // tried.
            ADD_FAILURE() << "save interrupted at step " << stepNo << " reported success";
        } catch (const StoreError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot save \"K.json\": no space left on device");
        }
        EXPECT_EQ(ReadFile(Saves() / "K.json"), previous) << "step " << stepNo;
        EXPECT_EQ(FolderEntries(Saves()), std::vector<std::string>{"K.json"}) << "step " << stepNo;
        EXPECT_TRUE(log.lines.empty()) << "\"File saved\" logged for a failed save at step " << stepNo;
    }
}

TEST_F(DataHandlerTest, UnwritableFolderFailsWithoutAFile) {
    // A plain file where the saves folder should be: the folder cannot be created.
    std::ofstream(dir.Path() / "saves") << "in the way";
    // The failure must arrive as a StoreError, the type callers catch for other failed saves too,
    // not as a bare filesystem error.
    EXPECT_THROW(DataHandler::SaveText("{}", "K"), StoreError);
}
