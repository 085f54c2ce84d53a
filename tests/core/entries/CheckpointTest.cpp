// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EntriesFixture.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"

namespace {

class CheckpointTest : public EntriesTest {
protected:
    // What the game's entries give played from the start, as an undo leaves it (the next stage
    // open after a completed one).
    std::string Replayed() const {
        RaceLog::Played played =
            RaceLog::Play(manager.session->data, manager.session->data.entries.Vec(), RaceLog::Options{false, false});
        if (played.closed && RaceActions::HasNextStage(*played.session)) RaceActions::StartNextStage(*played.session);
        return Game(played.session->data);
    }

    // The game's entries handed over one by one to a session that keeps no index, as the
    // panels enter them: what every play, which keeps one, must give.
    std::string EnteredWithoutIndex() const {
        const Session::Data& data = manager.session->data;
        Session s;
        s.data = RaceLog::StartOf(data).Unshared();
        s.BuildDictionaries();
        s.OnLoadSession();
        s.CreateStageResults(s.GetCurrentStageId());
        bool closed = false;
        for (const RaceEntry& entry : data.entries.Vec()) {
            if (closed) RaceActions::StartNextStage(s);
            const std::string reason = RaceLog::Check(s, entry);
            if (!reason.empty()) return "refused: " + reason;
            closed = RaceLog::Apply(s, entry);
            if (closed) s.StageFinished();
        }
        if (closed && RaceActions::HasNextStage(s)) RaceActions::StartNextStage(s);
        s.data.key = data.key;
        s.data.entries = data.entries.Copy();
        return Game(s.data);
    }

    // A random entry the race takes where it stands, or none when the race is over.
    std::optional<RaceEntry> RandomEntry(std::mt19937& rng) const {
        const Session& s = *manager.session;
        const std::vector<Rider> toPlace = RaceActions::RidersToPlace(s);
        if (toPlace.empty()) return std::nullopt;
        switch (rng() % 4) {
            case 0:
            case 1:
                return RaceEntry::Turn();
            case 2: {
                const int sprints = s.GetCurrentStage().sprintBonuses;
                if (sprints > 0) {
                    std::vector<std::string> ids;
                    for (const Rider& r : toPlace)
                        if (ids.size() < 1 + rng() % 3 && rng() % 2) ids.push_back(r.GetNumber());
                    const RaceEntry bonus = RaceEntry::Bonus(BonusType::S, static_cast<int>(rng() % sprints), ids);
                    if (!ids.empty() && RaceLog::Check(s, bonus).empty()) return bonus;
                }
                return RaceEntry::Turn();
            }
            default: {
                std::vector<std::string> ids;
                for (const Rider& r : toPlace)
                    if (rng() % 3 == 0) ids.push_back(r.GetNumber());
                if (ids.empty()) ids.push_back(toPlace.front().GetNumber());
                // Now and then a rider abandons instead.
                return RaceEntry::Finish(rng() % 7 == 0 ? RaceActions::ABANDON : static_cast<int>(rng() % 60), ids);
            }
        }
    }
};

}  // namespace

// Entries, undos and corrections in a random order, with a point of the game kept every 1, 2,
// 3 or 7 entries: after every undo the game is exactly what its entries give played from the
// start, across completed stages, runs of turns and corrected entries.
TEST_F(CheckpointTest, UndoFromAKeptPointGivesWhatPlayingFromTheStartGives) {
    const unsigned seed = std::random_device{}();
    std::printf("CheckpointTest seed %u\n", seed);
    std::mt19937 rng(seed);
    size_t undos = 0, played = 0;
    for (const size_t every : {1u, 2u, 3u, 7u}) {
        for (int round = 0; round < 6; ++round) {
            Fresh();
            manager.SetCheckpointEvery(every);
            for (int step = 0; step < 120; ++step) {
                const unsigned op = rng() % 10;
                if (op < 3 && manager.CanUndo()) {
                    manager.Undo();
                    ++undos;
                    ASSERT_EQ(Text(), Replayed()) << "seed " << seed << ", every " << every << ", step " << step;
                } else if (op == 3 && !manager.session->data.entries.empty()) {
                    // A change to the last entry of the stage being raced, when the race takes it.
                    try {
                        manager.Correct(manager.session->data.entries.size() - 1, std::nullopt);
                    } catch (const RaceLog::EntryRefused&) {
                    }
                } else if (const std::optional<RaceEntry> entry = RandomEntry(rng)) {
                    Enter(manager, {*entry});
                    ++played;
                }
            }
            while (manager.CanUndo()) {
                manager.Undo();
                ++undos;
                ASSERT_EQ(Text(), Replayed()) << "seed " << seed << ", every " << every << ", unwinding";
            }
            EXPECT_EQ(Text(), Without({})) << "seed " << seed << ": back at the race's start";
        }
    }
    EXPECT_GT(undos, 500u);
    EXPECT_GT(played, 1000u);
}

// A game loaded from its save keeps the points of the play that checked its entries: every
// undo after the load, back to the race's start, gives what playing from the start gives.
TEST_F(CheckpointTest, UndoAfterALoadPlaysOnFromThePointsTheLoadKept) {
    const unsigned seed = std::random_device{}();
    std::printf("CheckpointTest seed %u\n", seed);
    std::mt19937 rng(seed);
    size_t loads = 0;
    for (const size_t every : {1u, 3u}) {
        for (int round = 0; round < 8; ++round) {
            Fresh();
            manager.SetCheckpointEvery(every);
            for (int step = 0; step < 30; ++step)
                if (const std::optional<RaceEntry> entry = RandomEntry(rng)) Enter(manager, {*entry});
            if (RaceActions::RidersToPlace(*manager.session).empty()) continue;  // the race is over
            ++loads;
            ASSERT_TRUE(manager.SaveSession(""));
            manager.LoadSession("K");
            manager.session->BuildDictionaries();
            manager.session->OnLoadSession();
            ASSERT_FALSE(manager.session->data.entriesBase) << "the entries give the save";
            size_t undos = 0;
            while (manager.CanUndo()) {
                manager.Undo();
                ++undos;
                ASSERT_EQ(Text(), Replayed()) << "seed " << seed << ", every " << every << ", undo " << undos;
            }
            EXPECT_EQ(Text(), Without({})) << "seed " << seed;
        }
    }
    EXPECT_GT(loads, 4u) << "seed " << seed << ": too few races still running to load";
}

// Undos play on from a kept point and corrections from the start, each play keeping the
// session's index; entries made after them go into the game so played. Whatever the order,
// the game is what its entries give handed over one by one to a session without an index.
TEST_F(CheckpointTest, PlaysThatKeepTheIndexGiveWhatEnteringWithoutOneGives) {
    const unsigned seed = std::random_device{}();
    std::printf("CheckpointTest seed %u\n", seed);
    std::mt19937 rng(seed);
    size_t undos = 0, corrections = 0;
    for (const size_t every : {1u, 4u}) {
        for (int round = 0; round < 6; ++round) {
            Fresh();
            manager.SetCheckpointEvery(every);
            for (int step = 0; step < 100; ++step) {
                const unsigned op = rng() % 10;
                if (op < 3 && manager.CanUndo()) {
                    manager.Undo();
                    ++undos;
                } else if (op == 3 && !manager.session->data.entries.empty()) {
                    // Any entry of the stage being raced taken out, when the race takes it.
                    try {
                        manager.Correct(rng() % manager.session->data.entries.size(), std::nullopt);
                        ++corrections;
                    } catch (const RaceLog::EntryRefused&) {
                    }
                } else if (const std::optional<RaceEntry> entry = RandomEntry(rng)) {
                    Enter(manager, {*entry});
                }
                ASSERT_EQ(Text(), EnteredWithoutIndex()) << "seed " << seed << ", every " << every << ", step " << step;
            }
        }
    }
    EXPECT_GT(undos, 100u) << "seed " << seed;
    EXPECT_GT(corrections, 10u) << "seed " << seed;
}
