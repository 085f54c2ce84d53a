// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "core/Session.h"

class SessionManager;

// Writes the results report of the current session: the general classifications, then those of
// every stage started, in a fixed line-by-line layout. Reads the session, changes nothing in it.
// Names typed by the players are quoted when they hold a comma, a quote or a line break, so
// they never shift the columns; every other cell is written as it stands.
class CSVResultsExporter {
public:
    // Whose current session the report is of; borrowed, it outlives the exporter.
    SessionManager* sessionManager = nullptr;
    // The report's full file name inside the data folder, extension included (configuration).
    std::string fileName;

    explicit CSVResultsExporter(SessionManager* sessionManager, std::string fileName = "results.csv");

    // The data folder + "/" + fileName.
    std::string GetFilePath() const;

    // Writes the whole report to GetFilePath(), replacing any earlier file whole (a temporary
    // file renamed over it; a symbolic link there is replaced, not followed); when it returns
    // the file is complete and closed. Before the first stage's results exist the general part
    // is written with its headers and empty blocks. Throws std::runtime_error naming the file
    // and the system's reason ("No space left on device") when it cannot be written; the
    // earlier report then stays as it was.
    void Export();

    // The report's whole text, as Export writes it, into `writer` (the replay tool writes it to
    // a file of its choice).
    void WriteReport(std::ostream& writer);

    // One part of the report; stageResults.stageId -1 marks the general part.
    void WritePart(std::ostream& writer, const SharedList<Session::RiderResults>& riderResultsList,
                   const SharedList<Session::TeamResults>& teamResultsList,
                   const SharedList<Session::RiderBonusResults>& mRiderResultsList,
                   const SharedList<Session::RiderBonusResults>& sRiderResultsList,
                   const Session::StageResults& stageResults);
};
