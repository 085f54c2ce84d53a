// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "core/DataHandler.h"
#include "core/SaveName.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;
using SaveName::Kind;

namespace {
// Checks how save names are parsed, rebuilt and drawn, and how the saves folder becomes a list of
// games. The tests on SaveName alone work on plain strings and need no disk. The tests on this
// fixture go through SessionManager or DataHandler and look at the folder that Saves() gives. The
// two sides meet in the file stem, which decides whether a file is shown as a game and whether a
// session may be saved under that key.
class SaveListTest : public DataFolderTest {
protected:
    // The folder is made here and not in a set-up step, so a test that never calls Write still
    // starts without a saves folder, as NoFolderIsAnEmptyList needs.
    void Write(const std::string& name, int secondsAgo) {
        fs::create_directories(Saves());
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement. A stream still open could flush later and overwrite the time set on the next
        // line.
        std::ofstream(Saves() / name) << "{}";
        // Setting the time back gives each file a chosen age without sleeping; a larger secondsAgo
        // means an older file.
        fs::last_write_time(Saves() / name, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
};
}  // namespace

TEST(SaveName, ParsesEveryNameOfTheSavesFolder) {
    struct Case {
        const char* rule;
        std::string stem;
        Kind kind;
        std::string gameKey;
        int stage;
        bool madeByApp;
    };
    // Exactly at the limit, so this key must pass, while the same key with one more character must
    // fail as a game.
    const std::string longKey(SaveName::MAX_KEY_LENGTH, 'k');
    const Case cases[] = {
        {"a game the app started", "07-03-25_Q4", Kind::Game, "07-03-25_Q4", 0, true},
        {"random characters that are digits are still the game", "07-03-25_12", Kind::Game, "07-03-25_12", 0, true},
        {"end of stage 2 of that game", "07-03-25_Q4_2", Kind::EndOfStage, "07-03-25_Q4", 2, true},
        {"end of a late stage", "07-03-25_12_21", Kind::EndOfStage, "07-03-25_12", 21, true},
        {"a game from a script", "race", Kind::Game, "race", 0, false},
        {"a script game's end of stage", "race_3", Kind::EndOfStage, "race", 3, false},
        {"a leading zero is no stage number", "race_03", Kind::Game, "race_03", 0, false},
        {"stage zero does not exist", "race_0", Kind::Game, "race_0", 0, false},
        {"a hidden file is still a file", ".race", Kind::Game, ".race", 0, false},
        {"the longest game key", longKey, Kind::Game, longKey, 0, false},
        {"the team list", "teams_data", Kind::Reserved, "", 0, false},
        {"the stage list", "stages_data", Kind::Reserved, "", 0, false},
        {"nothing", "", Kind::Invalid, "", 0, false},
        {"this folder", ".", Kind::Invalid, "", 0, false},
        {"the folder above", "..", Kind::Invalid, "", 0, false},
        {"a path", "../../x", Kind::Invalid, "", 0, false},
        {"a sub-folder", "a/b", Kind::Invalid, "", 0, false},
        {"a backslash", "a\\b", Kind::Invalid, "", 0, false},
        {"a NUL", std::string("a\0b", 3), Kind::Invalid, "", 0, false},
        {"a line break", "a\nb", Kind::Invalid, "", 0, false},
        {"an escape character", "a\x1b[2Jb", Kind::Invalid, "", 0, false},
        {"too long for a game with its stage suffix", longKey + "k", Kind::Invalid, "", 0, false},
        {"too long for a file name", std::string(251, 'k'), Kind::Invalid, "", 0, false},
    };
    // The rule text is streamed into each check, since the values alone would not tell which row
    // failed.
    for (const Case& c : cases) {
        const SaveName::Parsed p = SaveName::Parse(c.stem);
        EXPECT_EQ(p.kind, c.kind) << c.rule;
        EXPECT_EQ(p.gameKey, c.gameKey) << c.rule;
        EXPECT_EQ(p.stage, c.stage) << c.rule;
        EXPECT_EQ(p.madeByApp, c.madeByApp) << c.rule;
        // A name parsed as a game or end-of-stage save is made back from its parts.
        if (p.kind == Kind::Game) {
            // With an empty suffix the file key must be the game key itself, so "race" gives
            // "race" again.
            EXPECT_EQ(SaveName::FileKey(p.gameKey, ""), c.stem) << c.rule;
        }
        if (p.kind == Kind::EndOfStage) {
            // For example "race_3" parses to "race" and 3, and putting these together must give
            // "race_3" again.
            EXPECT_EQ(SaveName::EndOfStageKey(p.gameKey, p.stage), c.stem) << c.rule;
        }
    }
    // The store reaches the set-up lists and over-long stems; a game may use neither as its key.
    EXPECT_TRUE(SaveName::IsValidStem("teams_data"));
    EXPECT_FALSE(SaveName::IsGameKey("teams_data"));
    EXPECT_TRUE(SaveName::IsValidStem(longKey + "k"));
    EXPECT_FALSE(SaveName::IsGameKey(longKey + "k"));
    // Parse reads this same name as the end of stage 3 of "race". The two functions answer
    // different questions, so a key accepted here need not parse as Kind::Game.
    EXPECT_TRUE(SaveName::IsGameKey("race_3")) << "a script may name its game so";
}

TEST_F(SaveListTest, AGameIsNeverSavedUnderANameThatIsNotAGameKey) {
    SessionManager manager;
    for (const std::string& key : {std::string("teams_data"), std::string("stages_data"), std::string(201, 'k')}) {
        // The session itself is created with the bad key; the refusal is expected from
        // SaveSession, both for the plain save and for one with a suffix.
        manager.CreateSession(key);
        EXPECT_FALSE(manager.SaveSession()) << key;
        EXPECT_FALSE(manager.SaveSession("1")) << key;
    }
    // The existence check must come first, because is_empty throws on a path that does not exist.
    EXPECT_TRUE(!fs::exists(Saves()) || fs::is_empty(Saves())) << "nothing was written";
}

TEST(SaveName, KeysTheAppDrawsAreGamesOfTheUtcDayAndAvoidTakenOnes) {
    using namespace std::chrono;
    // One minute before midnight UTC, so a prefix made from local time east of UTC would already
    // show 08-03-25 and fail.
    const system_clock::time_point day = sys_days{year{2025} / 3 / 7} + hours{23} + minutes{59};
    EXPECT_EQ(SaveName::DatePrefix(day), "07-03-25_");
    // The fixed seed makes the draws the same on each run with the same library.
    std::mt19937 random(7);
    std::set<std::string> taken;
    // Every key of the day in turn: each new one is a fresh app key, then none is left.
    for (int i = 0; i < 36 * 36; ++i) {
        // The callback reads the growing set, so the choice narrows with each round: in the last
        // of the 1296 rounds a single key is free and must still be found.
        const auto key = SaveName::NewGameKey(day, random, [&](const std::string& k) { return taken.count(k) > 0; });
        // An assert and not an expect, because the key is dereferenced right below.
        ASSERT_TRUE(key) << "after " << i << " keys";
        const SaveName::Parsed p = SaveName::Parse(*key);
        ASSERT_EQ(p.kind, Kind::Game) << *key;
        ASSERT_TRUE(p.madeByApp) << *key;
        ASSERT_EQ(key->rfind("07-03-25_", 0), 0u) << *key;
        ASSERT_TRUE(taken.insert(*key).second) << "drawn twice: " << *key;
    }
    // With all 1296 keys taken, the call must come back empty instead of repeating a key or
    // searching for ever.
    EXPECT_FALSE(SaveName::NewGameKey(day, random, [&](const std::string& k) { return taken.count(k) > 0; }));
}


TEST_F(SaveListTest, ListsTheGamesNewestFirstWithTheirTimes) {
    Write("old.json", 300);
    Write("07-03-25_Q4_2.json", 10);
    Write("07-03-25_Q4.json", 20);
    // The entries from here on must be left out of the list. The files among them are newer than
    // the games, so one let through by mistake would show up at the front.
    Write("teams_data.json", 1);
    Write("stages_data.json", 1);
    // std::filesystem takes a leading dot as part of the stem, so this name has no extension at
    // all.
    Write(".json", 1);
    Write("notes.txt", 1);
    Write("a.json.tmp123", 1);
    Write("line\nbreak.json", 1);
    // The name ends like a save, but it is a folder, so the extension alone must not be enough.
    fs::create_directories(Saves() / "folder.json");

    std::vector<std::string> keys;
    for (const auto& game : DataHandler::ListSaves()) keys.push_back(game.key);
    // The ages 10, 20 and 300 seconds give this order, which differs from the order the files were
    // written in.
    EXPECT_EQ(keys, (std::vector<std::string>{"07-03-25_Q4_2", "07-03-25_Q4", "old"}));

    const auto games = DataHandler::ListSaves();
    const auto now = std::chrono::system_clock::now();
    // The size is asserted before the list is indexed below.
    ASSERT_EQ(games.size(), 3u);
    // The five seconds of tolerance take up the time the test itself needs between Write and this
    // reading of the clock.
    EXPECT_NEAR(std::chrono::duration<double>(now - games[2].time).count(), 300, 5) << "the file's own time";
    EXPECT_NEAR(std::chrono::duration<double>(now - games[0].time).count(), 10, 5);
}

TEST_F(SaveListTest, NoFolderIsAnEmptyList) {
    EXPECT_TRUE(DataHandler::ListSaves().empty()) << "the saves folder does not exist yet";
    // With an empty path, a relative "saves" would point into the working directory, so the list
    // must be empty without looking there.
    DataHandler::path.clear();
    EXPECT_TRUE(DataHandler::ListSaves().empty()) << "no data folder: never the working directory";
}
