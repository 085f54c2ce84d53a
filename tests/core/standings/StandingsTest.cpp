// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "core/Standings.h"

namespace {

using namespace engine_test;
using Standings::Row;
using Standings::Scope;
using Standings::Table;

// What a view lays out of a time or team row.
using Shown = std::tuple<std::string, std::string, std::string, std::string, std::string>;  // rank, id, team, time, gap
// Reduces rows to the strings a view prints, so one comparison covers rank, id, team, time and
// gap. Team rows are identified by teamId and other rows by riderId, which lets the same helper
// serve both kinds of table.
std::vector<Shown> Texts(const std::vector<Row>& rows) {
    std::vector<Shown> shown;
    for (const Row& r : rows) shown.emplace_back(r.rankText, r.table == Table::TEAM ? r.teamId : r.riderId, r.teamName, r.timeText, r.gapText);
    return shown;
}

using PointsShown = std::tuple<std::string, std::string, int32_t>;  // rank, id, score
// Points rows have no time or gap text, so the numeric score is compared instead. The id is
// riderId without a check of the table, so this helper suits the mountain and sprint tables but
// not the team table.
std::vector<PointsShown> PointsTexts(const std::vector<Row>& rows) {
    std::vector<PointsShown> shown;
    for (const Row& r : rows) shown.emplace_back(r.rankText, r.riderId, r.score);
    return shown;
}

// Two teams of three, two stages starting at race minutes 100 and 200.
Session TwoStages() {
    // The stage ids 5 and 6 differ from the positions 1 and 2, so a test that mixes up id and
    // position fails. CreateStageResults takes the id.
    Session s = MakeSession({{"1", {1, 2, 3}}, {"2", {11, 12, 13}}}, {MakeStage(5, 100), MakeStage(6, 200)});
    s.CreateStageResults(5);
    return s;
}

// Stage 1 closed: 1 6000 (after its 10 s bonus), 2 6018, 3 6061, 11, 12 and 13 6065.
void RaceStageOne(Session& s) {
    // The stage starts at minute 100, which is 6000 s, so rider 1 crosses at 6010. Closing the
    // stage takes off 10, 6 and 4 s for the first three: 6010 becomes 6000, 6024 becomes 6018, and
    // rider 3's 6065 becomes 6061. The turn adds 60 s before the last group, hence 6000 + 60 + 5 =
    // 6065.
    Finish(s, 10, {"1"});
    Finish(s, 24, {"2"});
    Turns(s, 1);
    Finish(s, 5, {"3", "11", "12", "13"});
    // The bonuses come off here, not at the finish line, so tests that skip this call see the raw
    // crossing times.
    s.StageFinished();
}

void StartStageTwo(Session& s) {
    // The order matters: NextStage makes stage 6 the current one, then its results are created for
    // the finishes and abandons that follow. Stage 5 must already be closed, as RaceStageOne
    // leaves it.
    s.NextStage();
    s.CreateStageResults(6);
}

// The leader is the first entry with a time, and -1 stands for no time. An entry gets a gap when
// it has more time than the leader and differs from the entry just above, which must itself have a
// time. Otherwise the gap is 0. For {930, 940, 940, -1} that gives 10 for the second entry, and 0
// for the third because it is level with the second.
TEST(StandingsGaps, Rule) {
    struct Case {
        const char* rule;
        std::vector<int32_t> times;
        std::vector<int32_t> gaps;
    };
    const Case cases[] = {
        {"level with the row above shows nothing; a row without a time shows nothing", {100, 100, 130, -1}, {0, 0, 30, 0}},
        {"only the first of a group on one time carries the gap", {930, 940, 940, -1}, {0, 10, 0, 0}},
        {"the distance to the leader, not to the row above", {100, 110, 125}, {0, 10, 25}},
        {"a leader without a time is passed over", {-1, 9000, 9014, 9030}, {0, 0, 14, 30}},
        {"nobody has a time: no gaps", {-1, -1}, {0, 0}},
        {"after a row without a time no gap", {100, -1, 130}, {0, 0, 0}},
        {"mid-stage, riders still racing have less time than the leader: no gap", {20000, 20010, 9000, 9014}, {0, 10, 0, 0}},
        {"a single row", {50}, {0}},
        {"an empty list", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Standings::Gaps(c.times), c.gaps) << c.rule;
}

// Equal start and end ranks give one number, and different ones give a range. The function looks
// at the ranks alone and knows nothing of times; the dash for a missing time comes from TimedRow.
TEST(StandingsRankText, PlaceOrGroup) {
    struct Case {
        int32_t sRank, eRank;
        const char* text;
    };
    const Case cases[] = {{2, 3, "2-3"}, {4, 4, "4"}, {1, 1, "1"}, {10, 12, "10-12"}};
    for (const Case& c : cases) EXPECT_EQ(Standings::RankText(c.sRank, c.eRank), c.text) << c.sRank << "," << c.eRank;
}

TEST(StandingsRankText, RowTexts) {
    struct Case {
        const char* rule;
        // The table is part of the input because a time of -1 means different things: in the time
        // and team tables it turns the rank into a dash, while in a points table it is normal and
        // the rank is kept.
        Table table;
        int32_t sRank, eRank, time, gap;
        const char* rank;
        const char* timeText;
        const char* gapText;
    };
    const Case cases[] = {
        {"a leader: no gap", Table::TIME, 1, 1, 7520, 0, "1", "02H05'20''", ""},
        {"a gap in minutes and seconds", Table::TIME, 3, 3, 7595, 75, "3", "02H06'35''", "+01'15''"},
        {"no time: a dash and no gap whatever the ranks", Table::TIME, 4, 6, -1, 30, "-", "", ""},
        {"a team group", Table::TEAM, 2, 3, 100, 10, "2-3", "00H01'40''", "+00'10''"},
        {"a team out of the classification", Table::TEAM, 5, 6, -1, 0, "-", "", ""},
        {"points rows have no time but keep their places", Table::SPRINT, 2, 3, -1, 0, "2-3", "", ""},
    };
    for (const Case& c : cases) {
        // The gap is passed in, not worked out here, so the text must follow the row's own time:
        // with time -1 a gap of 30 still prints nothing. With a time, 7520 s is 2 h, 5 min and 20
        // s, and a gap of 75 s prints as one minute and fifteen seconds.
        const Row row = Standings::TimedRow(c.table, c.sRank, c.eRank, c.time, c.gap);
        EXPECT_EQ(row.rankText, c.rank) << c.rule;
        EXPECT_EQ(row.timeText, c.timeText) << c.rule;
        EXPECT_EQ(row.gapText, c.gapText) << c.rule;
    }
}

TEST(StandingsRows, StageTimeRows) {
    Session s = TwoStages();
    s.teamIdToTeamDic.at("2").color[0] = 0.9f;  // the handle the stored team shares
    // Riders 1 and 11 cross together at 6010 s. The stage is left open, so no bonus is taken off
    // and both keep that time. Rider 2 crosses one turn later at 6000 + 60 + 40 = 6100 s, which is
    // 90 s behind.
    Finish(s, 10, {"1", "11"});
    Turns(s, 1);
    Finish(s, 40, {"2"});
    Abandon(s, {"12"});

    const std::vector<Row> rows = Standings::Rows(s, Table::TIME, Scope::STAGE);
    // Riders level on time still get places of their own, 1 and 2, unlike the tied teams of the
    // next test. The second of them shows no gap, and the rider who abandoned is listed last with
    // a dash.
    EXPECT_EQ(Texts(rows), (std::vector<Shown>{{"1", "1", "Team 1", "01H40'10''", ""},
                                               {"2", "11", "Team 2", "01H40'10''", ""},
                                               {"3", "2", "Team 1", "01H41'40''", "+01'30''"},
                                               {"-", "12", "Team 2", "", ""}}));
    EXPECT_EQ(rows[1].number, 11);
    EXPECT_EQ(rows[1].riderName, "Rider 11");
    EXPECT_EQ(rows[1].teamId, "2");
    EXPECT_EQ(rows[1].teamColor, (RgbaColor{0.9f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(rows[2].gap, 90);
    EXPECT_FALSE(rows[3].HasTime());
    EXPECT_EQ(rows[0].previousRank, 0) << "stage rows carry no move";
}

TEST(StandingsRows, TeamRowsShareTiedPlacesAndMarkTeamsOut) {
    Session s = MakeSession({{"1", {1}}, {"2", {2}}, {"3", {3}}, {"4", {4}}}, {MakeStage(5, 100)});
    s.CreateStageResults(5);
    // The team list is written directly, without racing, to get a tie and a team that is out. The
    // values are start rank, end rank, time, team id and the flag that is set for the team without
    // a time.
    s.data.results.overallResults.teamResultsList =
        SharedList<Session::TeamResults>{{1, 1, 500, "2", false}, {2, 3, 520, "1", false}, {2, 3, 520, "3", false},
                                         {4, 4, -1, "4", true}};
    // The two teams on 520 s both show the place 2-3, but the 20 s gap to the leader is printed
    // once, on the first of them.
    EXPECT_EQ(Texts(Standings::Rows(s, Table::TEAM, Scope::GENERAL)),
              (std::vector<Shown>{{"1", "2", "Team 2", "00H08'20''", ""},
                                  {"2-3", "1", "Team 1", "00H08'40''", "+00'20''"},
                                  {"2-3", "3", "Team 3", "00H08'40''", ""},
                                  {"-", "4", "Team 4", "", ""}}));
    EXPECT_TRUE(Standings::Rows(s, Table::TEAM, Scope::STAGE).empty()) << "no team times before the stage is closed";
}

TEST(StandingsRows, PointsRowsLeaveOutRidersOutOfTheRace) {
    Session s = TwoStages();
    auto& general = s.data.results.overallResults;
    general.mRiderResultsList = SharedList<Session::RiderBonusResults>{{1, 1, "3", 5}, {2, 2, "12", 3}, {3, 3, "1", 2}};
    // The riders who are out are kept by number, while the points list names them by id string, so
    // the filter has to match 12 with "12".
    general.disabledRiders.push_back(12);

    // Places are taken from the stored ranks and not counted again: with rider 12 gone, the rows
    // read 1 and 3.
    const std::vector<PointsShown> expected{{"1", "3", 5}, {"3", "1", 2}};
    EXPECT_EQ(PointsTexts(Standings::PointsRows(s, general.mRiderResultsList, Table::MOUNTAIN)), expected)
        << "the shown places keep the hole of the rider left out";
    EXPECT_EQ(PointsTexts(Standings::Rows(s, Table::MOUNTAIN, Scope::GENERAL)), expected);
    EXPECT_TRUE(Standings::Rows(s, Table::SPRINT, Scope::GENERAL).empty());

    // The filter reads the general list in stage tables too.
    SharedList<Session::RiderBonusResults> stage = s.GetCurrentStageResults().mRiderResultsList;
    // Copying a SharedList copies a handle to the same storage, so this adds the row to the
    // session's own stage list. Without that sharing the list would be empty anyway and the check
    // below would prove nothing about the filter.
    stage.push_back({1, 1, "12", 5});
    EXPECT_TRUE(Standings::Rows(s, Table::MOUNTAIN, Scope::STAGE).empty());
}

TEST(StandingsRows, PointsDisplayOrderGivesSinglePlaces) {
    Session s = TwoStages();
    // Riders 12 and 7 level on points; 7 has finished more stages.
    s.data.results.overallResults.riderResultsList =
        SharedList<Session::RiderResults>{{1, "1", 900, 2, false}, {2, "12", 100, 1, false}};
    // Rider 12 has the better stored place and the smaller time, 100 s against 950, but with one
    // finished stage against two. Neither place nor raw time can therefore be what puts rider 11
    // first below.
    s.data.results.overallResults.riderResultsList.push_back({3, "11", 950, 2, false});
    SharedList<Session::RiderBonusResults> stored = s.GetCurrentStageResults().mRiderResultsList;
    // Writing through Vec() changes the storage shared with the session, so the Rows call below
    // reads these tied entries.
    stored.Vec() = {{1, 2, "12", 5}, {1, 2, "11", 5}, {3, 3, "1", 2}};
    const std::vector<Session::RiderBonusResults> before = stored.Vec();

    const std::vector<PointsShown> shown{{"1", "11", 5}, {"2", "12", 5}, {"3", "1", 2}};
    // Rows works out the display order and splits the tie into places 1 and 2. PointsRows, further
    // down, lays out the list as it is handed over, so the same entries still read 1-2 there.
    EXPECT_EQ(PointsTexts(Standings::Rows(s, Table::MOUNTAIN, Scope::STAGE)), shown);
    EXPECT_EQ(stored.Vec(), before) << "the rows are worked out on a copy";
    EXPECT_EQ(PointsTexts(Standings::PointsRows(s, stored, Table::MOUNTAIN)),
              (std::vector<PointsShown>{{"1-2", "12", 5}, {"1-2", "11", 5}, {"3", "1", 2}}))
        << "stored order and shared places";

    // This comes after the checks that need the stored order, because it rewrites the list that
    // the session shares.
    Standings::ResortPoints(s, stored);
    EXPECT_EQ(stored.Vec(), (std::vector<Session::RiderBonusResults>{{1, 1, "11", 5}, {2, 2, "12", 5}, {3, 3, "1", 2}}))
        << "in place: the stored list takes the shown order and places";
}

// Showing a scope orders both of its points lists at once, and only that scope's.
TEST(StandingsRows, ShowingAScopePutsBothItsPointsListsInDisplayOrder) {
    using Points = std::vector<Session::RiderBonusResults>;
    // Riders 12 and 11 level on points; 11 has finished more stages and leads on time.
    const auto tied = [] { return Points{{1, 2, "12", 5}, {1, 2, "11", 5}, {3, 3, "1", 2}}; };
    const Points shown{{1, 1, "11", 5}, {2, 2, "12", 5}, {3, 3, "1", 2}};
    struct Case {
        const char* rule;
        Scope scope;
    };
    for (const Case& c : {Case{"the current stage", Scope::STAGE}, Case{"the race so far", Scope::GENERAL}}) {
        Session s = TwoStages();
        Session::OverallResults& general = s.data.results.overallResults;
        general.riderResultsList.Vec() = {{1, "1", 900, 2, false}, {2, "11", 950, 2, false}, {3, "12", 100, 1, false}};
        // This copy holds the same list handles as the session. The checks below therefore see the
        // new order only if the sort works inside the existing storage; putting new lists in the
        // session would leave these handles on the old entries.
        const Session::StageResults stage = s.GetCurrentStageResults();
        // The loop variable is a copy, but a copy of a handle, so the assignment fills the
        // session's own lists.
        for (SharedList<Session::RiderBonusResults> list :
             {stage.mRiderResultsList, stage.sRiderResultsList, general.mRiderResultsList, general.sRiderResultsList})
            list.Vec() = tied();

        Standings::PutPointsInDisplayOrder(s, c.scope);
        const bool stageShown = c.scope == Scope::STAGE;
        EXPECT_EQ(stage.mRiderResultsList.Vec(), stageShown ? shown : tied()) << c.rule;
        EXPECT_EQ(stage.sRiderResultsList.Vec(), stageShown ? shown : tied()) << c.rule;
        EXPECT_EQ(general.mRiderResultsList.Vec(), stageShown ? tied() : shown) << c.rule;
        EXPECT_EQ(general.sRiderResultsList.Vec(), stageShown ? tied() : shown) << c.rule;
        EXPECT_EQ(PointsTexts(Standings::PointsRows(s, Standings::PointsList(s, Table::SPRINT, c.scope), Table::SPRINT)),
                  PointsTexts(Standings::Rows(s, Table::SPRINT, c.scope)))
            << c.rule << ": the stored list reads as the table shows it";

        // Returns copies of the entries and not handles. With handles, the values kept from before
        // the second call would change along with the lists, and the comparison could never fail.
        const auto lists = [&] {
            return std::vector<Points>{stage.mRiderResultsList.Vec(), stage.sRiderResultsList.Vec(),
                                       general.mRiderResultsList.Vec(), general.sRiderResultsList.Vec()};
        };
        const std::vector<Points> once = lists();
        Standings::PutPointsInDisplayOrder(s, c.scope);
        EXPECT_EQ(lists(), once) << c.rule << ": showing again changes nothing";
    }
}

// A rider abandons stage 2 before anyone crosses: he heads the general list without a time.
TEST(StandingsRows, MidStageGeneralGapsMeasureFromTheFirstRiderWithATime) {
    Session s = TwoStages();
    RaceStageOne(s);
    StartStageTwo(s);
    Abandon(s, {"12"});

    const std::vector<Row> rows = Standings::Rows(s, Table::TIME, Scope::GENERAL);
    // The leader without a time still occupies place 1, so rider 1 reads 2. Gaps count from rider
    // 1's 6000 s: 18 for rider 2, 61 for rider 3 and 65 for rider 11. Rider 13 is level with 11
    // and shows none. Nobody has crossed in stage 2, so these are still the stage 1 times.
    EXPECT_EQ(Texts(rows), (std::vector<Shown>{{"-", "12", "Team 2", "", ""},
                                               {"2", "1", "Team 1", "01H40'00''", ""},
                                               {"3", "2", "Team 1", "01H40'18''", "+00'18''"},
                                               {"4", "3", "Team 1", "01H41'01''", "+01'01''"},
                                               {"5", "11", "Team 2", "01H41'05''", "+01'05''"},
                                               {"6", "13", "Team 2", "01H41'05''", ""}}));
    // Leader skips the row without a time just as the gaps do, so the rider it names is the one
    // the gaps are measured from.
    const std::optional<Row> leader = Standings::Leader(rows);
    ASSERT_TRUE(leader.has_value());
    EXPECT_EQ(leader->riderId, "1");
}

TEST(StandingsRows, TheJerseyGoesToTheLeaderOfTheGeneralTable) {
    Session s = TwoStages();
    RaceStageOne(s);
    StartStageTwo(s);
    // Rider 12 abandons: he heads the general time list without a time, and still holds the
    // most mountain points but is out of the race.
    Abandon(s, {"12"});
    Session::OverallResults& general = s.data.results.overallResults;
    // The order is stored with rider 11 ahead of rider 2 although both have 5 points. The expected
    // holder is 2, whose 6018 s beats the 6065 s of 11, so taking the first stored rider still in
    // the race would give the wrong answer.
    general.mRiderResultsList.Vec() = {{1, 1, "12", 8}, {2, 3, "11", 5}, {2, 3, "2", 5}};
    Session nobodyTimed = TwoStages();
    Abandon(nobodyTimed, {"1", "2", "3", "11", "12", "13"});
    struct Case {
        const char* rule;
        // The cases point to the two local sessions without copying them, so both must be fully
        // set up beforehand and must outlive the array.
        const Session* session;
        Table table;
        const char* holder;  // the id the jersey is matched by; empty: nobody wears it
    };
    const Case cases[] = {
        {"time: the first rider with a time, not the rider heading the list without one", &s, Table::TIME, "1"},
        {"team: the best team time", &s, Table::TEAM, "1"},
        {"mountain: the display order's first rider in the race (level on points, the better general time)", &s,
         Table::MOUNTAIN, "2"},
        {"sprint: no points yet, nobody", &s, Table::SPRINT, ""},
        {"time: nobody has a time, nobody", &nobodyTimed, Table::TIME, ""},
    };
    for (const Case& c : cases) {
        const std::optional<Row> holder = Standings::JerseyHolder(*c.session, c.table);
        EXPECT_EQ(holder ? Standings::JerseyId(*holder) : std::string(), c.holder) << c.rule;
        // The holder is compared with the first row of the full general table, so the jersey and
        // the table cannot name different leaders. Whether both exist is asserted first, which is
        // what makes reading the leader after the early continue valid.
        const std::optional<Row> leader = Standings::Leader(Standings::Rows(*c.session, c.table, Scope::GENERAL));
        ASSERT_EQ(holder.has_value(), leader.has_value()) << c.rule;
        if (!holder) continue;
        EXPECT_EQ(std::make_tuple(holder->rankText, holder->riderName, holder->teamName, holder->timeText, holder->score),
                  std::make_tuple(leader->rankText, leader->riderName, leader->teamName, leader->timeText, leader->score))
            << c.rule << ": the row the general table leads with";
    }
}

TEST(StandingsRows, StartingListLeavesOutRidersWithoutATimeAndNumbersWithoutHoles) {
    Session s = TwoStages();
    // With the bonuses off, the times are 6000 for rider 2, 6014 for rider 1, 6016 for rider 3 and
    // 6030 for rider 12. They differ, yet the expected gap texts are empty: a starting list shows
    // no gaps. The two abandons fall between the finishes, and the places still run from 1 to 4.
    Finish(s, 10, {"2"});
    Abandon(s, {"11"});
    Finish(s, 20, {"1", "3"});
    Abandon(s, {"13"});
    Finish(s, 30, {"12"});
    s.StageFinished();
    std::vector<std::tuple<std::string, std::string, std::string>> shown;  // rank, id, gap
    for (const Row& r : Standings::StartingList(s)) shown.emplace_back(r.rankText, r.riderId, r.gapText);
    EXPECT_EQ(shown, (std::vector<std::tuple<std::string, std::string, std::string>>{
                         {"1", "2", ""}, {"2", "1", ""}, {"3", "3", ""}, {"4", "12", ""}}));
}

TEST(StandingsRows, LeaderOfATable) {
    struct Case {
        const char* rule;
        std::vector<Row> rows;
        std::optional<std::string> leader;
    };
    // The id goes into riderId for team rows too, so that one check can read the leader's id for
    // every table. Ranks and texts keep their defaults, as choosing a leader depends on the table
    // and the time.
    auto row = [](Table table, const char* id, int32_t time) {
        Row r;
        r.table = table;
        r.riderId = id;
        r.time = time;
        return r;
    };
    const Case cases[] = {
        {"the first row with a time", {row(Table::TIME, "4", -1), row(Table::TIME, "9", 300)}, "9"},
        {"nobody with a time: none", {row(Table::TIME, "4", -1)}, std::nullopt},
        {"an empty table: none", {}, std::nullopt},
        {"teams too", {row(Table::TEAM, "", -1), row(Table::TEAM, "x", 900)}, "x"},
        {"points rows have no time: the first row", {row(Table::SPRINT, "7", -1), row(Table::SPRINT, "3", -1)}, "7"},
    };
    for (const Case& c : cases) {
        const std::optional<Row> leader = Standings::Leader(c.rows);
        ASSERT_EQ(leader.has_value(), c.leader.has_value()) << c.rule;
        if (leader) {
            EXPECT_EQ(leader->riderId, *c.leader) << c.rule;
        }
    }
}

TEST(StandingsProgress, CaptionStates) {
    struct Case {
        const char* state;
        // A plain function pointer is enough because the lambdas capture nothing, and it lets
        // RaceStageOne be named directly as a case.
        void (*play)(Session&);
        Standings::Progress progress;
    };
    // The number is the position in the race, so stage id 5 counts as 1 of 2, while the name
    // carries the id. Closing a stage sets the flag but does not move the number on; that happens
    // with NextStage.
    const Case cases[] = {
        {"stage 1 started", [](Session&) {}, {1, 2, "Stage 5", false}},
        {"stage 1 mid-finish", [](Session& s) { Finish(s, 10, {"1"}); }, {1, 2, "Stage 5", false}},
        {"stage 1 closed", RaceStageOne, {1, 2, "Stage 5", true}},
        {"stage 2 started", [](Session& s) { RaceStageOne(s), StartStageTwo(s); }, {2, 2, "Stage 6", false}},
        {"last stage closed",
         [](Session& s) {
             // Stage 2 has no stage after it, so closing it leaves the progress at 2 of 2 with the
             // closed flag set.
             RaceStageOne(s), StartStageTwo(s);
             Finish(s, 0, {"1", "2", "3", "11", "12", "13"});
             s.StageFinished();
         },
         {2, 2, "Stage 6", true}},
    };
    for (const Case& c : cases) {
        Session s = TwoStages();
        c.play(s);
        const Standings::Progress p = Standings::StageProgress(s);
        EXPECT_EQ(p.stageNumber, c.progress.stageNumber) << c.state;
        EXPECT_EQ(p.stageCount, c.progress.stageCount) << c.state;
        EXPECT_EQ(p.stageName, c.progress.stageName) << c.state;
        EXPECT_EQ(p.stageClosed, c.progress.stageClosed) << c.state;
    }
    EXPECT_EQ(Standings::StageProgress(Session{}).stageNumber, 0) << "no stage chain yet";
}

TEST(StandingsMoves, PreviousGeneralOrderIsTheOrderAfterTheStageBefore) {
    Session s = TwoStages();
    EXPECT_TRUE(Standings::PreviousGeneralOrder(s).empty()) << "no earlier stage";
    RaceStageOne(s);
    EXPECT_TRUE(Standings::PreviousGeneralOrder(s).empty()) << "stage 1 is still the current stage";
    // The ids are copied now because the general list goes on changing during stage 2. At this
    // point the order is 1, 2, 3, 11, 12, 13.
    const std::vector<std::string> afterStageOne = Ids(s.data.results.overallResults.riderResultsList);

    StartStageTwo(s);
    EXPECT_EQ(Standings::PreviousGeneralOrder(s), afterStageOne) << "stage 2 started";
    // 13 wins stage 2 by two minutes; 1 loses three and falls to 4th (18180 s against 11's
    // 18185 s); 12 abandons.
    Finish(s, 0, {"13"});
    // Stage 2 starts at 12000 s. Rider 13 totals 6065 + 11990 = 18055. Two turns later rider 2
    // reaches 6018 + 12114 = 18132 and rider 3 reaches 6061 + 12116 = 18177, each with a bonus
    // taken off, and rider 11 gets 6065 + 12120 = 18185.
    Turns(s, 2);
    Finish(s, 0, {"2", "3", "11"});
    Turns(s, 1);
    Finish(s, 0, {"1"});
    Abandon(s, {"12"});
    s.StageFinished();
    // Closing stage 2 must not move the reference on: the moves compare the standings with those
    // before the current stage until the next one starts.
    EXPECT_EQ(Standings::PreviousGeneralOrder(s), afterStageOne) << "stage 2 closed";

    const std::vector<Row> rows = Standings::Rows(s, Table::TIME, Scope::GENERAL);
    std::vector<std::tuple<std::string, int32_t, int32_t>> moves;  // id, place, place before
    for (const Row& r : rows) moves.emplace_back(r.riderId, r.sRank, r.previousRank);
    // Rider 12 still carries the earlier place 5, but without a time the move text below is empty.
    // For the others the move is the earlier place minus the present one: 6 - 1 is up 5 for rider
    // 13, and 1 - 4 is down 3 for rider 1.
    EXPECT_EQ(moves, (std::vector<std::tuple<std::string, int32_t, int32_t>>{
                         {"13", 1, 6}, {"2", 2, 2}, {"3", 3, 3}, {"1", 4, 1}, {"11", 5, 4}, {"12", 6, 5}}));
    std::vector<std::string> texts;
    for (const Row& r : rows) texts.push_back(Standings::MoveText(r));
    EXPECT_EQ(texts, (std::vector<std::string>{"\u25B25", "=", "=", "\u25BC3", "\u25BC1", ""}))
        << "up, level, down; a rider out of the race shows no move";
}

TEST(StandingsMoves, KeptPreviousOrderIsWorkedOutAgainWhenItsResultsChange) {
    Session s = TwoStages();
    // One cache serves the whole test. Its answer must match a fresh calculation after each step,
    // whether the results were edited in place, replaced or belong to another session.
    Standings::PreviousOrderCache previous;
    std::vector<std::string> before = previous.Of(s);
    EXPECT_TRUE(before.empty()) << "no earlier stage";
    struct Step {
        const char* what;
        void (*change)(Session&);
        bool changesTheOrder;
    };
    // The steps build on each other in one session, so their order matters: each flag tells
    // whether the order differs from the one after the step before.
    const Step steps[] = {
        {"stage 1 raced, still the current stage", RaceStageOne, false},
        {"stage 2 started", StartStageTwo, true},
        {"a finish in stage 2, the current one", [](Session& g) { Finish(g, 0, {"13"}); }, false},
        {"a time of stage 1 changed in its own list (13 now ahead of 1)",
         [](Session& g) {
             // The edit goes into the existing storage, so the list handle stays the same and a
             // cache that compared handles alone would miss it. Rider 13 drops from 6065 to 5965
             // s, ahead of rider 1's 6000.
             for (Session::RiderResults& r : g.data.results.stageResults.front().riderResultsList)
                 if (r.riderId == "13") r.time -= 100;
         },
         true},
        {"stage 1's list replaced by an equal copy",
         [](Session& g) {
             Session::StageResults& first = g.data.results.stageResults.front();
             first.riderResultsList = first.riderResultsList.Copy();
         },
         false},
        {"stage 1's list replaced by another one (2 and 3 swapped)",
         [](Session& g) {
             Session::StageResults& first = g.data.results.stageResults.front();
             // Copy() gives separate storage. A plain assignment would share it, and the renaming
             // below would then edit the stored list in place instead of replacing it.
             SharedList<Session::RiderResults> swapped = first.riderResultsList.Copy();
             for (Session::RiderResults& r : swapped) r.riderId = r.riderId == "2" ? "3" : r.riderId == "3" ? "2" : r.riderId;
             first.riderResultsList = swapped;
         },
         true},
    };
    for (const Step& step : steps) {
        step.change(s);
        const std::vector<std::string> fresh = Standings::PreviousGeneralOrder(s);
        EXPECT_EQ(previous.Of(s), fresh) << step.what;
        // Checks the step itself: a step meant to change the order but failing to would let a
        // stale cache pass the comparison above.
        EXPECT_EQ(fresh != before, step.changesTheOrder) << step.what << ": the case shows what it should";
        before = fresh;
    }

    // Another game asked through the same cache: its own order, and the moves of its rows.
    Session other = TwoStages();
    RaceStageOne(other);
    StartStageTwo(other);
    const std::vector<std::string> otherOrder = Standings::PreviousGeneralOrder(other);
    // The two games must have different orders, or an answer kept from the wrong game would go
    // unnoticed.
    ASSERT_NE(otherOrder, before);
    EXPECT_EQ(previous.Of(other), otherOrder);
    EXPECT_EQ(previous.Of(s), before) << "and back";
    std::vector<int32_t> kept, worked;
    // Rows gives the same earlier places with the cache as without it; passing it changes where
    // the order comes from, not the result.
    for (const Row& r : Standings::Rows(other, Table::TIME, Scope::GENERAL, &previous)) kept.push_back(r.previousRank);
    for (const Row& r : Standings::Rows(other, Table::TIME, Scope::GENERAL)) worked.push_back(r.previousRank);
    EXPECT_EQ(kept, worked);
    // If every earlier place were 0, the two lists would be equal without showing anything, so at
    // least one must be set.
    EXPECT_NE(std::count(worked.begin(), worked.end(), 0), static_cast<std::ptrdiff_t>(worked.size()))
        << "the rows carry places before";
}

TEST(StandingsMoves, NoMoveWithoutAnEarlierStage) {
    Session s = TwoStages();
    RaceStageOne(s);
    // All six riders have a time after stage 1, so the empty texts come from the lack of an
    // earlier order and not from a missing time.
    for (const Row& r : Standings::Rows(s, Table::TIME, Scope::GENERAL))
        EXPECT_EQ(Standings::MoveText(r), "") << "rider " << r.riderId << " after the first stage";
}

}  // namespace
