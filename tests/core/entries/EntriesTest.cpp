// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EntriesFixture.h"
#include "FileText.h"
#include "LogCapture.h"
#include "core/GameCheck.h"
#include "core/DataHandler.h"

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

namespace {

// With 1 and 2 in an earlier group and 12 out, these seven are the riders still racing, so a group
// of them completes stage 1.
const Ids STAGE_ONE_REST{"3", "4", "5", "11", "13", "14", "15"};  // 12 abandons
const Ids ALL{"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"};

// The first n entries; n must not exceed the size. The cast gives the iterator arithmetic its
// signed type.
std::vector<RaceEntry> Prefix(const std::vector<RaceEntry>& entries, size_t n) {
    return {entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

// Undo gives, byte for byte, the race played without the entries taken back, across stage
// ends and after the last stage, and removes the end-of-stage save of a stage it reopens.
TEST_F(EntriesTest, UndoGivesTheRacePlayedWithoutTheEntry) {
    // One row: enter the entries, take back the given number, and compare with a race that only
    // had those in without.
    struct Case {
        const char* rule;
        std::vector<RaceEntry> entries;
        size_t undos;
        std::vector<RaceEntry> without;
        bool stageOneSaved;  // K_1.json after the undos
    };
    // The group at -1 seconds is an abandon. Two riders, one abandon and seven riders account for
    // all ten, so the fourth entry completes the stage.
    const std::vector<RaceEntry> stageOne{Turn(), Group(10, {"1", "2"}), Group(-1, {"12"}), Group(20, STAGE_ONE_REST)};
    // Works on a copy, so each row starts from the same four entries.
    auto plus = [&](std::vector<RaceEntry> more) {
        std::vector<RaceEntry> all = stageOne;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Rider 12 abandoned in stage 1, so these nine are enough to complete stage 2.
    const Ids stageTwo{"1", "2", "3", "4", "5", "11", "13", "14", "15"};
    // For the walk back across the stage end, six entries less three undos leave the first three
    // of stage 1: the two turns go first, then the completing group, which reopens the stage and
    // removes its save. Taking back only the turn in stage 2 leaves stage 1 closed, so K_1.json
    // stays.
    const Case cases[] = {
        {"a turn", {Turn(), Turn()}, 1, {Turn()}, false},
        {"a bonus entry", {Sprint(0, {"1", "2"}), Turn()}, 2, {}, false},
        {"a finish group", {Turn(), Group(10, {"1", "2"})}, 1, {Turn()}, false},
        {"an abandon puts the rider back", {Group(-1, {"12"}), Sprint(1, {"12"})}, 2, {}, false},
        {"the group that completed the stage reopens it", stageOne, 1, Prefix(stageOne, 3), false},
        {"walks back across the stage end", plus({Turn(), Turn()}), 3, Prefix(stageOne, 3), false},
        {"stops at the new stage's start", plus({Turn()}), 1, stageOne, true},
        {"after the last stage the race reopens", plus({Group(0, stageTwo)}), 1, stageOne, true},
        {"back to the start of the race", plus({Turn()}), 5, {}, false},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(manager, c.entries);
        ASSERT_TRUE(manager.SaveSession(""));
        // Read before the undos, as the last check of the loop compares the file with this text.
        const std::string running = ReadFile(Saves() / "K.json");
        for (size_t u = 0; u < c.undos; ++u) manager.Undo();
        EXPECT_EQ(Text(), Without(c.without)) << c.rule;
        EXPECT_EQ(fs::exists(Saves() / "K_1.json"), c.stageOneSaved) << c.rule;
        // Holds for the row that finishes stage 2 as well, because its undo reopens that stage.
        EXPECT_FALSE(fs::exists(Saves() / "K_2.json")) << c.rule;
        EXPECT_EQ(ReadFile(Saves() / "K.json"), running) << c.rule << ": an undo leaves K.json as it was saved";
    }
}

// Turns in a row are held as one entry with a count, but an undo takes off one turn at a time and
// names the one it took, here the third of three.
TEST_F(EntriesTest, UndoTakesBackOneTurnOfARunAndRefusesWhenNothingIsLeft) {
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_THROW(manager.Undo(), std::logic_error);
    Enter(manager, {Turn(), Turn(), Turn()});
    ASSERT_EQ(manager.session->data.entries.size(), 1u) << "ended turns are one run";
    EXPECT_EQ(manager.Undo().text, "Turn 3");
    EXPECT_EQ(manager.session->GetTurn(), 2);
    manager.Undo();
    manager.Undo();
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_EQ(Text(), Without({}));
}

// A correction plays the later entries again after the changed one; the result is the race
// entered right in the first place.
TEST_F(EntriesTest, CorrectionsGiveTheRaceEnteredRight) {
    // The index counts entries as the race holds them, and an empty replacement removes the entry.
    struct Case {
        const char* rule;
        std::vector<RaceEntry> entries;
        size_t index;
        std::optional<RaceEntry> replacement;
        std::vector<RaceEntry> right;
    };
    // In the last row the two turns are one entry at index 0, and removing it takes off a single
    // turn, leaving the other in place before the group.
    const Case cases[] = {
        {"a group's second", {Turn(), Group(10, {"1", "2"}), Group(20, {"3"})}, 1, Group(30, {"1", "2"}),
         {Turn(), Group(30, {"1", "2"}), Group(20, {"3"})}},
        {"a group's riders and order", {Group(10, {"1", "2"}), Group(20, {"3"})}, 0, Group(10, {"4", "1"}),
         {Group(10, {"4", "1"}), Group(20, {"3"})}},
        {"a group into an abandon", {Group(10, {"1", "2"}), Turn()}, 0, Group(-1, {"1", "2"}),
         {Group(-1, {"1", "2"}), Turn()}},
        {"an abandon back into a group", {Group(-1, {"12"}), Turn()}, 0, Group(0, {"12"}), {Group(0, {"12"}), Turn()}},
        {"removing an abandon puts the rider back", {Group(-1, {"12"}), Turn(), Sprint(0, {"12"})}, 0, std::nullopt,
         {Turn(), Sprint(0, {"12"})}},
        {"a bonus entry's order", {Sprint(0, {"1", "2"}), Sprint(0, {"3"})}, 0, Sprint(0, {"2", "1"}),
         {Sprint(0, {"2", "1"}), Sprint(0, {"3"})}},
        {"removing one turn of a run", {Turn(), Turn(), Group(10, {"1"})}, 0, std::nullopt, {Turn(), Group(10, {"1"})}},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(manager, c.entries);
        manager.Correct(c.index, c.replacement);
        EXPECT_EQ(Text(), Without(c.right)) << c.rule;
    }
}

// A correction that a later entry cannot follow, or that would complete the stage, is refused
// with a message naming the conflict, and nothing changes.
TEST_F(EntriesTest, CorrectionsThatBreakALaterEntryAreRefused) {
    const std::vector<RaceEntry> stageOne{Group(0, ALL)};
    struct Case {
        const char* rule;
        std::vector<RaceEntry> entries;
        size_t index;
        std::optional<RaceEntry> replacement;
        std::string message;
    };
    const Case cases[] = {
        {"a rider placed twice", {Group(10, {"1"}), Group(20, {"2"})}, 0, Group(10, {"1", "2"}),
         "Finish 02:05:20: 2: rider 2 is already placed in this stage"},
        {"a fifth rider in a bonus", {Sprint(0, {"1", "2"}), Sprint(0, {"3", "4"})}, 0, Sprint(0, {"1", "2", "5"}),
         "Sprint 1: 3, 4: a bonus takes at most four riders"},
        {"a group that would complete the stage", {Group(10, {"1"})}, 0, Group(10, ALL), "would complete the stage"},
        {"an entry of a finished stage", {Group(0, ALL), Turn()}, 0, Group(5, ALL), "only entries of the stage being raced"},
        {"a turn cannot be changed", {Turn()}, 0, Group(5, {"1"}), "a turn can only be removed"},
        {"an entry keeps its kind", {Group(5, {"1"})}, 0, Sprint(0, {"1"}), "keeps its kind"},
        {"a bonus entry stays in its bonus", {Sprint(0, {"1"})}, 0, Sprint(1, {"1"}), "keeps its kind"},
        {"a bonus entry keeps its type", {Sprint(0, {"1"})}, 0, RaceEntry::Bonus(BonusType::M, 0, {"1"}), "keeps its kind"},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(manager, c.entries);
        const std::string before = Text();
        try {
            manager.Correct(c.index, c.replacement);
            ADD_FAILURE() << c.rule << ": accepted";
        } catch (const RaceLog::EntryRefused& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.rule << ": " << e.what();
            EXPECT_EQ(Text(), before) << c.rule << ": nothing changes";
        }
    }
}

// Saves carry the entries; a save without them (written before the race kept its entries, or
// whose entries do not give its record) still loads, and undo then reaches back to the loaded
// point only.
TEST_F(EntriesTest, SavesKeepTheEntriesAndOldSavesUndoToTheLoadedPoint) {
    Enter(manager, {Turn(), Group(10, {"1", "2"}), Sprint(0, {"3"})});
    ASSERT_TRUE(manager.SaveSession(""));
    const std::string withEntries = ReadFile(Saves() / "K.json");

    struct Case {
        const char* rule;
        std::string file;
        size_t undoable;  // entries an undo can take back after one more turn
    };
    auto json = StoreJson::Json::parse(withEntries);
    json.erase("entries");
    const std::string old = json.dump();
    // Parsed anew, since the entries were erased from the first object.
    json = StoreJson::Json::parse(withEntries);
    // Entry 1 is the group at second 10. With 12 the entries would give other finish times than
    // the stored record, so they cannot be used for undo.
    json["entries"][1]["seconds"] = 12;
    const std::string tampered = json.dump();
    // The save holds three entries, and the turn added after loading makes four. Without usable
    // entries only that new turn can be taken back.
    const Case cases[] = {
        {"with its entries", withEntries, 4},
        {"an old save without entries", old, 1},
        {"entries that do not give the record", tampered, 1},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(Saves() / "L.json", std::ios::binary) << c.file;
        manager.LoadSession("L");
        manager.session->BuildDictionaries();
        manager.session->OnLoadSession();
        const std::string loaded = Text();
        Enter(manager, {Turn()});
        size_t undos = 0;
        // Counts by undoing until nothing is left, which also brings the race to the earliest
        // point it can reach.
        while (manager.CanUndo()) {
            manager.Undo();
            ++undos;
        }
        EXPECT_EQ(undos, c.undoable) << c.rule;
        // With entries the undos end at the start of the race; otherwise they end at the state
        // just after loading.
        const std::string expected = c.undoable == 1 ? loaded : Without({});
        EXPECT_EQ(Text(), expected) << c.rule << ": back at the loaded point or the race's start";
    }
    EXPECT_EQ(old.find("\"entries\""), std::string::npos);
}

// The entries are optional: damaged ones never make the game they came with unloadable. The save
// loads as one without entries would, says so in the log, and the game's entries start there.
TEST_F(EntriesTest, DamagedEntriesAreDroppedAndTheGameLoads) {
    Enter(manager, {Turn(), Group(10, {"1", "2"}), Sprint(0, {"3"})});
    ASSERT_TRUE(manager.SaveSession(""));
    const std::string withEntries = ReadFile(Saves() / "K.json");
    auto without = StoreJson::Json::parse(withEntries);
    without.erase("entries");
    std::ofstream(Saves() / "L.json", std::ios::binary) << without.dump();
    manager.LoadSession("L");
    const std::string loadedWithout = Text();

    struct Case { const char* rule; const char* entries; };
    const Case cases[] = {
        {"not a list", "5"},
        {"null", "null"},
        {"an object", R"({"do":"turns","count":1})"},
        {"a list of numbers", "[1,2]"},
        {"an entry of no known kind", R"([{"do":"jump"}])"},
        {"a run of no turns", R"([{"do":"turns","count":0}])"},
        {"a count past any integer", R"([{"do":"turns","count":1e40}])"},
        {"a bonus of no known type", R"([{"do":"bonus","type":"Q","bonusId":0,"riders":["1"]}])"},
        {"riders that are numbers", R"([{"do":"finish","seconds":10,"riders":[1,2]}])"},
        {"seconds as text", R"([{"do":"finish","seconds":"10","riders":["1"]}])"},
        {"a good entry before a damaged one", R"([{"do":"turns","count":1},{"do":"finish"}])"},
    };
    for (const Case& c : cases) {
        auto json = StoreJson::Json::parse(withEntries);
        json["entries"] = StoreJson::Json::parse(c.entries);
        const std::string file = json.dump();
        std::ofstream(Saves() / "L.json", std::ios::binary) << file;
        LogCapture log;
        ASSERT_NO_THROW(manager.LoadSession("L")) << c.rule;
        EXPECT_TRUE(log.Has(Log::Level::Error, "The save's entries cannot be read")) << c.rule;
        EXPECT_EQ(Text(), loadedWithout) << c.rule << ": the game the file holds";
        EXPECT_TRUE(manager.session->data.entries.empty()) << c.rule;
        EXPECT_EQ(GameCheck::Problem(GameCheck::ReadGame(file, "L")), "") << c.rule << ": check agrees";
        // The game goes on, and an undo reaches back to the loaded point only.
        manager.session->BuildDictionaries();
        manager.session->OnLoadSession();
        Enter(manager, {Turn()});
        ASSERT_TRUE(manager.CanUndo()) << c.rule;
        manager.Undo();
        EXPECT_FALSE(manager.CanUndo()) << c.rule;
        EXPECT_EQ(Text(), loadedWithout) << c.rule;
    }
}

// The end-of-stage save holds the stage before its completion; its entries give that record,
// so a game loaded from it can still take back the stage's last group.
TEST_F(EntriesTest, EndOfStageSavesKeepTheirEntries) {
    // One rider and then the other nine complete stage 1, which writes K_1.json.
    Enter(manager, {Group(5, {"1"}), Group(10, {"2", "3", "4", "5", "11", "12", "13", "14", "15"})});
    manager.LoadSession("K_1");
    EXPECT_EQ(manager.session->data.entries.size(), 2u);
    // Taken after the load, so it refers to the loaded game.
    Session& s = *manager.session;
    s.BuildDictionaries();
    s.OnLoadSession();
    // The save was written before the stage was closed, so closing it is repeated here; the undo
    // then has to reopen it.
    s.StageFinished();
    manager.Undo();
    EXPECT_EQ(Text(), Without({Group(5, {"1"})}));
    EXPECT_FALSE(fs::exists(Saves() / "K_1.json"));
}

// A game loaded from a save without entries plays each undo from the same loaded record: every
// undo gives what the loaded game with the entries left gives, however many came before it.
TEST_F(EntriesTest, EachUndoOnALoadedGameGivesTheLoadedGameWithTheEntriesLeft) {
    Enter(manager, {Turn(), Sprint(0, {"1", "2"}), Group(-1, {"12"})});
    ASSERT_TRUE(manager.SaveSession(""));
    auto json = StoreJson::Json::parse(ReadFile(Saves() / "K.json"));
    json.erase("entries");
    const std::string old = json.dump();
    std::ofstream(Saves() / "L.json", std::ios::binary) << old;

    // Puts the save into whichever data folder is current, so it serves both the fixture's manager
    // and the separate ones below. The tables are built before OnLoadSession fills in the stage
    // results.
    auto load = [&old](SessionManager& m) {
        std::ofstream(fs::path(DataHandler::DataFolder()) / "saves" / "L.json", std::ios::binary) << old;
        m.LoadSession("L");
        m.session->BuildDictionaries();
        m.session->OnLoadSession();
    };
    // Into the next stage and on: a bonus, groups, the group that completes stage 1, stage 2.
    const std::vector<RaceEntry> after{Sprint(1, {"3", "11"}), Turn(),    Group(10, {"1", "2"}),
                                       Group(20, {"3", "4", "5", "11", "13", "14", "15"}),
                                       Turn(),                 Group(5, {"1"})};
    // Plays the expected game: a new load of the same save with only the first n later entries.
    // The folder is switched back before returning, so the next undo on the fixture's manager
    // works in its own folder.
    auto loadedWith = [&](size_t n) {
        TempDir other;
        // The save is written straight into this folder, which must exist first in a new data
        // folder.
        std::filesystem::create_directories(other.Path() / "saves");
        DataHandler::SetDataFolder(other.Str());
        SessionManager m;
        load(m);
        Enter(m, Prefix(after, n));
        const std::string text = Game(m.session->data);
        DataHandler::SetDataFolder(dir.Str());
        return text;
    };
    load(manager);
    Enter(manager, after);
    // The test compares before it decrements, so the body sees 5 down to 0 and the unsigned
    // counter never wraps inside it. No two turns are neighbours in the list, so each undo takes
    // back one whole entry.
    for (size_t left = after.size(); left-- > 0;) {
        SCOPED_TRACE("entries left: " + std::to_string(left));
        manager.Undo();
        EXPECT_EQ(Text(), loadedWith(left));
    }
    EXPECT_FALSE(manager.CanUndo()) << "the loaded point is as far back as an undo goes";
}

// A replay starts from a copy of a record that must not write into the record it came from.
TEST_F(EntriesTest, AnUnsharedCopySharesNoListWithItsRecord) {
    // Fills both kinds of bonus and an abandon, completes stage 1 and starts stage 2, so the lists
    // changed below hold real data in two stage records.
    Enter(manager, {Turn(), Sprint(0, {"1", "2"}), RaceEntry::Bonus(BonusType::M, 0, {"3"}), Group(-1, {"12"}),
                    Group(10, {"1", "2"}), Group(20, STAGE_ONE_REST), Turn()});
    const Session::Data& data = manager.session->data;
    const std::string before = StoreJson::Write(data);
    // An ordinary copy of these lists would share their storage, and the writes below would then
    // reach the race itself.
    Session::Data copy = data.Unshared();
    EXPECT_EQ(StoreJson::Write(copy), before);

    // Every list the copy holds, down to a team's riders and a bonus's rider ids, changed.
    copy.stageChain->stages.push_back(Stage{"Three", 6, 3, 0, 10, 0, 0});
    copy.stageChain->stageRun.push_back(Stage{"Three", 6, 3, 0, 10, 0, 0});
    for (Team& team : copy.teams) {
        team.riders.push_back(Rider{team.teamId, "New", 99});
        team.color[0] = 0.25f;
    }
    copy.teams.push_back(copy.teams.front());
    copy.riders.push_back(Rider{"1", "New", 99});
    ASSERT_GE(copy.results.stageResults.size(), 2u);
    for (Session::StageResults& stage : copy.results.stageResults) {
        // Goes by pointer so that both of the stage's own bonus lists are changed; the rider ids
        // inside each bonus are a further list that must not be shared.
        for (auto* bonuses : {&stage.mountainResultsList, &stage.sprintResultsList}) {
            for (Session::BonusResults& bonus : *bonuses) bonus.riderIds.push_back("99");
            bonuses->push_back(Session::BonusResults{});
        }
        stage.mRiderResultsList.push_back({});
        stage.sRiderResultsList.push_back({});
        stage.riderResultsList.push_back({});
        stage.teamResultsList.push_back({});
    }
    copy.results.stageResults.push_back(Session::StageResults{});
    Session::OverallResults& overall = copy.results.overallResults;
    overall.mRiderResultsList.push_back({});
    overall.sRiderResultsList.push_back({});
    overall.riderResultsList.push_back({});
    overall.teamResultsList.push_back({});
    overall.disabledRiders.push_back(99);
    overall.disabledTeams.push_back("99");
    copy.entries.push_back(Turn());

    // Shows that the changes reached the copy, which gives the next check its meaning.
    EXPECT_NE(StoreJson::Write(copy), before);
    EXPECT_EQ(StoreJson::Write(data), before);
}

TEST_F(EntriesTest, EntriesReadInWords) {
    struct Case {
        RaceEntry entry;
        std::string text;
    };
    const Case cases[] = {
        {Turn(), "Turn 1"},
        {RaceEntry::Turns(3), "Turns 1-3"},
        {Sprint(0, {"23", "5", "14"}), "Sprint 1: 23, 5, 14"},
        {RaceEntry::Bonus(BonusType::M, 1, {"2"}), "Mountain 2: 2"},
        {Group(24, {"12", "14"}), "Finish 02:05:24: 12, 14"},
        {Group(-1, {"13"}), "Abandon: 13"},
    };
    for (const Case& c : cases) EXPECT_EQ(RaceLog::Describe(*manager.session, c.entry), c.text);
    EXPECT_EQ(RaceLog::ClockText(13104), "03:38:24");
}

// One clock for a finish group: the time its riders get is the clock its entry is named by, the
// race clock (the stage's starting minute plus the turns played) and the seconds chosen.
TEST_F(EntriesTest, AFinishGroupsClockIsItsRidersTimeAndItsWords) {
    struct Case {
        int turns;    // played before the group crosses
        int seconds;  // into the race minute
        int64_t clock;
        const char* words;
    };
    const Case cases[] = {
        {0, 0, 7500, "Finish 02:05:00: 12, 14"},
        {0, 24, 7524, "Finish 02:05:24: 12, 14"},
        {0, 59, 7559, "Finish 02:05:59: 12, 14"},
        {1, 59, 7619, "Finish 02:06:59: 12, 14"},
        {55, 1, 10801, "Finish 03:00:01: 12, 14"},
    };
    int played = 0;
    for (const Case& c : cases) {
        for (; played < c.turns; ++played) manager.session->NextTurn();
        const Session& s = *manager.session;
        EXPECT_EQ(RaceActions::FinishClock(s, c.seconds), c.clock) << c.words;
        for (const Session::RiderResults& r : RaceActions::FinishBatch(s, c.seconds, {"12", "14"}))
            EXPECT_EQ(r.time, c.clock) << c.words << ": rider " << r.riderId;
        EXPECT_EQ(RaceLog::Describe(s, Group(c.seconds, {"12", "14"})), c.words);
    }
}

// How a question names an entry: its kind, its time where it has one, its riders by number.
TEST_F(EntriesTest, EntriesNamedInAQuestion) {
    struct Case {
        RaceEntry entry;
        std::string named;
    };
    const Case cases[] = {
        {Turn(), "turn 1"},
        {RaceEntry::Turns(3), "turns 1-3"},
        {Sprint(1, {"23", "5"}), "sprint 2 (#23, #5)"},
        {RaceEntry::Bonus(BonusType::M, 0, {"2"}), "mountain 1 (#2)"},
        {Group(20, {"32"}), "the finish group 02:05:20 (#32)"},
        {Group(-1, {"13", "14"}), "the abandon (#13, #14)"},
        {Group(0, {"1", "2", "3", "4", "5", "11", "12", "13"}), "the finish group 02:05:00 (#1, #2, #3, #4, #5, #11 and 2 more)"},
        {Group(0, {"1", "2", "3", "4", "5", "11"}), "the finish group 02:05:00 (#1, #2, #3, #4, #5, #11)"},
    };
    for (const Case& c : cases) EXPECT_EQ(RaceLog::Named(*manager.session, c.entry), c.named);
}

// An undo that would reopen a closed stage is known before it is made, with the question that
// names what comes back; looking leaves the game, its files and what the undo then gives as
// they would be without the look.
TEST_F(EntriesTest, AnUndoThatReopensAStageIsKnownBeforeItIsMade) {
    const std::vector<RaceEntry> stageOne{Turn(), Group(10, {"1", "2", "3", "4", "5", "11", "13", "14", "15"}),
                                          Group(20, {"12"})};
    auto plus = [&](std::vector<RaceEntry> more) {
        std::vector<RaceEntry> all = stageOne;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Ids stageTwo{"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"};
    struct Case {
        const char* rule;
        std::vector<RaceEntry> entries;
        int reopens;
        std::string question;
    };
    const Case cases[] = {
        {"a turn within the stage", {Turn(), Turn()}, 0, ""},
        {"a group within the stage", {Turn(), Group(10, {"1"})}, 0, ""},
        {"a bonus within the stage", {Sprint(0, {"1"})}, 0, ""},
        {"the next stage's start reopens the last one", stageOne, 1,
         "Reopen stage 1? The finish group 02:06:20 (#12) is taken back."},
        {"a turn of the next stage is its own", plus({Turn()}), 0, ""},
        {"after the last stage", plus({Group(5, stageTwo)}), 2,
         "Reopen stage 2? The finish group 01:00:05 (#1, #2, #3, #4, #5, #11 and 4 more) is taken back."},
        {"an abandon that closed the stage",
         {Group(10, {"1", "2", "3", "4", "5", "11", "13", "14", "15"}), Group(-1, {"12"})}, 1,
         "Reopen stage 1? The abandon (#12) is taken back."},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(manager, c.entries);
        const bool stageSaved = fs::exists(Saves() / "K_1.json");
        const std::string before = Text();
        const SessionManager::UndoDone preview = manager.PreviewUndo();
        EXPECT_EQ(preview.reopenedStage, c.reopens) << c.rule;
        EXPECT_EQ(preview.question, c.question) << c.rule;
        EXPECT_EQ(Text(), before) << c.rule << ": looking changes nothing";
        EXPECT_EQ(fs::exists(Saves() / "K_1.json"), stageSaved) << c.rule;

        const SessionManager::UndoDone done = manager.Undo();
        EXPECT_EQ(done.reopenedStage, c.reopens) << c.rule;
        EXPECT_EQ(done.text, preview.text) << c.rule;
        std::vector<RaceEntry> rest = c.entries;
        RaceLog::TakeBack(rest);
        EXPECT_EQ(Text(), Without(rest)) << c.rule << ": the undo after a look gives what one without it gives";
        if (c.reopens == 1) {
            EXPECT_FALSE(fs::exists(Saves() / "K_1.json")) << c.rule;
        }
    }
}

// A look followed by another change is not used: the undo takes back what is last then.
TEST_F(EntriesTest, AnUndoAfterAnotherChangeTakesBackWhatIsLastThen) {
    Enter(manager, {Turn(), Group(10, {"1"})});
    ASSERT_EQ(manager.PreviewUndo().text.rfind("Finish ", 0), 0u);
    Enter(manager, {Sprint(0, {"2"})});
    EXPECT_EQ(manager.Undo().text, "Sprint 1: 2");
    EXPECT_EQ(Text(), Without({Turn(), Group(10, {"1"})}));
    ASSERT_EQ(manager.PreviewUndo().text.rfind("Finish ", 0), 0u);
    manager.Correct(0, std::nullopt);
    EXPECT_EQ(manager.Undo().text.rfind("Finish ", 0), 0u);
    EXPECT_EQ(Text(), Without({}));
}

// Whether leaving would lose anything: the game is in a file when it was read from or last
// written to one and no entry was made, taken back or corrected since.
TEST_F(EntriesTest, TheGameIsWrittenUntilAnEntryChangesIt) {
    const std::vector<RaceEntry> stageOne{Group(10, {"1", "2"}), Group(20, {"3", "4", "5", "11", "12", "13", "14", "15"})};
    struct Case {
        const char* rule;
        std::function<void(SessionManager&)> steps;
        bool written;
    };
    const Case cases[] = {
        {"a new game is in no file", [](SessionManager&) {}, false},
        {"saved", [](SessionManager& m) { ASSERT_TRUE(m.SaveSession("")); }, true},
        {"a turn after the save", [](SessionManager& m) { ASSERT_TRUE(m.SaveSession("")); Enter(m, {Turn()}); }, false},
        {"a bonus saved without riders is no entry",
         [](SessionManager& m) { ASSERT_TRUE(m.SaveSession("")); Enter(m, {Sprint(0, {})}); }, true},
        {"an entry taken back after the save",
         [](SessionManager& m) { Enter(m, {Turn()}); ASSERT_TRUE(m.SaveSession("")); m.Undo(); }, false},
        {"an entry corrected after the save",
         [](SessionManager& m) {
             Enter(m, {Group(10, {"1"})});
             ASSERT_TRUE(m.SaveSession(""));
             m.Correct(0, Group(12, {"1"}));
         }, false},
        {"a failed save",
         [](SessionManager& m) {
             DataHandler::SetFaultHook([](DataHandler::SaveStep) { throw std::runtime_error("disk full"); });
             EXPECT_FALSE(m.SaveSession(""));
             DataHandler::SetFaultHook(nullptr);
         }, false},
        {"loaded", [](SessionManager& m) { Enter(m, {Turn()}); ASSERT_TRUE(m.SaveSession("")); m.LoadSession("K"); }, true},
        {"the end-of-stage save, the next stage opened", [&](SessionManager& m) { Enter(m, stageOne); }, true},
        {"a turn in the next stage", [&](SessionManager& m) { Enter(m, stageOne); Enter(m, {Turn()}); }, false},
        {"the end-of-stage save failed",
         [&](SessionManager& m) {
             DataHandler::SetFaultHook([](DataHandler::SaveStep) { throw std::runtime_error("disk full"); });
             Enter(m, stageOne);
             DataHandler::SetFaultHook(nullptr);
         }, false},
        {"a game resumed from its entries",
         [](SessionManager& m) {
             Enter(m, {Turn()});
             ASSERT_TRUE(m.SaveSession(""));
             m.Resume(m.PlayedEntries());
         }, false},
    };
    for (const Case& c : cases) {
        Fresh();
        c.steps(manager);
        EXPECT_EQ(manager.IsWritten(), c.written) << c.rule;
    }
}

// The question before a group that would end the stage while a bonus of it has no riders.
TEST_F(EntriesTest, EndingAStageWithAnEmptyBonusIsAskedAbout) {
    const Ids rest{"3", "4", "5", "11", "12", "13", "14", "15"};
    struct Case {
        const char* rule;
        std::vector<RaceEntry> before;
        RaceEntry entry;
        std::string question;
    };
    const Case cases[] = {
        {"every bonus empty", {Group(10, {"1", "2"})}, Group(20, rest),
         "Mountain 1, Sprint 1 and Sprint 2 have no riders. End the stage anyway?"},
        {"one sprint left", {Sprint(0, {"1"}), RaceEntry::Bonus(BonusType::M, 0, {"2"}), Group(10, {"1", "2"})},
         Group(20, rest), "Sprint 2 has no riders. End the stage anyway?"},
        {"an abandon that ends the stage", {Sprint(0, {"1"}), Sprint(1, {"2"}), Group(10, {"1", "2"})}, Group(-1, rest),
         "Mountain 1 has no riders. End the stage anyway?"},
        {"every bonus has riders",
         {Sprint(0, {"1"}), Sprint(1, {"2"}), RaceEntry::Bonus(BonusType::M, 0, {"3"}), Group(10, {"1", "2"})},
         Group(20, rest), ""},
        {"riders left to place", {}, Group(20, rest), ""},
        {"not a finish", {}, Turn(), ""},
        {"a group the race refuses", {Group(10, {"1", "2"})}, Group(20, {"1", "3", "4", "5", "11", "12", "13", "14", "15"}), ""},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(manager, c.before);
        const std::string before = Text();
        EXPECT_EQ(manager.QuestionBefore(c.entry), c.question) << c.rule;
        EXPECT_EQ(Text(), before) << c.rule << ": asking changes nothing";
    }
}

// Runs of ended turns join while their count fits its 32-bit field; a run that would not fit
// stays an entry of its own, which the race then refuses by its clock, never by overflow.
TEST(RunsOfTurns, JoinOnlyWhileTheirCountFits) {
    const auto turns = [](int32_t n) { return RaceEntry::Turns(n); };
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    const struct {
        const char* rule;
        std::vector<RaceEntry> appended;
        std::vector<int32_t> counts;  // of the list's turns entries, in order
    } cases[] = {
        {"single turns join", {turns(1), turns(1), turns(1)}, {3}},
        {"a group between runs keeps them apart", {turns(2), RaceEntry::Finish(10, {"1"}), turns(3)}, {2, 3}},
        {"two runs of 2^31-1 stay two", {turns(MOST), turns(MOST)}, {MOST, MOST}},
        {"a run that reaches 2^31-1 exactly joins", {turns(MOST - 1), turns(1)}, {MOST}},
        {"one past it does not", {turns(MOST - 1), turns(2)}, {MOST - 1, 2}},
    };
    for (const auto& c : cases) {
        SharedList<RaceEntry> list;
        for (const RaceEntry& e : c.appended) RaceLog::Append(list, e);
        std::vector<int32_t> counts;
        for (const RaceEntry& e : list)
            if (const TurnsEntry* run = e.As<TurnsEntry>()) counts.push_back(run->count);
        EXPECT_EQ(counts, c.counts) << c.rule;
    }
}
