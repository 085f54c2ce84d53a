// SPDX-License-Identifier: GPL-3.0-or-later
// The time lists after each finish batch against a model: the lists as they stood, the batch
// added and the whole list stable-sorted again. Random races with many ties (few distinct
// seconds, places given twice), abandons, several stages, and lists that a loaded game may hold out of order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "EngineFixture.h"
#include "core/RaceActions.h"

namespace {

using namespace engine_test;
using RR = Session::RiderResults;

void Renumber(std::vector<RR>& list) {
    for (size_t i = 0; i < list.size(); ++i) list[i].rank = static_cast<int32_t>(i) + 1;
}

std::vector<RR> ModelGeneral(std::vector<RR> general, const std::vector<RR>& batch) {
    for (const RR& r : batch) {
        const auto it = std::find_if(general.begin(), general.end(), [&](const RR& e) { return e.riderId == r.riderId; });
        if (it == general.end()) {
            general.push_back(RR{r.rank, r.riderId, r.time, 1, r.disabled});
            continue;
        }
        it->time = (r.time < 0 || it->time < 0) ? -1 : it->time + r.time;
        ++it->finishedStages;
    }
    std::stable_sort(general.begin(), general.end(), Session::GeneralOrder);
    Renumber(general);
    return general;
}

std::vector<RR> ModelStage(std::vector<RR> stage, const std::vector<RR>& batch) {
    stage.insert(stage.end(), batch.begin(), batch.end());
    // Entries of one stage list all have the same finished stages: the general order is the
    // stage order then.
    std::stable_sort(stage.begin(), stage.end(), Session::GeneralOrder);
    Renumber(stage);
    return stage;
}

TEST(MergeOrder, FinishBatchesGiveTheListsOfAWholeSort) {
    const unsigned seed = std::random_device{}();
    std::printf("MergeOrderTest seed %u\n", seed);
    std::mt19937 rng(seed);
    auto pick = [&rng](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };

    for (int race = 0; race < 60; ++race) {
        std::vector<TeamRoster> teams;
        const int teamCount = 1 + pick(4);
        int number = 1;
        for (int t = 0; t < teamCount; ++t) {
            TeamRoster roster{std::to_string(t + 1), {}};
            for (int r = 1 + pick(8); r > 0; --r) roster.numbers.push_back(number++);
            teams.push_back(roster);
        }
        std::vector<Stage> stages;
        const int stageCount = 1 + pick(4);
        for (int i = 0; i < stageCount; ++i) stages.push_back(MakeStage(i + 1, 600 + 5 * i));
        Session s = MakeSession(teams, stages);
        s.CreateStageResults(1);
        // A loaded record need not be in order: the lists are shuffled at times.
        const bool shuffles = race % 3 == 0;

        for (int stage = 0; stage < stageCount; ++stage) {
            while (RaceActions::AnyRiderToPlace(s)) {
                const std::vector<Rider> open = RaceActions::RidersToPlace(s);
                ASSERT_FALSE(open.empty()) << "seed " << seed;
                if (pick(4) == 0) s.NextTurn();
                if (shuffles && pick(5) == 0) {
                    SharedList<RR> general = s.data.results.overallResults.riderResultsList;
                    std::shuffle(general.Vec().begin(), general.Vec().end(), rng);
                    SharedList<RR> stageList = s.GetCurrentStageResults().riderResultsList;
                    std::shuffle(stageList.Vec().begin(), stageList.Vec().end(), rng);
                }
                std::vector<size_t> order(open.size());
                for (size_t i = 0; i < order.size(); ++i) order[i] = i;
                std::shuffle(order.begin(), order.end(), rng);
                order.resize(std::min<size_t>(order.size(), 1 + pick(4)));
                const bool abandon = pick(8) == 0;
                const int32_t already = static_cast<int32_t>(s.GetCurrentStageResults().riderResultsList.size());
                std::vector<RR> batch;
                for (size_t i = 0; i < order.size(); ++i) {
                    const std::string id = open[order[i]].GetNumber();
                    if (abandon) {
                        s.data.results.overallResults.disabledRiders.push_back(open[order[i]].number);
                        batch.push_back(Dnf(id));
                    } else {
                        // Now and then a place given twice, for entries level in every key.
                        const int32_t rank = pick(2) ? already + static_cast<int32_t>(i) + 1 : 1 + pick(already + 4);
                        batch.push_back(At(id, s.GetTime() * 60 + 30 * pick(2), rank));
                    }
                }
                const std::vector<RR> general = ModelGeneral(s.data.results.overallResults.riderResultsList.Vec(), batch);
                const std::vector<RR> stageList = ModelStage(s.GetCurrentStageResults().riderResultsList.Vec(), batch);
                s.AddResults(SharedList<RR>(batch));
                ASSERT_EQ(s.data.results.overallResults.riderResultsList.Vec(), general)
                    << "seed " << seed << ", race " << race << ", stage " << stage;
                ASSERT_EQ(s.GetCurrentStageResults().riderResultsList.Vec(), stageList)
                    << "seed " << seed << ", race " << race << ", stage " << stage;
            }
            ASSERT_TRUE(RaceActions::RidersToPlace(s).empty()) << "seed " << seed;
            s.StageFinished();
            if (stage + 1 == stageCount || !RaceActions::HasNextStage(s)) break;
            RaceActions::StartNextStage(s);
        }
    }
}

// Only the ids a rider's number is written as name him: the group check refuses the others.
TEST(MergeOrder, GroupCheckNamesRidersByTheirNumberOnly) {
    const struct {
        std::string id;
        std::string reason;
    } cases[] = {
        {"7", ""},
        {"07", "rider 07 is not in the race"},
        {"+7", "rider +7 is not in the race"},
        {"7 ", "rider 7  is not in the race"},
        {"", "rider  is not in the race"},
        {"99", "rider 99 is not in the race"},
        {"3", "rider 3 is already placed in this stage"},
        {"5", "rider 5 is already placed in this stage"},
        {"8", "rider 8 is out of the race"},
    };
    for (const auto& c : cases) {
        Session s = MakeSession({{"1", {3, 5, 7, 8}}}, {MakeStage(1, 600)});
        s.CreateStageResults(1);
        Finish(s, 0, {"3"});
        Abandon(s, {"5"});
        // Out since an earlier stage: not among this stage's results.
        s.data.results.overallResults.disabledRiders.push_back(8);
        EXPECT_EQ(RaceActions::CheckFinishGroup(s, 10, {c.id}), c.reason) << "id \"" << c.id << "\"";
        EXPECT_TRUE(RaceActions::AnyRiderToPlace(s));
    }
}

}  // namespace

namespace {

// Whether a rider is still to place, for fields whose numbers lie close together or far apart,
// below zero, twice in the field, out of the race or placed under an id that is not how the
// number is written: the same answer as the finish panel's list.
TEST(MergeOrder, AnyRiderToPlaceAnswersAsTheListOfRidersToPlace) {
    const struct {
        const char* field;
        std::vector<int32_t> numbers;
        std::vector<std::string> placed;
        std::vector<int32_t> out;
        bool any;
    } cases[] = {
        {"all placed", {1, 2, 3}, {"1", "2", "3"}, {}, false},
        {"one left", {1, 2, 3}, {"1", "3"}, {}, true},
        {"the one left is out", {1, 2, 3}, {"1", "3"}, {2}, false},
        {"placed as 02 is not placed", {1, 2}, {"1", "02"}, {}, true},
        {"zero and below", {-3, 0, 4}, {"-3", "0"}, {}, true},
        {"zero and below, all placed", {-3, 0, 4}, {"-3", "0", "4"}, {}, false},
        {"numbers far apart", {1, 2000000000}, {"2000000000"}, {}, true},
        {"numbers far apart, all placed", {-2000000000, 2000000000}, {"2000000000", "-2000000000"}, {}, false},
        {"a number twice", {5, 5, 6}, {"5", "6"}, {}, false},
        {"ids not of the field", {7}, {"8", "x"}, {}, true},
    };
    for (const auto& c : cases) {
        Session s = MakeSession({{"1", c.numbers}}, {MakeStage(1, 600)});
        s.CreateStageResults(1);
        SharedList<RR> stage = s.GetCurrentStageResults().riderResultsList;
        for (const std::string& id : c.placed) stage.push_back(At(id, 100, static_cast<int32_t>(stage.size()) + 1));
        for (int32_t number : c.out) s.data.results.overallResults.disabledRiders.push_back(number);
        EXPECT_EQ(RaceActions::AnyRiderToPlace(s), c.any) << c.field;
        EXPECT_EQ(!RaceActions::RidersToPlace(s).empty(), c.any) << c.field;
    }
}

}  // namespace

namespace {

// Batches into lists put together by hand: riders of the batch anywhere in the general list,
// with more or fewer finished stages than those around them, long runs of level times, ranks
// that are not the places, riders new to the list; with the session's index kept and without.
TEST(MergeOrder, BatchesIntoListsOfEveryShapeGiveTheListsOfAWholeSort) {
    const unsigned seed = std::random_device{}();
    std::printf("MergeOrderTest seed %u\n", seed);
    std::mt19937 rng(seed);
    auto pick = [&rng](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };
    for (int trial = 0; trial < 3000; ++trial) {
        const int field = 2 + pick(30);
        std::vector<int32_t> numbers;
        for (int n = 1; n <= field; ++n) numbers.push_back(n);
        Session s = MakeSession({{"1", numbers}}, {MakeStage(1, 600)});
        s.CreateStageResults(1);
        std::vector<int32_t> order = numbers;
        std::shuffle(order.begin(), order.end(), rng);
        // Most riders in the general list, some of them placed in the stage already.
        std::vector<RR> general, stage;
        const int32_t times = 1 + pick(4);
        const bool ranked = pick(3) > 0;
        size_t at = 0;
        for (; at < order.size() * 3 / 4; ++at) {
            const std::string id = std::to_string(order[at]);
            general.push_back(RR{0, id, pick(6) == 0 ? -1 : 100 * pick(times), 1 + pick(3), false});
            if (pick(4) == 0) stage.push_back(At(id, 50 * pick(times), 0));
        }
        std::stable_sort(general.begin(), general.end(), Session::GeneralOrder);
        std::stable_sort(stage.begin(), stage.end(), Session::GeneralOrder);
        Renumber(general);
        Renumber(stage);
        const int32_t shift = ranked ? 0 : 1 + pick(3);
        for (RR& r : general) r.rank += shift;
        s.data.results.overallResults.riderResultsList.Vec() = general;
        s.GetCurrentStageResults().riderResultsList.Vec() = stage;
        const bool indexed = trial % 2 == 0;
        s.KeepIndex(indexed);

        // A batch of riders not yet placed in the stage: some in the general list, some new.
        std::vector<RR> batch;
        const int32_t already = static_cast<int32_t>(stage.size());
        std::shuffle(order.begin(), order.end(), rng);
        const int size = 1 + pick(6);
        const bool abandon = pick(6) == 0;
        for (int32_t n : order) {
            const std::string id = std::to_string(n);
            if (static_cast<int>(batch.size()) == size) break;
            if (std::any_of(stage.begin(), stage.end(), [&](const RR& r) { return r.riderId == id; })) continue;
            const int32_t rank = pick(4) ? already + static_cast<int32_t>(batch.size()) + 1 : 1 + pick(already + 3);
            batch.push_back(abandon ? Dnf(id) : At(id, 50 * pick(times), rank));
        }
        const std::string where = "seed " + std::to_string(seed) + ", trial " + std::to_string(trial);
        const std::vector<RR> wantGeneral = ModelGeneral(general, batch);
        const std::vector<RR> wantStage = ModelStage(stage, batch);
        s.AddResults(SharedList<RR>(batch));
        ASSERT_EQ(s.data.results.overallResults.riderResultsList.Vec(), wantGeneral) << where;
        ASSERT_EQ(s.GetCurrentStageResults().riderResultsList.Vec(), wantStage) << where;
        // A second batch on what the first left, as the next entry of a play.
        if (indexed) {
            std::vector<RR> next;
            for (int32_t n : numbers) {
                const std::string id = std::to_string(n);
                if (s.IsPlacedInStage(id) || pick(3)) continue;
                next.push_back(At(id, 100 * pick(times), static_cast<int32_t>(s.GetCurrentStageResults().riderResultsList.size() + next.size()) + 1));
                if (next.size() == 3) break;
            }
            if (next.empty()) continue;
            const std::vector<RR> general2 = ModelGeneral(wantGeneral, next);
            const std::vector<RR> stage2 = ModelStage(wantStage, next);
            s.AddResults(SharedList<RR>(next));
            ASSERT_EQ(s.data.results.overallResults.riderResultsList.Vec(), general2) << where << ", second batch";
            ASSERT_EQ(s.GetCurrentStageResults().riderResultsList.Vec(), stage2) << where << ", second batch";
        }
    }
}

}  // namespace
