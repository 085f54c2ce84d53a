// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/ResultsFiles.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

#include "content/Content.h"
#include "core/AtomicFile.h"
#include "core/StageData.h"
#include "core/Standings.h"
#include "core/StoreJson.h"
#include "share/ReportPdf.h"

namespace ResultsFiles {
namespace {

using Standings::Row;
using Standings::Table;

// A stage is completed once StageFinished gave every team its stage time.
bool Closed(const Session::StageResults& stage) { return !stage.teamResultsList.empty(); }

// A text of the picture and the PDF in the language the app speaks (English in the tools,
// which load no translation).
std::string Tr(const char* source) { return QCoreApplication::translate("ResultsFiles", source).toStdString(); }
// Fills %1 after the translation is looked up, so a translator may place the value anywhere in the
// sentence.
std::string Tr(const char* source, const std::string& a) {
    return QCoreApplication::translate("ResultsFiles", source).arg(QString::fromStdString(a)).toStdString();
}
std::string Tr(const char* source, const std::string& a, const std::string& b) {
    // Both values go in with one arg() call, which replaces %1 and %2 in a single pass. Chained
    // calls would search the first value again, so a stage name holding "%2" would be filled by
    // mistake.
    return QCoreApplication::translate("ResultsFiles", source)
        .arg(QString::fromStdString(a), QString::fromStdString(b))
        .toStdString();
}
std::string Tr(const char* source, int a, int b) { return Tr(source, std::to_string(a), std::to_string(b)); }

// One row per rider, with cells in exactly the order of the columns: a cell is matched to its
// column by position alone, so a change to one list needs the same change in the other.
ShareTable TimeTable(const std::vector<Row>& rows) {
    ShareTable table;
    table.title = Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Individual time"));
    // The braces fill ShareColumn by position: caption, alignRight, stretch, teamMark.
    // QT_TRANSLATE_NOOP marks each literal for the translation tools, which cannot see it through
    // Tr's variable argument.
    table.columns = {{Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Rank"))}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "No")), true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Rider")), false, true},
                     {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Team")), false, true, true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Time")), true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Gap")), true}};
    // Riders without a time stay in the table, with DNF in the Time cell; the row order and rank
    // texts are taken as the standings give them.
    for (const Row& row : rows)
        table.rows.push_back({{row.rankText, std::to_string(row.number), row.riderName, row.teamName,
                               row.HasTime() ? row.timeText : Tr(QT_TRANSLATE_NOOP("ResultsFiles", "DNF")), row.gapText},
                              row.teamColor});
    return table;
}

// Same pattern as TimeTable, without the number and rider columns: four captions, four cells.
ShareTable TeamTable(const std::vector<Row>& rows) {
    ShareTable table;
    table.title = Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Team time"));
    table.columns = {{Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Rank"))}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Team")), false, true, true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Time")), true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Gap")), true}};
    for (const Row& row : rows)
        table.rows.push_back({{row.rankText, row.teamName, row.HasTime() ? row.timeText : Tr(QT_TRANSLATE_NOOP("ResultsFiles", "DNF")), row.gapText},
                              row.teamColor});
    return table;
}

// `title` arrives untranslated and is looked up here, so callers pass a literal marked with
// QT_TRANSLATE_NOOP. Both points tables share this layout, which has neither a gap nor a DNF case.
ShareTable PointsTable(const char* title, const std::vector<Row>& rows) {
    ShareTable table;
    table.title = Tr(title);
    table.columns = {{Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Rank"))}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "No")), true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Rider")), false, true},
                     {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Team")), false, true, true}, {Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Points")), true}};
    for (const Row& row : rows)
        table.rows.push_back(
            {{row.rankText, std::to_string(row.number), row.riderName, row.teamName, std::to_string(row.score)},
             row.teamColor});
    return table;
}

// The four classifications of one part, in the report's order and with its stored orders.
std::vector<ShareTable> Tables(const Session& session, const SharedList<Session::RiderResults>& riders,
                               const SharedList<Session::TeamResults>& teams,
                               const SharedList<Session::RiderBonusResults>& mountain,
                               const SharedList<Session::RiderBonusResults>& sprint) {
    // Mountain comes before sprint here, while the leader cards in PictureData put sprint first.
    return {TimeTable(Standings::TimeRows(session, riders)), TeamTable(Standings::TeamRows(session, teams)),
            PointsTable(QT_TRANSLATE_NOOP("ResultsFiles", "Mountain points"), Standings::PointsRows(session, mountain, Table::MOUNTAIN)),
            PointsTable(QT_TRANSLATE_NOOP("ResultsFiles", "Sprint points"), Standings::PointsRows(session, sprint, Table::SPRINT))};
}

// Parsed on the first call and kept until the program ends, so the returned reference stays valid.
// If reading throws, the static stays uninitialised and the next call tries again.
const StageData& BuiltInStages() {
    static const StageData stages = StoreJson::Read<StageData>(Content::StagesJson());
    return stages;
}

// `what` only names the kind of file in the error message.
void Write(const QByteArray& bytes, const std::string& path, const char* what) {
    try {
        // The view carries an explicit length because PDF and PNG data contain zero bytes, which
        // would end a plain C string early. It does not own the bytes, so `bytes` must live until
        // the call returns.
        AtomicFile::ReplaceWith(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& e) {
        // Any standard exception becomes a runtime_error that keeps the original reason after the
        // path, which is what the header promises callers.
        throw std::runtime_error(std::string("Cannot write the ") + what + " \"" + path + "\": " + e.what());
    }
}

}  // namespace

std::string RaceName(const Session& session) {
    // A session without a stage chain, or with an empty one, gets the generic name; past this line
    // there is at least one stage.
    if (!session.data.stageChain || session.data.stageChain->stages.empty()) return Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Race"));
    const SharedList<Stage>& stages = session.data.stageChain->stages;
    for (const StageRace& race : BuiltInStages().raceStages) {
        // Comparing the lengths first keeps the index below valid in both lists. It also means
        // that a race cut short or extended does not count as the built-in one.
        if (race.stageIds.size() != stages.size()) continue;
        bool same = true;
        // The ids must agree position by position, so the same stages in another order do not
        // match; the loop stops at the first difference.
        for (std::size_t i = 0; same && i < stages.size(); ++i) same = race.stageIds[i] == stages[i].stageId;
        if (same) return race.name;
    }
    // Checked after the built-in races, so a built-in race of one stage shows its race name rather
    // than its stage's name.
    if (stages.size() == 1) return stages[0].name;
    return Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Stage race in %1 stages"), std::to_string(stages.size()));
}

// The order of the tests matters: finished race, closed stage, stage without a record, and what
// remains is a stage under way. With 7 stages, stage 3 closed gives "After stage 3 of 7"; stage 4
// current without a record gives the same text through stageNumber - 1; once its record exists, it
// is "During stage 4 of 7".
std::string ProgressText(const Session& session) {
    const Standings::Progress progress = Standings::StageProgress(session);
    const int count = progress.stageCount;
    // Stage number 0 is also reported as final, which keeps the texts below from showing a stage
    // 0.
    if (progress.stageNumber == 0 || (progress.stageClosed && progress.stageNumber == progress.stageCount))
        return Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Final standings"));
    if (progress.stageClosed) return Tr(QT_TRANSLATE_NOOP("ResultsFiles", "After stage %1 of %2"), progress.stageNumber, count);
    // Between two stages the next one is current before its results record exists.
    if (!session.stageIdToStageResultsDic.count(session.GetCurrentStageId()))
        return progress.stageNumber == 1 ? Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Before stage %1 of %2"), 1, count)
                                         : Tr(QT_TRANSLATE_NOOP("ResultsFiles", "After stage %1 of %2"), progress.stageNumber - 1, count);
    return Tr(QT_TRANSLATE_NOOP("ResultsFiles", "During stage %1 of %2"), progress.stageNumber, count);
}

// The general section comes first and its subtitle tells how far the race is; the stage sections
// follow in the order of their stored results.
ShareDocument ReportDocument(const Session& session) {
    ShareDocument document;
    document.raceName = RaceName(session);
    const Session::OverallResults& general = session.data.results.overallResults;
    document.sections.push_back({Tr(QT_TRANSLATE_NOOP("ResultsFiles", "General classification")), ProgressText(session),
                                 Tables(session, general.riderResultsList, general.teamResultsList,
                                        general.mRiderResultsList, general.sRiderResultsList)});
    // Stages are numbered by their position in the results, not by their id, and PictureData
    // numbers them the same way.
    int number = 0;
    for (const Session::StageResults& stage : session.data.results.stageResults) {
        // at() throws std::out_of_range for an id that is not in the map, so every stored result
        // needs its stage registered in the session.
        const Stage& info = session.stageIdToStage.at(stage.stageId);
        std::string subtitle = std::to_string(info.length) + " km";
        if (!Closed(stage)) subtitle += Tr(QT_TRANSLATE_NOOP("ResultsFiles", " · being raced"));
        document.sections.push_back({Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Stage %1: %2"), std::to_string(++number), info.name), subtitle,
                                     Tables(session, stage.riderResultsList, stage.teamResultsList,
                                            stage.mRiderResultsList, stage.sRiderResultsList)});
    }
    return document;
}

StandingsPicture::Data PictureData(const Session& session) {
    StandingsPicture::Data data;
    data.raceName = RaceName(session);
    data.stageText = ProgressText(session);

    // The four leaders in the order of the cards: general, sprint, mountain, team.
    for (const Table table : {Table::TIME, Table::SPRINT, Table::MOUNTAIN, Table::TEAM}) {
        // A classification nobody leads yet is skipped without a placeholder, so the cards after
        // it move up.
        const auto leader = Standings::JerseyHolder(session, table);
        if (!leader) continue;
        const bool points = table == Table::SPRINT || table == Table::MOUNTAIN;
        // For the team classification the team takes the name's place and the team text stays
        // empty, which makes the card leave out its second line.
        data.leaders.push_back({JerseyOf(table), table == Table::TEAM ? leader->teamName : leader->riderName,
                                table == Table::TEAM ? "" : leader->teamName,
                                points ? Tr(QT_TRANSLATE_NOOP("ResultsFiles", "%1 pts"), std::to_string(leader->score)) : leader->timeText,
                                leader->teamColor});
    }

    for (const Row& row : Standings::Rows(session, Table::TIME, Standings::Scope::GENERAL)) {
        // Tested before adding, so the list stops at exactly TOP_ROWS entries.
        if (data.top.size() == StandingsPicture::TOP_ROWS) break;
        // Rows without a time are passed over and use up none of the places.
        if (row.HasTime())
            data.top.push_back({row.rankText, row.riderName, row.teamName, row.timeText, row.gapText, row.teamColor});
    }

    const auto& stages = session.data.results.stageResults;
    // Walks from the latest stage to the first. The test compares before it decrements, so three
    // stages give 2, 1, 0, and an empty list never enters the loop despite the unsigned index.
    for (std::size_t i = stages.size(); i-- > 0;) {
        const Session::StageResults* stage = &stages[i];
        if (!Closed(*stage)) continue;
        const std::vector<Row> rows = Standings::TimeRows(session, stage->riderResultsList);
        // The winner is the first row with a time, which relies on TimeRows listing the fastest
        // rider first.
        const auto winner = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.HasTime(); });
        if (winner != rows.end()) {
            data.stageWinner = winner->riderName;
            data.stageWinnerTeam = winner->teamName;
            data.stageName = Tr(QT_TRANSLATE_NOOP("ResultsFiles", "Stage %1: %2"), std::to_string(i + 1), session.stageIdToStage.at(stage->stageId).name);
        }
        // Stands outside the test above on purpose of the result: the latest closed stage alone
        // decides. If none of its riders has a time, the winner stays empty instead of falling
        // back to an earlier stage.
        break;
    }
    return data;
}

QByteArray PdfBytes(const Session& session) { return ReportPdf::Render(ReportDocument(session)); }

QByteArray PictureBytes(const Session& session) { return StandingsPicture::Png(PictureData(session)); }

// The whole PDF is made in memory before Write is entered, so a failure while laying it out leaves
// an existing file untouched and is not reworded as a write error.
void WritePdf(const Session& session, const std::string& path) { Write(PdfBytes(session), path, "PDF report"); }

void WritePicture(const Session& session, const std::string& path) {
    Write(PictureBytes(session), path, "standings picture");
}

}  // namespace ResultsFiles
