#pragma once

#include <string>

// A deleted save waits here, out of the saves folder (not listed, not loadable), while the
// player can still take the deletion back; only Purge removes it for good. Keys are checked
// as the store checks them (DataHandler::FilePath). Failures throw StoreError naming the file.
namespace SaveBin {

// The folder of the held files: the data folder followed by "/deleted/".
std::string Folder();

// Moves the key's save out of the saves folder into the bin (replacing an older one held there).
// False when there was no such save: nothing to hold, nothing to bring back.
bool Hold(const std::string& key);
// Moves it back; refused (StoreError) when a save of that name has been written meanwhile.
void Restore(const std::string& key);
// Removes the held file for good (nothing happens when there is none).
void Purge(const std::string& key);

}  // namespace SaveBin
