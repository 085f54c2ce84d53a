// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DataHandler.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/GameLimits.h"
#include "core/Log.h"
#include "core/SaveName.h"

namespace fs = std::filesystem;

namespace {

// A function-local static is built on the first call, so code running during static initialisation
// elsewhere still finds a constructed hook. It starts out empty.
DataHandler::FaultHook& Hook() {
    static DataHandler::FaultHook hook;
    return hook;
}

// With no hook set a step does nothing; calling an empty std::function would throw
// std::bad_function_call.
void Step(DataHandler::SaveStep step) {
    if (Hook()) Hook()(step);
}

}  // namespace

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

// "/data" gives a `path` of "/data/saves/". Nothing is created on disk here; SaveText makes the
// folder when it first needs it.
void DataHandler::SetDataFolder(const std::string& dataFolder) {
    Folder() = dataFolder;
    // No folder leaves the store unset, not pointed at "/saves/".
    path = dataFolder.empty() ? std::string() : dataFolder + "/saves/";
}

std::string DataHandler::DataFolder() {
    if (Folder().empty()) throw StoreError("No data folder has been set");
    return Folder();
}

DataHandler::FaultHook DataHandler::SetFaultHook(FaultHook hook) {
    // A moved-from std::function holds an unspecified value, so the static is assigned again
    // before anything can call it.
    FaultHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

std::string DataHandler::FilePath(const std::string& key) {
    if (path.empty()) throw StoreError("No data folder has been set for the saves");
    if (!SaveName::IsValidStem(key)) throw StoreError("\"" + key + "\" is not a valid save name");
    return path + key + filenameExtension;
}

// FilePath runs outside the try block, so a bad key keeps its own message instead of being wrapped
// in "Cannot save".
void DataHandler::SaveText(const std::string& text, const std::string& key) {
    const fs::path target = FilePath(key);
    const std::string fileName = key + filenameExtension;
    try {
        fs::create_directories(path);
        AtomicFile temp(target);
        Step(SaveStep::Opened);
        // Two writes, so that PartlyWritten fires while the temporary file is truly incomplete: 5
        // bytes go out as 2, then 3.
        const size_t half = text.size() / 2;
        temp.Write(text.data(), half);
        Step(SaveStep::PartlyWritten);
        temp.Write(text.data() + half, text.size() - half);
        Step(SaveStep::Written);
        temp.Sync();
        Step(SaveStep::Synced);
        temp.Commit();
    } catch (const fs::filesystem_error& e) {
        // Only the system's reason is taken, as what() of a filesystem_error may add paths. This
        // handler has to stand before the std::exception one, which would also match.
        throw StoreError("Cannot save \"" + fileName + "\": " + e.code().message());
    } catch (const std::exception& e) {
        // Errors from AtomicFile and standard exceptions thrown by a hook both end up here as a
        // StoreError.
        throw StoreError("Cannot save \"" + fileName + "\": " + e.what());
    }
    Log::Info("File saved [" + fileName + "]");
}

std::string DataHandler::LoadText(const std::string& key) {
    const std::string filePath = FilePath(key);
    const std::string fileName = key + filenameExtension;
    Log::Info("Loading save [" + fileName + "]");
    try {
        return ReadBoundedFile(filePath, GameLimits::MAX_FILE_BYTES);
    } catch (const BoundedReadError& e) {
        throw StoreError("Cannot load \"" + fileName + "\": " + e.what());
    }
}

bool DataHandler::SaveExists(const std::string& key) {
    std::error_code ec;
    // The error_code overload turns a file system failure into false. A bad key or an unset folder
    // still throws, from FilePath.
    return fs::is_regular_file(FilePath(key), ec);
}

void DataHandler::Delete(const std::string& key) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so deleting a missing save succeeds
    // quietly.
    fs::remove(FilePath(key), ec);
    if (ec) throw StoreError("Cannot delete \"" + key + filenameExtension + "\": " + ec.message());
}

void DataHandler::ClearData() {
    try {
        fs::remove_all(path);
        fs::create_directories(path);
    } catch (const fs::filesystem_error& e) {
        throw StoreError("Cannot clear the saves folder: " + e.code().message());
    }
}

std::vector<DataHandler::SavedGame> DataHandler::ListSaves() {
    std::vector<SavedGame> games;
    if (path.empty()) return games;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    // increment(ec) ends the loop on a failure where ++ would throw; the games found so far are
    // still returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The <= also drops a file called just ".json", whose key would be empty.
        if (name.size() <= filenameExtension.size() ||
            name.compare(name.size() - filenameExtension.size(), filenameExtension.size(), filenameExtension) != 0)
            continue;
        const std::string key = name.substr(0, name.size() - filenameExtension.size());
        const SaveName::Kind kind = SaveName::Parse(key).kind;
        if (kind != SaveName::Kind::Game && kind != SaveName::Kind::EndOfStage) continue;
        // Kept apart from `ec`, which the loop condition tests: one unreadable file is skipped
        // without ending the listing.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const auto written = it->last_write_time(fileError);
        if (fileError) continue;
        games.push_back({key, std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                                  std::chrono::file_clock::to_sys(written))});
    }
    // The key breaks ties, so files written at the same instant come out in the same order every
    // time.
    std::sort(games.begin(), games.end(), [](const SavedGame& a, const SavedGame& b) {
        return a.time != b.time ? a.time > b.time : a.key < b.key;
    });
    return games;
}
