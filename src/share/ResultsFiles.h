// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <string>

#include "core/Session.h"
#include "share/ShareTables.h"
#include "share/StandingsPicture.h"

// The files the results are shared as besides the CSV report: the printable PDF and the
// standings picture, both laid out from the standings rows (so they say what the results
// panel and the report say). The app and the command-line tool write them through here.
namespace ResultsFiles {

inline const std::string PDF_FILE_NAME = "results.pdf";
inline const std::string PICTURE_FILE_NAME = "results.png";

// The built-in stage race whose stages the game runs, in order; otherwise the name of a
// single race's stage, or "Stage race" with the number of stages.
std::string RaceName(const Session& session);

// "After stage 3 of 7", "During stage 3 of 7", "Final standings".
std::string ProgressText(const Session& session);

// Every part of the results report, in the report's order: the general classifications, then
// each stage started. Needs the general lists (overallResults.initialized).
ShareDocument ReportDocument(const Session& session);

// The picture's texts: leaders of the four general classifications, the general top rows, the
// winner of the latest completed stage.
StandingsPicture::Data PictureData(const Session& session);

QByteArray PdfBytes(const Session& session);
QByteArray PictureBytes(const Session& session);

// Replace the file at `path` whole (it is never left half written); throw std::runtime_error
// naming the file and the reason when it cannot be written.
void WritePdf(const Session& session, const std::string& path);
void WritePicture(const Session& session, const std::string& path);

}  // namespace ResultsFiles
