// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SharedList.h"

// Builds one CSV file (a header line and data rows) in memory and writes it as
// <path>/<filename>.csv. Knows nothing of races or results. The text arrays handed to it are
// handles: the builder sees later changes made through the caller's copy, as it is meant to.
// Runs synchronously on the calling thread.
class CSVFileBuilder {
public:
    using Cells = SharedList<std::string>;

    // The one cell separator.
    static constexpr char separator = ',';

    struct Row {
        Cells cells;
        explicit Row(Cells cells) : cells(std::move(cells)) {}
    };

    // The description of an export, handed between the export parts.
    struct CSVData {
        std::string filename;
        Cells headers;
        SharedList<Row> rows;

        CSVData() = default;
        CSVData(std::string filename, Cells headers) : filename(std::move(filename)), headers(std::move(headers)) {}
    };

    std::string filename;
    std::string path;
    // Unset until SetHeaders or the CSVData constructor gives it.
    std::optional<Cells> headers;
    std::vector<Cells> rows;

    CSVFileBuilder(std::string filename, std::string path);
    CSVFileBuilder(const CSVData& finalData, std::string path);

    CSVFileBuilder& SetHeaders(Cells headers);
    CSVFileBuilder& AddRow(Cells row);

    // The header line, then one line per row; no line feed after the last row.
    // Throws std::logic_error when the headers were never set.
    std::string GetFileText() const;
    std::string GetFilePath() const;
    std::string GetFilename() const;

    // Writes GetFileText() and one final line feed to GetFilePath(), replacing any file there
    // whole (a temporary file renamed over it; a symbolic link there is replaced, not followed).
    // File errors propagate as std::filesystem::filesystem_error with the system's reason, and
    // leave the earlier file as it was.
    void Export() const;

    // The app's data folder, the usual `path`: the store's (DataHandler::DataFolder), which
    // SetSavePath sets. The app sets it at start-up, tests a temporary folder; reading it
    // before it was set throws std::logic_error.
    static std::string GetSavePath();
    static void SetSavePath(std::string dataFolder);

    // Writes every builder of `list`, in order, as a titled block into <path>/<filename>.csv,
    // replaced and failing as Export does.
    static void ExportCSVChain(const std::vector<CSVFileBuilder>& list, const std::string& path,
                               const std::string& filename);
};
