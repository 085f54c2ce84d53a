// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "screens/Scene.h"

class CSVResultsExporter;
class QLabel;
class QPushButton;
class QWidget;
class ResultsFolded;
class UndoBar;
class LiveSharePanel;
class Session;
class SessionManager;

// The end-of-stage screen (index 5). With stages left it leads through the results of the
// stage just finished, the stages still to race and the next starting list, and brings the
// game timer back for the next stage; after the last stage it shows the final results. It is
// the one place where the session moves on to the next stage (NextStage). It writes no file.
class EndScene : public Scene {
    Q_OBJECT
public:
    // `exporter` is the report writer of both results panels (borrowed; nullptr: their own).
    explicit EndScene(const ScreenContext& context, QWidget* parent = nullptr, CSVResultsExporter* exporter = nullptr);

    // Borrowed from the context: the session manager outlives every screen.
    SessionManager* sessionManager = nullptr;
    QWidget* resultsPanel = nullptr;
    QWidget* finalResultsPanel = nullptr;
    QWidget* nextStagePanel = nullptr;
    QWidget* startingListPanel = nullptr;
    // "Share live" on the results pages: the live page's panel; none without a share in the
    // context.
    LiveSharePanel* livePanel = nullptr;
    // Row templates: each creates one empty row under the given container.
    std::function<QWidget*(QWidget* content)> ui_StartingListRow;
    std::function<QWidget*(QWidget* content)> ui_Stage;
    QWidget* contentStartingRows = nullptr;
    QWidget* contentNextStages = nullptr;

    // The results displays on the two results panels.
    ResultsFolded* stageResults = nullptr;
    ResultsFolded* finalResults = nullptr;

    // The controls that move on: NextStage (results), RunStartingList (stages to come), the
    // game timer for the next stage (starting list), and the menu (final results).
    QPushButton* nextStageBtn = nullptr;
    QPushButton* startingListBtn = nullptr;
    QPushButton* continueBtn = nullptr;
    // Shown on the starting list once the game timer could not be opened from it: the way on
    // that is left (the stage's end-of-stage save keeps the game).
    QPushButton* startingListMenuBtn = nullptr;
    QPushButton* menuBtn = nullptr;

    QLabel* nextStagesHeader = nullptr;
    QLabel* startingListHeader = nullptr;

    // Offers, right after the group that completed the stage, to take it back.
    UndoBar* undoBar = nullptr;

    void RunScene() override;
    std::vector<QWidget*> FoldOutPanels() const override;
    // The offer's Undo: the stage reopens on the timer.
    void UndoStageEnd();
    // Shows the live panel in place of the results page `from`, which comes back when it closes.
    void OpenLivePanel(QWidget* from);
    QWidget* m_beforeLive = nullptr;
    std::vector<QPushButton*> m_liveBtns;
    void resizeEvent(QResizeEvent* event) override;
    void NextStage();
    void RunStartingList();
    // The starting list's continue control: the game timer with its run step, for the new
    // current stage.
    void ContinueToTimer();
    // The final results' control: back to the menu.
    void ReturnToMainMenu();

private:
    void BuildLayout(CSVResultsExporter* exporter);
    Session& CurrentSession() const;
};
