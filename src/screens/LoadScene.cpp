// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/LoadScene.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/RecoveryJournal.h"
#include "core/SaveName.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/PanelHeader.h"
#include "screens/UndoBar.h"
#include "screens/RowList.h"
#include "screens/SceneManager.h"
#include "screens/ResumeRace.h"
#include "screens/ScreenSession.h"
#include "screens/TimerScene.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "ui/Language.h"
#include "ui/Retranslate.h"
#include "ui/ScrollList.h"
#include "widgets/UISession.h"

namespace {

constexpr int ROW_SPACING = 10;

// What kind of save a key names, for the line under it. Only the app's own keys say more:
// a key from elsewhere may end in "_2" without being an end-of-stage save.
QString Kind(const std::string& key) {
    const SaveName::Parsed name = SaveName::Parse(key);
    if (!name.madeByApp) return QCoreApplication::translate("LoadScene", "Saved game");
    if (name.kind == SaveName::Kind::Game) return QCoreApplication::translate("LoadScene", "Game in progress");
    return QCoreApplication::translate("LoadScene", "End of stage %1").arg(name.stage);
}

// "23 Dec, 00:14"; a save of another year shows its year instead of the time. Each language
// orders its date its own way and names its months.
QString SavedAt(const QDateTime& time) {
    const bool thisYear = time.date().year() == QDate::currentDate().year();
    //: A save's date and time this year (QDateTime format: d day, MMM month's short name)
    const QString thisYearFormat = QCoreApplication::translate("LoadScene", "d MMM, HH:mm");
    //: A save's date in another year (QDateTime format)
    const QString otherYearFormat = QCoreApplication::translate("LoadScene", "d MMM yyyy");
    return Language::DateTimeText(time, thisYear ? thisYearFormat : otherYearFormat);
}

}  // namespace

LoadScene::LoadScene(const ScreenContext& context, QWidget* parent) : Scene(QStringLiteral("LoadScene"), context, parent) {
    sessionManager = context.sessionManager;
    sceneManager = context.sceneManager;
    ui_Session = RowList::Append<UISession>;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);

    const PanelHeader::Parts header =
        PanelHeader::Add(this, column, "backBtn", [] { return tr("Back to the menu"); }, [] { return tr("Saved games"); },
                         nullptr, [] { return tr("Newest first · tap a game to resume it"); });
    backBtn = header.back;
    titleText = header.title;

    // A deleted game can be taken back for a few seconds.
    undoBar = new UndoBar(this);
    undoBar->SetKeepsRoom(false);  // it takes the place of the row just deleted
    column->addWidget(undoBar);
    Guard::Connect(undoBar, &UndoBar::undoRequested, this, [this] { UndoDelete(); }, "the delete's undo");
    Guard::Connect(undoBar, &UndoBar::expired, this, [this] { PurgeDeleted(); }, "the delete's end");

    auto* holder = new QWidget();
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 4, 0, 0);
    contentSession = new QWidget(holder);
    contentSession->setObjectName(QStringLiteral("contentSession"));
    auto* rows = new QVBoxLayout(contentSession);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(ROW_SPACING);
    rows->setAlignment(Qt::AlignTop);
    holderLayout->addWidget(contentSession);
    emptyText = new QLabel(holder);
    Retranslate::Text(emptyText, [] { return tr("No saved games yet.\nA game is saved from the game timer."); });
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    holderLayout->addWidget(emptyText);
    holderLayout->addStretch(1);
    ScrollList::Wrap(this, holder, QStringLiteral("contentSessionScroll"), column);

    sizeFitter = new CustomContentSizeFitter(contentSession, UISession::HEIGHT + ROW_SPACING, m_context.frameLoop);

    // The saved games lie over the menu: closing them shows the menu again.
    Guard::Connect(backBtn, &QPushButton::clicked, this, [this] { hide(); }, "the saved games back control");
}

LoadScene::~LoadScene() = default;

SessionManager& LoadScene::Manager() const { return ScreenSession::Manager(sessionManager, "LoadScene"); }

void LoadScene::Tell(const QString& message) const {
    m_context.Tell(message.toStdString());
}

QString LoadScene::CannotLoadText(const std::string& sessionKey) {
    return tr("This saved game cannot be opened.\n\n%1 is damaged or not a game. Nothing was changed.")
        .arg(QString::fromStdString(sessionKey));
}

QString LoadScene::GoneText(const std::string& sessionKey) {
    return tr("This saved game is no longer there.\n\n%1 has been removed from the saves folder.")
        .arg(QString::fromStdString(sessionKey));
}

void LoadScene::RunScene() {
    Refresh();
    BringToFront();
}

QString LoadScene::UnsavedRaceDetails(int stage, int turn) {
    return tr("Unsaved race · Stage %1, turn %2").arg(stage).arg(turn);
}

void LoadScene::ListUnsavedRace() {
    unsavedRace = nullptr;
    const RecoveryJournal* journal = sessionManager ? sessionManager->Recovery() : nullptr;
    if (!journal) return;
    // Judged as at start-up: listed exactly when it could be offered there.
    const RecoveryJournal::Reading reading = RecoveryJournal(journal->SetAsideFile()).Inspect();
    if (!reading.resume) {
        bool accepted = false;
        if (reading.present) Log::Error("The unsaved race set aside is not listed: " + RecoveryJournal::Verdict(reading, accepted));
        return;
    }
    UISession* row = ui_Session(contentSession);
    row->setObjectName(QStringLiteral("unsavedRace"));
    row->SetSession(reading.summary.key);
    row->SetDetails(UnsavedRaceDetails(reading.summary.stage, reading.summary.turn + 1));
    Guard::Connect(row->btn, &QPushButton::clicked, this, [this] { ResumeUnsavedRace(); }, "the unsaved race's resume button");
    Guard::Connect(row->deleteBtn, &QPushButton::clicked, this, [this, row] { DeleteUnsavedRace(row); },
                   "the unsaved race's delete button");
    unsavedRace = row;
}

void LoadScene::ResumeUnsavedRace() {
    SessionManager& manager = Manager();
    if (!sceneManager) throw std::logic_error("LoadScene has no screen sequencer");
    const RecoveryJournal* journal = manager.Recovery();
    if (!journal) throw std::logic_error("LoadScene has no recovery file to resume from");
    // Read again: the file may have changed since the list was shown.
    RecoveryJournal::Reading reading = RecoveryJournal(journal->SetAsideFile()).Inspect();
    if (!reading.resume) {
        bool accepted = false;
        Log::Error("Cannot resume the unsaved race: " + RecoveryJournal::Verdict(reading, accepted));
        Tell(CannotLoadText(tr("The unsaved race").toStdString()));
        Refresh();
        return;
    }
    // Its file becomes the recovery file again: from here on it is the race being played.
    journal->PutBack();
    ResumeRace::Resume(manager, *sceneManager, std::move(*reading.resume));
    hide();
}

void LoadScene::DeleteUnsavedRace(UISession* row) {
    PurgeDeleted();
    if (!Manager().Recovery()) return;
    bool held = false;
    try {
        held = Manager().DeleteUnsavedRace();
    } catch (const std::runtime_error& e) {
        Log::Error(e.what());
        Tell(QString::fromStdString(e.what()));
        return;
    }
    RemoveRow(row);
    unsavedRace = nullptr;
    if (!held) return;
    m_deletedRace = true;
    undoBar->Offer(tr("Unsaved race deleted"));
}

void LoadScene::Refresh() {
    DestroyChildObjects::Clear(contentSession);
    ListUnsavedRace();

    for (const DataHandler::SavedGame& game : DataHandler::ListSaves()) {
        const std::string key = game.key;
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(game.time.time_since_epoch()).count(), Qt::UTC);
        UISession* row = ui_Session(contentSession);
        row->SetSession(key);
        const QDateTime local = time.toLocalTime();
        Retranslate::Keep(row, [row, key, local] { row->SetDetails(QStringLiteral("%1 · %2").arg(Kind(key), SavedAt(local))); });
        Guard::Connect(row->btn, &QPushButton::clicked, this, [this, key] { LoadSession(key); }, "a saved game's load button");
        Guard::Connect(row->deleteBtn, &QPushButton::clicked, this, [this, key, row] { DeleteSession(key, row); },
                       "a saved game's delete button");
    }
    sizeFitter->FitContent(0);
    UpdateEmptyText();
}

std::vector<UISession*> LoadScene::Rows() const {
    std::vector<UISession*> rows;
    for (UISession* row : contentSession->findChildren<UISession*>(Qt::FindDirectChildrenOnly))
        if (!row->isHidden()) rows.push_back(row);
    return rows;
}

void LoadScene::UpdateEmptyText() { emptyText->setVisible(Rows().empty()); }

void LoadScene::LoadSession(const std::string& sessionKey) {
    SessionManager& manager = Manager();
    if (!timerScene && sceneManager)
        timerScene = qobject_cast<TimerScene*>(sceneManager->SceneAt(SceneManager::GAME_TIMER));
    if (!timerScene) throw std::logic_error("LoadScene has no game timer to resume on");

    // Removed behind the list's back since it was shown: say so and drop its row.
    bool gone = false;
    try {
        gone = !DataHandler::SaveExists(sessionKey);
    } catch (const StoreError&) {
        // Not a name the store can reach: the load below reports it.
    }
    if (gone) {
        Log::Error("Cannot load \"" + sessionKey + DataHandler::filenameExtension + "\": file not found");
        Tell(GoneText(sessionKey));
        for (UISession* row : Rows())
            if (row->key == sessionKey) RemoveRow(row);
        return;
    }

    // Everything that can fail on a foreign or damaged file happens before any screen moves;
    // on a failure the previous game comes back and the player stays here.
    const bool timerWasVisible = timerScene->isVisible();
    bool stageFinished = false;
    bool resumed = false;
    try {
        stageFinished = manager.ResumeGame(sessionKey);
        resumed = true;
        timerScene->LoadScene();
        if (stageFinished) timerScene->hide();
    } catch (const std::exception& e) {
        if (resumed) manager.ReturnToPreviousGame();
        if (!timerWasVisible) timerScene->hide();
        BringToFront();
        const std::string reason = dynamic_cast<const StoreError*>(&e)
                                       ? std::string(e.what())
                                       : "Cannot load \"" + sessionKey + DataHandler::filenameExtension + "\": " + e.what();
        // The player reads which file and that nothing changed; the details go to the log.
        Log::Error(reason);
        Tell(CannotLoadText(sessionKey));
        return;
    }

    SceneManager* scenes = sceneManager;
    if (!scenes) throw std::logic_error("LoadScene has no screen sequencer");
    if (!scenes->ShowResumedGame(stageFinished)) {
        // The sequencer has told the player why; they stay here with the game they had.
        manager.ReturnToPreviousGame();
        if (!timerWasVisible) timerScene->hide();
        return;
    }
    Log::Info(stageFinished ? "Starting Scene 5 with Results" : "Starting Scene 4 with Game Timer");
    hide();
}

void LoadScene::DeleteSession(const std::string& sessionKey, UISession* btn) {
    // One deletion waits at a time: the one before it is now final.
    PurgeDeleted();
    std::optional<std::string> held;
    try {
        held = Manager().DeleteSave(sessionKey);
    } catch (const StoreError& e) {
        // The file is still there: so is its row.
        Log::Error(e.what());
        Tell(QString::fromStdString(e.what()));
        return;
    }
    RemoveRow(btn);
    // A file already gone: its row goes quietly, with nothing to take back.
    if (!held) return;
    m_deleted = sessionKey;
    m_held = *held;
    undoBar->Offer(tr("%1 deleted").arg(QString::fromStdString(sessionKey)));
}

void LoadScene::UndoDelete() {
    if (m_deletedRace) {
        m_deletedRace = false;
        try {
            Manager().RestoreUnsavedRace();
        } catch (const std::runtime_error& e) {
            Log::Error(e.what());
            Tell(QString::fromStdString(e.what()));
        }
        Refresh();
        return;
    }
    if (m_deleted.empty()) return;
    const std::string key = m_deleted;
    m_deleted.clear();
    try {
        Manager().RestoreSave(key, m_held);
    } catch (const StoreError& e) {
        Log::Error(e.what());
        Tell(QString::fromStdString(e.what()));
    }
    Refresh();
}

void LoadScene::PurgeDeleted() {
    if (m_deletedRace) {
        m_deletedRace = false;
        undoBar->Withdraw();
        try {
            Manager().PurgeUnsavedRace();
        } catch (const std::runtime_error& e) {
            Log::Error(e.what());
        }
        return;
    }
    if (m_deleted.empty()) return;
    m_deleted.clear();
    undoBar->Withdraw();
    try {
        Manager().PurgeDeletedSave(m_held);
    } catch (const StoreError& e) {
        Log::Error(e.what());
    }
}

void LoadScene::hideEvent(QHideEvent* event) {
    Scene::hideEvent(event);
    // Leaving the list ends the offer: the deletion is final.
    PurgeDeleted();
}

void LoadScene::RemoveRow(UISession* row) {
    // The row still counts until it is destroyed at the end of the frame.
    sizeFitter->FitContent(-1);
    row->hide();
    row->deleteLater();
    UpdateEmptyText();
}
