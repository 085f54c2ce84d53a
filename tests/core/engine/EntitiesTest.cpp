// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Rider.h"
#include "core/StageChain.h"
#include "core/Team.h"

namespace {

// Pins down the small building blocks of a race: riders, teams and the chain of stages. Much of it
// rests on SharedList being a handle: copying a Team or passing a list on shares the elements, and
// only Copy makes separate ones. The Team tests show where this sharing is relied upon and how it
// affects equality. The StageChain tests follow its two lists, the whole race in stages and what
// is still to run in stageRun, through adding, moving and running stages.
TEST(Rider, GetNumberIsPlainDecimal) {
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {{5, "5"}, {105, "105"}, {0, "0"}, {7, "7"}, {-3, "-3"}};
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    for (const auto& c : cases) EXPECT_EQ((Rider{"1", "A", c.number}.GetNumber()), c.text) << c.number;
}

TEST(Rider, EqualWhenAllThreeFieldsAre) {
    const Rider a{"1", "Anna", 4};
    EXPECT_EQ(a, (Rider{"1", "Anna", 4}));
    EXPECT_NE(a, (Rider{"2", "Anna", 4}));
    // Only the case of the first letter differs, so names are compared exactly.
    EXPECT_NE(a, (Rider{"1", "anna", 4}));
    EXPECT_NE(a, (Rider{"1", "Anna", 5}));
}

TEST(Team, ConstructorKeepsHandlesAndSetsRiderTeamIds) {
    SharedList<Rider> riders{{"9", "A", 1}, {"", "B", 2}};
    SharedList<float> color{0.1f, 0.2f, 0.3f, 1.0f};
    const Team team("Reds", color, riders, "4");
    EXPECT_TRUE(team.riders.IsSame(riders));
    EXPECT_TRUE(team.color.IsSame(color));
    // Read from the caller's own list: the constructor writes through the shared handle, replacing
    // "9" and filling in the empty id.
    EXPECT_EQ(riders[0].teamId, "4");
    EXPECT_EQ(riders[1].teamId, "4");

    const Team empty("None", SharedList<float>{0, 0, 0, 1}, SharedList<Rider>{}, "5");
    EXPECT_TRUE(empty.riders.empty());
}

TEST(Team, UpdateThroughACopyIsSeenInTheList) {
    // The team selection fixes team ids on copies read from its list.
    SharedList<Team> list{Team("Reds", SharedList<float>{1, 0, 0, 1}, SharedList<Rider>{{"", "A", 1}}, "1")};
    // The copy has its own teamId string but shares the rider list with the element it came from.
    // That is why the riders in the list change below while the team's own id there stays "1".
    Team copy = list[0];
    copy.teamId = "7";
    copy.UpdateRidersTeamId();
    EXPECT_EQ(list[0].riders[0].teamId, "7");
    EXPECT_EQ(list[0].teamId, "1");
}

TEST(Team, ApplyChangeToRiders) {
    Team team("Reds", SharedList<float>{1, 0, 0, 1}, SharedList<Rider>{{"", "A", 3}, {"", "B", 3}, {"", "C", 4}}, "1");
    // Changes find their rider by race number: 3 is held by both A and B, and 99 by nobody.
    team.ApplyChangeToRiders(SharedList<Rider>{{"2", "New", 3}, {"1", "Ghost", 99}});
    ASSERT_EQ(team.riders.size(), 3u) << "no rider is added or removed";
    // The whole rider is replaced, team id included, so it says "2" until UpdateRidersTeamId runs.
    EXPECT_EQ(team.riders[0], (Rider{"2", "New", 3})) << "the first rider of the number takes the whole change";
    // The "1" here was set by the constructor, as the riders were given with empty ids.
    EXPECT_EQ(team.riders[1], (Rider{"1", "B", 3})) << "the second of the same number stays";
    EXPECT_EQ(team.riders[2], (Rider{"1", "C", 4}));
    team.UpdateRidersTeamId();
    EXPECT_EQ(team.riders[0].teamId, "1");
}

TEST(Team, EqualityComparesHandlesNotContents) {
    SharedList<Rider> riders{{"", "A", 1}};
    SharedList<float> color{1, 0, 0, 1};
    const Team a("Reds", color, riders, "1");
    // Copying keeps both handles, so the copy is equal; a team rebuilt from the same values with
    // new lists would not be.
    const Team copy = a;
    EXPECT_EQ(a, copy);
    EXPECT_NE(a, Team("Reds", color.Copy(), riders, "1")) << "same colour values, another array";
    EXPECT_NE(a, Team("Reds", color, riders.Copy(), "1")) << "same riders, another list";
    EXPECT_NE(a, Team("Blues", color, riders, "1"));
}

TEST(StageChain, AddStageRejectsOnlyAnExactDuplicate) {
    StageChain chain;
    EXPECT_TRUE(chain.stages.empty());
    EXPECT_TRUE(chain.stageRun.empty());
    const Stage one{"One", 1, 1, 600, 150, 1, 2};
    chain.AddStage(one);
    Stage sameId = one;
    // The id and every other field stay the same, so this shows that sharing an id is not enough
    // to be refused.
    sameId.length = 151;
    chain.AddStage(sameId);
    EXPECT_THROW(chain.AddStage(one), std::logic_error);
    // Still two after the throw, so the refused stage was not added to the list.
    ASSERT_EQ(chain.stages.size(), 2u);
    EXPECT_EQ(chain.stageRun.size(), 2u);
    EXPECT_EQ(chain.stages[1], sameId);
}

TEST(StageChain, CurrentAndNextUntilTheRaceIsRun) {
    StageChain chain;
    // An empty chain has no current stage, and asking for one throws instead of giving a blank
    // stage.
    EXPECT_THROW(chain.Current(), std::out_of_range);
    const Stage a{"A", 1, 1, 600, 100, 0, 0};
    const Stage b{"B", 2, 2, 660, 120, 1, 1};
    chain.AddStage(a);
    chain.AddStage(b);
    EXPECT_EQ(chain.Current(), a);
    // Next drops the first stage of stageRun and returns the new first one: A, B becomes B.
    EXPECT_EQ(chain.Next(), b);
    // B is removed before the list is found empty, so the call throws and still changes the chain.
    // Catching the exception does not bring the stage back.
    EXPECT_THROW(chain.Next(), std::out_of_range) << "the removal emptied the list";
    EXPECT_TRUE(chain.stageRun.empty()) << "the removal is not undone";
    EXPECT_THROW(chain.Next(), std::out_of_range);
    EXPECT_EQ(chain.stages.size(), 2u) << "stages still holds the whole race";
}

// The chain being built: a stage moved earlier or later, or put back where it was taken out,
// moves the same way in both lists; a move off either end changes nothing.
TEST(StageChain, MoveAndInsertKeepBothListsInOneOrder) {
    // One-letter names let a whole order be written and compared as a short string such as "ACBD".
    const Stage a{"A", 1, 1, 600, 100, 0, 0};
    const Stage b{"B", 2, 2, 660, 120, 1, 1};
    const Stage c{"C", 3, 3, 700, 140, 2, 0};
    const Stage d{"D", 4, 4, 720, 160, 0, 2};
    const Stage stranger{"X", 9, 9, 600, 100, 0, 0};
    auto names = [](const SharedList<Stage>& stages) {
        std::string out;
        for (const Stage& s : stages) out += s.name;
        return out;
    };
    struct Case {
        const char* rule;
        // What this returns is compared with changed. The rows that remove and insert return true
        // themselves, so only their order is really tested.
        std::function<bool(StageChain&)> change;
        bool changed;
        const char* order;
    };
    const Case cases[] = {
        {"one earlier", [&](StageChain& ch) { return ch.MoveStage(c, -1); }, true, "ACBD"},
        {"one later", [&](StageChain& ch) { return ch.MoveStage(b, 1); }, true, "ACBD"},
        {"the last to the front", [&](StageChain& ch) { return ch.MoveStage(d, -3); }, true, "DABC"},
        {"the first to the end", [&](StageChain& ch) { return ch.MoveStage(a, 3); }, true, "BCDA"},
        {"the first earlier stays", [&](StageChain& ch) { return ch.MoveStage(a, -1); }, false, "ABCD"},
        {"the last later stays", [&](StageChain& ch) { return ch.MoveStage(d, 1); }, false, "ABCD"},
        {"a stage not in the chain", [&](StageChain& ch) { return ch.MoveStage(stranger, 1); }, false, "ABCD"},
        {"no move", [&](StageChain& ch) { return ch.MoveStage(b, 0); }, true, "ABCD"},
        {"taken out, put back in its place",
         [&](StageChain& ch) {
             // Leaves A, C, D, and inserting at index 1 then restores A, B, C, D.
             ch.RemoveStage(b);
             ch.InsertStage(1, b);
             return true;
         },
         true, "ABCD"},
        {"put back past the end appends",
         [&](StageChain& ch) {
             ch.RemoveStage(a);
             // Only three stages remain, so index 10 is past the end and the stage goes last
             // instead of failing.
             ch.InsertStage(10, a);
             return true;
         },
         true, "BCDA"},
    };
    for (const Case& k : cases) {
        // Each case starts from a new chain, so no row depends on the moves of the row before.
        StageChain chain;
        for (const Stage& s : {a, b, c, d}) chain.AddStage(s);
        EXPECT_EQ(k.change(chain), k.changed) << k.rule;
        EXPECT_EQ(names(chain.stages), k.order) << k.rule;
        // No stage has been run yet, so stageRun must show the same order as stages.
        EXPECT_EQ(names(chain.stageRun), k.order) << k.rule;
    }
    StageChain chain;
    chain.AddStage(a);
    // Inserting follows the same rule on duplicates as AddStage, and the refused call leaves the
    // chain as it was.
    EXPECT_THROW(chain.InsertStage(0, a), std::logic_error) << "a stage the chain holds";
    EXPECT_EQ(names(chain.stages), "A");
}

}  // namespace
