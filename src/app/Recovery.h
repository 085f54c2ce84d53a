// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/RecoveryJournal.h"

class NotificationHandler;
class SceneManager;
class SessionManager;

// The race the app was playing when it was killed, crashed or closed without saving, offered
// back at start-up: "Resume the race you were playing? Stage 2, turn 14". YES makes it the
// current game on the timer (or on the end-of-stage screen when its last entry completed a
// stage), unsaved; NO sets the recovery file aside, where the saved games still list it. No
// saved game is touched either way.
//
// The file is judged as `pelorama-save check` judges it (RecoveryJournal::Inspect): the race is
// offered exactly when check says ok. A file that cannot be read whole is moved aside under a
// name that says so before anything else is written, and the player is told what of it can
// be resumed (up to its last good entry, or nothing) and where the file is; NO to resuming the
// good part sets that part aside, as a file of its own, where the saved games list it.
namespace Recovery {

// The recovery file in the data folder.
std::string File(const std::string& dataFolder);

// The question for a file read whole with a race to resume, or the empty text.
std::string Question(const RecoveryJournal::Reading& reading);
// The question for a file read in part, moved to `keptAt`, whose good part can be resumed
// (the path with zero-width spaces after its separators, where the box may wrap it).
std::string PartQuestion(const RecoveryJournal::Reading& reading, const std::string& keptAt);
// The message for a file of which nothing can be resumed, kept at `keptAt`.
std::string NothingMessage(const RecoveryJournal::Reading& reading, const std::string& keptAt);

// Reads `manager`'s recovery file and asks or tells on `overlay`; the answer does the rest,
// on the screens of `scenes`.
void Offer(SessionManager& manager, NotificationHandler& overlay, SceneManager& scenes);

}  // namespace Recovery
