#include "export/CSVFileBuilder.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/Log.h"
#include "export/CsvCell.h"

namespace {

std::string& SavePath() {
    static std::string savePath;
    return savePath;
}

std::string JoinCells(const CSVFileBuilder::Cells& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += CSVFileBuilder::separator;
        line += CsvCell(cells[i]);
    }
    return line;
}

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& file) {
    const int error = errno != 0 ? errno : EIO;
    throw std::filesystem::filesystem_error(what, std::filesystem::path(file),
                                            std::error_code(error, std::generic_category()));
}

// Creates or replaces `file` with `text` as raw UTF-8 bytes (no byte-order mark). The stream
// closes on every path, also when a write fails.
void WriteWholeFile(const std::string& file, const std::string& text) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) ThrowFileError("Cannot create the export file", file);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) ThrowFileError("Cannot write the export file", file);
    out.close();
    if (out.fail()) ThrowFileError("Cannot close the export file", file);
}

}  // namespace

CSVFileBuilder::CSVFileBuilder(std::string filename, std::string path)
    : filename(std::move(filename)), path(std::move(path)) {}

CSVFileBuilder::CSVFileBuilder(const CSVData& finalData, std::string path)
    : filename(finalData.filename), headers(finalData.headers) {
    for (const Row& row : finalData.rows) AddRow(row.cells);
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
    if (SavePath().empty()) throw std::logic_error("The data folder has not been set");
    return SavePath();
}

void CSVFileBuilder::SetSavePath(std::string dataFolder) { SavePath() = std::move(dataFolder); }

void CSVFileBuilder::ExportCSVChain(const std::vector<CSVFileBuilder>& list, const std::string& path,
                                    const std::string& filename) {
    const std::string file = path + "/" + filename + ".csv";
    std::string text;
    for (const CSVFileBuilder& builder : list) {
        text += CsvCell(builder.filename);
        text += '\n';
        text += builder.GetFileText();
        text += "\n\n";
    }
    text += '\n';
    WriteWholeFile(file, text);
    Log::Info("File " + file + " was exported!");
}
