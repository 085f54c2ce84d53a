// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <gtest/gtest.h>

#include "DataFolderTest.h"
#include "TwoTeamRace.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/Standings.h"
#include "live/LivePayload.h"

namespace {

using Json = nlohmann::ordered_json;
using Standings::Scope;
using Standings::Table;

constexpr Table TABLES[] = {Table::TIME, Table::TEAM, Table::MOUNTAIN, Table::SPRINT};

// The page's rows of every table equal the core's rows the results panel shows: rank, names,
// time or points, gap, DNF, move, and the jersey on the holder's row.
void ExpectRowsOfTheCore(const Session& session, const Json& state) {
    for (Scope scope : {Scope::STAGE, Scope::GENERAL}) {
        for (Table table : TABLES) {
            SCOPED_TRACE(std::string(LivePayload::ScopeName(scope)) + " " + LivePayload::TableName(table));
            const std::vector<Standings::Row> rows = Standings::Rows(session, table, scope);
            const Json& shown = state.at("tables").at(LivePayload::ScopeName(scope)).at(LivePayload::TableName(table));
            ASSERT_EQ(shown.size(), rows.size());
            const std::optional<Standings::Row> holder = Standings::JerseyHolder(session, table);
            for (size_t i = 0; i < rows.size(); ++i) {
                const Standings::Row& r = rows[i];
                const Json& s = shown[i];
                EXPECT_EQ(s.at("rank"), r.rankText) << i;
                EXPECT_EQ(s.at("team"), r.teamName) << i;
                EXPECT_EQ(s.at("color"), LivePayload::ColorText(r.teamColor)) << i;
                if (table != Table::TEAM) {
                    EXPECT_EQ(s.at("rider"), r.riderName) << i;
                    EXPECT_EQ(s.at("number"), r.number) << i;
                }
                if (table == Table::MOUNTAIN || table == Table::SPRINT) {
                    EXPECT_EQ(s.at("score"), r.score) << i;
                } else {
                    EXPECT_EQ(s.at("time"), r.timeText) << i;
                    EXPECT_EQ(s.at("gap"), r.gapText) << i;
                    EXPECT_EQ(s.at("dnf"), !r.HasTime()) << i;
                }
                EXPECT_EQ(s.at("move"), Standings::MoveText(r)) << i;
                EXPECT_EQ(s.at("jersey"), holder && Standings::JerseyId(*holder) == Standings::JerseyId(r)) << i;
            }
        }
    }
    for (Table table : TABLES) {
        const std::optional<Standings::Row> holder = Standings::JerseyHolder(session, table);
        const Json& jersey = state.at("jerseys").at(LivePayload::TableName(table));
        if (!holder) {
            EXPECT_TRUE(jersey.is_null()) << LivePayload::TableName(table);
        } else {
            EXPECT_EQ(jersey.at("team"), holder->teamName) << LivePayload::TableName(table);
            if (table != Table::TEAM) {
                EXPECT_EQ(jersey.at("rider"), holder->riderName);
            }
        }
    }
    const Standings::Progress progress = Standings::StageProgress(session);
    const Json& race = state.at("race");
    EXPECT_EQ(race.at("key"), session.data.key);
    EXPECT_EQ(race.at("stageNumber"), progress.stageNumber);
    EXPECT_EQ(race.at("stageCount"), progress.stageCount);
    EXPECT_EQ(race.at("stageName"), progress.stageName);
    EXPECT_EQ(race.at("stageClosed"), progress.stageClosed);
    EXPECT_EQ(race.at("turn"), session.GetTurn() + 1);
}

class LivePayloadTest : public DataFolderTest {};

// A race played through the session manager, the page's state read after each kind of change.
TEST_F(LivePayloadTest, TheStateShowsTheRowsOfTheCoreAfterEveryKindOfChange) {
    SessionManager manager;
    NewTwoTeamRace(manager);
    LivePayload::Game game;
    game.Take(manager, "GameMade");
    std::string lastText;
    const auto enter = [&](const RaceEntry& e) {
        manager.Enter(e);
        lastText = manager.LastEntry().text;
        game.Take(manager, "EntryMade");
    };
    struct Moment {
        const char* rule;
        std::function<void()> change;
        size_t latestLines;        // lines of the latest entries
        bool topTakenBack;         // the newest line is an entry taken back
    };
    const Moment moments[] = {
        {"a new race, nothing entered", [] {}, 0, false},
        {"a sprint crossing", [&] { enter(RaceEntry::Bonus(BonusType::S, 0, {"1", "11"})); }, 1, false},
        {"a mountain crossing", [&] { enter(RaceEntry::Bonus(BonusType::M, 0, {"12"})); }, 2, false},
        {"a turn", [&] { enter(RaceEntry::Turn()); }, 3, false},
        {"a finish group", [&] { enter(RaceEntry::Finish(10, {"1", "2", "11"})); }, 4, false},
        {"an abandon", [&] { enter(RaceEntry::Finish(-1, {"3"})); }, 5, false},
        {"a second group", [&] { enter(RaceEntry::Finish(30, {"12", "13"})); }, 6, false},
        {"the group taken back", [&] { manager.Undo(); game.Take(manager, "EntryTakenBack"); }, 6, true},
        {"the group entered again", [&] { enter(RaceEntry::Finish(31, {"12", "13"})); }, 7, false},
        {"the stage closed by its last riders", [&] { enter(RaceEntry::Finish(40, {"4", "5", "14", "15"})); }, 8, false},
        {"the next stage opened", [&] {
             manager.OpenNextStage();
             game.Take(manager, "StageOpened");
         }, 8, false},
        {"a group of the second stage", [&] { enter(RaceEntry::Finish(7, {"11", "1"})); }, LivePayload::LATEST_LINES, false},
        {"the game resumed from its entries", [&] { game.Take(manager, "GameResumed"); }, LivePayload::LATEST_LINES, false},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.rule);
        m.change();
        const Json& state = game.State();
        ExpectRowsOfTheCore(*manager.session, state);
        const Json& latest = state.at("latest");
        ASSERT_EQ(latest.size(), m.latestLines);
        if (m.latestLines == 0) continue;
        EXPECT_EQ(latest[0].at("takenBack"), m.topTakenBack);
        if (!m.topTakenBack) {
            EXPECT_EQ(latest[0].at("text"), lastText);
        }
    }
    // The abandon shows as DNF in the stage's time table.
    const Json& stage1 = game.State().at("tables").at("general").at("time");
    EXPECT_TRUE(std::any_of(stage1.begin(), stage1.end(), [](const Json& r) { return r.at("dnf").get<bool>(); }));
}

TEST_F(LivePayloadTest, MessagesCarryTheVersionTheSequenceAndTheChangesInOrder) {
    const std::vector<LivePayload::Change> changes = {{"EntryMade", 7, 1, 3}, {"EntryTakenBack", 8, 1, 2}};
    Json state;
    state["race"]["key"] = "</script><b>x</b>";
    const Json m = Json::parse(LivePayload::Message(8, changes, state));
    EXPECT_EQ(m.at("version"), LivePayload::VERSION);
    EXPECT_EQ(m.at("sequence"), 8);
    ASSERT_EQ(m.at("changes").size(), 2u);
    EXPECT_EQ(m.at("changes")[0].at("change"), "EntryMade");
    EXPECT_EQ(m.at("changes")[1].at("sequence"), 8);
    EXPECT_EQ(m.at("changes")[1].at("entries"), 2);
    EXPECT_EQ(m.at("state").at("race").at("key"), "</script><b>x</b>");
    // A name that is not UTF-8 is sent, not refused.
    state["race"]["key"] = std::string("A\xff");
    EXPECT_NO_THROW(Json::parse(LivePayload::Message(9, {}, state)));
}

TEST(LiveColorText, ChannelsAsHex) {
    struct Case { RgbaColor color; const char* text; };
    const Case cases[] = {
        {{1, 0, 0, 1}, "#ff0000"}, {{0, 0.5f, 1, 1}, "#0080ff"}, {{2, -1, 0.2f, 0}, "#ff0033"},
    };
    for (const Case& c : cases) EXPECT_EQ(LivePayload::ColorText(c.color), c.text);
}

}  // namespace
