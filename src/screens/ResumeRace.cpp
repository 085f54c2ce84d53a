// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ResumeRace.h"

#include <stdexcept>

#include "core/Log.h"
#include "core/SessionManager.h"
#include "screens/SceneManager.h"
#include "screens/TimerScene.h"

namespace ResumeRace {

// Makes the played-back race the current game, loads it into the timer, then has the sequencer
// enter the timer or end-of-stage screen.
void Resume(SessionManager& manager, SceneManager& scenes, RaceLog::Played played) {
    auto* timerScene = qobject_cast<TimerScene*>(scenes.SceneAt(SceneManager::GAME_TIMER));
    // Checked before ResumeGame, so a missing timer throws while the current game is still
    // untouched.
    if (!timerScene) throw std::logic_error("The screen list has no game timer to resume on");
    TimerScene& timer = *timerScene;
    const bool closed = manager.ResumeGame(std::move(played));
    timer.LoadScene();
    // Nothing of it has been saved since the last entries.
    timer.SessionUpdated();
    // Entering the end-of-stage screen hides only the sequencer's current screen, which need not
    // be the timer.
    if (closed) timer.hide();
    scenes.ShowResumedGame(closed);
    Log::Info("Recovered the race [" + manager.session->data.key + "]");
}

}  // namespace ResumeRace
