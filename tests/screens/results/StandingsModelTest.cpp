// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/Standings.h"
#include "widgets/StandingsModel.h"

namespace {

// Checks the list model behind the standings: what text each row gives, which row wears the
// jersey, and when the views are told to start over. The builders turn a few numbers into a full
// row, starting from Standings::TimedRow and then filling in who the row is about. One test puts a
// single row at a time into a fresh model and compares its line. The other keeps one model through
// two fillings and two clearings while a signal spy counts the resets.
Standings::Row Rider(Standings::Table table, int place, int number, int time, int gap, int previous = 0) {
    Standings::Row row = Standings::TimedRow(table, place, place, time, gap);
    row.riderId = std::to_string(number);
    row.number = number;
    row.riderName = "Rider " + std::to_string(number);
    row.teamId = "1";
    row.teamName = "Red Arrows";
    row.previousRank = previous;
    return row;
}

// The two ranks are the first and last place the team shares: 2 and 3 read as "2-3", while equal
// ranks read as one number.
Standings::Row Team(int sRank, int eRank, const std::string& id, int time, int gap) {
    Standings::Row row = Standings::TimedRow(Standings::Table::TEAM, sRank, eRank, time, gap);
    row.teamId = id;
    row.teamName = "Team " + id;
    return row;
}

// The row is built with NO_TIME, so the place text is written again from the place itself instead
// of being left to what TimedRow made of a row without a time.
Standings::Row Points(Standings::Table table, int place, int number, int score) {
    Standings::Row row = Rider(table, place, number, Standings::NO_TIME, 0);
    row.rankText = Standings::RankText(place, place);
    row.score = score;
    return row;
}

// What a reader (and the accessibility tree) gets of each row: the place, who, the figures,
// the jersey and the move, as the painted row shows them.
TEST(StandingsModel, EachRowReadsAsOneLine) {
    struct Case {
        const char* rule;
        Standings::Row row;
        bool leads;
        bool showsMove;
        std::string line;
    };
    // Times are in seconds: 130 reads 02'10'' and a gap of 30 reads +00'30''. The move is the
    // previous place minus the present one, so from 3 to 1 gives an arrow and 2, and only when
    // showsMove is set.
    const Case cases[] = {
        {"a time row with its gap", Rider(Standings::Table::TIME, 2, 7, 130, 30), false, false,
         "2, 7, Rider 7, Red Arrows, 00H02'10'', +00'30''"},
        {"a rider without a time reads DNF, no gap", Rider(Standings::Table::TIME, 4, 3, -1, 0), false, false,
         "-, 3, Rider 3, Red Arrows, DNF"},
        {"the leader wears the general jersey", Rider(Standings::Table::TIME, 1, 9, 100, 0), true, false,
         "1, 9, Rider 9, Red Arrows, 00H01'40'', General leader"},
        {"the general table's move, where shown", Rider(Standings::Table::TIME, 1, 9, 100, 0, 3), false, true,
         "1, 9, Rider 9, Red Arrows, 00H01'40'', \u25B22"},
        {"no move in the stage table", Rider(Standings::Table::TIME, 1, 9, 100, 0, 3), false, false,
         "1, 9, Rider 9, Red Arrows, 00H01'40''"},
        {"a team tied on places", Team(2, 3, "4", 310, 10), false, false, "2-3, Team 4, 00H05'10'', +00'10''"},
        {"a team out of the classification", Team(3, 3, "5", -1, 0), false, false, "-, Team 5, DNF"},
        {"mountain points and the jersey", Points(Standings::Table::MOUNTAIN, 1, 12, 5), true, false,
         "1, 12, Rider 12, Red Arrows, 5 pts, Mountain leader"},
        {"sprint points", Points(Standings::Table::SPRINT, 3, 8, 2), false, false, "3, 8, Rider 8, Red Arrows, 2 pts"},
    };
    for (const Case& c : cases) {
        StandingsModel model;
        // Passing the row's own jersey id is what makes it the leader, so the same call covers
        // riders and teams.
        model.SetRows({c.row}, c.leads ? Standings::JerseyId(c.row) : std::string(), c.showsMove);
        ASSERT_EQ(model.rowCount(), 1) << c.rule;
        EXPECT_EQ(model.Leads(0), c.leads) << c.rule;
        EXPECT_EQ(model.data(model.index(0, 0)).toString().toStdString(), c.line) << c.rule;
        EXPECT_EQ(model.data(model.index(0, 0), Qt::AccessibleTextRole), model.data(model.index(0, 0))) << c.rule;
    }
}

// The jersey goes to the one row whose rider (or team) leads; new rows reset the views, and a
// cleared model holds none.
TEST(StandingsModel, HoldsTheRowsItWasGivenUntilCleared) {
    StandingsModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Places and rider numbers differ on purpose: rider 1 stands second. All three rows also share
    // team id "1", so naming "1" as leader must match the second row alone, neither the first
    // place nor the team.
    const std::vector<Standings::Row> rows = {Rider(Standings::Table::TIME, 1, 7, 100, 0),
                                              Rider(Standings::Table::TIME, 2, 1, 110, 10),
                                              Rider(Standings::Table::TIME, 3, 12, 130, 30)};
    model.SetRows(rows, "1", false);
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "a list: rows have no children";
    std::vector<bool> leads;
    for (int i = 0; i < model.rowCount(); ++i) leads.push_back(model.Leads(i));
    EXPECT_EQ(leads, (std::vector<bool>{false, true, false})) << "the leader by id, not by place";
    EXPECT_EQ(model.RowAt(2).number, 12);
    // An index past the end comes back invalid from index(), and data() must answer that with an
    // empty QVariant.
    EXPECT_FALSE(model.data(model.index(3, 0)).isValid()) << "past the last row";
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());

    model.SetRows(rows, "", false);
    EXPECT_FALSE(model.Leads(0) || model.Leads(1) || model.Leads(2)) << "nobody leads yet";

    model.Clear();
    // Two SetRows calls and one Clear make three resets; the second Clear below must not add a
    // fourth.
    EXPECT_EQ(resets.count(), 3);
    EXPECT_EQ(model.rowCount(), 0);
    model.Clear();
    EXPECT_EQ(resets.count(), 3) << "an empty model has nothing to clear";
}

}  // namespace
