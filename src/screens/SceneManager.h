// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/SaveName.h"

class NotificationHandler;
class Scene;
class SessionManager;
struct GameEvent;

// The screen sequencer: owns the ordered screen list, knows which screen is current and moves
// forward, backward or straight to an index. Starting index 1 begins a new game: a fresh
// session key and an empty session under it. The screens belong to the window; the sequencer
// only points at them.
//
// The screen list: 0 menu, 1 teams, 2 stages, 3 starting list, 4 game timer, 5 end of stage.
class SceneManager : public QObject {
    Q_OBJECT
public:
    static constexpr int MENU = 0;
    static constexpr int FIRST_SETUP = 1;
    static constexpr int GAME_TIMER = 4;
    static constexpr int END_OF_STAGE = 5;

    static constexpr const char* KEY_CHARACTERS = SaveName::KEY_CHARACTERS;
    static constexpr int KEY_RANDOM_LENGTH = SaveName::KEY_RANDOM_LENGTH;

    explicit SceneManager(QObject* parent = nullptr);
    ~SceneManager() override;

    // Borrowed: the session manager is created before the sequencer and outlives it.
    SessionManager* sessionManager = nullptr;
    // Borrowed: the overlay that tells the user when no key is free; created before the
    // sequencer and destroyed after it. Nothing is shown when unset.
    NotificationHandler* notificationHandler = nullptr;
    std::vector<Scene*> scenes;
    // Builds the screen of an index that `scenes` holds none for yet, the first time it is
    // needed: the app builds a screen when it is first shown, so start-up builds only the menu.
    // Unset: the list is complete.
    std::function<Scene*(int index)> buildScene;
    int sceneIndex = 0;
    Scene* current = nullptr;
    bool runAtLaunch = true;
    // Test seams: the UTC clock, the random generator and quitting.
    std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
    std::mt19937 random{std::random_device{}()};
    std::function<void()> quit;

    // Start-up, once per app run, after the fields are set. When a sequencer is already in
    // charge this one logs "Cannot create multiple SceneManagers in one scene", destroys itself
    // at the end of the frame and returns false. Otherwise it creates the saves folder, takes
    // charge, follows the session manager's notifications (GameChanged) and, with
    // `runAtLaunch`, hides every screen and starts `sceneIndex`.
    bool Launch();

    // Where the game's changes take the player: a stage closed at the game timer (its last
    // group entered) opens the end-of-stage screen (when it cannot open, the timer stays with
    // the player told why); the entry taken back on the end-of-stage screen brings the timer
    // back with the stage open again.
    void GameChanged(const GameEvent& event);
    // The game the session manager just resumed, where play goes on: the end-of-stage screen
    // when it stands at the end of a stage, else the game timer as it was set (not run).
    // Returns whether the screen started.
    bool ShowResumedGame(bool stageFinished);

    // Index 1 first makes a new key and session. When every key of the UTC day is taken the
    // user is told so and nothing changes.
    //
    // A screen whose start fails (RunScene throws) is hidden again, the screen the player was
    // on comes back as it was (and the game that was current, when a new one was begun), and
    // the overlay says which screen could not open and why. Returns whether the screen started.
    bool StartScene(int index);
    // Completes the current screen, then starts the next one.
    void NextScene();
    // Starts the previous screen; the current one is not completed, so nothing reaches the session.
    void PreviousScene();
    // Shows `scenes[index]` as current without running it (its state was set by the caller).
    bool StartSceneWithoutRun(int index);
    void HideAllScenes();
    void ExitApp();
    // `scenes[index]`, built first when it is not yet.
    Scene* SceneAt(int index);

    // `length` characters drawn uniformly from KEY_CHARACTERS.
    std::string GenerateRandomKey(int length);
    // "dd-MM-yy_" of the UTC day of `time`.
    static std::string DatePrefix(std::chrono::system_clock::time_point time);
    // A key of the UTC day without a plain save file: drawn again while KEY.json exists. None
    // when all 1296 keys of the day are taken.
    std::optional<std::string> NewSessionKey();

    // What the user reads when no key is free.
    static constexpr const char* NO_FREE_KEY_TEXT =
        "No game key is free today: all 1296 are taken.\nDelete a saved game to start a new one.";
    // What the user reads when a screen could not be started: which one, then the reason.
    static std::string CannotStartText(int index, const std::string& reason);

signals:
    // After a screen became current (run or not).
    void sceneStarted(int index);

private:
    // The screen the player is on, to come back to when the next one fails to start.
    struct Place {
        Scene* scene = nullptr;
        int index = 0;
        bool shown = false;
    };
    Place Here() const;
    bool StartSceneWithKey(int index, const std::string& key, const Place& from);
    // Makes `scenes[index]` current and starts it (RunScene, or only shown without `run`);
    // on a failure returns to `from`.
    bool Enter(int index, bool run, const Place& from);
    void ReturnTo(const Place& from, Scene* failed);
    bool m_launched = false;
    // The sequencer in charge of the app's screens, for the refusal of a second one.
    static inline const SceneManager* s_inCharge = nullptr;
};
