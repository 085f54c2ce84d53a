// SPDX-License-Identifier: GPL-3.0-or-later
// The session's index against the lists it indexes. Random races are entered twice, on a
// session that keeps its index (as a play of entries does) and on one that keeps none: every
// entry must give both the same answer and the same record, and after every entry each question
// the index answers must be what a walk through the lists answers. The races have many ties,
// groups and single riders, abandons, bonuses, refused entries, riders put out of the race by
// outside code, and damaged records on which some entries fail and must leave the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>

#include "EngineFixture.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/StoreJson.h"

namespace {

using namespace engine_test;
using RR = Session::RiderResults;

// What the entry did: the reason it was refused, the error it failed with, or whether it closed
// the stage.
std::string Outcome(Session& s, const RaceEntry& entry) {
    const std::string reason = RaceLog::Check(s, entry);
    if (!reason.empty()) return "refused: " + reason;
    try {
        return RaceLog::Apply(s, entry) ? "closed" : "open";
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    }
}

// The index's answers against a walk through the lists of the same session.
void ExpectAnswersOfTheLists(const Session& s, const std::vector<std::string>& ids, const std::string& where) {
    const auto& riders = s.data.riders;
    const auto& out = s.data.results.overallResults.disabledRiders;
    const auto& placed = s.GetCurrentStageResults().riderResultsList;
    for (const std::string& id : ids) {
        EXPECT_EQ(s.IsPlacedInStage(id),
                  std::any_of(placed.begin(), placed.end(), [&](const RR& r) { return r.riderId == id; }))
            << where << ", placed: " << id;
        const std::optional<int32_t> number = Session::NumberOfId(id);
        if (!number) continue;
        EXPECT_EQ(s.IsRaceNumber(*number),
                  std::any_of(riders.begin(), riders.end(), [&](const Rider& r) { return r.number == *number; }))
            << where << ", in the race: " << id;
        EXPECT_EQ(s.IsOutOfRace(*number), std::find(out.begin(), out.end(), *number) != out.end())
            << where << ", out: " << id;
    }
    EXPECT_EQ(s.AnyRiderToPlace(), !RaceActions::RidersToPlace(s).empty()) << where << ", any to place";
}

enum class Damage { None, IdWithoutTime, StageIdWithoutTime, TimeOfTheLargest };

TEST(SessionIndex, AnswersAsTheListsAndPlaysAsWithoutAfterEveryEntry) {
    const unsigned seed = std::random_device{}();
    std::printf("IndexTest seed %u\n", seed);
    std::mt19937 rng(seed);
    auto pick = [&rng](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };
    size_t entries = 0, refused = 0, failed = 0;

    for (int race = 0; race < 60; ++race) {
        // Numbers close together, with gaps, or far apart (the plain count then uses sets).
        std::vector<TeamRoster> teams;
        const int teamCount = 1 + pick(4);
        const bool farApart = race % 3 == 2;
        int32_t number = farApart ? 1000000 : 1;
        for (int t = 0; t < teamCount; ++t) {
            TeamRoster roster{std::to_string(t + 1), {}};
            for (int r = 2 + pick(10); r > 0; --r) {
                roster.numbers.push_back(number);
                number += farApart ? 1 + pick(100000) : 1 + pick(2);
            }
            teams.push_back(roster);
        }
        std::vector<Stage> stages;
        const int stageCount = 1 + pick(4);
        for (int i = 0; i < stageCount; ++i) stages.push_back(MakeStage(i + 1, 600 + 5 * i, pick(3), pick(3)));
        Session plain = MakeSession(teams, stages);
        plain.CreateStageResults(1);

        // Ids asked about: the field, numbers near it, and ids no rider answers to.
        std::vector<std::string> probes = {"x", "", "-0", "+1", "0" + std::to_string(plain.data.riders[0].number)};
        for (const Rider& r : plain.data.riders) probes.push_back(r.GetNumber());
        probes.push_back(std::to_string(number + 1));

        const Damage damage = static_cast<Damage>(race % 4);
        if (damage == Damage::IdWithoutTime || damage == Damage::StageIdWithoutTime) {
            // An id that is not a number, without a time: the list cannot be merged into, and an
            // abandon fails sorting it (its riders are then not out of the race either).
            SharedList<RR> list = damage == Damage::IdWithoutTime ? plain.data.results.overallResults.riderResultsList
                                                                  : plain.GetCurrentStageResults().riderResultsList;
            list.push_back(RR{1, "x", -1, 0, true});
        } else if (damage == Damage::TimeOfTheLargest) {
            // A rider whose general time sorts level with no time (the list cannot be merged into
            // while he has it) and no finish can add to: his finish fails, his abandon goes in.
            plain.data.results.overallResults.riderResultsList.push_back(
                RR{1, plain.data.riders[0].GetNumber(), std::numeric_limits<int32_t>::max(), 1, false});
        }
        // A game of its own: a plain copy would share every list with the other.
        Session kept;
        kept.data = plain.data.Unshared();
        kept.BuildDictionaries();
        kept.OnLoadSession();
        kept.KeepIndex(true);
        ASSERT_TRUE(kept.KeepsIndex());

        for (int stage = 0; stage < stageCount; ++stage) {
            bool closed = false;
            for (int step = 0; step < 400 && !closed; ++step) {
                const std::string where = "seed " + std::to_string(seed) + ", race " + std::to_string(race) +
                                          ", stage " + std::to_string(stage) + ", step " + std::to_string(step);
                const std::vector<Rider> open = RaceActions::RidersToPlace(plain);
                ASSERT_FALSE(open.empty()) << where;
                const std::vector<Rider> ofStage = RaceActions::RidersOfStage(plain);
                std::vector<std::string> ids;
                const int roll = pick(20);
                RaceEntry entry = RaceEntry::Turn();
                if (roll < 3) {
                    entry = RaceEntry::Turns(1 + pick(3));
                } else if (roll < 6) {
                    // A bonus entry, sometimes with a rider the stage does not offer.
                    const BonusType type = pick(2) ? BonusType::M : BonusType::S;
                    for (int n = 1 + pick(3); n > 0; --n) ids.push_back(ofStage[static_cast<size_t>(pick(static_cast<int>(ofStage.size())))].GetNumber());
                    if (pick(4) == 0) ids.push_back(probes[static_cast<size_t>(pick(static_cast<int>(probes.size())))]);
                    entry = RaceEntry::Bonus(type, pick(3), ids);
                } else if (roll < 8) {
                    // A group with an id the finish panel would not offer: placed, out, not in the race.
                    ids.push_back(probes[static_cast<size_t>(pick(static_cast<int>(probes.size())))]);
                    entry = RaceEntry::Finish(pick(60), ids);
                } else if (roll == 8) {
                    // Outside code puts a rider out of the race at the end of the list.
                    const int32_t out = open[static_cast<size_t>(pick(static_cast<int>(open.size())))].number;
                    plain.data.results.overallResults.disabledRiders.push_back(out);
                    kept.data.results.overallResults.disabledRiders.push_back(out);
                    const bool any = RaceActions::AnyRiderToPlace(plain);
                    ASSERT_EQ(RaceActions::AnyRiderToPlace(kept), any) << where << ", put out";
                    if (!any) {
                        // The last rider left is not put out that way: a stage ends with a finish.
                        plain.data.results.overallResults.disabledRiders.resize(plain.data.results.overallResults.disabledRiders.size() - 1);
                        kept.data.results.overallResults.disabledRiders.resize(kept.data.results.overallResults.disabledRiders.size() - 1);
                    }
                    ExpectAnswersOfTheLists(kept, probes, where + ", put out");
                    continue;
                } else if (roll == 9) {
                    // Outside code reorders the lists in place, or gives them ranks that are not
                    // their places (in order still), as a loaded game may hold them, having
                    // dropped the index first.
                    kept.KeepIndex(false);
                    const bool shuffle = pick(2) == 0;
                    const int32_t shift = 1 + pick(3);
                    auto reorder = [shuffle, shift](SharedList<RR> list, const std::vector<size_t>& order) {
                        std::vector<RR> reordered;
                        for (size_t i : order) reordered.push_back(list[i]);
                        if (!shuffle) {
                            reordered = list.Vec();
                            for (RR& r : reordered) r.rank += shift;
                        }
                        list.Vec() = std::move(reordered);
                    };
                    for (bool general : {true, false}) {
                        auto listOf = [general](const Session& s) {
                            return general ? s.data.results.overallResults.riderResultsList
                                           : s.GetCurrentStageResults().riderResultsList;
                        };
                        std::vector<size_t> order(listOf(plain).size());
                        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
                        std::shuffle(order.begin(), order.end(), rng);
                        reorder(listOf(plain), order);
                        reorder(listOf(kept), order);
                    }
                    kept.KeepIndex(true);
                    ExpectAnswersOfTheLists(kept, probes, where + ", reordered");
                    continue;
                } else {
                    // Mostly one rider, as a long race is entered; at times a group. Few distinct
                    // seconds, so that times are level.
                    std::vector<size_t> order(open.size());
                    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
                    std::shuffle(order.begin(), order.end(), rng);
                    order.resize(std::min<size_t>(order.size(), pick(3) ? 1 : 1 + pick(4)));
                    for (size_t i : order) ids.push_back(open[i].GetNumber());
                    entry = RaceEntry::Finish(pick(8) == 0 ? RaceActions::ABANDON : 20 * pick(3), ids);
                }
                const std::string outcome = Outcome(plain, entry);
                ASSERT_EQ(Outcome(kept, entry), outcome) << where;
                ++entries;
                if (outcome.rfind("refused", 0) == 0) ++refused;
                if (outcome.rfind("failed", 0) == 0) ++failed;
                ASSERT_EQ(StoreJson::Write(kept.data), StoreJson::Write(plain.data)) << where << ", " << outcome;
                ExpectAnswersOfTheLists(kept, probes, where);
                if (HasFailure()) return;
                closed = outcome == "closed";
            }
            if (!closed) break;  // a damaged race that cannot end its stage
            plain.StageFinished();
            kept.StageFinished();
            ASSERT_EQ(StoreJson::Write(kept.data), StoreJson::Write(plain.data)) << "seed " << seed << ", race " << race;
            if (!RaceActions::HasNextStage(plain)) break;
            RaceActions::StartNextStage(plain);
            RaceActions::StartNextStage(kept);
            ExpectAnswersOfTheLists(kept, probes, "seed " + std::to_string(seed) + ", race " + std::to_string(race) + ", next stage");
        }
    }
    // The races reach every kind of outcome.
    EXPECT_GT(entries, 1500u) << "seed " << seed;
    EXPECT_GT(refused, 100u) << "seed " << seed;
    EXPECT_GT(failed, 5u) << "seed " << seed;
}

// Copies keep no index, and a session that stops keeping one answers from the lists again.
TEST(SessionIndex, CopiesKeepNoneAndDroppingItReadsTheLists) {
    Session s = MakeSession({{"1", {3, 5, 7}}}, {MakeStage(1, 600)});
    s.CreateStageResults(1);
    s.KeepIndex(true);
    Finish(s, 0, {"3"});
    const Session copy = s;
    Session assigned;
    assigned = s;
    EXPECT_TRUE(s.KeepsIndex());
    EXPECT_FALSE(copy.KeepsIndex());
    EXPECT_FALSE(assigned.KeepsIndex());
    EXPECT_TRUE(copy.IsPlacedInStage("3"));

    // Rewritten in place, which only code that drops the index first may do.
    s.KeepIndex(false);
    s.GetCurrentStageResults().riderResultsList[0].riderId = "5";
    EXPECT_FALSE(s.IsPlacedInStage("3"));
    EXPECT_TRUE(s.IsPlacedInStage("5"));
    s.KeepIndex(true);
    EXPECT_TRUE(s.IsPlacedInStage("5"));
    EXPECT_FALSE(s.IsPlacedInStage("3"));
}

}  // namespace
