#pragma once

#include <string>

class NotificationHandler;
class SceneManager;
class SessionManager;

// The race the app was playing when it was killed, crashed or closed without saving, offered
// back at start-up: "Resume the race you were playing? Stage 2, turn 14". YES makes it the
// current game on the timer (or on the end-of-stage screen when its last entry completed a
// stage), unsaved; NO sets the recovery file aside. No saved game is touched either way.
namespace Recovery {

// The recovery file in the data folder.
std::string File(const std::string& dataFolder);

// The question for the pending recovery of `manager`'s recovery file, or the empty text when
// there is nothing to offer.
std::string Question(const SessionManager& manager);

// Asks the question on `overlay` when there is a recovery to offer; the answer does the rest,
// on the game timer of `scenes`.
void Offer(SessionManager& manager, NotificationHandler& overlay, SceneManager& scenes);

}  // namespace Recovery
