// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/SerializableDictionary.h"

// Checks how the dictionary passes through two parallel lists, keys and values, around
// serialization. OnBeforeSerialize fills the lists from the pairs, and OnAfterDeserialize rebuilds
// the pairs from the lists; both replace what their target held before, as the "stale" and "old"
// entries show.
TEST(SerializableDictionary, WritesPairsInInsertionOrderAndReadsThemBack) {
    SerializableDictionary<std::string, int> dict;
    dict.Add("b", 2);
    dict.Add("a", 1);
    dict["c"] = 3;
    dict.keys = {"stale"};
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(dict.values, (std::vector<int>{2, 1, 3}));

    SerializableDictionary<std::string, int> read;
    read.Add("old", 9);
    read.keys = dict.keys;
    read.values = dict.values;
    read.OnAfterDeserialize();
    EXPECT_EQ(read.Count(), 3u);
    EXPECT_FALSE(read.ContainsKey("old"));
    EXPECT_EQ(read.at("a"), 1);
    EXPECT_EQ(read.begin()->first, "b");
}

// Unequal lists cannot be paired, so the call throws a runtime_error that gives both counts.
TEST(SerializableDictionary, ListsOfDifferentLengthFailWithTheirCounts) {
    SerializableDictionary<int, std::string> dict;
    dict.keys = {1, 2, 3};
    dict.values = {"x", "y"};
    try {
        dict.OnAfterDeserialize();
        FAIL() << "3 keys and 2 values were accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "there are 3 keys and 2 values after deserialization. Make sure that both key "
                     "and value types are serializable.");
    }
}

// The lengths match here, so it is the second key 1 that is refused, with invalid_argument rather
// than a silent overwrite.
TEST(SerializableDictionary, RepeatedKeyInTheListsFails) {
    SerializableDictionary<int, int> dict;
    dict.keys = {1, 1};
    dict.values = {5, 6};
    EXPECT_THROW(dict.OnAfterDeserialize(), std::invalid_argument);
}
