#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Session.h"

class SceneManager;

// Owns the current game and creates, saves and loads it. One per app, reached through
// `Instance`. Knows no user interface: what the player is told goes through the notifier the
// app installs (the overlay's message box).
class SessionManager {
public:
    using Notifier = std::function<void(const std::string& message)>;

    static inline const std::string SAVED_MESSAGE = "Game saved!";

    // The shared instance; set by the constructor, cleared when that manager is destroyed.
    static inline SessionManager* Instance = nullptr;

    // The screen sequencer, set by the app; the store's own operations do not use it.
    SceneManager* sceneManager = nullptr;

    // The current game; replaced by CreateSession and by a successful LoadSession.
    std::shared_ptr<Session> session;

    SessionManager();
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Without a notifier messages go nowhere (tools, tests).
    void SetNotifier(Notifier notifier);

    void CreateSession(const std::string& key);

    // Writes the current game under its key, or under key + "_" + postfix at the end of a
    // stage (and then with saveOnStageFinished true). "Game saved!" is shown only once the file
    // is on disk. A failed write keeps the previous file, tells the player through the
    // notifier, logs the error and returns false, so the caller can keep its save control
    // active; nothing is reported as saved.
    [[nodiscard]] bool SaveSession(const std::string& stageCompetionPostfix = "");

    // Reads the game saved under `key` and makes it current (no lookup table is built: the
    // caller runs BuildDictionaries and OnLoadSession). A missing or damaged file throws
    // StoreError naming the file and what is wrong, and the current game stays as it was.
    void LoadSession(const std::string& key);

    // The message shown when a save failed.
    static std::string SaveFailedMessage(const std::string& reason);

private:
    Notifier m_notifier;
};
