// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "screens/Scene.h"

class CustomContentSizeFitter;
class QLabel;
class QPushButton;
class SceneManager;
class SessionManager;
class TimerScene;
class UISession;
class UndoBar;

// The saved-games screen: every game in the saves folder, newest first, each with a load and a
// delete button. Loading resumes a game on the game timer at its saved turn, or, for a save
// taken when a stage's finish was complete, completes that stage again and opens the
// end-of-stage screen. Deleting removes the file at once. No index of the screen list leads
// here: the menu shows it (RunScene), and it hides itself after a load or by its back control.
//
// The store's own files ("teams_data", "stages_data") are not games and are not listed. A
// listed file that cannot be read as a game is reported on the overlay; the current game and
// the screens stay as they were.
class LoadScene : public Scene {
    Q_OBJECT
public:
    explicit LoadScene(const ScreenContext& context, QWidget* parent = nullptr);
    ~LoadScene() override;

    // Borrowed from the context; they outlive the screen.
    SessionManager* sessionManager = nullptr;
    SceneManager* sceneManager = nullptr;
    // The game timer, prepared from a loaded game (borrowed; set by whoever lays out the screens,
    // else the sequencer's, built when a game is first loaded).
    TimerScene* timerScene = nullptr;
    CustomContentSizeFitter* sizeFitter = nullptr;
    QWidget* contentSession = nullptr;
    std::function<UISession*(QWidget* content)> ui_Session;

    QLabel* titleText = nullptr;
    QLabel* emptyText = nullptr;
    QPushButton* backBtn = nullptr;

    // Refreshes the list from the saves folder, then shows the screen.
    void RunScene() override;
    void LoadSession(const std::string& sessionKey);
    // Takes the game's file out of the list at once; it is gone for good only when the offer
    // to take the deletion back ends (a few seconds, another deletion, leaving the list).
    void DeleteSession(const std::string& sessionKey, UISession* btn);
    void UndoDelete();
    UndoBar* undoBar = nullptr;

    // The race set aside when the player answered NO to resuming it at start-up, listed first
    // ("Unsaved race · Stage 2, turn 14") while its file can be resumed, until a newer race is
    // set aside in its place. Resumed or deleted like a saved game; none when there is nothing.
    UISession* unsavedRace = nullptr;
    void ResumeUnsavedRace();
    void DeleteUnsavedRace(UISession* row);
    static QString UnsavedRaceDetails(int stage, int turn);

    // The rows listed now, top to bottom.
    std::vector<UISession*> Rows() const;

    // What the player reads when the listed file of `sessionKey` cannot be opened as a game.
    static QString CannotLoadText(const std::string& sessionKey);
    // ... and when the file has gone from the folder since the list was shown.
    static QString GoneText(const std::string& sessionKey);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Makes the waiting deletion final.
    void PurgeDeleted();
    void Refresh();
    void UpdateEmptyText();
    void RemoveRow(UISession* row);
    SessionManager& Manager() const;
    void Tell(const QString& message) const;

    void ListUnsavedRace();

    std::string m_deleted;  // the game whose deletion can still be taken back
    bool m_deletedRace = false;  // ... or the unsaved race's
    std::string m_held;     // the name its file is held under (SaveBin)
};
