// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveBin.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "core/DataHandler.h"

namespace fs = std::filesystem;

namespace SaveBin {
namespace {

// Has to stay on the file system of the saves: Hold and Restore move files with rename, which does
// not copy from one file system to another.
fs::path Bin() { return fs::path(DataHandler::DataFolder()) / "deleted"; }

std::string Name(const std::string& key) { return "\"" + key + DataHandler::filenameExtension + "\""; }

// A held name is a plain file name inside the bin, never a path.
fs::path HeldPath(const std::string& held) {
    // For "a/b" filename() gives "b", which differs from the whole, so a name with a folder in it
    // is refused; "." and ".." are their own file names and need the extra tests.
    if (held.empty() || fs::path(held).filename().string() != held || held == "." || held == "..")
        throw StoreError("Cannot find the deleted file \"" + held + "\": not a name in the bin");
    return Bin() / held;
}

// The bin itself, made when missing; a file in its place is named as what is wrong.
void MakeBin(const std::string& key) {
    std::error_code ec;
    const fs::path folder = Bin();
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        throw StoreError("Cannot delete " + Name(key) + ": \"" + folder.string() +
                         "\" is a file, not a folder; move it away to delete games");
    fs::create_directories(folder, ec);
    if (ec) throw StoreError("Cannot delete " + Name(key) + ": cannot make the folder \"" + folder.string() + "\": " + ec.message());
}

std::string UniqueName(const std::string& key) {
    // The count tells apart the calls of one process, the process id those of processes running
    // together; the random part makes a clash unlikely with a file left by an earlier process of
    // the same id.
    static std::atomic<unsigned> count{0};
    thread_local std::mt19937 rng{std::random_device{}()};
    // FilePath checks the key: nothing outside the data folder can be named.
    return fs::path(DataHandler::FilePath(key)).filename().string() + "." + std::to_string(::getpid()) + "-" +
           std::to_string(++count) + "-" + std::to_string(rng() % 1000000);
}

}  // namespace

std::string Folder() { return DataHandler::DataFolder() + "/deleted/"; }

std::optional<std::string> Hold(const std::string& key) {
    const fs::path source = DataHandler::FilePath(key);
    std::error_code ec;
    // Tested before MakeBin, so that a key without a save creates no bin.
    if (!fs::exists(source, ec)) return std::nullopt;
    MakeBin(key);
    std::string held = UniqueName(key);
    // rename replaces a file at its target, so a name already in the bin is drawn again.
    for (int attempt = 0; attempt < 8 && fs::exists(HeldPath(held), ec); ++attempt) held = UniqueName(key);
    fs::rename(source, HeldPath(held), ec);
    if (ec) throw StoreError("Cannot delete " + Name(key) + ": " + ec.message());
    return held;
}

void Restore(const std::string& key, const std::string& held) {
    const fs::path source = HeldPath(held);
    const fs::path target = DataHandler::FilePath(key);
    std::error_code ec;
    // Without this test the rename would replace the newer save.
    if (fs::exists(target, ec)) throw StoreError("Cannot bring back " + Name(key) + ": a save of that name is there now");
    fs::rename(source, target, ec);
    if (ec) throw StoreError("Cannot bring back " + Name(key) + ": " + ec.message());
}

void Purge(const std::string& held) {
    std::error_code ec;
    // A missing file makes remove return false and leaves ec clear, so a second Purge of the same
    // name passes.
    fs::remove(HeldPath(held), ec);
    if (ec) throw StoreError("Cannot delete \"" + held + "\" for good: " + ec.message());
}

int PurgeLeftovers() {
    std::error_code ec;
    const fs::path folder = Bin();
    if (!fs::is_directory(folder, ec)) return 0;
    int purged = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Files only: a folder someone put there is not one of ours.
        if (!it->is_regular_file(ec) && !it->is_symlink(ec)) continue;
        // A code of its own: a file that cannot be removed is left uncounted and the walk goes on,
        // since a set ec ends it.
        std::error_code removed;
        if (fs::remove(it->path(), removed) && !removed) ++purged;
    }
    // Files removed before the walk failed stay removed.
    if (ec) throw StoreError("Cannot clear \"" + folder.string() + "\": " + ec.message());
    return purged;
}

}  // namespace SaveBin
