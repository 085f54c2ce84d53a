// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Content.h"
#include "core/NameDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// Tests how NameDatabase turns a draw from 0 to 1 into a name, how it avoids names already taken,
// and how it reads or rejects JSON text. Most tests work on this fixed list of three, so the
// expected name follows from simple arithmetic. Draws are passed in directly where the index
// matters; the shared draw is replaced through FixedDraw where the overload without arguments is
// tested.
NameDatabase ThreeNames() {
    NameDatabase database;
    database.nameDatabaseSerializable.names = {{"Ada One", "female", "x"},
                                                {"Bea Two", "female", "x"},
                                                {"Cid Three", "male", "x"}};
    return database;
}

// Puts a fixed draw in place for one test and restores the shared one afterwards.
class FixedDraw {
public:
    // SetDraw returns the draw it replaces, which is kept for the destructor to put back. The draw
    // is shared by all databases, so restoring it on scope exit, even after a failed ASSERT, keeps
    // a fixed value from reaching later tests.
    explicit FixedDraw(NameDatabase::Draw draw) : m_previous(NameDatabase::SetDraw(std::move(draw))) {}
    ~FixedDraw() { NameDatabase::SetDraw(std::move(m_previous)); }

private:
    NameDatabase::Draw m_previous;
};

}  // namespace

TEST(NameDatabase, DrawPicksEntryByTruncatedIndex) {
    const NameDatabase database = ThreeNames();
    struct Case { const char* rule; double u; const char* name; };
    // The index is u times 3, cut to a whole number: 0.333 gives 0.999 and so 0, while 1.0 gives
    // 3, which is capped at 2. The added 1e-9 keeps rounding from leaving the one-third case just
    // below 1.
    const Case cases[] = {
        {"0 gives the first entry", 0.0, "Ada One"},
        {"just under one third is still the first", 0.333, "Ada One"},
        {"one third starts the second", 1.0 / 3.0 + 1e-9, "Bea Two"},
        {"just under 1 is the last", 0.9999, "Cid Three"},
        {"exactly 1 is capped at the last entry", 1.0, "Cid Three"},
    };
    for (const Case& c : cases) EXPECT_EQ(database.GetRandomName(c.u), c.name) << c.rule;
}

TEST(NameDatabase, RandomNameUsesTheSharedDraw) {
    const NameDatabase database = ThreeNames();
    FixedDraw fixed([] { return 1.0; });
    EXPECT_EQ(database.GetRandomName(), "Cid Three");
}

TEST(NameDatabase, DefaultDrawStaysInRangeAndReachesEveryEntry) {
    const NameDatabase database = ThreeNames();
    std::set<std::string> seen;
    // With even draws, the chance that 300 of them miss a given entry is (2/3)^300, far too small
    // to fail by accident. GetRandomName makes its own draw, separate from u.
    for (int i = 0; i < 300; ++i) {
        const double u = NameDatabase::UniformDraw();
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
        seen.insert(database.GetRandomName());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(NameDatabase, EmptyListFailsAndImportChangesNothing) {
    NameDatabase database;
    EXPECT_THROW(database.GetRandomName(0.5), std::out_of_range);

    NameDatabase filled = ThreeNames();
    filled.fileName = "names.csv";
    filled.Import();
    EXPECT_EQ(filled.nameDatabaseSerializable.names.size(), 3u);
}

TEST(NameDatabase, ReadsTheBuiltInListsAndRejectsOtherText) {
    const NameDatabase male = NameDatabase::FromJson(Content::MaleNamesJson());
    // Stops the test on a short list, as front() on an empty one is undefined.
    ASSERT_GE(male.nameDatabaseSerializable.names.size(), 150u);
    EXPECT_EQ(male.nameDatabaseSerializable.names.front().gender, "male");
    EXPECT_FALSE(male.GetRandomName(0.5).empty());

    // Three ways to be wrong: an entry without a name, text that is not JSON, and valid JSON whose
    // top level is not an object. Callers need to catch just one exception type for them.
    EXPECT_THROW(NameDatabase::FromJson("{\"names\": [{\"gender\": \"male\"}]}"), std::invalid_argument);
    EXPECT_THROW(NameDatabase::FromJson("not json"), std::invalid_argument);
    EXPECT_THROW(NameDatabase::FromJson("[]"), std::invalid_argument);
}

TEST(NameDatabase, ADrawPassesOverNamesAlreadyTaken) {
    const NameDatabase database = ThreeNames();
    struct Case {
        const char* rule;
        double u;
        std::set<std::string> taken;
        const char* name;
    };
    // The draw picks the starting index and the search goes on from there. For 0.9 that is index
    // 2, which is taken, so it wraps to 0. For 0.4 it is index 1, and after a full round without a
    // free name the search settles on index 1 again.
    const Case cases[] = {
        {"a free drawn name is kept", 0.5, {"Ada One"}, "Bea Two"},
        {"a taken name gives the next free one", 0.0, {"Ada One"}, "Bea Two"},
        {"past the end it wraps to the start", 0.9, {"Cid Three"}, "Ada One"},
        {"several taken in a row are all passed", 0.0, {"Ada One", "Bea Two"}, "Cid Three"},
        {"every name taken: the drawn one after all", 0.4, {"Ada One", "Bea Two", "Cid Three"}, "Bea Two"},
    };
    for (const Case& c : cases) EXPECT_EQ(database.GetRandomName(c.u, c.taken), c.name) << c.rule;
}
