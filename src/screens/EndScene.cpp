// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/EndScene.h"
#include "screens/LiveSharePanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/Standings.h"
#include "screens/ResultsFolded.h"
#include "screens/UndoBar.h"
#include "screens/RowList.h"
#include "screens/SceneManager.h"
#include "screens/ScreenSession.h"
#include "ui/BackKey.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "ui/KeyCommands.h"
#include "ui/ScrollList.h"
#include "ui/Retranslate.h"
#include "ui/Theme.h"
#include "ui/TapSettle.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UIStage.h"
#include "widgets/WrappedCaption.h"

namespace {

// Without a vertical box layout on the container the row is still its child and still shown, but
// nothing positions it.
void AddToList(QWidget* content, QWidget* row) {
    if (auto* list = qobject_cast<QVBoxLayout*>(content->layout())) list->addWidget(row);
    // A row added to a list already on screen is not shown by its parent.
    row->show();
}

// Panels start hidden so that building the screen shows none of them; RunScene and the button
// handlers decide which one appears.
QWidget* NewPanel(QWidget* screen, const char* name) {
    auto* panel = new QWidget(screen);
    panel->setObjectName(QString::fromLatin1(name));
    TapSettle::Watch(panel);
    panel->hide();
    return panel;
}

// `text`, when given, is a source text of the EndScene context.
QLabel* NewLabel(QWidget* parent, const char* name, const char* role, const char* text = nullptr) {
    auto* label = new QLabel(parent);
    if (text) Retranslate::Text(label, [text] { return QCoreApplication::translate("EndScene", text); });
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("role", QString::fromLatin1(role));
    label->setWordWrap(true);
    return label;
}

// `text` is a source text of the EndScene context; `wrapped`: the caption takes two lines
// rather than be cut.
QPushButton* NewButton(QWidget* parent, const char* name, const char* text, bool accent, bool wrapped = false) {
    auto* button = new QPushButton(parent);
    if (wrapped) {
        QLabel* caption = WrapCaption(button);
        Retranslate::Keep(button, [button, caption, text] {
            caption->setText(QCoreApplication::translate("EndScene", text));
            button->setAccessibleName(caption->text());
        });
    } else {
        Retranslate::Text(button, [text] { return QCoreApplication::translate("EndScene", text); });
    }
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(56);
    if (accent) Theme::SetAccent(button);
    return button;
}

}  // namespace

EndScene::EndScene(const ScreenContext& context, QWidget* parent, CSVResultsExporter* exporter)
    : Scene(QStringLiteral("EndScene"), context, parent), sessionManager(context.sessionManager) {
    ui_StartingListRow = [](QWidget* content) {
        auto* row = new UIRiderRow(content);
        AddToList(content, row);
        return static_cast<QWidget*>(row);
    };
    ui_Stage = [](QWidget* content) {
        auto* row = new UIStage(content);
        AddToList(content, row);
        return static_cast<QWidget*>(row);
    };
    BuildLayout(exporter);
    undoBar = new UndoBar(this);
    undoBar->SetKeepsRoom(false);
    KeyCommands::Mark(undoBar->undoBtn, KeyCommands::Command::Undo);
    if (auto* screen = qobject_cast<QBoxLayout*>(layout())) screen->insertWidget(0, undoBar);
    Guard::Connect(undoBar, &UndoBar::undoRequested, this, [this] { UndoStageEnd(); }, "the end-of-stage undo offer");
}

void EndScene::UndoStageEnd() {
    // The sequencer takes the player back to the timer once the entry is taken back.
    if (!sessionManager || !sessionManager->CanUndo() || !m_context.sceneManager) return;
    sessionManager->Undo();
}

void EndScene::BuildLayout(CSVResultsExporter* exporter) {
    auto* screen = new QVBoxLayout(this);
    screen->setContentsMargins(0, 0, 0, 0);
    screen->setSpacing(0);

    // Stage results and final results: a results display with the control that moves on.
    auto resultsPage = [this, screen, exporter](const char* name, ResultsFolded*& results, QPushButton*& button,
                                                 const char* buttonName, const char* buttonText) {
        QWidget* panel = NewPanel(this, name);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        results = new ResultsFolded(m_context, panel, exporter);
        results->SetClosable(false);
        results->show();
        column->addWidget(results, 1);
        button = NewButton(panel, buttonName, buttonText, true, true);
        results->AddAction(button);
        if (m_context.liveShare) {
            QPushButton* live = NewButton(panel, "liveBtn", QT_TR_NOOP("Share live"), false);
            live->setMinimumHeight(48);
            column->addWidget(live);
            m_liveBtns.push_back(live);
            Guard::Connect(live, &QPushButton::clicked, this, [this, panel] { OpenLivePanel(panel); }, "the share live control");
        }
        screen->addWidget(panel, 1);
        return panel;
    };
    resultsPanel = resultsPage("resultsPanel", stageResults, nextStageBtn, "nextStageBtn", QT_TR_NOOP("Next stages"));
    finalResultsPanel = resultsPage("finalResultsPanel", finalResults, menuBtn, "menuBtn", QT_TR_NOOP("Back to the menu"));
    // One main action per page: moving on after a stage, the report after the last one.
    Theme::SetAccent(stageResults->exportBtn, false);
    Theme::SetAccent(menuBtn, false);
    BackKey::Mark(menuBtn);

    // Lists with a heading, a caption and the control that moves on.
    auto listPage = [this, screen](const char* name, QLabel*& header, const char* title, const char* contentName,
                                   QWidget*& content, QPushButton*& button, const char* buttonName,
                                   const char* buttonText) {
        QWidget* panel = NewPanel(this, name);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(16, 24, 16, 16);
        column->setSpacing(12);
        column->addWidget(NewLabel(panel, "titleText", "title", title));
        header = NewLabel(panel, "caption", "caption");
        column->addWidget(header);
        content = ScrollList::Rows(panel, column, contentName, 8, QStringLiteral("scroll"));
        button = NewButton(panel, buttonName, buttonText, true);
        column->addWidget(button);
        screen->addWidget(panel, 1);
        return panel;
    };
    nextStagePanel = listPage("nextStagePanel", nextStagesHeader, QT_TR_NOOP("Stages to come"), "contentNextStages",
                              contentNextStages, startingListBtn, "startingListBtn", QT_TR_NOOP("Starting list"));
    startingListPanel = listPage("startingListPanel", startingListHeader, QT_TR_NOOP("Starting list"),
                                 "contentStartingRows", contentStartingRows, continueBtn, "continueBtn",
                                 QT_TR_NOOP("Start the stage"));

    if (m_context.liveShare) {
        livePanel = new LiveSharePanel(*m_context.liveShare, this);
        livePanel->hide();
        screen->addWidget(livePanel, 1);
        connect(livePanel, &LiveSharePanel::closed, this, [this] {
            livePanel->hide();
            if (m_beforeLive) m_beforeLive->show();
        });
    }

    startingListMenuBtn = NewButton(startingListPanel, "startingListMenuBtn", QT_TR_NOOP("Back to the menu"), false);
    BackKey::Mark(startingListMenuBtn);
    startingListPanel->layout()->addWidget(startingListMenuBtn);
    startingListMenuBtn->hide();

    Guard::Connect(nextStageBtn, &QPushButton::clicked, this, [this] { NextStage(); }, "the end of stage");
    Guard::Connect(startingListMenuBtn, &QPushButton::clicked, this, [this] { ReturnToMainMenu(); }, "the end of stage");
    Guard::Connect(startingListBtn, &QPushButton::clicked, this, [this] { RunStartingList(); }, "the end of stage");
    Guard::Connect(continueBtn, &QPushButton::clicked, this, [this] { ContinueToTimer(); }, "the end of stage");
    Guard::Connect(menuBtn, &QPushButton::clicked, this, [this] { ReturnToMainMenu(); }, "the end of stage");
}

Session& EndScene::CurrentSession() const {
    return ScreenSession::Current(sessionManager, "EndScene");
}

std::vector<QWidget*> EndScene::FoldOutPanels() const { return {stageResults, finalResults}; }

void EndScene::RunScene() {
    // Straight after the group that completed the stage, its undo is on offer here too.
    if (sessionManager && sessionManager->LastEntry().closedStage)
        undoBar->Offer(UndoBar::OfferText(sessionManager->LastEntry().text));
    else
        undoBar->Withdraw();
    nextStagePanel->hide();
    startingListPanel->hide();
    if (livePanel) livePanel->hide();
    const Session& session = CurrentSession();
    // The results are filled before the screen shows, so that showing lays them out once.
    // The last stage, or every rider out of the race: nothing is left to race.
    if (!RaceActions::HasNextStage(session)) {
        resultsPanel->hide();
        finalResults->SetTitle(tr("Final results"));
        finalResults->FillForShowing();
        // The race is over: its final results open on the general standings, not on the last
        // stage's table.
        finalResults->Switch(true);
        // Every page of this screen opens at its top, whatever was scrolled a stage before.
        ScrollList::ToTop(finalResultsPanel);
        finalResultsPanel->show();
    } else {
        finalResultsPanel->hide();
        stageResults->SetTitle(tr("Stage %1 results").arg(Standings::StageProgress(session).stageNumber));
        stageResults->FillForShowing();
        ScrollList::ToTop(resultsPanel);
        resultsPanel->show();
    }
    Scene::RunScene();
}

void EndScene::resizeEvent(QResizeEvent* event) {
    Scene::resizeEvent(event);
    // A short screen (or larger text) leaves the results no row to spare: the live control is
    // then left to the timer of a larger screen.
    const bool room = height() >= 600 && width() >= 340 && Theme::FontScale() <= 1.0;
    for (QPushButton* live : m_liveBtns) live->setVisible(room);
}

void EndScene::OpenLivePanel(QWidget* from) {
    m_beforeLive = from;
    from->hide();
    livePanel->Refresh();
    livePanel->show();
}

void EndScene::NextStage() {
    resultsPanel->hide();
    ScreenSession::Manager(sessionManager, "EndScene").MoveToNextStage();
    const Session& session = CurrentSession();
    DestroyChildObjects::Clear(contentNextStages);
    const auto& stageRun = session.data.stageChain->stageRun;
    for (const Stage& stage : stageRun) {
        auto* row = static_cast<UIStage*>(ui_Stage(contentNextStages));
        row->UpdateUI(stage);
        row->button->setEnabled(false);
    }
    nextStagesHeader->setText(stageRun.size() == 1 ? tr("1 stage left to race")
                                                   : tr("%1 stages left to race").arg(stageRun.size()));
    ScrollList::ToTop(nextStagePanel);
    nextStagePanel->show();
}

void EndScene::RunStartingList() {
    nextStagePanel->hide();
    DestroyChildObjects::Clear(contentStartingRows);
    const Session& session = CurrentSession();
    // Riders out of the race start no more stages.
    for (const Standings::Row& standing : Standings::StartingList(session)) {
        auto* row = static_cast<UIRiderRow*>(ui_StartingListRow(contentStartingRows));
        row->ShowRow(standing);
        row->InsertRank(standing.sRank);
    }
    const Standings::Progress next = Standings::StageProgress(session);
    startingListHeader->setText(tr("Stage %1: %2, in the order of the general classification")
                                    .arg(next.stageNumber)
                                    .arg(QString::fromStdString(next.stageName)));
    ScrollList::ToTop(startingListPanel);
    startingListMenuBtn->hide();
    startingListPanel->show();
}

void EndScene::ContinueToTimer() {
    // The sequencer has told the player why the timer did not open; starting again may fail the
    // same way, so the menu is offered beside it.
    if (m_context.sceneManager && !m_context.sceneManager->StartScene(SceneManager::GAME_TIMER))
        startingListMenuBtn->show();
}

void EndScene::ReturnToMainMenu() {
    if (m_context.sceneManager) m_context.sceneManager->StartScene(SceneManager::MENU);
}
