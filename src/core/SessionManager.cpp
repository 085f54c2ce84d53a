#include "core/SessionManager.h"

#include <stdexcept>

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SaveName.h"

SessionManager::SessionManager() { Instance = this; }

SessionManager::~SessionManager() {
    if (Instance == this) Instance = nullptr;
}

void SessionManager::SetNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

void SessionManager::CreateSession(const std::string& key) {
    auto fresh = std::make_shared<Session>();
    fresh->data.key = key;
    session = std::move(fresh);
}

std::string SessionManager::SaveFailedMessage(const std::string& reason) {
    return "The game was NOT saved. " + reason;
}

bool SessionManager::SaveSession(const std::string& stageCompetionPostfix) {
    if (!session) throw std::logic_error("SaveSession without a current session");
    session->data.saveOnStageFinished = !stageCompetionPostfix.empty();
    const std::string fileKey = SaveName::FileKey(session->data.key, stageCompetionPostfix);
    try {
        // A key that names a set-up list or leaves no room for the stage suffix would
        // overwrite that list or fail later, once the game is far along.
        if (!SaveName::IsGameKey(session->data.key))
            throw StoreError("Cannot save \"" + fileKey + DataHandler::filenameExtension + "\": \"" +
                             session->data.key + "\" is not a valid game name");
        DataHandler::Save(session->data, fileKey);
    } catch (const StoreError& e) {
        Log::Error(e.what());
        if (m_notifier) m_notifier(SaveFailedMessage(e.what()));
        return false;
    }
    if (m_notifier) m_notifier(SAVED_MESSAGE);
    return true;
}

void SessionManager::LoadSession(const std::string& key) {
    // Read and checked in full before the current game is dropped.
    auto loaded = std::make_shared<Session>();
    loaded->data = DataHandler::Load<Session::Data>(key);
    session = std::move(loaded);
}
