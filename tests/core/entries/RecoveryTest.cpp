// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "EntriesFixture.h"
#include "FileFaults.h"
#include "FileText.h"
#include "core/DataHandler.h"
#include "core/RecoveryJournal.h"

namespace fs = std::filesystem;

namespace {

class RecoveryTest : public EntriesTest {
protected:
    void SetUp() override {
        EntriesTest::SetUp();
        manager.SetRecoveryFile(File());
    }
    std::string File() const { return (dir.Path() / "recovery.jsonl").string(); }

    // What a start-up would bring back from the recovery file.
    std::string Recovered() const {
        const auto found = RecoveryJournal(File()).Read();
        if (!found) return "";
        return Game(RaceLog::Play(found->data, found->data.entries.Vec()).session->data);
    }
};

// A whole race: turns, bonus entries, groups, an abandon, both stages, a correction and undos.
std::vector<RaceEntry> Race() {
    std::vector<RaceEntry> race{Turn(),
                                Sprint(0, {"1", "11"}),
                                Turn(),
                                RaceEntry::Bonus(BonusType::M, 0, {"2"}),
                                Group(10, {"1", "2", "3"}),
                                Group(-1, {"12"}),
                                Turn(),
                                Group(40, {"4", "5", "11", "13", "14", "15"})};
    for (int t = 0; t < 5; ++t) race.push_back(Turn());
    race.push_back(Group(2, {"1", "2", "3", "4", "5"}));
    race.push_back(Group(8, {"11", "13", "14", "15"}));
    return race;
}

}  // namespace

TEST_F(RecoveryTest, TheFileBringsBackTheGameAfterEveryChange) {
    EXPECT_FALSE(RecoveryJournal(File()).Pending()) << "nothing entered yet";
    const std::vector<RaceEntry> race = Race();
    for (size_t i = 0; i < race.size(); ++i) {
        Enter(manager, {race[i]});
        ASSERT_EQ(Recovered(), Text()) << "after entry " << i;
    }
    manager.Undo();
    EXPECT_EQ(Recovered(), Text()) << "after an undo";
    manager.Correct(manager.session->data.entries.size() - 1, Group(9, {"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Recovered(), Text()) << "after a correction";
    EXPECT_TRUE(RecoveryJournal(File()).Pending());
}

// An undo adds a line that takes the last entry back, one turn of a run of turns, across a
// completed stage and a save, down to no entry at all; the file gives the game after each.
TEST_F(RecoveryTest, UndosTakeBackTheLastEntryOfTheFile) {
    const std::vector<RaceEntry> race = Race();
    Enter(manager, race);
    ASSERT_TRUE(manager.SaveSession(""));
    const std::string saved = ReadFile(File());
    const size_t lines = static_cast<size_t>(std::count(saved.begin(), saved.end(), '\n'));
    size_t undos = 0;
    while (manager.CanUndo()) {
        manager.Undo();
        ++undos;
        ASSERT_EQ(Recovered(), Text()) << "after undo " << undos;
        EXPECT_EQ(RecoveryJournal(File()).Pending(), manager.CanUndo()) << "after undo " << undos;
    }
    EXPECT_EQ(undos, race.size()) << "a run of turns is taken back one turn at a time";
    const std::string text = ReadFile(File());
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), lines + undos)
        << "each undo adds one line, the file is not written again";
    // A taken-back line with no entry before it was not written by the app: nothing from it on
    // is played.
    const size_t head = text.find('\n') + 1;
    const size_t firstEntry = text.find('\n', head) + 1;
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        << text.substr(0, head) << "{\"takenBack\":true}\n" << text.substr(head, firstEntry - head);
    const auto found = RecoveryJournal(File()).Read();
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->data.entries.empty());
}

// A save marks everything entered before it as kept; the next entry makes the file worth
// offering again.
TEST_F(RecoveryTest, SavesMarkTheGameAsKept) {
    Enter(manager, {Turn(), Group(10, {"1"})});
    EXPECT_TRUE(RecoveryJournal(File()).Pending());
    ASSERT_TRUE(manager.SaveSession(""));
    EXPECT_FALSE(RecoveryJournal(File()).Pending());
    Enter(manager, {Turn()});
    EXPECT_TRUE(RecoveryJournal(File()).Pending());
    EXPECT_EQ(Recovered(), Text());
}

// A line the app was writing when it stopped is left out; the lines before it come back.
TEST_F(RecoveryTest, ATornLastLineIsLeftOut) {
    Enter(manager, {Turn(), Group(10, {"1"})});
    const std::string whole = Text();
    Enter(manager, {Group(20, {"2", "3"})});
    std::string text = ReadFile(File());
    text.resize(text.size() - 7);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(Recovered(), whole);
}

// Setting the recovery aside moves the file only: the saved games stay as they were.
TEST_F(RecoveryTest, SettingAsideTouchesNoSavedGame) {
    Enter(manager, {Turn()});
    ASSERT_TRUE(manager.SaveSession(""));
    Enter(manager, {Group(10, {"1"})});
    const std::string saved = ReadFile(Saves() / "K.json");
    RecoveryJournal log(File());
    log.SetAside();
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(fs::exists(log.SetAsideFile()));
    EXPECT_FALSE(log.Pending());
    EXPECT_EQ(ReadFile(Saves() / "K.json"), saved);
}

// A child playing the race through the same code is killed at random moments; every entry whose
// Enter had returned (the child said so on a pipe) comes back from the recovery file, in order,
// and the game it gives is that of those entries.
TEST_F(RecoveryTest, AKilledGameComesBackWithEveryFinishedEntry) {
    const std::vector<RaceEntry> race = Race();
    std::mt19937 rng(11);
    int partial = 0;
    for (int round = 0; round < 40; ++round) {
        DataHandler::ClearData();
        fs::remove(File());
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SessionManager child;
            child.SetRecoveryFile(File());
            NewTwoTeamRace(child);
            for (const RaceEntry& entry : race) {
                Enter(child, {entry});
                const char done = 'e';
                if (::write(fds[1], &done, 1) != 1) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // The kill lands after a chosen number of entries have returned, a moment into the next
        // one (perhaps in the middle of its write): mid-race however fast or loaded the machine.
        const size_t before = rng() % race.size();
        size_t acknowledged = 0;
        char buffer[64];
        for (ssize_t n; acknowledged < before && (n = ::read(fds[0], buffer, 1)) > 0;) acknowledged += static_cast<size_t>(n);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 400));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) acknowledged += static_cast<size_t>(n);
        ::close(fds[0]);
        if (acknowledged > 0 && acknowledged < race.size()) ++partial;

        const auto found = RecoveryJournal(File()).Read();
        if (acknowledged == 0 && !found) continue;
        ASSERT_TRUE(found) << "round " << round << ": " << acknowledged << " entries had returned";
        // The entries that came back: those that had returned, perhaps one more mid-tap.
        SharedList<RaceEntry> expected;
        size_t taken = 0;
        for (; taken < race.size(); ++taken) {
            if (found->data.entries.Vec() == expected.Vec()) break;
            RaceLog::Append(expected, race[taken]);
        }
        EXPECT_EQ(found->data.entries.Vec(), expected.Vec()) << "round " << round << ": not a prefix of the race";
        EXPECT_GE(taken, acknowledged) << "round " << round << ": a finished entry was lost";
        EXPECT_LE(taken, acknowledged + 1) << "round " << round;

        TempDir other;
        DataHandler::SetDataFolder(other.Str());
        SessionManager replayed;
        NewTwoTeamRace(replayed);
        Enter(replayed, std::vector<RaceEntry>(race.begin(), race.begin() + static_cast<std::ptrdiff_t>(taken)));
        DataHandler::SetDataFolder(dir.Str());
        const RaceLog::Played played = RaceLog::Play(found->data, found->data.entries.Vec());
        EXPECT_EQ(Game(played.session->data), Game(replayed.session->data)) << "round " << round;
    }
    EXPECT_GT(partial, 5) << "too few kills landed mid-race to say anything";
}

// A game loaded mid-race plays its entries from the loaded point: undos rewrite the file from
// that point, also after another game with another point was loaded on the same manager.
TEST_F(RecoveryTest, UndosOfLoadedGamesRewriteTheFileFromTheirOwnPoint) {
    const std::vector<RaceEntry> race = Race();
    auto loadMidRace = [this](const std::string& key) {
        Session::Data saved = manager.session->data;
        saved.entries = SharedList<RaceEntry>();  // kept no entries: the game starts from here
        DataHandler::Save(saved, key);
        manager.LoadSession(key);
        manager.session->BuildDictionaries();
        manager.session->OnLoadSession();
        ASSERT_TRUE(manager.session->data.entriesBase);
    };
    size_t next = 0;
    for (const char* key : {"01-02-26_AA", "01-02-26_BB"}) {
        Enter(manager, {race.begin() + static_cast<std::ptrdiff_t>(next), race.begin() + static_cast<std::ptrdiff_t>(next + 3)});
        next += 3;
        loadMidRace(key);
        Enter(manager, {race[next], race[next + 1]});
        next += 2;
        for (int undo = 0; undo < 2; ++undo) {
            manager.Undo();
            EXPECT_EQ(Recovered(), Text()) << key << ", undo " << undo;
            // The same point and entries as a log that never wrote this game before.
            const std::string fresh = (dir.Path() / "fresh.jsonl").string();
            RecoveryJournal(fresh).Rewrite(manager.session->data);
            const auto kept = RecoveryJournal(File()).Read();
            const auto written = RecoveryJournal(fresh).Read();
            ASSERT_TRUE(kept && written) << key << ", undo " << undo;
            ASSERT_TRUE(kept->data.entriesBase && written->data.entriesBase);
            EXPECT_EQ(kept->data.entriesBase->record, written->data.entriesBase->record) << key << ", undo " << undo;
            EXPECT_EQ(kept->data.entriesBase->closed, written->data.entriesBase->closed);
            EXPECT_EQ(kept->data.entries.Vec(), written->data.entries.Vec()) << key << ", undo " << undo;
        }
    }
}

// Whatever keeps the recovery file from being written, the game keeps the entry and the player
// is told at that entry, in the system's words; the warning lasts over the entries after it and
// goes at the first one that is written again, which writes the file whole: nothing entered in
// between is missing from it. A save keeps every entry too, so the warning goes with it.
TEST_F(RecoveryTest, AFailedWriteIsReportedUntilWritingWorksAgain) {
    enum class Fault { FolderAtPath, FullDisk, ReadOnlyFolder };
    struct Case {
        const char* rule;
        Fault fault;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder where the file should be", Fault::FolderAtPath, "Is a directory"},
        {"a full disk", Fault::FullDisk, "No space left on device"},
        {"a data folder the app may not write", Fault::ReadOnlyFolder, "Permission denied"},
    };
    for (const Case& c : cases) {
        Fresh();
        fs::remove_all(File());
        Enter(manager, {Turn()});
        ASSERT_EQ(manager.RecoveryFailure(), "") << c.rule;
        const std::vector<RaceEntry> during{Sprint(0, {"1", "11"}), Turn()};
        // What the manager says after each entry made under the fault, and the entries it holds.
        auto enterUnderFault = [&] {
            std::string said;
            for (const RaceEntry& entry : during) {
                Enter(manager, {entry});
                said += manager.RecoveryFailure() + ";";
            }
            return said + std::to_string(manager.session->data.entries.size());
        };
        const std::string expected = std::string(c.reason) + ";" + c.reason + ";3";
        if (c.fault == Fault::ReadOnlyFolder) {
            fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            const std::string said = RunUnprivileged(enterUnderFault);
            fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
            EXPECT_EQ(said, expected) << c.rule;
            // The child's entries stay in the child: the folder is the same as before.
            continue;
        }
        if (c.fault == Fault::FolderAtPath) {
            fs::remove(File());
            fs::create_directory(File());
            EXPECT_EQ(enterUnderFault(), expected) << c.rule;
            fs::remove(File());
        } else {
            TinyDisk full(0);
            EXPECT_EQ(enterUnderFault(), expected) << c.rule;
        }
        EXPECT_EQ(manager.NotKeptMessage(manager.RecoveryFailure()),
                  std::string("Entries are not being kept: ") + c.reason + ". Save the game or free space.")
            << c.rule;
        Enter(manager, {Group(10, {"1"})});
        EXPECT_EQ(manager.RecoveryFailure(), "") << c.rule << ": writing works again";
        EXPECT_EQ(Recovered(), Text()) << c.rule << ": every entry is in the file again";
        EXPECT_EQ(RecoveryJournal(File()).Read()->data.entries.size(), 4u) << c.rule;
    }

    // A save keeps what the file could not.
    Fresh();
    Enter(manager, {Turn()});
    {
        TinyDisk full(0);
        Enter(manager, {Turn()});
        EXPECT_EQ(manager.RecoveryFailure(), "No space left on device");
    }
    ASSERT_TRUE(manager.SaveSession(""));
    EXPECT_EQ(manager.RecoveryFailure(), "") << "the save holds every entry";
    Enter(manager, {Group(10, {"1"})});
    EXPECT_EQ(Recovered(), Text());
}
