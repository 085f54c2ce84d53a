// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CSVFileBuilder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "export/CsvCell.h"

namespace {

// Turns header and row cells into CSV text and replaces the target file with it in one go. Export
// writes a single builder, ExportCSVChain several as titled blocks; both finish the text in memory
// before WriteWholeFile, so a builder without headers throws while the old file is still
// untouched. Headers must therefore be set, by SetHeaders or from a CSVData, before either call.
std::string JoinCells(const CSVFileBuilder::Cells& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += CSVFileBuilder::separator;
        line += CsvCell(cells[i]);
    }
    return line;
}

// Replaces `file` with `text` as raw UTF-8 bytes (no byte-order mark), the way a save is
// replaced: a full disk or a refused folder leaves the old file whole, and a symbolic link at
// the path is replaced, never written through.
void WriteWholeFile(const std::string& file, const std::string& text) {
    try {
        AtomicFile::ReplaceWith(file, text);
    } catch (const std::system_error& e) {
        throw std::filesystem::filesystem_error("Cannot write the export file", std::filesystem::path(file), e.code());
    }
}

}  // namespace

CSVFileBuilder::CSVFileBuilder(std::string filename, std::string path)
    : filename(std::move(filename)), path(std::move(path)) {}

CSVFileBuilder::CSVFileBuilder(const CSVData& finalData, std::string path)
    : filename(finalData.filename), headers(finalData.headers) {
    // The builder keeps its own list of rows: a row added to finalData later is not seen here,
    // though the cells of these rows stay shared.
    for (const Row& row : finalData.rows) AddRow(row.cells);
    // The parameter hides the member of the same name, hence this->.
    this->path = std::move(path);
}

CSVFileBuilder& CSVFileBuilder::SetHeaders(Cells headers) {
    this->headers = std::move(headers);
    return *this;
}

CSVFileBuilder& CSVFileBuilder::AddRow(Cells row) {
    rows.push_back(std::move(row));
    return *this;
}

std::string CSVFileBuilder::GetFileText() const {
    if (!headers) throw std::logic_error("CSV file " + filename + " has no headers set");
    std::string text = JoinCells(*headers);
    for (const Cells& row : rows) {
        // The line feed goes before each row, so the text ends without one and callers add their
        // own ending.
        text += '\n';
        text += JoinCells(row);
    }
    return text;
}

std::string CSVFileBuilder::GetFilePath() const { return path + "/" + filename + ".csv"; }

std::string CSVFileBuilder::GetFilename() const { return filename; }

void CSVFileBuilder::Export() const {
    const std::string file = GetFilePath();
    WriteWholeFile(file, GetFileText() + "\n");
    Log::Info("File " + file + " was exported!");
}

std::string CSVFileBuilder::GetSavePath() {
    try {
        return DataHandler::DataFolder();
    } catch (const StoreError&) {
        // Callers get a logic_error, as an unset folder is an error in the order of calls.
        throw std::logic_error("The data folder has not been set");
    }
}

// Sets the folder DataHandler itself uses, not one kept for exports:
// CSVResultsExporter::GetFilePath follows it too.
void CSVFileBuilder::SetSavePath(std::string dataFolder) { DataHandler::SetDataFolder(dataFolder); }

void CSVFileBuilder::ExportCSVChain(const std::vector<CSVFileBuilder>& list, const std::string& path,
                                    const std::string& filename) {
    const std::string file = path + "/" + filename + ".csv";
    std::string text;
    for (const CSVFileBuilder& builder : list) {
        text += CsvCell(builder.filename);
        text += '\n';
        text += builder.GetFileText();
        // Ends the last row and leaves one empty line before the next title.
        text += "\n\n";
    }
    // Added once even for an empty list, whose file is then a single line feed.
    text += '\n';
    WriteWholeFile(file, text);
    Log::Info("File " + file + " was exported!");
}
