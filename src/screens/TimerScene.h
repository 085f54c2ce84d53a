// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "screens/Scene.h"
#include "ui/FrameLoop.h"

class BonusFolded;
class FinishFolded;
class NotificationHandler;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class RaceLogFolded;
class LiveSharePanel;
class ResultsFolded;
class UndoBar;
class SessionManager;
class UIBtn;

// Writes the current session's key into a label each time the label is shown. A component on
// the label (its parent).
class DisplaySessionId : public QObject {
    Q_OBJECT
public:
    DisplaySessionId(QLabel* owner, SessionManager* sessionManager);

    // Borrowed from the context: the session manager outlives every screen.
    SessionManager* sessionManager = nullptr;
    QPointer<QLabel> text;

    void Display();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The game timer: the screen on which a stage is played. It shows the stage, the turn and the
// race clock, ends turns, saves the game, leaves to the menu, and holds the race-day panels:
// mountain and sprint entry, finish entry and results. Each panel opens over the timer panel
// and gives it back when it closes.
//
// Entering by RunScene opens the current stage's results record (a new stage); entering by
// LoadScene reuses the record of a loaded game. Every control whose action changes the session
// (end of turn, a bonus save, a finish save) marks the game unsaved.
class TimerScene : public Scene {
    Q_OBJECT
public:
    explicit TimerScene(const ScreenContext& context, QWidget* parent = nullptr);
    ~TimerScene() override;

    // Borrowed from the context: the session manager outlives every screen.
    SessionManager* sessionManager = nullptr;
    BonusFolded* mountain = nullptr;
    BonusFolded* sprint = nullptr;
    FinishFolded* finish = nullptr;
    ResultsFolded* results = nullptr;
    // The race log with its corrections, and the offer to take back the entry just made.
    RaceLogFolded* raceLog = nullptr;
    // "Share live": the live page's panel; none without a share in the context.
    LiveSharePanel* livePanel = nullptr;
    QPushButton* liveBtn = nullptr;
    UndoBar* undoBar = nullptr;
    QWidget* timerPanel = nullptr;
    QLabel* timeClock = nullptr;
    QLabel* turnText = nullptr;
    QLabel* stageIdHeader = nullptr;
    QPushButton* saveBtn = nullptr;
    bool sessionSaved = false;
    // Copied from the context (the overlay's shared instance in the app) when the screen is
    // created: the overlay is created first and destroyed last.
    NotificationHandler* notificationHandler = nullptr;

    // The timer panel's other controls.
    QPushButton* endTurnBtn = nullptr;
    QPushButton* menuBtn = nullptr;
    QPushButton* mountainBtn = nullptr;
    QPushButton* sprintBtn = nullptr;
    QPushButton* finishBtn = nullptr;
    QPushButton* resultsBtn = nullptr;
    QPushButton* raceLogBtn = nullptr;
    QPushButton* undoBtn = nullptr;  // usable while the game has an entry to take back
    QLabel* sessionIdText = nullptr;
    QLabel* stageNumberText = nullptr;
    // The lasting warning that entries are not being kept (the recovery file cannot be
    // written). It lies over the race state's free room and takes no taps, so showing it moves
    // no control and covers none.
    QLabel* journalWarning = nullptr;

    void RunScene() override;
    std::vector<QWidget*> FoldOutPanels() const override;
    std::vector<QWidget*> RiderGrids() const override;
    // Puts a control into the timer panel's top bar, just before the save control.
    void AddToTopBar(QWidget* control);
    // After the session manager resumed a game (SessionManager::ResumeGame): saved state, panels.
    void LoadScene();

    // Shows the game as it stands on the timer panel; the closed panels follow a frame later.
    void Init();
    // Reads the game into the closed mountain, sprint and finish panels now (a panel opened
    // before the frame that would have read them does so itself).
    void LoadPanels();
    bool PanelsPending() const { return m_panelsPending; }
    // Takes back the last entry and shows the game as it then is; asks first when that would
    // reopen a closed stage.
    void Undo();
    // The game was taken back elsewhere (the end-of-stage screen's offer): the timer shows it.
    void ResumeAfterUndo();
    void UpdateMainUI();
    // Shows or hides the warning as the session manager's recovery file stands.
    void UpdateJournalWarning();
    // One turn more; false, and the player told why, when the race clock is at its limit.
    bool EndTurn();
    void SaveSession();
    // Saves the game and then runs `then`. A save that meets a newer save of the game asks
    // "Replace the game saved at stage 2, turn 7?" first (Replace, "Save as a new game",
    // Cancel); `then` runs once the game is saved, not on Cancel or a failure.
    void SaveThen(const std::function<void()>& then);
    // Asks about the save the session manager holds back (PendingSave).
    void AskAboutNewerSave(const std::function<void()>& then);
    void SessionUpdated();
    void UpdateSaveBtn();
    void ReturnToMainMenu();
    void ReturnToMainMenu(bool saveSession);

    // The race on this screen has changes that are not on disk (the screen is the current one
    // and the game is not saved).
    bool HasUnsavedChanges() const;
    // Leaves the race by `leave` (to the menu, or closing the app). With unsaved entries asks
    // "Save before quitting?" first: YES saves, then leaves (a failed save keeps the player
    // here, the message says why); NO leaves; CANCEL (or a tap beside the box) stays.
    void LeaveRace(const std::function<void()>& leave);

    // Opens a race-day panel over the timer panel.
    void OpenPanel(QWidget* panel);
    // Gives the screen back to the timer panel.
    void ClosePanels();
    // The panels that fold out over the timer.
    std::vector<QWidget*> Panels() const;

private:
    // Undo without the question.
    void TakeBack();
    // After an entry: unsaved, and its undo offered.
    void EntryMade();
    // After a correction: labels and entry panels from the changed game.
    void RefreshAfterChange();
    void BuildTimerPanel();
    void BuildResultsPanel();
    SessionManager& Manager() const;
    // Leaving loses no entry: the game is saved here, or in the file it came from or last went
    // to.
    bool NothingToLose() const;
    void UpdateOrientation(bool landscape);
    void PlaceJournalWarning();
    void KeepSaveWidth();
    void CoverUnderOffer(bool offered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    void SchedulePanelLoad();
    FrameLoop::Id m_panelLoad = 0;
    bool m_panelsPending = false;
    // What one frame gives to making the closed panels' buttons.
    static constexpr int PANEL_LOAD_SHARE_MS = 8;
    // Up to this many riders the three panels read the game in one frame.
    static constexpr size_t PANELS_READ_AS_ONE = 100;
    // How many of the closed panels have read the game, one a frame, in a large field.
    int m_panelsRead = 0;
    void StepPanelLoad();
    QBoxLayout* m_body = nullptr;
    QBoxLayout* m_column = nullptr;  // the timer panel's column
    // The stage shown and the chain's length, for the line above the stage's name (0: none yet).
    std::pair<int, int> m_stageShown{0, 0};
    void ShowStageNumber();
    QBoxLayout* m_state = nullptr;   // the race state (stage, turn, clock)
    QBoxLayout* m_controls = nullptr;
    QGridLayout* m_grid = nullptr;
    QBoxLayout* m_topBar = nullptr;
    QWidget* m_resultsPanel = nullptr;
};
