// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

using nlohmann::json;

namespace {

// Checks the team, stage and name lists that Content returns as JSON text against the rules they
// must keep. Each test parses its text afresh through this helper, which throws on malformed JSON,
// so broken data fails the test before a rule is looked at. Rules that later lines depend on use
// ASSERT and stop the test there; the others use EXPECT, so one run reports as many broken entries
// as it can.
json Parse(std::string_view text) { return json::parse(text.begin(), text.end()); }

}  // namespace

TEST(BuiltInTeams, MeetTheTeamScreenInvariants) {
    const json teams = Parse(Content::TeamsJson()).at("teams");
    ASSERT_GE(teams.size(), 8u);

    // These sets live outside the loop, so each value must be unique over the whole list and not
    // just within one team: race number 11 may appear once among all riders. A repeat shows as
    // insert() returning false in second.
    std::set<std::string> teamIds;
    std::set<int> numbers;
    std::set<std::string> names;
    std::set<std::vector<float>> colors;
    for (const json& team : teams) {
        const std::string teamId = team.at("teamId");
        EXPECT_TRUE(teamIds.insert(teamId).second) << "duplicate team id " << teamId;
        EXPECT_NO_THROW((void)std::stoi(teamId)) << "team ids are decimal integers: " << teamId;
        EXPECT_TRUE(names.insert(team.at("name")).second) << "duplicate team name " << team.at("name");
        EXPECT_FALSE(team.at("name").get<std::string>().empty());

        const json& riders = team.at("riders");
        EXPECT_GE(riders.size(), 6u) << "the largest figurines count needs 6 riders: " << teamId;
        EXPECT_EQ(riders.size(), 8u) << teamId;
        for (const json& rider : riders) {
            EXPECT_EQ(rider.at("teamId"), teamId) << "rider " << rider.at("number");
            EXPECT_TRUE(numbers.insert(rider.at("number").get<int>()).second)
                << "race number used twice: " << rider.at("number");
            EXPECT_GT(rider.at("number").get<int>(), 0);
            EXPECT_FALSE(rider.at("name").get<std::string>().empty());
        }

        const std::vector<float> color = team.at("color");
        // Must stop the test on failure, since color[3] below is read without a bounds check.
        ASSERT_EQ(color.size(), 4u) << teamId;
        for (float c : color) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LE(c, 1.0f);
        }
        EXPECT_EQ(color[3], 1.0f) << "team colours are opaque: " << teamId;
        // Compared exactly, channel by channel, so two colours that differ slightly in one channel
        // still count as different.
        EXPECT_TRUE(colors.insert(color).second) << "colour shared by two teams: " << teamId;
    }
}

TEST(BuiltInStages, MeetTheStageScreenInvariants) {
    const json data = Parse(Content::StagesJson());
    const json& stages = data.at("allStages");
    ASSERT_GE(stages.size(), 21u);

    std::map<int, json> byId;
    for (const json& stage : stages) {
        const int id = stage.at("stageId");
        EXPECT_TRUE(byId.emplace(id, stage).second) << "duplicate stage id " << id;
        EXPECT_FALSE(stage.at("name").get<std::string>().empty()) << id;
        EXPECT_GE(stage.at("officialNum").get<int>(), 1) << id;
        const int length = stage.at("length");
        EXPECT_GE(length, 120) << id;
        EXPECT_LE(length, 230) << id;
        const int minutes = stage.at("minutes");
        // The clock opens at the time already raced, which is shorter than the whole stage
        // even at a fast pace.
        EXPECT_GT(minutes, 60) << id;
        // The bound is the time in minutes to cover the length at 30 an hour. A length of 120
        // gives 120 * 60 / 30 = 240, so together with the line above 61 to 239 minutes pass.
        EXPECT_LT(minutes, length * 60 / 30) << id;
        EXPECT_GE(stage.at("mountainBonuses").get<int>(), 0) << id;
        EXPECT_LE(stage.at("mountainBonuses").get<int>(), 4) << id;
        EXPECT_GE(stage.at("sprintBonuses").get<int>(), 0) << id;
        EXPECT_LE(stage.at("sprintBonuses").get<int>(), 3) << id;
    }

    const json& races = data.at("raceStages");
    ASSERT_GE(races.size(), 3u);
    std::multiset<size_t> lengths;
    for (const json& race : races) {
        const std::string name = race.at("name");
        EXPECT_FALSE(name.empty());
        std::set<int> seen;
        // Starts again for each race, so the stage listed second must carry officialNum 2. A stage
        // shared by two races would therefore need the same place in both.
        int expectedNum = 1;
        for (int id : race.at("stageIds").get<std::vector<int>>()) {
            EXPECT_TRUE(seen.insert(id).second) << name << " names stage " << id << " twice";
            // Stops here on an unknown id, because byId[id] on the next line would otherwise
            // insert a null entry and at() would throw on it.
            ASSERT_TRUE(byId.count(id)) << name << " names unknown stage " << id;
            EXPECT_EQ(byId[id].at("officialNum"), expectedNum++) << name << ": stage numbers run 1, 2, 3 ...";
        }
        lengths.insert(seen.size());
    }
    EXPECT_TRUE(lengths.count(21)) << "a three-week race of 21 stages";
    EXPECT_TRUE(lengths.count(3)) << "a three-day race";
    EXPECT_TRUE(lengths.count(7)) << "a one-week race";
}

TEST(BuiltInNames, TwoListsOfDistinctFullNames) {
    // The label is used both in the messages and as the gender that each entry of that list must
    // carry.
    for (const auto& [label, text] : {std::pair{"male", Content::MaleNamesJson()},
                                      std::pair{"female", Content::FemaleNamesJson()}}) {
        const json names = Parse(text).at("names");
        EXPECT_GE(names.size(), 150u) << label;
        // Begins empty for each list, so only a repeat within one list fails; the same name in
        // both lists is accepted.
        std::set<std::string> seen;
        for (const json& entry : names) {
            const std::string name = entry.at("name");
            EXPECT_TRUE(seen.insert(name).second) << label << ": " << name << " twice";
            EXPECT_NE(name.find(' '), std::string::npos) << label << ": full name expected, got " << name;
            EXPECT_EQ(entry.at("gender"), label) << name;
            EXPECT_TRUE(entry.contains("culture")) << name;
        }
    }
}
