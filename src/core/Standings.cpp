// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Standings.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/TimeConverter.h"

namespace Standings {
namespace {

// Falls back to the default RgbaColor, so a short colour list never reaches
// ColorTranslator::GetColor.
RgbaColor TeamColor(const Team& team) {
    // Stored colours always have four parts; a team built in code may lack one.
    return team.color.size() >= 4 ? ColorTranslator::GetColor(team.color) : RgbaColor{};
}

// The team half of a row. TeamRows calls it directly, which leaves the rider fields at their
// defaults; rider rows reach it through FillRider.
void FillTeam(Row& row, const Team& team) {
    row.teamId = team.teamId;
    row.teamName = team.name;
    row.teamColor = TeamColor(team);
}

// Two lookups in a row: the rider id gives the rider, and the rider's teamId gives the team. Both
// use at(), so an id missing from either table throws instead of leaving a half-filled row in the
// result.
void FillRider(Row& row, const Session& session, const std::string& riderId) {
    const Rider& rider = session.riderIdToRiderDic.at(riderId);
    row.riderId = riderId;
    row.number = rider.number;
    row.riderName = rider.name;
    FillTeam(row, session.teamIdToTeamDic.at(rider.teamId));
}

// Works for any record with a `time` field. Entries without a time are copied too, so that index i
// of the result, and of the gaps made from it, still belongs to entry i of the list.
template <typename Record>
std::vector<int32_t> TimesOf(const SharedList<Record>& list) {
    std::vector<int32_t> times;
    times.reserve(list.size());
    for (const Record& record : list) times.push_back(record.time);
    return times;
}

// Rider id to 1-based place: {"11", "3"} gives 11 the place 1 and 3 the place 2. The keys are
// views into the strings of `order`, so that vector must outlive the map and stay unchanged while
// the map is in use.
std::unordered_map<std::string_view, int32_t> PlaceOf(const std::vector<std::string>& order) {
    std::unordered_map<std::string_view, int32_t> place;
    place.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) place.emplace(order[i], static_cast<int32_t>(i) + 1);
    return place;
}

// The stage whose results PreviousGeneralOrder leaves out: the current one, while one is left.
std::optional<int32_t> CurrentStageOf(const Session& session) {
    // The chain pointer and stageRun are both tested before the session is asked for its current
    // stage. Once the last stage has left stageRun the result is empty, and then no stage is left
    // out of the previous order.
    if (session.data.stageChain && !session.data.stageChain->stageRun.empty()) return session.GetCurrentStageId();
    return std::nullopt;
}

}  // namespace

std::string RankText(int32_t sRank, int32_t eRank) {
    if (sRank == eRank) return std::to_string(sRank);
    return std::to_string(sRank) + "-" + std::to_string(eRank);
}

// The texts do not follow the numbers by themselves: call this again after changing a place, a
// time or a gap, as StartingList does. Points rows have no time either, but they keep their place
// text, because the "-" is limited to time and team tables. A time of 0 counts as a time.
void WriteTexts(Row& row) {
    const bool timed = row.table == Table::TIME || row.table == Table::TEAM;
    row.rankText = timed && !row.HasTime() ? "-" : RankText(row.sRank, row.eRank);
    row.timeText = row.HasTime() ? TimeConverter::GetTimeFromSeconds(row.time) : "";
    row.gapText = row.HasTime() && row.gap != 0 ? TimeConverter::GetTimeForGaps(row.gap) : "";
}

Row TimedRow(Table table, int32_t sRank, int32_t eRank, int32_t time, int32_t gap) {
    Row row;
    row.table = table;
    row.sRank = sRank;
    row.eRank = eRank;
    row.time = time;
    row.gap = gap;
    WriteTexts(row);
    return row;
}

// {100, 100, 130, -1, 150} gives {0, 0, 30, 0, 0}: the second is level with the first, the fourth
// has no time, and the fifth follows an entry without one. {100, 130, 130, 145} gives {0, 30, 0,
// 45}, the last measured from 100 and not from 130.
std::vector<int32_t> Gaps(const std::vector<int32_t>& times) {
    std::vector<int32_t> gaps(times.size(), 0);
    const auto leader = std::find_if(times.begin(), times.end(), [](int32_t t) { return t >= 0; });
    if (leader == times.end()) return gaps;
    for (size_t i = 1; i < times.size(); ++i) {
        const int32_t previous = times[i - 1];
        const int32_t time = times[i];
        if (previous < 0 || time < 0 || time == previous) continue;
        // Negative when the list is not in time order and this entry is faster than the leader;
        // the gap then stays 0.
        const int64_t d = int64_t{time} - *leader;
        if (d > 0) gaps[i] = static_cast<int32_t>(d);
    }
    return gaps;
}

std::vector<Row> TimeRows(const Session& session, const SharedList<Session::RiderResults>& list) {
    const std::vector<int32_t> gaps = Gaps(TimesOf(list));
    std::vector<Row> rows;
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Session::RiderResults& r = list[i];
        // The place comes from the record, not from the position in the list, while the gap is
        // matched by position. The list must therefore not be reordered between Gaps and this
        // loop.
        Row row = TimedRow(Table::TIME, r.rank, r.rank, r.time, gaps[i]);
        FillRider(row, session, r.riderId);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> TeamRows(const Session& session, const SharedList<Session::TeamResults>& list) {
    const std::vector<int32_t> gaps = Gaps(TimesOf(list));
    std::vector<Row> rows;
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Session::TeamResults& t = list[i];
        // Unlike riders, teams may share a place, so both ends of the range are passed on.
        Row row = TimedRow(Table::TEAM, t.sRank, t.eRank, t.time, gaps[i]);
        FillTeam(row, session.teamIdToTeamDic.at(t.teamId));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> PointsRows(const Session& session, const SharedList<Session::RiderBonusResults>& list, Table table) {
    const auto& disabled = session.data.results.overallResults.disabledRiders;
    // disabledRiders holds numbers while the results hold ids as text, so each id is converted
    // before the lookup. std::stoi throws for an id that does not begin with a number.
    const std::unordered_set<int32_t> out(disabled.begin(), disabled.end());
    std::vector<Row> rows;
    rows.reserve(list.size());
    for (const Session::RiderBonusResults& b : list) {
        // Skipping a rider does not renumber the others: if the rider in place 2 is out, the table
        // shows 1 and then 3.
        if (out.count(std::stoi(b.riderId))) continue;
        Row row;
        row.table = table;
        row.sRank = b.sRank;
        row.eRank = b.eRank;
        FillRider(row, session, b.riderId);
        row.score = b.score;
        WriteTexts(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

SharedList<Session::RiderResults> TimeList(const Session& session, Scope scope) {
    return scope == Scope::GENERAL ? session.data.results.overallResults.riderResultsList
                                   : session.GetCurrentStageResults().riderResultsList;
}

SharedList<Session::TeamResults> TeamList(const Session& session, Scope scope) {
    return scope == Scope::GENERAL ? session.data.results.overallResults.teamResultsList
                                   : session.GetCurrentStageResults().teamResultsList;
}

// Only MOUNTAIN is told apart; any other table gets the sprint list, so callers should ask for
// MOUNTAIN or SPRINT alone.
SharedList<Session::RiderBonusResults> PointsList(const Session& session, Table table, Scope scope) {
    const bool mountain = table == Table::MOUNTAIN;
    if (scope == Scope::GENERAL) {
        const Session::OverallResults& general = session.data.results.overallResults;
        return mountain ? general.mRiderResultsList : general.sRiderResultsList;
    }
    const Session::StageResults stage = session.GetCurrentStageResults();
    return mountain ? stage.mRiderResultsList : stage.sRiderResultsList;
}

// The general time list goes into the sort for stage lists as well. The list is changed through
// the reference, so the caller decides what is affected: PutPointsInDisplayOrder passes the stored
// list, Rows a copy.
void ResortPoints(const Session& session, SharedList<Session::RiderBonusResults>& list) {
    Session::SortInPointsOrder(list, session.data.results.overallResults.riderResultsList);
    for (size_t p = 0; p < list.size(); ++p) {
        Session::RiderBonusResults entry = list[p];
        // Overwrites a shared range with the position: places 1, 2-3, 2-3 become 1, 2, 3.
        entry.sRank = entry.eRank = static_cast<int32_t>(p) + 1;
        list[p] = entry;
    }
}

void PutPointsInDisplayOrder(Session& session, Scope scope) {
    for (const Table table : {Table::MOUNTAIN, Table::SPRINT}) {
        // PointsList returns the list by value, but a SharedList refers to the same elements as
        // the one it was copied from, so sorting `stored` reorders the session's own list. Adding
        // Copy() here would make the whole method do nothing.
        SharedList<Session::RiderBonusResults> stored = PointsList(session, table, scope);
        ResortPoints(session, stored);
    }
}

std::vector<Row> Rows(const Session& session, Table table, Scope scope, PreviousOrderCache* previous) {
    switch (table) {
    case Table::TIME: {
        std::vector<Row> rows = TimeRows(session, TimeList(session, scope));
        if (scope == Scope::GENERAL) {
            // Declared outside the branch because `place` holds views into these strings. When a
            // cache is given, the views point into its kept order instead, so the cache must not
            // be asked again before the loop below is done.
            std::vector<std::string> worked;
            if (!previous) worked = PreviousGeneralOrder(session);
            const auto place = PlaceOf(previous ? previous->Of(session) : worked);
            for (Row& row : rows) {
                // A rider missing from the earlier order keeps previousRank 0, which MoveText
                // turns into an empty text.
                const auto it = place.find(row.riderId);
                if (it != place.end()) row.previousRank = it->second;
            }
        }
        return rows;
    }
    case Table::TEAM: return TeamRows(session, TeamList(session, scope));
    case Table::MOUNTAIN:
    case Table::SPRINT: {
        // Without Copy() the sort would reach the session's stored list, although the session is
        // passed as const.
        SharedList<Session::RiderBonusResults> shown = PointsList(session, table, scope).Copy();
        ResortPoints(session, shown);
        return PointsRows(session, shown, table);
    }
    }
    return {};
}

std::optional<Row> JerseyHolder(const Session& session, Table table) {
    // Rows drops riders who are out of the race from the points tables before Leader looks, so a
    // points jersey goes to the first rider still racing.
    if (table != Table::TIME) return Leader(Rows(session, table, Scope::GENERAL));
    // The first rider with a time, made alone: the whole table's rows (and the places before
    // the stage) are not needed for one row, which carries no gap as the leader.
    for (const Session::RiderResults& r : TimeList(session, Scope::GENERAL))
        if (r.time >= 0) return TimeRows(session, SharedList<Session::RiderResults>{r}).front();
    return std::nullopt;
}

// Returns a reference into the row, so the row must live as long as the result is used.
const std::string& JerseyId(const Row& row) { return row.table == Table::TEAM ? row.teamId : row.riderId; }

std::vector<Row> StartingList(const Session& session) {
    std::vector<Row> rows;
    int32_t counter = 1;
    for (Row& row : TimeRows(session, session.data.results.overallResults.riderResultsList)) {
        if (!row.HasTime()) continue;
        // The counter moves on only for rows that are kept: times 100, none, 130 are numbered 1
        // and 2. The texts have to be written again afterwards, because TimeRows made them from
        // the old place and gap.
        row.sRank = row.eRank = counter++;
        row.gap = 0;
        WriteTexts(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<Row> Leader(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        if (row.HasTime() || row.table == Table::MOUNTAIN || row.table == Table::SPRINT) return row;
    return std::nullopt;
}

// Replays the stages in stored order into one running list. `at` maps a rider id to that rider's
// index in `general`, so each stage's time is added without a search.
std::vector<std::string> PreviousGeneralOrder(const Session& session) {
    const std::optional<int32_t> current = CurrentStageOf(session);
    // Each earlier stage merged as one batch, the way the finish entries built the general list.
    std::vector<Session::RiderResults> general;
    std::unordered_map<std::string, size_t> at;
    for (const Session::StageResults& stage : session.data.results.stageResults) {
        if (current && stage.stageId == *current) continue;
        for (const Session::RiderResults& r : stage.riderResultsList) {
            const auto [it, isNew] = at.emplace(r.riderId, general.size());
            if (isNew) {
                general.push_back(Session::RiderResults{r.rank, r.riderId, r.time, 1, r.disabled});
                continue;
            }
            Session::RiderResults& entry = general[it->second];
            // Once a rider misses a time the total stays NO_TIME, whatever later stages bring:
            // 7200 and 3600 make 10800, a stage without a time makes it -1, and a further 3600
            // leaves it at -1.
            entry.time = (r.time < 0 || entry.time < 0) ? NO_TIME : static_cast<int32_t>(int64_t{entry.time} + r.time);
            ++entry.finishedStages;
        }
        // Sorted after each stage and not just once at the end: the stable sort leaves riders that
        // GeneralOrder holds equal in the order they had before, so the outcome of one stage
        // carries into the next.
        std::stable_sort(general.begin(), general.end(), Session::GeneralOrder);
        for (size_t i = 0; i < general.size(); ++i) {
            general[i].rank = static_cast<int32_t>(i) + 1;
            // The sort has moved the entries, so the stored indexes are renewed; otherwise the
            // next stage would add its times to the wrong riders.
            at[general[i].riderId] = i;
        }
    }
    std::vector<std::string> order;
    order.reserve(general.size());
    for (const Session::RiderResults& r : general) order.push_back(r.riderId);
    return order;
}

// Walks the counted stages alongside m_from and stops at the first difference. The returned
// reference is to m_order, whose contents are replaced when a later call finds a change.
const std::vector<std::string>& PreviousOrderCache::Of(const Session& session) {
    const std::optional<int32_t> current = CurrentStageOf(session);
    const SharedList<Session::StageResults>& stages = session.data.results.stageResults;
    // Must leave out the same stage as PreviousGeneralOrder, or the comparison would watch other
    // data than the order is made from.
    const auto counted = [&current](const Session::StageResults& stage) { return !current || stage.stageId != *current; };
    bool same = m_valid && current == m_current;
    size_t kept = 0;
    for (auto stage = stages.begin(); same && stage != stages.end(); ++stage) {
        if (!counted(*stage)) continue;
        same = kept < m_from.size() && m_from[kept].first == stage->stageId &&
               m_from[kept].second == stage->riderResultsList.Vec();
        ++kept;
    }
    // The loop cannot notice stages that have gone from the end of the list, since it runs out of
    // stages first; comparing the counts does.
    if (same && kept == m_from.size()) return m_order;
    // Worked out before anything is kept: an order that throws leaves the cache as it was.
    std::vector<std::string> order = PreviousGeneralOrder(session);
    // Vec() is stored rather than the SharedList itself: a shared list would change together with
    // the session, and the comparison would never see a difference.
    m_from.clear();
    for (const Session::StageResults& stage : stages)
        if (counted(stage)) m_from.emplace_back(stage.stageId, stage.riderResultsList.Vec());
    m_order = std::move(order);
    m_current = current;
    m_valid = true;
    return m_order;
}

std::string MoveText(const Row& row) {
    if (row.previousRank == 0 || !row.HasTime()) return "";
    // Places count downwards, so a positive difference is a gain: from 5 to 3 is 2 up. The arrow
    // carries the direction, so the number is written without a sign.
    const int32_t up = row.previousRank - row.sRank;
    if (up == 0) return "=";
    return (up > 0 ? "\u25B2" : "\u25BC") + std::to_string(up > 0 ? up : -up);
}

Progress StageProgress(const Session& session) {
    Progress progress;
    if (!session.data.stageChain) return progress;
    const StageChain& chain = *session.data.stageChain;
    progress.stageCount = static_cast<int32_t>(chain.stages.size());
    if (chain.stageRun.empty()) return progress;
    // Finished stages are those missing from stageRun: 21 stages with 19 left means 2 are done, so
    // the current one is 21 - 19 + 1 = 3.
    progress.stageNumber = static_cast<int32_t>(chain.stages.size() - chain.stageRun.size()) + 1;
    progress.stageName = chain.stageRun[0].name;
    // Completing a stage gives every team its stage time; no entry of the race adds one before.
    const auto results = session.stageIdToStageResultsDic.find(chain.stageRun[0].stageId);
    progress.stageClosed = results != session.stageIdToStageResultsDic.end() && !results->second.teamResultsList.empty();
    return progress;
}

}  // namespace Standings
