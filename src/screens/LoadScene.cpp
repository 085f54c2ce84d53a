#include "screens/LoadScene.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "core/DataHandler.h"
#include "core/SaveBin.h"
#include "core/Log.h"
#include "core/SaveName.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/PanelHeader.h"
#include "screens/UndoBar.h"
#include "screens/RowList.h"
#include "screens/SceneManager.h"
#include "screens/ScreenSession.h"
#include "screens/TimerScene.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "ui/ScrollList.h"
#include "widgets/UISession.h"

namespace {

constexpr int ROW_SPACING = 10;

// What kind of save a key names, for the line under it. Only the app's own keys say more:
// a key from elsewhere may end in "_2" without being an end-of-stage save.
QString Kind(const std::string& key) {
    const SaveName::Parsed name = SaveName::Parse(key);
    if (!name.madeByApp) return QStringLiteral("Saved game");
    if (name.kind == SaveName::Kind::Game) return QStringLiteral("Game in progress");
    return QStringLiteral("End of stage %1").arg(name.stage);
}

// "23 Dec, 00:14"; a save of another year shows its year instead of the time.
QString SavedAt(const QDateTime& time) {
    const bool thisYear = time.date().year() == QDate::currentDate().year();
    return time.toString(thisYear ? QStringLiteral("d MMM, HH:mm") : QStringLiteral("d MMM yyyy"));
}

// Finish times are the race clock in seconds: a clock beyond this would not fit them.
constexpr int64_t MAX_CLOCK_MINUTES = (std::numeric_limits<int32_t>::max() - 59) / 60;

// What the engine and the screens take for granted of a game that the app itself wrote, and a
// file from elsewhere may break: every rider and team a record names exists, ids are unique,
// the stage being played is in the chain with its results record, and its clock fits. The
// empty text when the game can be shown, otherwise what is wrong (for the log).
std::string GameProblem(const Session::Data& d) {
    std::set<std::string> teamIds, riderIds;
    for (const Team& team : d.teams)
        if (!teamIds.insert(team.teamId).second) return "two teams have the id \"" + team.teamId + "\"";
    for (const Rider& rider : d.riders) {
        if (!teamIds.count(rider.teamId))
            return "rider " + rider.GetNumber() + " belongs to team \"" + rider.teamId + "\", which is not in the game";
        if (!riderIds.insert(rider.GetNumber()).second) return "two riders have the number " + rider.GetNumber();
    }
    std::string problem;
    const auto rider = [&](const std::string& id, const std::string& where) {
        if (problem.empty() && !riderIds.count(id)) problem = where + ": rider \"" + id + "\" is not in the game";
    };
    const auto team = [&](const std::string& id, const std::string& where) {
        if (problem.empty() && !teamIds.count(id)) problem = where + ": team \"" + id + "\" is not in the game";
    };
    const auto points = [&](const SharedList<Session::RiderBonusResults>& list, const std::string& where) {
        for (const auto& r : list) rider(r.riderId, where);
    };
    const auto bonuses = [&](const SharedList<Session::BonusResults>& list, const std::string& where) {
        for (const auto& b : list)
            for (const std::string& id : b.riderIds) rider(id, where);
    };
    const auto times = [&](const SharedList<Session::RiderResults>& riders, const SharedList<Session::TeamResults>& teams,
                           const std::string& where) {
        for (const auto& r : riders) rider(r.riderId, where);
        for (const auto& t : teams) team(t.teamId, where);
    };

    if (!d.stageChain) return "the game has no stages";
    std::map<int32_t, Stage> stages;
    for (const Stage& stage : d.stageChain->stages) stages.emplace(stage.stageId, stage);
    for (const Stage& stage : d.stageChain->stageRun)
        if (!stages.count(stage.stageId))
            return "the stages to race name stage " + std::to_string(stage.stageId) + ", which is not in the race";
    if (d.stageChain->stageRun.empty()) return "no stage is left to race";

    bool current = false;
    for (const Session::StageResults& s : d.results.stageResults) {
        const std::string where = "the results of stage " + std::to_string(s.stageId);
        const int64_t clock = int64_t{stages.at(s.stageId).minutes} + s.time;
        if (s.time < 0 || clock < 0 || clock > MAX_CLOCK_MINUTES) return where + ": the race clock is out of range";
        bonuses(s.mountainResultsList, where);
        bonuses(s.sprintResultsList, where);
        points(s.mRiderResultsList, where);
        points(s.sRiderResultsList, where);
        times(s.riderResultsList, s.teamResultsList, where);
        current = current || s.stageId == d.stageChain->stageRun[0].stageId;
    }
    if (!current) return "the stage being raced has no results";

    const Session::OverallResults& o = d.results.overallResults;
    points(o.mRiderResultsList, "the general classification");
    points(o.sRiderResultsList, "the general classification");
    times(o.riderResultsList, o.teamResultsList, "the general classification");
    for (int32_t number : o.disabledRiders) rider(std::to_string(number), "the riders out of the race");
    for (const std::string& id : o.disabledTeams) team(id, "the teams out of the race");
    return problem;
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
        PanelHeader::Add(this, column, "backBtn", QStringLiteral("Back to the menu"), QStringLiteral("Saved games"),
                         nullptr, QStringLiteral("Newest first · tap a game to resume it"));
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
    emptyText = new QLabel(QStringLiteral("No saved games yet.\nA game is saved from the game timer."), holder);
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    holderLayout->addWidget(emptyText);
    holderLayout->addStretch(1);
    ScrollList::Wrap(this, holder, QStringLiteral("contentSessionScroll"), column);

    sizeFitter = new CustomContentSizeFitter(contentSession, UISession::HEIGHT + ROW_SPACING);

    // The saved games lie over the menu: closing them shows the menu again.
    Guard::Connect(backBtn, &QPushButton::clicked, this, [this] { hide(); }, "the saved games back control");
}

LoadScene::~LoadScene() = default;

SessionManager& LoadScene::Manager() const { return ScreenSession::Manager(sessionManager, "LoadScene"); }

void LoadScene::Tell(const QString& message) const {
    m_context.Tell(message.toStdString());
}

QString LoadScene::CannotLoadText(const std::string& sessionKey) {
    return QStringLiteral("This saved game cannot be opened.\n\n%1 is damaged or not a game. Nothing was changed.")
        .arg(QString::fromStdString(sessionKey));
}

QString LoadScene::GoneText(const std::string& sessionKey) {
    return QStringLiteral("This saved game is no longer there.\n\n%1 has been removed from the saves folder.")
        .arg(QString::fromStdString(sessionKey));
}

void LoadScene::RunScene() {
    Refresh();
    BringToFront();
}

void LoadScene::Refresh() {
    DestroyChildObjects::Clear(contentSession);

    for (const DataHandler::SavedGame& game : DataHandler::ListSaves()) {
        const std::string key = game.key;
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(game.time.time_since_epoch()).count(), Qt::UTC);
        UISession* row = ui_Session(contentSession);
        row->SetSession(key);
        row->SetDetails(QStringLiteral("%1 · %2").arg(Kind(key), SavedAt(time.toLocalTime())));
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
    const std::shared_ptr<Session> previous = manager.session;
    const bool timerWasVisible = timerScene->isVisible();
    bool stageFinished = false;
    try {
        manager.LoadSession(sessionKey);
        const std::string problem = GameProblem(manager.session->data);
        if (!problem.empty())
            throw StoreError("Cannot load \"" + sessionKey + DataHandler::filenameExtension + "\": " + problem);
        timerScene->LoadScene();
        stageFinished = manager.session->data.saveOnStageFinished;
        if (stageFinished) {
            timerScene->hide();
            manager.session->StageFinished();
        }
    } catch (const std::exception& e) {
        manager.session = previous;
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
    if (stageFinished) {
        scenes->StartScene(SceneManager::END_OF_STAGE);
        Log::Info("Starting Scene 5 with Results");
    } else {
        scenes->StartSceneWithoutRun(SceneManager::GAME_TIMER);
        Log::Info("Starting Scene 4 with Game Timer");
    }
    hide();
}

void LoadScene::DeleteSession(const std::string& sessionKey, UISession* btn) {
    // One deletion waits at a time: the one before it is now final.
    PurgeDeleted();
    bool held = false;
    try {
        held = SaveBin::Hold(sessionKey);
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
    undoBar->Offer(QStringLiteral("%1 deleted").arg(QString::fromStdString(sessionKey)));
}

void LoadScene::UndoDelete() {
    if (m_deleted.empty()) return;
    const std::string key = m_deleted;
    m_deleted.clear();
    try {
        SaveBin::Restore(key);
    } catch (const StoreError& e) {
        Log::Error(e.what());
        Tell(QString::fromStdString(e.what()));
    }
    Refresh();
}

void LoadScene::PurgeDeleted() {
    if (m_deleted.empty()) return;
    const std::string key = m_deleted;
    m_deleted.clear();
    undoBar->Withdraw();
    try {
        SaveBin::Purge(key);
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
