#include "screens/SceneManager.h"

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"

#include <QCoreApplication>
#include <filesystem>

SceneManager::SceneManager(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("SceneManager")); }

SceneManager::~SceneManager() {
    if (Instance == this) Instance = nullptr;
}

bool SceneManager::Launch() {
    if (Instance && Instance != this) {
        Log::Error("Cannot create multiple SceneManagers in one scene");
        deleteLater();
        return false;
    }
    if (m_launched) return true;
    m_launched = true;

    const std::filesystem::path saves = std::filesystem::path(dataFolder) / "saves";
    std::error_code error;
    std::filesystem::create_directories(saves, error);
    if (error) Log::Error("Cannot create the saves folder [" + saves.string() + "]: " + error.message());

    Instance = this;
    if (runAtLaunch) {
        HideAllScenes();
        StartScene(sceneIndex);
    }
    return true;
}

void SceneManager::StartScene(int index) {
    if (index == FIRST_SETUP) {
        const std::optional<std::string> key = NewSessionKey();
        if (!key) {
            Log::Error("No free session key for today");
            if (notificationHandler) notificationHandler->DisplayNotification(NO_FREE_KEY_TEXT);
            return;
        }
        StartSceneWithKey(index, *key);
        return;
    }
    ShowScene(index);
    current->RunScene();
    emit sceneStarted(index);
}

void SceneManager::StartSceneWithKey(int index, const std::string& key) {
    // Any session that was current before is dropped without saving.
    sessionManager->CreateSession(key);
    ShowScene(index);
    current->RunScene();
    emit sceneStarted(index);
}

void SceneManager::ShowScene(int index) {
    Scene* next = scenes.at(static_cast<std::size_t>(index));
    if (current) current->hide();
    current = next;
    sceneIndex = index;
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
    if (current) current->CompleteScene();
    if (key)
        StartSceneWithKey(next, *key);
    else
        StartScene(next);
}

void SceneManager::PreviousScene() { StartScene(sceneIndex - 1); }

void SceneManager::StartSceneWithoutRun(int index) {
    ShowScene(index);
    current->BringToFront();
    emit sceneStarted(index);
}

void SceneManager::HideAllScenes() {
    for (Scene* scene : scenes)
        if (scene) scene->hide();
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
    return SaveName::NewGameKey(clock(), random, [](const std::string& key) { return DataHandler::SaveExists(key); });
}
