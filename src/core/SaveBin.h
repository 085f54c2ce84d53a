// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// A deleted save waits here, out of the saves folder (not listed, not loadable), while the
// player can still take the deletion back; only Purge removes it for good. Each held file has a
// name of its own (the save's name, this process and a count), so that no other deletion of the
// same save, by this app or another, replaces or removes it. Keys are checked as the store
// checks them (DataHandler::FilePath). Failures throw StoreError naming the file.
namespace SaveBin {

// The folder of the held files: the data folder followed by "/deleted/".
std::string Folder();

// Moves the key's save out of the saves folder into the bin and returns the name it is held
// under. Nothing when there was no such save: nothing to hold, nothing to bring back.
std::optional<std::string> Hold(const std::string& key);
// Moves the file held as `held` back as the key's save; refused (StoreError) when a save of that
// name has been written meanwhile.
void Restore(const std::string& key, const std::string& held);
// Removes the held file for good (nothing happens when there is none).
void Purge(const std::string& held);
// Removes every file left in the bin and returns how many: an app that was killed while it
// offered to take a deletion back left its file there. Only the app that holds the data folder
// calls it; nothing happens when there is no bin.
int PurgeLeftovers();

}  // namespace SaveBin
