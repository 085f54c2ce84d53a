// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EntriesFixture.h"
#include "FileText.h"
#include "core/DataHandler.h"

namespace {

const std::vector<std::string> REST = {"2", "3", "4", "5", "11", "12", "13", "14", "15"};

class ResumeTest : public EntriesTest {
protected:
    std::filesystem::path SaveFile(const std::string& key) const { return Saves() / (key + ".json"); }
};

// Each door gives the same game, where play goes on: an end-of-stage save with its stage closed
// again (as the finish that completed it left it), a running save as it was saved, the lookup
// tables built either way.
TEST_F(ResumeTest, EveryDoorGivesTheGameWherePlayGoesOn) {
    Enter(manager, {Group(5, {"1"})});
    ASSERT_TRUE(manager.Enter(Group(10, REST)).closedStage);
    const std::string endOfStageOne = Text();  // written to K_1 before StageFinished, closed since
    RaceActions::StartNextStage(*manager.session);
    Enter(manager, {Turn(), Turn()});
    ASSERT_TRUE(manager.SaveSession(""));
    const std::string running = Text();
    const std::shared_ptr<RaceLog::Played> played = std::make_shared<RaceLog::Played>(manager.PlayedEntries());

    struct Case {
        const char* rule;
        std::function<bool()> resume;
        bool endOfStage;
        const std::string* game;
    };
    const Case cases[] = {
        {"an end-of-stage save in the store", [&] { return manager.ResumeGame("K_1"); }, true, &endOfStageOne},
        {"an end-of-stage save's text", [&] { return manager.ResumeGameText(ReadFile(SaveFile("K_1")), "K_1"); }, true,
         &endOfStageOne},
        {"a running save in the store", [&] { return manager.ResumeGame("K"); }, false, &running},
        {"a running save's text", [&] { return manager.ResumeGameText(ReadFile(SaveFile("K")), "K"); }, false, &running},
        {"a race played back from its entries", [&] { return manager.ResumeGame(std::move(*played)); }, false,
         &running},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.resume(), c.endOfStage) << c.rule;
        const Session& s = *manager.session;
        EXPECT_EQ(Text(), *c.game) << c.rule;
        EXPECT_EQ(s.riderIdToRiderDic.size(), s.data.riders.size()) << c.rule << ": riders looked up";
        EXPECT_EQ(s.stageIdToStageResultsDic.size(), s.data.results.stageResults.size())
            << c.rule << ": stage results looked up";
        EXPECT_EQ(s.data.saveOnStageFinished, c.endOfStage) << c.rule;
    }
}

// A game that cannot be resumed leaves the game that was current; so does a resumed one the
// screens could not show.
TEST_F(ResumeTest, TheGameBeforeStaysOrComesBack) {
    ASSERT_TRUE(manager.SaveSession(""));
    const std::shared_ptr<Session> before = manager.session;
    std::ofstream(SaveFile("K_9"), std::ios::binary) << "{ not a save";
    struct Case {
        const char* rule;
        std::function<bool()> resume;
    };
    const Case cases[] = {
        {"a damaged save", [&] { return manager.ResumeGame("K_9"); }},
        {"a missing save", [&] { return manager.ResumeGame("K_8"); }},
        {"a damaged save's text", [&] { return manager.ResumeGameText("{ not a save", "K_9"); }},
    };
    for (const Case& c : cases) {
        EXPECT_ANY_THROW(c.resume()) << c.rule;
        EXPECT_EQ(manager.session, before) << c.rule;
    }

    EXPECT_FALSE(manager.ResumeGame("K"));
    EXPECT_NE(manager.session, before);
    manager.ReturnToPreviousGame();
    EXPECT_EQ(manager.session, before) << "the screens could not show it";
}

// The game that comes back is the one the player had, not only its record: still unsaved when
// it was, its last entry still the one on offer to take back, and taking it back gives the game
// without it, whichever door the other game came through.
TEST_F(ResumeTest, TheGameBeforeComesBackWhole) {
    Enter(manager, {Turn(), Turn(), Turn()});
    ASSERT_TRUE(manager.SaveSession(""));
    const std::shared_ptr<RaceLog::Played> played = std::make_shared<RaceLog::Played>(manager.PlayedEntries());
    struct Case {
        const char* rule;
        std::function<void()> resume;
    };
    const Case cases[] = {
        {"a save in the store", [&] { manager.ResumeGame("K"); }},
        {"a save's text", [&] { manager.ResumeGameText(ReadFile(SaveFile("K")), "K"); }},
        {"a race played back", [&] { manager.ResumeGame(RaceLog::Played{*played}); }},
    };
    for (const Case& c : cases) {
        // The player's game: a new race of its own, two entries made and not saved.
        NewTwoTeamRace(manager);
        manager.Enter(Sprint(0, {"1"}));
        manager.Enter(Turn());
        const std::string playing = Text();
        const std::string sprintOnly = Without({Sprint(0, {"1"})});
        ASSERT_FALSE(manager.IsWritten());

        c.resume();
        ASSERT_TRUE(manager.IsWritten() || std::string(c.rule) == "a race played back") << c.rule;
        manager.ReturnToPreviousGame();

        EXPECT_EQ(Text(), playing) << c.rule;
        EXPECT_FALSE(manager.IsWritten()) << c.rule << ": its entries are still in no file";
        EXPECT_TRUE(manager.LastEntry().recorded) << c.rule << ": its last entry is still on offer";
        EXPECT_EQ(manager.LastEntry().text, "Turn 1") << c.rule;
        ASSERT_TRUE(manager.CanUndo()) << c.rule;
        manager.Undo();
        EXPECT_EQ(Text(), sprintOnly) << c.rule << ": the turn taken back";
    }
}

}  // namespace
