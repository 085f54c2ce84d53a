// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "TempDir.h"
#include "core/ColorTranslator.h"
#include "core/DataHandler.h"
#include "tools/authoring/SessionTester.h"

namespace {

// Checks the generator of random test sessions: the bounds of its names, the shape of a generated
// session, saving and loading under a key, and the seed string derived from the result. Each
// tester that generates is given its own seeded std::mt19937, so a failure repeats with the same
// data. GenerateSession fills `session` and `seed`; SaveSession then writes under `key`, and
// LoadSession in another tester has to bring back the same riders, teams and seed. This helper
// accepts a to z only, and an empty text passes.
bool AllLowercase(const std::string& text) {
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

TEST(SessionTester, RandomNameLengthsStayInsideTheirBounds) {
    SessionTester tester(std::mt19937(7));
    std::set<size_t> lengths;
    for (int i = 0; i < 500; ++i) {
        const std::string name = tester.RandomName(6, 8);
        lengths.insert(name.size());
        EXPECT_TRUE(AllLowercase(name)) << name;
        EXPECT_EQ(tester.RandomName(3, 3).size(), 3u) << "equal bounds give the lower one";
    }
    // The bounds are half open: RandomName(6, 8) gives 6 or 7 letters, and 500 draws are enough
    // for both lengths to turn up.
    EXPECT_EQ(lengths, (std::set<size_t>{6, 7})) << "the upper bound is never reached";
    EXPECT_EQ(tester.RandomName(0, 0), "");
    EXPECT_EQ(tester.RandomName(5, 2).size(), 5u) << "reversed bounds give the lower one too";
}

TEST(SessionTester, GeneratedSessionHasThreeToSixTeamsOfSixBlackRidersNumberedZero) {
    std::set<size_t> teamCounts;
    for (unsigned seed = 0; seed < 60; ++seed) {
        SessionTester tester{std::mt19937(seed)};
        tester.key = "test-key";
        tester.GenerateSession();
        const Session::Data& data = tester.session.data;
        teamCounts.insert(data.teams.size());
        // Asserted, not expected: data.riders[0] is read below, which needs at least one team.
        ASSERT_GE(data.teams.size(), 3u);
        ASSERT_LE(data.teams.size(), 6u);
        EXPECT_EQ(data.riders.size(), 6 * data.teams.size());
        EXPECT_EQ(data.key, "test-key");
        EXPECT_EQ(data.stageChain, nullptr) << "no stages";
        EXPECT_TRUE(data.results.stageResults.empty()) << "no results";
        for (size_t i = 0; i < data.teams.size(); ++i) {
            const Team& team = data.teams[i];
            // An id is the team's index, a colon and three more characters, so 2 + 3 = 5
            // characters for team 0.
            const std::string prefix = std::to_string(i) + ":";
            ASSERT_EQ(team.teamId.rfind(prefix, 0), 0u) << team.teamId;
            EXPECT_EQ(team.teamId.size(), prefix.size() + 3);
            EXPECT_GE(team.name.size(), 4u);
            EXPECT_LE(team.name.size(), 7u);
            EXPECT_EQ(ColorTranslator::GetColor(team.color), (RgbaColor{0, 0, 0, 1}));
            ASSERT_EQ(team.riders.size(), 6u);
            for (size_t r = 0; r < 6; ++r) {
                const Rider& rider = team.riders[r];
                EXPECT_EQ(rider.teamId, team.teamId);
                EXPECT_EQ(rider.number, 0);
                EXPECT_TRUE(rider.name.size() == 6 || rider.name.size() == 7) << rider.name;
                // The flat list holds six riders a team, one team after another: rider 3 of team 2
                // is at 2 * 6 + 3 = 15.
                EXPECT_EQ(data.riders[i * 6 + r], rider) << "riders in team order";
            }
        }
        EXPECT_EQ(tester.seed, data.riders[0].teamId + ":" + std::to_string(data.teams.size()));
    }
    EXPECT_EQ(teamCounts, (std::set<size_t>{3, 4, 5, 6}));
}

TEST(SessionTester, SavesAndLoadsUnderItsKey) {
    TempDir dir;
    // The data folder is set for DataHandler as a whole, so this one call serves both writer and
    // reader and must come before the save.
    DataHandler::SetDataFolder(dir.Str());
    SessionTester writer{std::mt19937(42)};
    writer.key = "generated";
    writer.GenerateSession();
    writer.SaveSession();
    EXPECT_TRUE(DataHandler::SaveExists("generated"));

    // Another seed than the writer's, so matching data can only have come from the saved file.
    SessionTester reader{std::mt19937(1)};
    reader.key = "generated";
    reader.LoadSession();
    EXPECT_EQ(reader.seed, writer.seed);
    EXPECT_EQ(reader.session.data.key, "generated");
    EXPECT_EQ(reader.session.data.riders, writer.session.data.riders);
    ASSERT_EQ(reader.session.data.teams.size(), writer.session.data.teams.size());
    for (size_t i = 0; i < writer.session.data.teams.size(); ++i) {
        EXPECT_EQ(reader.session.data.teams[i].name, writer.session.data.teams[i].name);
        EXPECT_EQ(reader.session.data.teams[i].riders, writer.session.data.teams[i].riders);
    }

    // A key with no file: an error, and the session held stays as it was.
    reader.key = "missing";
    EXPECT_THROW(reader.LoadSession(), StoreError);
    EXPECT_EQ(reader.session.data.key, "generated");
    EXPECT_EQ(reader.seed, writer.seed);
}

TEST(SessionTester, SameGeneratorGivesTheSameSession) {
    SessionTester a{std::mt19937(5)};
    SessionTester b{std::mt19937(5)};
    a.GenerateSession();
    b.GenerateSession();
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.session.data.riders, b.session.data.riders);
}

TEST(SessionTester, SeedOfASessionWithoutRidersIsAnError) {
    SessionTester tester;
    // Nothing was generated, so there is no first rider whose team id could begin the seed.
    EXPECT_THROW(tester.UpdateSeed(), std::out_of_range);
}

}  // namespace
