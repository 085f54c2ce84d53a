/*
 * Replays the recovery file into a race, words the start-up question about it and acts on the
 * answer. Offer takes its text from Question, where an empty text means nothing is asked. Both
 * Question and a YES replay the file through Recovered, so no played race is held while the player
 * decides.
 */
#include "app/Recovery.h"

#include <exception>
#include <stdexcept>

#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/RecoveryLog.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/SceneManager.h"
#include "screens/TimerScene.h"
#include "ui/Guard.h"

namespace Recovery {
namespace {

// The recovered race, played from its file; none when there is nothing to offer.
std::optional<RaceLog::Played> Recovered(const SessionManager& manager) {
    const RecoveryLog* log = manager.Recovery();
    if (!log) return std::nullopt;
    const std::optional<RecoveryLog::Found> found = log->Read();
    // A file marked as saved has nothing left to rescue, and one without entries has no race to
    // replay.
    if (!found || found->saved || found->data.entries.empty()) return std::nullopt;
    try {
        // Replaying may throw on contents it cannot follow; that is logged and counts as nothing
        // to offer, so start-up goes on.
        return RaceLog::Play(found->data, found->data.entries.Vec(), RaceLog::Options{false, false});
    } catch (const std::exception& e) {
        Log::Error(std::string("The recovery file cannot be played: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

std::string File(const std::string& dataFolder) { return dataFolder + "/recovery.jsonl"; }

std::string Question(const SessionManager& manager) {
    const std::optional<RaceLog::Played> played = Recovered(manager);
    if (!played) return "";
    const Session& s = *played->session;
    // The turn is counted from zero: a GetTurn() of 13 is shown as "turn 14".
    return "Resume the race you were playing? Stage " + std::to_string(RaceActions::CurrentStageNumber(s)) +
           ", turn " + std::to_string(s.GetTurn() + 1);
}

void Offer(SessionManager& manager, NotificationHandler& overlay, SceneManager& scenes) {
    const std::string question = Question(manager);
    if (question.empty()) return;
    // The handler runs after this function has returned and holds references, so manager and
    // scenes must still exist when the player answers.
    overlay.onConfirmation = Guard::Guarded(
        [&manager, &scenes](bool resume) {
            if (!resume) {
                // Kept beside, never deleted: the player may still want it.
                manager.Recovery()->SetAside();
                Log::Info("Recovery set aside [" + manager.Recovery()->SetAsideFile() + "]");
                return;
            }
            std::optional<RaceLog::Played> played = Recovered(manager);
            if (!played) return;
            auto* timerScene = qobject_cast<TimerScene*>(scenes.SceneAt(SceneManager::GAME_TIMER));
            // Checked before Resume, so that a missing timer screen leaves the manager's current
            // game alone.
            if (!timerScene) throw std::logic_error("The screen list has no game timer to resume on");
            TimerScene& timer = *timerScene;
            // Copied out first, because the next line moves the race into the manager.
            const bool closed = played->closed;
            manager.Resume(std::move(*played));
            timer.LoadScene();
            // Nothing of it has been saved since the last entries.
            timer.SessionUpdated();
            if (closed) {
                timer.hide();
                scenes.StartScene(SceneManager::END_OF_STAGE);
            } else {
                scenes.StartSceneWithoutRun(SceneManager::GAME_TIMER);
            }
            Log::Info("Recovered the race [" + manager.session->data.key + "]");
        },
        "the recovery question");
    overlay.DisplayConfirmation(question, "YES", "NO");
}

}  // namespace Recovery
