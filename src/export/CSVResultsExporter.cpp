#include "export/CSVResultsExporter.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "core/TimeConverter.h"
#include "export/CsvCell.h"

namespace {

std::string RankGroup(int sRank, int eRank) {
    return sRank == eRank ? std::to_string(sRank) : std::to_string(sRank) + "-" + std::to_string(eRank);
}

// The gap rule shared by the time and the team blocks: only the first of a group on the same
// time shows the gap to the leader; rows after a row without a time show none.
class Gaps {
public:
    explicit Gaps(int leader) : m_leader(leader) {}
    std::string Next(int time) {
        std::string gap;
        if (!m_first && m_previous != -1 && time != m_previous) {
            const int d = time - m_leader;
            if (d > 0) gap = TimeConverter::GetTimeForGaps(d);
        }
        m_first = false;
        m_previous = time;
        return gap;
    }

private:
    int m_leader;
    int m_previous = 0;
    bool m_first = true;
};

std::string TimeText(int time) { return time == -1 ? "DNF" : TimeConverter::GetTimeFromSeconds(time); }

}  // namespace

CSVResultsExporter::CSVResultsExporter(std::string fileName) : fileName(std::move(fileName)) {}

std::string CSVResultsExporter::GetFilePath() const { return DataHandler::DataFolder() + "/" + fileName; }

void CSVResultsExporter::WriteReport(std::ostream& writer) {
    sessionManager = SessionManager::Instance;
    if (!sessionManager || !sessionManager->session) throw std::logic_error("No current session to export");
    const Session& session = *sessionManager->session;
    const Session::OverallResults& overall = session.data.results.overallResults;

    Session::StageResults general;
    general.stageId = -1;
    WritePart(writer, overall.riderResultsList, overall.teamResultsList, overall.mRiderResultsList,
              overall.sRiderResultsList, general);
    for (const Session::StageResults& stage : session.data.results.stageResults) {
        writer << ",\n";
        WritePart(writer, stage.riderResultsList, stage.teamResultsList, stage.mRiderResultsList,
                  stage.sRiderResultsList, stage);
    }
}

void CSVResultsExporter::Export() {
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

void CSVResultsExporter::WritePart(std::ostream& writer, const SharedList<Session::RiderResults>& riderResultsList,
                                   const SharedList<Session::TeamResults>& teamResultsList,
                                   const SharedList<Session::RiderBonusResults>& mRiderResultsList,
                                   const SharedList<Session::RiderBonusResults>& sRiderResultsList,
                                   const Session::StageResults& stageResults) {
    const Session& session = *sessionManager->session;
    const auto& disabledRiders = session.data.results.overallResults.disabledRiders;

    if (stageResults.stageId == -1) {
        writer << "GENERAL RANKING\n";
    } else {
        writer << "STAGE RANKING\n" << CsvCell(session.stageIdToStage.at(stageResults.stageId).name) << "\n";
    }

    writer << "RANK,NO,RIDER,TEAM,TIMES,GAP\n";
    if (!riderResultsList.empty()) {
        Gaps gaps(riderResultsList.front().time);
        for (const Session::RiderResults& r : riderResultsList) {
            const Rider rider = session.riderIdToRiderDic.at(r.riderId);
            const Team team = session.teamIdToTeamDic.at(rider.teamId);
            writer << (r.time == -1 ? std::string("-") : std::to_string(r.rank)) << ',' << rider.number << ','
                   << CsvCell(rider.name) << ',' << CsvCell(team.name) << ',' << TimeText(r.time) << ','
                   << gaps.Next(r.time) << '\n';
        }
    }

    writer << "RANK, , ,TEAM,TIMES,GAP\n";
    if (!teamResultsList.empty()) {
        Gaps gaps(teamResultsList.front().time);
        for (const Session::TeamResults& t : teamResultsList) {
            const Team team = session.teamIdToTeamDic.at(t.teamId);
            writer << (t.time == -1 ? std::string("-") : RankGroup(t.sRank, t.eRank)) << ", , ," << CsvCell(team.name)
                   << ',' << TimeText(t.time) << ',' << gaps.Next(t.time) << '\n';
        }
    }

    auto writePoints = [&](const char* header, const SharedList<Session::RiderBonusResults>& list) {
        writer << header << '\n';
        for (const Session::RiderBonusResults& b : list) {
            // Riders out of the race leave every points block, stage parts included.
            if (std::find(disabledRiders.begin(), disabledRiders.end(), std::stoi(b.riderId)) != disabledRiders.end())
                continue;
            const Rider rider = session.riderIdToRiderDic.at(b.riderId);
            const Team team = session.teamIdToTeamDic.at(rider.teamId);
            writer << RankGroup(b.sRank, b.eRank) << ',' << rider.number << ',' << CsvCell(rider.name) << ','
                   << CsvCell(team.name) << ',' << b.score << '\n';
        }
    };
    writePoints("RANK,NO,RIDER,TEAM,MOUNTAIN", mRiderResultsList);
    writePoints("RANK,NO,RIDER,TEAM,SPRINT", sRiderResultsList);
}
