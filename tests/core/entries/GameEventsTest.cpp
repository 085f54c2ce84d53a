// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EntriesFixture.h"
#include "core/GameEvents.h"
#include "core/Standings.h"

namespace {

using Ids = std::vector<std::string>;
using Changes = std::vector<GameChange>;

// One finish group of these ten completes a stage, so the cases below can close a stage with a
// single entry.
const Ids ALL{"1", "2", "3", "4", "5", "11", "12", "13", "14", "15"};

const char* Name(GameChange c) { return GameChangeName(c); }

// Joins the names in the order given, so that a failed comparison prints words and not enum
// numbers: {EntryMade, GameSaved} gives "[EntryMade, GameSaved]", and no change at all gives "[]".
std::string Names(const Changes& changes) {
    std::string out;
    for (GameChange c : changes) out += std::string(out.empty() ? "" : ", ") + Name(c);
    return "[" + out + "]";
}

// What a listener saw: the event, and the game as it read it when called.
struct Heard {
    GameEvent event;
    // Stays 0 while the game has no stage chain; this is compared with the stage the event
    // carries, which is 0 as well for a game just made.
    int stage = 0;
    size_t entries = 0;
    bool stageClosed = false;
    // Read during the call, since a later entry may change the answer before the test looks.
    bool written = false;
};

// Records what the fixture's manager tells. The listener reads the game inside the call and stores
// that reading beside the event, so a test can compare the two afterwards. A test arranges its
// game, clears heard, acts, and then looks at heard; without the clear, the events of the
// arranging would count as well.
class GameEventsTest : public EntriesTest {
protected:
    void SetUp() override {
        EntriesTest::SetUp();
        // The listener captures the fixture itself, so it has to be unsubscribed while the fixture
        // still stands; TearDown does that with the id kept here.
        m_id = manager.Subscribe([this](const GameEvent& e) {
            Heard h{e, 0, 0, false, manager.IsWritten()};
            if (manager.session) {
                const Session& s = *manager.session;
                h.entries = s.data.entries.size();
                // The stage number and progress are asked for behind this check, so a game without
                // a chain leaves the zeros and false set above.
                if (s.data.stageChain) {
                    h.stage = RaceActions::CurrentStageNumber(s);
                    h.stageClosed = Standings::StageProgress(s).stageClosed;
                }
            }
            heard.push_back(h);
        });
    }
    // The reverse order of SetUp: the listener goes first, then the base fixture takes down its
    // part.
    void TearDown() override {
        manager.Unsubscribe(m_id);
        EntriesTest::TearDown();
    }
    Changes HeardChanges() const {
        Changes out;
        for (const Heard& h : heard) out.push_back(h.event.change);
        return out;
    }
    std::vector<Heard> heard;

private:
    int m_id = 0;
};

}  // namespace

// Every way into the game tells what it changed, once the change is complete: the game a listener
// reads is the one the event describes.
TEST_F(GameEventsTest, EachActionTellsItsChanges) {
    using Act = std::function<void(SessionManager&)>;
    // A real function that does nothing, so the loop can call before without testing for an empty
    // std::function.
    const Act nothing = [](SessionManager&) {};
    const Act closeStageOne = [](SessionManager& m) { m.Enter(Group(10, ALL)); };
    const Act toStageTwo = [](SessionManager& m) {
        m.Enter(Group(10, ALL));
        m.OpenNextStage();
    };
    // ASSERT_TRUE leaves just this lambda when it fails, not the test: the case would still run
    // its act, with the failure already reported.
    const Act savedMidStage = [](SessionManager& m) {
        m.Enter(Turn());
        ASSERT_TRUE(m.SaveSession(""));
    };
    struct Case {
        const char* rule;
        Act before;  // not heard
        Act act;
        Changes changes;
        // Looked at when the case expects events; the cases that expect none put 0 here and in
        // entries.
        int stage;       // of the last event
        size_t entries;  // of the last event
    };
    // The counts follow the game's list of entries. A turn or a group adds one, so the race
    // completed in stage 2 ends at 2 entries, one group for each stage. An undo takes one off, and
    // a correction leaves the count at 1. The stage closed outside an entry has 0, because its
    // riders were placed straight on the session.
    const Case cases[] = {
        {"a new game", nothing, [](SessionManager& m) { m.CreateSession("K2"); }, {GameChange::GameMade}, 0, 0},
        {"a turn", nothing, [](SessionManager& m) { m.Enter(Turn()); }, {GameChange::EntryMade}, 1, 1},
        {"a bonus entry", nothing, [](SessionManager& m) { m.Enter(Sprint(0, {"1"})); }, {GameChange::EntryMade}, 1, 1},
        {"a bonus without riders is no entry", nothing, [](SessionManager& m) { m.Enter(Sprint(0, {})); }, {}, 0, 0},
        {"a refused entry tells nothing", nothing,
         [](SessionManager& m) { EXPECT_THROW(m.Enter(Group(10, {"99"})), RaceLog::EntryRefused); }, {}, 0, 0},
        {"the group that completes a stage", nothing, closeStageOne,
         {GameChange::EntryMade, GameChange::GameSaved, GameChange::StageClosed}, 1, 1},
        {"a stage closed outside an entry, as the tools close it",
         [](SessionManager& m) { ASSERT_TRUE(RaceActions::EnterFinishGroup(*m.session, 10, ALL)); },
         [](SessionManager& m) { EXPECT_TRUE(m.CloseStage()); }, {GameChange::GameSaved, GameChange::StageClosed}, 1, 0},
        {"the next stage opened", closeStageOne, [](SessionManager& m) { m.OpenNextStage(); }, {GameChange::StageOpened}, 2,
         1},
        {"a stage open already is refused and tells nothing", toStageTwo,
         [](SessionManager& m) { EXPECT_THROW(m.OpenStage(), DuplicateKeyError); }, {}, 0, 0},
        {"moving to the next stage opens no record yet", closeStageOne, [](SessionManager& m) { m.MoveToNextStage(); }, {},
         0, 0},
        {"the timer opens the stage moved to", [](SessionManager& m) {
             // Moving on opens no record and tells nothing, so the stage is still there for
             // OpenStage to open and to tell.
             m.Enter(Group(10, ALL));
             m.MoveToNextStage();
         },
         [](SessionManager& m) { m.OpenStage(); }, {GameChange::StageOpened}, 2, 1},
        {"the last stage completed", toStageTwo, [](SessionManager& m) { m.Enter(Group(0, ALL)); },
         {GameChange::EntryMade, GameChange::GameSaved, GameChange::StageClosed, GameChange::RaceOver}, 2, 2},
        {"no next stage after the last", [&](SessionManager& m) {
             // Stage 2 is the last of this race, so after this group there is no stage left to
             // open.
             toStageTwo(m);
             m.Enter(Group(0, ALL));
         },
         [](SessionManager& m) { EXPECT_THROW(m.OpenNextStage(), std::logic_error); }, {}, 0, 0},
        {"a save", nothing, [](SessionManager& m) { EXPECT_TRUE(m.SaveSession("")); }, {GameChange::GameSaved}, 1, 0},
        {"a save that fails tells nothing", [](SessionManager& m) { m.session->data.key = "no/key"; },
         [](SessionManager& m) { EXPECT_FALSE(m.SaveSession("")); }, {}, 0, 0},
        {"an undo", [](SessionManager& m) { m.Enter(Turn()); }, [](SessionManager& m) { m.Undo(); },
         {GameChange::EntryTakenBack}, 1, 0},
        {"an undo that reopens a stage", closeStageOne, [](SessionManager& m) { m.Undo(); }, {GameChange::EntryTakenBack},
         1, 0},
        {"a correction", [](SessionManager& m) { m.Enter(Sprint(0, {"1"})); },
         [](SessionManager& m) { m.Correct(0, Sprint(0, {"2"})); }, {GameChange::EntryCorrected}, 1, 1},
        {"a refused correction tells nothing", [](SessionManager& m) { m.Enter(Turn()); },
         [](SessionManager& m) { EXPECT_THROW(m.Correct(0, Sprint(0, {"2"})), RaceLog::EntryRefused); }, {}, 0, 0},
        {"a running save resumed", savedMidStage, [](SessionManager& m) { EXPECT_FALSE(m.ResumeGame("K")); },
         {GameChange::GameResumed}, 1, 1},
        {"an end-of-stage save resumed", closeStageOne, [](SessionManager& m) { EXPECT_TRUE(m.ResumeGame("K_1")); },
         {GameChange::GameResumed}, 1, 1},
        {"a save's text resumed", savedMidStage,
         [](SessionManager& m) { EXPECT_FALSE(m.ResumeGameText(DataHandler::LoadText("K"), "K")); },
         {GameChange::GameResumed}, 1, 1},
        {"a race played back resumed", [](SessionManager& m) { m.Enter(Turn()); },
         [](SessionManager& m) { EXPECT_FALSE(m.ResumeGame(m.PlayedEntries())); }, {GameChange::GameResumed}, 1, 1},
        {"a save that cannot be resumed tells nothing", nothing,
         [](SessionManager& m) { EXPECT_ANY_THROW(m.ResumeGame("K_7")); }, {}, 0, 0},
        {"the game before comes back", [](SessionManager& m) {
             // The game resumed last is K, and the one before it is K3, which was made but never
             // begun. Returning therefore gives stage 0 and no entries, not the turn played in K.
             m.Enter(Turn());
             ASSERT_TRUE(m.SaveSession(""));
             m.CreateSession("K3");
             m.ResumeGame("K");
         },
         [](SessionManager& m) { m.ReturnToPreviousGame(); }, {GameChange::GameResumed}, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts the case from a new game; the recording listener stays subscribed across it.
        Fresh();
        c.before(manager);
        // Drops what the arranging told, so that heard holds the events of act alone.
        heard.clear();
        c.act(manager);
        EXPECT_EQ(Names(HeardChanges()), Names(c.changes)) << c.rule;
        // With nothing heard there is no last event to read, and a wrong number of events has been
        // reported by the comparison above.
        if (heard.empty() || heard.size() != c.changes.size()) continue;
        EXPECT_EQ(heard.back().event.stage, c.stage) << c.rule;
        EXPECT_EQ(heard.back().event.entries, c.entries) << c.rule;
        // Goes through the whole list, not just the last event: for a group that completes a
        // stage, the entry, the save and the closing must each match the game at the moment they
        // were told.
        for (const Heard& h : heard) {
            const std::string what = std::string(c.rule) + ": " + Name(h.event.change);
            // Told once the change is complete: the game read in the listener is the one told.
            EXPECT_EQ(h.stage, h.event.stage) << what;
            EXPECT_EQ(h.entries, h.event.entries) << what;
            if (h.event.change == GameChange::StageClosed || h.event.change == GameChange::RaceOver) {
                EXPECT_TRUE(h.stageClosed) << what << ": the stage reads as closed";
            }
            if (h.event.change == GameChange::StageOpened) {
                EXPECT_FALSE(h.stageClosed) << what;
            }
            // Checked when the save is the last change expected, which here is the plain save.
            // Where the closing of a stage follows the save, this test asks nothing about written.
            if (h.event.change == GameChange::GameSaved && h.event.change == c.changes.back()) {
                EXPECT_TRUE(h.written) << what << ": the game reads as written";
            }
        }
    }
}

// Sequence numbers count every event of the manager from 1, whichever listener hears them.
TEST_F(GameEventsTest, SequenceNumbersCountEveryEvent) {
    // A manager of its own, so the count starts at 1 whatever the fixture's manager has told
    // before.
    SessionManager other;
    std::vector<uint64_t> sequences;
    const int id = other.Subscribe([&](const GameEvent& e) { sequences.push_back(e.sequence); });
    NewTwoTeamRace(other);  // GameMade
    EXPECT_ANY_THROW(other.OpenStage());  // the stage is open already: nothing
    other.Enter(Turn());
    other.Enter(Group(10, ALL));  // EntryMade, GameSaved, StageClosed
    other.OpenNextStage();
    EXPECT_ANY_THROW(other.Enter(Group(10, {"99"})));
    other.Undo();
    ASSERT_TRUE(other.SaveSession(""));
    // 1 the game made, 2 the turn, 3 to 5 the group with its save and closing, 6 the stage opened,
    // 7 the undo, 8 the save. The two refused calls use up no number, or there would be a gap.
    const std::vector<uint64_t> expected{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(sequences, expected);
    // Listeners subscribed later hear the count where it stands.
    std::vector<uint64_t> late;
    const int lateId = other.Subscribe([&](const GameEvent& e) { late.push_back(e.sequence); });
    other.Enter(Turn());
    EXPECT_EQ(late, std::vector<uint64_t>{9});
    other.Unsubscribe(lateId);
    other.Unsubscribe(id);
    // The tenth event, with both listeners gone: sequences keeps its nine and late its one.
    other.Enter(Turn());
    EXPECT_EQ(sequences.size(), 9u) << "an unsubscribed listener is not called";
    EXPECT_EQ(late.size(), 1u);
}

// Listeners are called in subscription order; one may unsubscribe itself or another while being
// called (the other then misses the event under way), and one subscribed during a call hears
// from the next event on.
TEST_F(GameEventsTest, SubscriptionsChangingDuringACall) {
    std::vector<std::string> calls;
    // Declared ahead and captured by reference, because a listener needs an id that Subscribe
    // returns only after the lambda has been made.
    int a = 0, b = 0, c = 0, d = 0;
    a = manager.Subscribe([&](const GameEvent&) {
        calls.push_back("a");
        // The lambda goes on using its captures after this call, so unsubscribing must not destroy
        // a listener that is still running.
        manager.Unsubscribe(a);
        d = manager.Subscribe([&](const GameEvent&) { calls.push_back("d"); });
    });
    b = manager.Subscribe([&](const GameEvent&) {
        calls.push_back("b");
        // Runs again at the second turn, when c is gone already: taking off an id twice must do no
        // harm.
        manager.Unsubscribe(c);
    });
    c = manager.Subscribe([&](const GameEvent&) { calls.push_back("c"); });
    heard.clear();
    manager.Enter(Turn());
    // In the first event c was taken off before its turn came, and d was subscribed too late to
    // hear it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    manager.Enter(Turn());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "d"}));
    // The fixture's listener, subscribed first, heard both.
    EXPECT_EQ(heard.size(), 2u);
    manager.Unsubscribe(b);
    manager.Unsubscribe(d);
    manager.Unsubscribe(12345);  // never given: ignored
    // Nobody is left to add to calls, so it stays at four.
    manager.Enter(Turn());
    EXPECT_EQ(calls.size(), 4u);
}

// A listener that fails does not undo the change nor keep the others from hearing it; a listener
// whose call changes the game again tells its events after the one under way, to everyone.
TEST_F(GameEventsTest, ListenersThatFailOrChangeTheGame) {
    std::vector<std::string> calls;
    const int failing = manager.Subscribe([&](const GameEvent&) {
        calls.push_back("failing");
        throw std::runtime_error("listener fault");
    });
    const int saving = manager.Subscribe([&](const GameEvent& e) {
        calls.push_back(std::string("saving:") + Name(e.change));
        // Saves on EntryMade only. Saving on GameSaved too would make each save tell another one
        // without end.
        if (e.change == GameChange::EntryMade) (void)manager.SaveSession("");
    });
    const int last = manager.Subscribe([&](const GameEvent& e) { calls.push_back(std::string("last:") + Name(e.change)); });
    heard.clear();
    const SessionManager::EntryDone done = manager.Enter(Turn());
    EXPECT_TRUE(done.recorded);
    EXPECT_EQ(manager.session->data.entries.size(), 1u);
    // The save happens inside the second listener's call, yet "last" hears EntryMade before anyone
    // hears GameSaved. Telling the new event at once would put "saving:GameSaved" ahead of
    // "last:EntryMade". The failing listener stays subscribed and is called again in the second
    // round.
    EXPECT_EQ(calls, (std::vector<std::string>{"failing", "saving:EntryMade", "last:EntryMade", "failing",
                                               "saving:GameSaved", "last:GameSaved"}));
    EXPECT_EQ(Names(HeardChanges()), Names({GameChange::EntryMade, GameChange::GameSaved}));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].event.sequence, heard[0].event.sequence + 1);
    EXPECT_TRUE(log.Has(Log::Level::Error, "listener fault"));
    // The listeners hold references to calls, a local of this test, so they must be gone before it
    // ends.
    for (int id : {failing, saving, last}) manager.Unsubscribe(id);
}

// The names the live page sends are the enum's own, one per change.
TEST(GameChangeName, EachChangeIsNamedAsItIsSpelled) {
    // The loop checks the rows listed here, so a new GameChange needs a row of its own to be
    // covered.
    const std::pair<GameChange, std::string> names[] = {
        {GameChange::GameMade, "GameMade"},           {GameChange::GameResumed, "GameResumed"},
        {GameChange::EntryMade, "EntryMade"},         {GameChange::EntryTakenBack, "EntryTakenBack"},
        {GameChange::EntryCorrected, "EntryCorrected"}, {GameChange::StageClosed, "StageClosed"},
        {GameChange::StageOpened, "StageOpened"},     {GameChange::GameSaved, "GameSaved"},
        {GameChange::RaceOver, "RaceOver"},
    };
    for (const auto& [change, name] : names) EXPECT_EQ(GameChangeName(change), name);
}
