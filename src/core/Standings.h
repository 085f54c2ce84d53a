// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ColorTranslator.h"
#include "core/Session.h"

// The rows of every classification table as plain records: what the results panel, the
// end-of-stage screen, the CSV report and the shared pictures show, worked out once. Knows
// nothing of widgets or files; views only lay the rows out.
//
//   for (const Standings::Row& row : Standings::Rows(session, Standings::Table::TIME, Standings::Scope::GENERAL))
//       Print(row.rankText, row.riderName, row.HasTime() ? row.timeText : "DNF", row.gapText);
//
// Rider and team ids must be in the session's lookup tables (std::out_of_range otherwise).
namespace Standings {

enum class Table { TIME, TEAM, MOUNTAIN, SPRINT };
// The current stage (the stage at the head of the chain's remaining stages) or the race so far.
enum class Scope { STAGE, GENERAL };

constexpr int32_t NO_TIME = -1;

struct Row {
    Table table = Table::TIME;
    int32_t sRank = 0;      // time rows: the place, sRank = eRank
    int32_t eRank = 0;
    std::string rankText;   // "4", "2-3"; "-" for a rider or team without a time
    std::string riderId;    // empty in team rows
    int32_t number = 0;     // race number; 0 in team rows
    std::string riderName;
    std::string teamId;
    std::string teamName;
    RgbaColor teamColor;
    int32_t time = NO_TIME;  // seconds; NO_TIME without a time and in points rows
    std::string timeText;    // "02H05'20''"; empty without a time
    int32_t gap = 0;         // seconds behind the leader; 0 when no gap is shown
    std::string gapText;     // "+00'14''"; empty when gap is 0
    int32_t score = 0;       // points rows
    // General time rows: the place before the current stage's results (the move since the
    // previous stage is previousRank - sRank); 0 for a rider with no earlier stage.
    int32_t previousRank = 0;

    bool HasTime() const { return time >= 0; }
};

// "4" for a place of its own, "2-3" for a group of tied places.
std::string RankText(int32_t sRank, int32_t eRank);

// Writes a row's texts from its numbers (table, places, time, gap): rankText ("-" for a time
// or team row without a time), timeText and gapText (both empty without a time).
void WriteTexts(Row& row);
// A row of a time or team table from its numbers, its texts written; no rider or team yet.
Row TimedRow(Table table, int32_t sRank, int32_t eRank, int32_t time, int32_t gap);

// The gap of each entry of a time list, in list order. The leader is the first entry that has
// a time; without one there are no gaps. An entry shows no gap when it is the first, follows
// an entry without a time, is level with the entry above or has no time itself; otherwise its
// gap is its distance to the leader (not to the entry above), nothing when that is not
// positive.
std::vector<int32_t> Gaps(const std::vector<int32_t>& times);

// One row per entry, in list order, with the gap rule above.
std::vector<Row> TimeRows(const Session& session, const SharedList<Session::RiderResults>& list);
std::vector<Row> TeamRows(const Session& session, const SharedList<Session::TeamResults>& list);
// One row per entry in list order and with the stored places, leaving out riders out of the
// race (race number in the general disabledRiders, in every part, stage parts included).
std::vector<Row> PointsRows(const Session& session, const SharedList<Session::RiderBonusResults>& list, Table table);

// The list a table shows: the current stage's or the general one.
SharedList<Session::RiderResults> TimeList(const Session& session, Scope scope);
SharedList<Session::TeamResults> TeamList(const Session& session, Scope scope);
SharedList<Session::RiderBonusResults> PointsList(const Session& session, Table table, Scope scope);

// The display order of a points list, in place: the points order, then single places 1, 2,
// 3 … (riders level on points no longer share a place).
void ResortPoints(const Session& session, SharedList<Session::RiderBonusResults>& list);
// The stored mountain and sprint lists of `scope` take their display order (ResortPoints), both
// at once, so a later save or report carries it whichever of the tables was looked at. Done
// when the player is shown the tables of a scope (SessionManager::StandingsShown).
void PutPointsInDisplayOrder(Session& session, Scope scope);

class PreviousOrderCache;

// A table's rows as the results panel shows them. Points rows come in the display order (of a
// copy: the session is not changed); general time rows carry previousRank, from `previous`
// when given (a view asking again and again).
std::vector<Row> Rows(const Session& session, Table table, Scope scope, PreviousOrderCache* previous = nullptr);

// Who wears a classification's jersey: the leader (Leader below) of its general table; none
// while nobody leads. The results panel's marks and the shared picture's cards both ask here.
std::optional<Row> JerseyHolder(const Session& session, Table table);
// What a row is matched to the jersey holder by: the team id in team rows, the rider id
// otherwise.
const std::string& JerseyId(const Row& row);

// The next stage's starting order: the general time order without the riders out of the race
// (no time), numbered 1, 2, 3 … without holes (sRank, eRank and rankText); no gaps.
std::vector<Row> StartingList(const Session& session);

// The leader of a table's rows: the first row with a time (time and team tables), the first
// row (points tables); none for an empty table or one where nobody has a time.
std::optional<Row> Leader(const std::vector<Row>& rows);

// The general time order as it stood before the current stage's results: rider ids, leader
// first, worked out from the results of the other stages started (their stage times include
// the time bonuses). Riders level on time stand in stage order. Empty before any such stage.
std::vector<std::string> PreviousGeneralOrder(const Session& session);

// PreviousGeneralOrder of whichever session it is asked about, worked out again only when what
// it is worked out from has changed: the current stage and the time list of every other stage,
// compared by value with the copies kept from the last time (far cheaper than merging and
// sorting all earlier stages, which a view switching its tables would do on every switch).
//
//   Standings::PreviousOrderCache previous;
//   rows = Standings::Rows(session, Table::TIME, Scope::GENERAL, &previous);  // worked out
//   rows = Standings::Rows(session, Table::TIME, Scope::GENERAL, &previous);  // kept order
class PreviousOrderCache {
public:
    const std::vector<std::string>& Of(const Session& session);

private:
    bool m_valid = false;
    std::optional<int32_t> m_current;
    // The stages the order came from, in their order: id and time list.
    std::vector<std::pair<int32_t, std::vector<Session::RiderResults>>> m_from;
    std::vector<std::string> m_order;
};

// A general time row's move since the previous stage: "▲2" (two places up), "▼1", "=" (same
// place); empty for a rider without a time or without an earlier stage.
std::string MoveText(const Row& row);

// Where the race stands, for captions.
struct Progress {
    int32_t stageNumber = 0;  // 1-based number of the current stage; 0 when none is left
    int32_t stageCount = 0;   // stages of the race
    std::string stageName;    // of the current stage
    // The current stage has been completed (time bonuses and team times given); until then it
    // is being raced.
    bool stageClosed = false;
};
Progress StageProgress(const Session& session);

}  // namespace Standings
