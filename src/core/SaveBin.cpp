/*
 * Deletes a save in two steps: Hold renames it into the bin, then Restore renames it back or Purge
 * erases it. No state is kept between the calls; each works out its paths again from the key.
 */
#include "core/SaveBin.h"

#include <filesystem>

#include "core/DataHandler.h"

namespace fs = std::filesystem;

namespace SaveBin {
namespace {

fs::path Held(const std::string& key) {
    // FilePath checks the key: nothing outside the data folder can be named.
    return fs::path(Folder()) / fs::path(DataHandler::FilePath(key)).filename();
}

std::string Name(const std::string& key) { return "\"" + key + DataHandler::filenameExtension + "\""; }

}  // namespace

std::string Folder() { return DataHandler::DataFolder() + "/deleted/"; }

bool Hold(const std::string& key) {
    const fs::path source = DataHandler::FilePath(key);
    std::error_code ec;
    if (!fs::exists(source, ec)) return false;
    fs::create_directories(Folder(), ec);
    // Skipped when the folder could not be made, so ec still holds the first failure for the
    // message.
    if (!ec) fs::rename(source, Held(key), ec);
    if (ec) throw StoreError("Cannot delete " + Name(key) + ": " + ec.message());
    return true;
}

void Restore(const std::string& key) {
    const fs::path target = DataHandler::FilePath(key);
    std::error_code ec;
    // Checked first because a rename would silently replace the newer save.
    if (fs::exists(target, ec)) throw StoreError("Cannot bring back " + Name(key) + ": a save of that name is there now");
    fs::rename(Held(key), target, ec);
    if (ec) throw StoreError("Cannot bring back " + Name(key) + ": " + ec.message());
}

void Purge(const std::string& key) {
    std::error_code ec;
    // A missing file leaves ec clear, so purging twice is no error.
    fs::remove(Held(key), ec);
    if (ec) throw StoreError("Cannot delete " + Name(key) + ": " + ec.message());
}

}  // namespace SaveBin
