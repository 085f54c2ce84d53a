// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DataFolderMove.h"

#include "core/Log.h"

#include <system_error>

namespace DataFolderMove {

namespace fs = std::filesystem;

namespace {

// A folder with something in it; a missing one, a file or one that cannot be read is not.
bool HoldsAnything(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    const fs::directory_iterator first(folder, ec);
    return !ec && first != fs::directory_iterator();
}

}  // namespace

fs::path Settle(const fs::path& oldFolder, const fs::path& newFolder, const fs::path& emptiedParent) {
    if (!HoldsAnything(oldFolder)) return newFolder;
    if (HoldsAnything(newFolder)) {
        Log::Info("Data folder " + newFolder.string() + " in use; the old one stays at " + oldFolder.string());
        return newFolder;
    }
    // rename() replaces an empty folder at the new place in the same step, and fails on anything
    // else standing there.
    std::error_code ec;
    fs::create_directories(newFolder.parent_path(), ec);
    fs::rename(oldFolder, newFolder, ec);
    if (ec) {
        Log::Error("Cannot move the data folder " + oldFolder.string() + " to " + newFolder.string() + ": " +
                   ec.message() + "; the old one stays in use");
        return oldFolder;
    }
    Log::Info("Data folder moved from " + oldFolder.string() + " to " + newFolder.string());
    if (!emptiedParent.empty()) fs::remove(emptiedParent, ec);  // only when empty; fails otherwise
    return newFolder;
}

}  // namespace DataFolderMove
