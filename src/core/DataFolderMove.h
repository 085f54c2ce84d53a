// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Where the data folder lived before (the organisation's and the app's name, one inside the
// other) and where it lives now: the games there come over once, in one rename, so nothing is
// copied half and nothing is left behind. Knows nothing of Qt or of what the folder holds.
namespace DataFolderMove {

// The folder to use. When `oldFolder` holds anything and `newFolder` is missing or empty, renames
// the old onto the new, then removes `emptiedParent` when the move left it empty (the old
// organisation folder). A rename that fails leaves everything where it was and returns the old
// folder, so the games stay in use; the next start tries again. Both folders holding anything:
// the new one, the old left alone. Logs what it did.
std::filesystem::path Settle(const std::filesystem::path& oldFolder, const std::filesystem::path& newFolder,
                             const std::filesystem::path& emptiedParent = {});

}  // namespace DataFolderMove
