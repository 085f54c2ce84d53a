// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RaceLog.h"

class SceneManager;
class SessionManager;

// A race played back from a recovery file made the current game, unsaved, and shown where it
// stands: on the game timer, or on the end-of-stage screen when its last entry completed a
// stage. The start-up question and the saved-games screen resume it the same way. Throws when
// the screens cannot take it (the caller's guard tells the player).
namespace ResumeRace {

void Resume(SessionManager& manager, SceneManager& scenes, RaceLog::Played played);

}  // namespace ResumeRace
