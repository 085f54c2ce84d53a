// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CSVResultsExporter.h"

#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "core/Standings.h"
#include "export/CsvCell.h"

namespace {

// A row without a time reads "DNF" in the report (the panel marks it in red).
std::string TimeText(const Standings::Row& row) { return row.HasTime() ? row.timeText : "DNF"; }

}  // namespace

// Nothing is checked here: the session is looked up when a report is written, so it may be set
// after the exporter is built.
CSVResultsExporter::CSVResultsExporter(SessionManager* sessionManager_, std::string fileName)
    : sessionManager(sessionManager_), fileName(std::move(fileName)) {}

// The file name is used as given, with no extension added, and the folder is asked for on each
// call.
std::string CSVResultsExporter::GetFilePath() const { return DataHandler::DataFolder() + "/" + fileName; }

void CSVResultsExporter::WriteReport(std::ostream& writer) {
    // Checked before anything is written; WritePart follows both pointers without a check of its
    // own.
    if (!sessionManager || !sessionManager->session) throw std::logic_error("No current session to export");
    const Session& session = *sessionManager->session;
    const Session::OverallResults& overall = session.data.results.overallResults;

    // The overall results are not stage results, so an otherwise unfilled record with stageId -1
    // tells WritePart to print the general heading.
    Session::StageResults general;
    general.stageId = -1;
    WritePart(writer, overall.riderResultsList, overall.teamResultsList, overall.mRiderResultsList,
              overall.sRiderResultsList, general);
    for (const Session::StageResults& stage : session.data.results.stageResults) {
        // A line with a lone comma goes before each stage part, so none follows the last one.
        writer << ",\n";
        WritePart(writer, stage.riderResultsList, stage.teamResultsList, stage.mRiderResultsList,
                  stage.sRiderResultsList, stage);
    }
}

void CSVResultsExporter::Export() {
    // The report is built in memory first, so an exception from WriteReport leaves the file on
    // disk alone.
    std::ostringstream text;
    WriteReport(text);
    const std::string path = GetFilePath();
    // Replaced whole, like a save: a failed write keeps the previous report.
    try {
        AtomicFile::ReplaceWith(path, text.view());
    } catch (const std::system_error& e) {
        throw std::runtime_error("Cannot write the results report \"" + path + "\": " + e.code().message());
    }
}

// Writes one part as four tables in a fixed order: riders, teams, mountain, sprint. The lists hold
// the results, while Standings turns them into printable rows with the help of the session. From
// stageResults only the stageId is read, to choose the heading; the lists come separately because
// the general part has no stage record of its own.
void CSVResultsExporter::WritePart(std::ostream& writer, const SharedList<Session::RiderResults>& riderResultsList,
                                   const SharedList<Session::TeamResults>& teamResultsList,
                                   const SharedList<Session::RiderBonusResults>& mRiderResultsList,
                                   const SharedList<Session::RiderBonusResults>& sRiderResultsList,
                                   const Session::StageResults& stageResults) {
    const Session& session = *sessionManager->session;

    if (stageResults.stageId == -1) {
        writer << "GENERAL RANKING\n";
    } else {
        writer << "STAGE RANKING\n" << CsvTextCell(session.stageIdToStage.at(stageResults.stageId).name) << "\n";
    }

    writer << "RANK,NO,RIDER,TEAM,TIMES,GAP\n";
    for (const Standings::Row& r : Standings::TimeRows(session, riderResultsList))
        writer << r.rankText << ',' << r.number << ',' << CsvTextCell(r.riderName) << ',' << CsvTextCell(r.teamName) << ','
               << TimeText(r) << ',' << r.gapText << '\n';

    // Team rows keep the six columns of the rider table, with a space for number and rider, so
    // team, time and gap stay under the same columns.
    writer << "RANK, , ,TEAM,TIMES,GAP\n";
    for (const Standings::Row& t : Standings::TeamRows(session, teamResultsList))
        writer << t.rankText << ", , ," << CsvTextCell(t.teamName) << ',' << TimeText(t) << ',' << t.gapText << '\n';

    // Both points tables share this layout of five columns, with a score in place of time and gap;
    // the table argument tells Standings which ranking the list belongs to.
    auto writePoints = [&](const char* header, const SharedList<Session::RiderBonusResults>& list, Standings::Table table) {
        writer << header << '\n';
        for (const Standings::Row& b : Standings::PointsRows(session, list, table))
            writer << b.rankText << ',' << b.number << ',' << CsvTextCell(b.riderName) << ',' << CsvTextCell(b.teamName) << ','
                   << b.score << '\n';
    };
    writePoints("RANK,NO,RIDER,TEAM,MOUNTAIN", mRiderResultsList, Standings::Table::MOUNTAIN);
    writePoints("RANK,NO,RIDER,TEAM,SPRINT", sRiderResultsList, Standings::Table::SPRINT);
}
