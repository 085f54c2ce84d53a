/*
 * Checks Rider, Team and StageChain on their own, without a session. The Team tests turn on shared
 * handles: a team keeps the lists it is given, so a write through one holder is seen by the
 * others, and equality asks for the same lists. The StageChain tests follow its two lists, where
 * stages keeps the whole race and stageRun loses its front entry at each Next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Rider.h"
#include "core/StageChain.h"
#include "core/Team.h"

namespace {

TEST(Rider, GetNumberIsPlainDecimal) {
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {{5, "5"}, {105, "105"}, {0, "0"}, {7, "7"}, {-3, "-3"}};
    for (const auto& c : cases) EXPECT_EQ((Rider{"1", "A", c.number}.GetNumber()), c.text) << c.number;
}

TEST(Rider, EqualWhenAllThreeFieldsAre) {
    const Rider a{"1", "Anna", 4};
    EXPECT_EQ(a, (Rider{"1", "Anna", 4}));
    EXPECT_NE(a, (Rider{"2", "Anna", 4}));
    EXPECT_NE(a, (Rider{"1", "anna", 4}));
    EXPECT_NE(a, (Rider{"1", "Anna", 5}));
}

TEST(Team, ConstructorKeepsHandlesAndSetsRiderTeamIds) {
    SharedList<Rider> riders{{"9", "A", 1}, {"", "B", 2}};
    SharedList<float> color{0.1f, 0.2f, 0.3f, 1.0f};
    const Team team("Reds", color, riders, "4");
    EXPECT_TRUE(team.riders.IsSame(riders));
    EXPECT_TRUE(team.color.IsSame(color));
    // The constructor writes through the shared list, so the caller's own riders change: "9" and
    // "" both become "4".
    EXPECT_EQ(riders[0].teamId, "4");
    EXPECT_EQ(riders[1].teamId, "4");

    const Team empty("None", SharedList<float>{0, 0, 0, 1}, SharedList<Rider>{}, "5");
    EXPECT_TRUE(empty.riders.empty());
}

TEST(Team, UpdateThroughACopyIsSeenInTheList) {
    // The team selection fixes team ids on copies read from its list.
    SharedList<Team> list{Team("Reds", SharedList<float>{1, 0, 0, 1}, SharedList<Rider>{{"", "A", 1}}, "1")};
    Team copy = list[0];
    copy.teamId = "7";
    // The riders are a shared handle but teamId is a plain value. The riders in the list therefore
    // get "7", while the stored team keeps its own id "1".
    copy.UpdateRidersTeamId();
    EXPECT_EQ(list[0].riders[0].teamId, "7");
    EXPECT_EQ(list[0].teamId, "1");
}

TEST(Team, ApplyChangeToRiders) {
    Team team("Reds", SharedList<float>{1, 0, 0, 1}, SharedList<Rider>{{"", "A", 3}, {"", "B", 3}, {"", "C", 4}}, "1");
    // Changes are matched by race number. Number 3 is found at the first rider, and 99 matches
    // nobody and is dropped.
    team.ApplyChangeToRiders(SharedList<Rider>{{"2", "New", 3}, {"1", "Ghost", 99}});
    ASSERT_EQ(team.riders.size(), 3u) << "no rider is added or removed";
    EXPECT_EQ(team.riders[0], (Rider{"2", "New", 3})) << "the first rider of the number takes the whole change";
    EXPECT_EQ(team.riders[1], (Rider{"1", "B", 3})) << "the second of the same number stays";
    EXPECT_EQ(team.riders[2], (Rider{"1", "C", 4}));
    // The change brought in team id "2"; this call puts the team's own id back.
    team.UpdateRidersTeamId();
    EXPECT_EQ(team.riders[0].teamId, "1");
}

TEST(Team, EqualityComparesHandlesNotContents) {
    SharedList<Rider> riders{{"", "A", 1}};
    SharedList<float> color{1, 0, 0, 1};
    const Team a("Reds", color, riders, "1");
    // A plain copy shares both handles, which is why it compares equal.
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
    // Same id and name, but length 151 instead of 150, which is enough to be accepted as another
    // stage.
    Stage sameId = one;
    sameId.length = 151;
    chain.AddStage(sameId);
    EXPECT_THROW(chain.AddStage(one), std::logic_error);
    // The rejected stage has left no trace: both lists still hold two entries.
    ASSERT_EQ(chain.stages.size(), 2u);
    EXPECT_EQ(chain.stageRun.size(), 2u);
    EXPECT_EQ(chain.stages[1], sameId);
}

TEST(StageChain, CurrentAndNextUntilTheRaceIsRun) {
    StageChain chain;
    EXPECT_THROW(chain.Current(), std::out_of_range);
    const Stage a{"A", 1, 1, 600, 100, 0, 0};
    const Stage b{"B", 2, 2, 660, 120, 1, 1};
    chain.AddStage(a);
    chain.AddStage(b);
    EXPECT_EQ(chain.Current(), a);
    // Next removes the front entry and then returns the new front, so it never returns the stage
    // that was current.
    EXPECT_EQ(chain.Next(), b);
    EXPECT_THROW(chain.Next(), std::out_of_range) << "the removal emptied the list";
    EXPECT_TRUE(chain.stageRun.empty()) << "the removal is not undone";
    EXPECT_THROW(chain.Next(), std::out_of_range);
    EXPECT_EQ(chain.stages.size(), 2u) << "stages still holds the whole race";
}

}  // namespace
