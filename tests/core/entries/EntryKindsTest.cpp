// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RaceEntry.h"
#include "core/RaceLog.h"
#include "core/StoreJson.h"

namespace {

using Ids = std::vector<std::string>;

// Two entries and whether what a test asks of them holds.
struct Pair {
    const char* rule;
    RaceEntry a, b;
    bool holds;
};

// Each kind as the journal and a save's "entries" hold it, byte for byte: the layout old files
// were written in, read back as the same entry.
TEST(EntryKinds, EachKindKeepsItsLayoutAndReadsBackTheSame) {
    struct Case {
        const char* rule;
        RaceEntry entry;
        std::string json;
    };
    const Case cases[] = {
        {"one ended turn", RaceEntry::Turn(), R"({"do":"turns","count":1})"},
        {"a run of turns", RaceEntry::Turns(40), R"({"do":"turns","count":40})"},
        {"a mountain bonus", RaceEntry::Bonus(BonusType::M, 0, {"12"}),
         R"({"do":"bonus","type":"M","bonusId":0,"riders":["12"]})"},
        {"a sprint bonus in crossing order", RaceEntry::Bonus(BonusType::S, 2, {"7", "31", "4"}),
         R"({"do":"bonus","type":"S","bonusId":2,"riders":["7","31","4"]})"},
        {"a finish group", RaceEntry::Finish(59, {"1", "2"}), R"({"do":"finish","seconds":59,"riders":["1","2"]})"},
        {"an abandon is a finish group", RaceEntry::Finish(-1, {"33"}), R"({"do":"finish","seconds":-1,"riders":["33"]})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreJson::ToJson(c.entry).dump(), c.json) << c.rule;
        EXPECT_EQ(StoreJson::FromJson<RaceEntry>(StoreJson::Json::parse(c.json), "entry"), c.entry) << c.rule;
    }
}

// A reader names the place and every kind it knows; a known kind with a bad field says which.
TEST(EntryKinds, ReaderRefusesWithThePlaceAndTheKindsItKnows) {
    struct Case {
        const char* rule;
        std::string json;
        std::string error;
    };
    const Case cases[] = {
        {"no kind of entry", R"({"do":"jump"})", R"(entries[3].do: unknown entry "jump" (turns, bonus or finish))"},
        {"a kind's name in capitals", R"({"do":"Turns","count":1})",
         R"(entries[3].do: unknown entry "Turns" (turns, bonus or finish))"},
        {"a run of no turns", R"({"do":"turns","count":0})", "entries[3].count: a turns entry counts at least one turn"},
        {"a bonus of no known type", R"({"do":"bonus","type":"Q","bonusId":0,"riders":["1"]})",
         R"(entries[3].type: unknown bonus type "Q" (M or S))"},
        {"a group without its second", R"({"do":"finish","riders":["1"]})", R"(entries[3]: missing key "seconds")"},
    };
    const StoreJson::Place list("entries");
    for (const Case& c : cases) {
        try {
            StoreJson::FromJson<RaceEntry>(StoreJson::Json::parse(c.json), StoreJson::Place(list, size_t{3}));
            ADD_FAILURE() << c.rule << ": read";
        } catch (const StoreJson::FormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.rule;
        }
    }
}

// Entries are the same only when of one kind with the same fields: a kept point of play is
// matched to the entries by this.
TEST(EntryKinds, EqualOnlyInKindAndEveryField) {
    const Pair cases[] = {
        {"two single turns", RaceEntry::Turn(), RaceEntry::Turns(1), true},
        {"runs of other lengths", RaceEntry::Turns(2), RaceEntry::Turns(3), false},
        {"a turn is no empty group", RaceEntry::Turn(), RaceEntry::Finish(0, {}), false},
        {"a bonus is no group with the same riders", RaceEntry::Bonus(BonusType::M, 0, {"1"}), RaceEntry::Finish(0, {"1"}),
         false},
        {"another bonus of the stage", RaceEntry::Bonus(BonusType::S, 0, {"1"}), RaceEntry::Bonus(BonusType::S, 1, {"1"}),
         false},
        {"the other kind of bonus", RaceEntry::Bonus(BonusType::S, 0, {"1"}), RaceEntry::Bonus(BonusType::M, 0, {"1"}),
         false},
        {"riders in another order", RaceEntry::Finish(5, {"1", "2"}), RaceEntry::Finish(5, {"2", "1"}), false},
        {"the same group", RaceEntry::Finish(5, {"1", "2"}), RaceEntry::Finish(5, {"1", "2"}), true},
        {"a group and the abandon of its riders", RaceEntry::Finish(0, {"1"}), RaceEntry::Finish(-1, {"1"}), false},
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(c.a == c.b, c.holds) << c.rule;
        EXPECT_EQ(c.b == c.a, c.holds) << c.rule;
    }
}

// A correction puts an entry of the same kind in an entry's place (a bonus's of the same
// bonus); a turn is only removed.
TEST(EntryKinds, ACorrectionKeepsTheKindAndTheBonus) {
    const Pair cases[] = {
        {"a turn by a turn", RaceEntry::Turn(), RaceEntry::Turn(), false},
        {"a run of turns by a shorter one", RaceEntry::Turns(3), RaceEntry::Turns(2), false},
        {"a group by other riders and another second", RaceEntry::Finish(5, {"1"}), RaceEntry::Finish(40, {"2", "3"}), true},
        {"a group by the abandon of its riders", RaceEntry::Finish(5, {"1"}), RaceEntry::Finish(-1, {"1"}), true},
        {"an abandon by a group", RaceEntry::Finish(-1, {"1"}), RaceEntry::Finish(0, {"1"}), true},
        {"a group by a bonus", RaceEntry::Finish(5, {"1"}), RaceEntry::Bonus(BonusType::S, 0, {"1"}), false},
        {"a group by a turn", RaceEntry::Finish(5, {"1"}), RaceEntry::Turn(), false},
        {"a bonus by its riders in another order", RaceEntry::Bonus(BonusType::S, 1, {"1", "2"}),
         RaceEntry::Bonus(BonusType::S, 1, {"2", "1"}), true},
        {"a bonus by another bonus of its type", RaceEntry::Bonus(BonusType::S, 1, {"1"}),
         RaceEntry::Bonus(BonusType::S, 0, {"1"}), false},
        {"a bonus by the same bonus of the other type", RaceEntry::Bonus(BonusType::S, 1, {"1"}),
         RaceEntry::Bonus(BonusType::M, 1, {"1"}), false},
        {"a bonus by a group", RaceEntry::Bonus(BonusType::M, 0, {"1"}), RaceEntry::Finish(5, {"1"}), false},
    };
    // a: the entry corrected, b: what is to stand in its place.
    for (const Pair& c : cases) EXPECT_EQ(RaceLog::CanReplace(c.a, c.b), c.holds) << c.rule;
}

// What each kind answers for its riders and its kind.
TEST(EntryKinds, RidersAndKindOfEachKind) {
    struct Case {
        const char* rule;
        RaceEntry entry;
        Ids riders;
        bool turns, bonus, finish;
    };
    const Case cases[] = {
        {"a run of turns places nobody", RaceEntry::Turns(3), {}, true, false, false},
        {"a bonus its riders in crossing order", RaceEntry::Bonus(BonusType::M, 1, {"9", "3"}), {"9", "3"}, false, true, false},
        {"a group its riders", RaceEntry::Finish(12, {"4", "14"}), {"4", "14"}, false, false, true},
        {"an abandon its riders", RaceEntry::Finish(-1, {"33"}), {"33"}, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.Riders(), c.riders) << c.rule;
        EXPECT_EQ(c.entry.As<TurnsEntry>() != nullptr, c.turns) << c.rule;
        EXPECT_EQ(c.entry.As<BonusEntry>() != nullptr, c.bonus) << c.rule;
        EXPECT_EQ(c.entry.As<FinishEntry>() != nullptr, c.finish) << c.rule;
    }
    EXPECT_EQ(RaceEntry(), RaceEntry::Turn()) << "a default entry is one ended turn";
    EXPECT_EQ(RaceEntry::Names(), (std::vector<std::string_view>{"turns", "bonus", "finish"}));
}

}  // namespace
