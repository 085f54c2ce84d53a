#include "screens/SceneManager.h"

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"

#include <QCoreApplication>
#include <cstring>
#include <ctime>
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
            if (NotificationHandler::Instance) NotificationHandler::Instance->DisplayNotification(NO_FREE_KEY_TEXT);
            return;
        }
        StartSceneWithKey(index, *key);
        return;
    }
    ShowScene(index);
    current->RunScene();
    emit SceneStarted(index);
}

void SceneManager::StartSceneWithKey(int index, const std::string& key) {
    // Any session that was current before is dropped without saving.
    sessionManager->CreateSession(key);
    ShowScene(index);
    current->RunScene();
    emit SceneStarted(index);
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
    emit SceneStarted(index);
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

std::string SceneManager::GenerateRandomKey(int length) {
    const int alphabet = static_cast<int>(std::strlen(KEY_CHARACTERS));
    std::uniform_int_distribution<int> pick(0, alphabet - 1);
    std::string key;
    for (int i = 0; i < length; ++i) key += KEY_CHARACTERS[pick(random)];
    return key;
}

std::string SceneManager::DatePrefix(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%y_", &utc);
    return text;
}

std::optional<std::string> SceneManager::NewSessionKey() {
    const std::string prefix = DatePrefix(clock());
    // Drawing again while the key's save file exists picks uniformly among the free keys. After
    // a run of misses the day is nearly full: look at every key once, so that a full day ends
    // in "no key" instead of an endless loop.
    constexpr int DRAWS_BEFORE_SCAN = 64;
    for (int i = 0; i < DRAWS_BEFORE_SCAN; ++i) {
        std::string key = prefix + GenerateRandomKey(KEY_RANDOM_LENGTH);
        if (!DataHandler::SaveExists(key)) return key;
    }
    std::vector<std::string> free;
    for (const char* a = KEY_CHARACTERS; *a; ++a)
        for (const char* b = KEY_CHARACTERS; *b; ++b) {
            std::string key = prefix + *a + *b;
            if (!DataHandler::SaveExists(key)) free.push_back(std::move(key));
        }
    if (free.empty()) return std::nullopt;
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    return free[pick(random)];
}
