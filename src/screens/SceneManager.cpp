// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SceneManager.h"

#include "core/DataHandler.h"
#include "core/GameEvents.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"
#include "screens/TimerScene.h"
#include "ui/Guard.h"

#include <QCoreApplication>
#include <QPointer>
#include <filesystem>
#include <iterator>
#include <stdexcept>

SceneManager::SceneManager(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("SceneManager")); }

SceneManager::~SceneManager() {
    if (s_inCharge == this) s_inCharge = nullptr;
}

bool SceneManager::Launch() {
    if (s_inCharge && s_inCharge != this) {
        Log::Error("Cannot create multiple SceneManagers in one scene");
        deleteLater();
        return false;
    }
    if (m_launched) return true;
    m_launched = true;

    // In the store's data folder.
    const std::filesystem::path saves = std::filesystem::path(DataHandler::DataFolder()) / "saves";
    std::error_code error;
    std::filesystem::create_directories(saves, error);
    if (error) Log::Error("Cannot create the saves folder [" + saves.string() + "]: " + error.message());

    s_inCharge = this;
    if (sessionManager) {
        // The session manager outlives the app's sequencer, not always a test's: a sequencer
        // destroyed first is no longer called.
        QPointer<SceneManager> self(this);
        (void)sessionManager->Subscribe([self](const GameEvent& event) {
            if (self) self->GameChanged(event);
        });
    }
    if (runAtLaunch) {
        HideAllScenes();
        StartScene(sceneIndex);
    }
    return true;
}

bool SceneManager::StartScene(int index) {
    if (index == FIRST_SETUP) {
        const std::optional<std::string> key = NewSessionKey();
        if (!key) {
            Log::Error("No free session key for today");
            if (notificationHandler) notificationHandler->DisplayNotification(NO_FREE_KEY_TEXT);
            return false;
        }
        return StartSceneWithKey(index, *key, Here());
    }
    return Enter(index, true, Here());
}

bool SceneManager::StartSceneWithKey(int index, const std::string& key, const Place& from) {
    (void)scenes.at(static_cast<std::size_t>(index));
    // Any session that was current before is dropped without saving.
    sessionManager->CreateSession(key);
    return Enter(index, true, from);
}

SceneManager::Place SceneManager::Here() const { return Place{current, sceneIndex, current && current->isVisible()}; }

bool SceneManager::Enter(int index, bool run, const Place& from) {
    Scene* next = nullptr;
    try {
        next = SceneAt(index);
    } catch (const std::out_of_range&) {
        throw;  // no such screen: the caller's fault
    } catch (const std::exception& e) {
        // A screen that cannot be built is not entered either.
        Log::Error("Cannot start screen " + std::to_string(index) + ": " + e.what());
        ReturnTo(from, nullptr);
        if (notificationHandler) notificationHandler->DisplayNotification(CannotStartText(index, Guard::PlayerReason(e)));
        return false;
    }
    if (current) current->hide();
    current = next;
    sceneIndex = index;
    try {
        if (run)
            next->RunScene();
        else
            next->BringToFront();
    } catch (const std::exception& e) {
        Log::Error("Cannot start " + next->objectName().toStdString() + ": " + e.what());
        ReturnTo(from, next);
        if (notificationHandler) notificationHandler->DisplayNotification(CannotStartText(index, Guard::PlayerReason(e)));
        return false;
    }
    emit sceneStarted(index);
    return true;
}

void SceneManager::ReturnTo(const Place& from, Scene* failed) {
    if (failed && failed != from.scene) failed->hide();
    current = from.scene;
    sceneIndex = from.index;
    if (!from.scene) {
        // Nowhere to return to (nothing was started yet): the menu rather than an empty window.
        Scene* menu = scenes.empty() ? nullptr : scenes.front();
        if (menu && menu != failed) Enter(MENU, true, Place{});
        return;
    }
    // Shown where it stood: a screen that lay above it (the saved games over the menu) stays
    // above it.
    if (from.shown)
        from.scene->show();
    else
        from.scene->BringToFront();
}

std::string SceneManager::CannotStartText(int index, const std::string& reason) {
    static const char* const NAMES[] = {"main menu", "team selection", "stage selection",
                                        "starting list", "game timer", "end-of-stage screen"};
    const bool named = index >= 0 && index < static_cast<int>(std::size(NAMES));
    return std::string("The ") + (named ? NAMES[index] : "next screen") + " could not be opened.\n\n" + reason;
}

void SceneManager::NextScene() {
    const int next = sceneIndex + 1;
    // Draw the new game's key before leaving the current screen: when none is free the user
    // stays where they are instead of facing a completed (hidden) screen.
    std::optional<std::string> key;
    if (next == FIRST_SETUP) {
        key = NewSessionKey();
        if (!key) {
            StartScene(next);  // tells the user
            return;
        }
    }
    (void)scenes.at(static_cast<std::size_t>(next));
    // Where the player comes back to when the next screen fails: this one, as it was shown.
    const Place from = Here();
    if (current) current->CompleteScene();
    if (key)
        StartSceneWithKey(next, *key, from);
    else
        Enter(next, true, from);
}

void SceneManager::GameChanged(const GameEvent& event) {
    const bool shown = current && current->isVisible();
    if (event.change == GameChange::StageClosed && sceneIndex == GAME_TIMER && shown) {
        StartScene(END_OF_STAGE);
    } else if (event.change == GameChange::EntryTakenBack && sceneIndex == END_OF_STAGE && shown) {
        // The stage is open again: the timer shows it as the game now stands, without a new
        // stage record.
        if (auto* timer = qobject_cast<TimerScene*>(scenes.at(GAME_TIMER))) timer->ResumeAfterUndo();
        StartSceneWithoutRun(GAME_TIMER);
    }
}

bool SceneManager::ShowResumedGame(bool stageFinished) {
    return stageFinished ? StartScene(END_OF_STAGE) : StartSceneWithoutRun(GAME_TIMER);
}

void SceneManager::PreviousScene() { StartScene(sceneIndex - 1); }

bool SceneManager::StartSceneWithoutRun(int index) { return Enter(index, false, Here()); }

void SceneManager::HideAllScenes() {
    // A screen not built yet has nothing to hide.
    for (Scene* scene : scenes)
        if (scene) scene->hide();
}

Scene* SceneManager::SceneAt(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (!scenes.at(at) && buildScene) {
        Scene* built = buildScene(index);
        scenes.at(at) = built;
    }
    if (!scenes[at]) throw std::out_of_range("No screen at index " + std::to_string(index));
    return scenes[at];
}

void SceneManager::ExitApp() {
    Log::Info("Quitting");
    if (quit)
        quit();
    else
        QCoreApplication::exit(0);  // ends every running loop, also a nested one
}

std::string SceneManager::GenerateRandomKey(int length) { return SaveName::RandomCharacters(random, length); }

std::string SceneManager::DatePrefix(std::chrono::system_clock::time_point time) { return SaveName::DatePrefix(time); }

std::optional<std::string> SceneManager::NewSessionKey() {
    if (!sessionManager) throw std::logic_error("the screen sequencer has no session manager to draw a game key");
    return sessionManager->NewGameKey(clock(), random);
}
