// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "DataFolderTest.h"
#include "FileText.h"
#include "core/DataHandler.h"
#include "core/SaveBin.h"

namespace fs = std::filesystem;

namespace {

class SaveBinTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        fs::create_directories(Saves());
    }
    void Write(const std::string& key, const std::string& text) const {
        std::ofstream(Saves() / (key + ".json"), std::ios::binary) << text;
    }
    std::string Saved(const std::string& key) const { return ReadFile(Saves() / (key + ".json")); }
    std::set<std::string> Held() const {
        std::set<std::string> names;
        if (fs::is_directory(dir.Path() / "deleted"))
            for (const auto& entry : fs::directory_iterator(dir.Path() / "deleted")) names.insert(entry.path().filename().string());
        return names;
    }
};

}  // namespace

// Two deletions of one save (written again in between) are held apart: ending one offer removes
// its own file only, and the other comes back with its own text.
TEST_F(SaveBinTest, EachDeletionIsHeldUnderANameOfItsOwn) {
    Write("K", "first");
    const auto a = SaveBin::Hold("K");
    ASSERT_TRUE(a);
    EXPECT_FALSE(fs::exists(Saves() / "K.json"));
    Write("K", "second");
    const auto b = SaveBin::Hold("K");
    ASSERT_TRUE(b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(Held(), (std::set<std::string>{*a, *b}));
    SaveBin::Purge(*a);
    EXPECT_EQ(Held(), (std::set<std::string>{*b}));
    SaveBin::Restore("K", *b);
    EXPECT_EQ(Saved("K"), "second");
    EXPECT_TRUE(Held().empty());
    EXPECT_FALSE(SaveBin::Hold("gone")) << "no save, nothing held";
}

// What the bin refuses, with the message the player reads; nothing is moved or removed.
TEST_F(SaveBinTest, RefusalsNameWhatIsWrongAndTouchNothing) {
    struct Case {
        const char* rule;
        std::function<void()> act;
        const char* message;
    };
    Write("K", "kept");
    const auto held = SaveBin::Hold("K");
    ASSERT_TRUE(held);
    Write("K", "written since");
    const Case cases[] = {
        {"a save of that name was written meanwhile", [&] { SaveBin::Restore("K", *held); },
         "Cannot bring back \"K.json\": a save of that name is there now"},
        {"a held name is never a path", [&] { SaveBin::Purge("../saves/K.json"); },
         "Cannot find the deleted file \"../saves/K.json\": not a name in the bin"},
        {"nor the bin itself", [&] { SaveBin::Restore("K", ".."); }, "Cannot find the deleted file \"..\": not a name in the bin"},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.rule << ": not refused";
        } catch (const StoreError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.rule;
        }
        EXPECT_EQ(Saved("K"), "written since") << c.rule;
        EXPECT_EQ(Held(), (std::set<std::string>{*held})) << c.rule;
    }
}

// A file where the bin should be: deleting says so, and the save stays where it was.
TEST_F(SaveBinTest, AFileInPlaceOfTheBinIsNamedAsWhatIsWrong) {
    std::ofstream(dir.Path() / "deleted") << "not a folder";
    Write("K", "kept");
    try {
        SaveBin::Hold("K");
        ADD_FAILURE() << "held into a file";
    } catch (const StoreError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("is a file, not a folder"), std::string::npos) << message;
        EXPECT_EQ(message.find("File exists"), std::string::npos) << message;
    }
    EXPECT_EQ(Saved("K"), "kept");
    EXPECT_EQ(SaveBin::PurgeLeftovers(), 0) << "a file in place of the bin is not emptied";
    EXPECT_EQ(ReadFile(dir.Path() / "deleted"), "not a folder");
}

// What an app killed during its offer left behind goes at the next start; a folder someone put
// in the bin and the saves stay.
TEST_F(SaveBinTest, LeftoversOfAKilledOfferArePurged) {
    EXPECT_EQ(SaveBin::PurgeLeftovers(), 0) << "no bin yet";
    for (const char* key : {"A", "B"}) {
        Write(key, key);
        ASSERT_TRUE(SaveBin::Hold(key));
    }
    // An older app's name for a held file.
    std::ofstream(dir.Path() / "deleted" / "C.json") << "C";
    fs::create_directory(dir.Path() / "deleted" / "kept-folder");
    Write("D", "D");
    EXPECT_EQ(SaveBin::PurgeLeftovers(), 3);
    EXPECT_EQ(Held(), (std::set<std::string>{"kept-folder"}));
    EXPECT_EQ(Saved("D"), "D");
}
