// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TimerScene.h"
#include "screens/LiveSharePanel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/TimeConverter.h"
#include "screens/BonusFolded.h"
#include "screens/FinishFolded.h"
#include "screens/NotificationHandler.h"
#include "screens/RaceLogFolded.h"
#include "screens/ResultsFolded.h"
#include "screens/UndoBar.h"
#include "screens/SceneManager.h"
#include "ui/BackKey.h"
#include "ui/FollowShape.h"
#include "ui/Guard.h"
#include "ui/KeyCommands.h"
#include "ui/Retranslate.h"
#include "ui/RichText.h"
#include "ui/ScrollList.h"
#include "ui/Retranslate.h"
#include "ui/Theme.h"
#include "ui/TapSettle.h"
#include "widgets/ElidedLabel.h"
#include "widgets/UIBtn.h"

// ---- DisplaySessionId ---------------------------------------------------------------------

DisplaySessionId::DisplaySessionId(QLabel* owner, SessionManager* sessionManager_)
    : QObject(owner), sessionManager(sessionManager_), text(owner) {
    setObjectName(QStringLiteral("DisplaySessionId"));
    owner->installEventFilter(this);
}

void DisplaySessionId::Display() {
    if (!text || !sessionManager || !sessionManager->session) return;
    text->setText(QString::fromStdString(sessionManager->session->data.key));
}

bool DisplaySessionId::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the label is being destroyed it is no QLabel any more, and
    // comparing the QPointer would downcast it.
    if (event->type() == QEvent::Show && watched == text) Display();
    return QObject::eventFilter(watched, event);
}

// ---- TimerScene ---------------------------------------------------------------------------

namespace {

// The questions' texts, in the language spoken when they are asked.
std::string Said(const char* text) { return QCoreApplication::translate("TimerScene", text).toStdString(); }
const char* const SAVE_QUESTION = QT_TRANSLATE_NOOP("TimerScene", "Save before quitting?");
const char* const YES = QT_TRANSLATE_NOOP("TimerScene", "YES");
const char* const NO = QT_TRANSLATE_NOOP("TimerScene", "NO");
const char* const STAY = QT_TRANSLATE_NOOP("TimerScene", "CANCEL");
const char* const REPLACE = QT_TRANSLATE_NOOP("TimerScene", "Replace");
const char* const SAVE_AS_NEW = QT_TRANSLATE_NOOP("TimerScene", "Save as a new game");
const char* const CANCEL = QT_TRANSLATE_NOOP("TimerScene", "Cancel");

// The sheet's sizes of the panel buttons' titles and the cards' captions.
constexpr int TITLE_FLOOR = 20;
constexpr int SIDEWAYS_TITLE_FLOOR = 17;
constexpr int CAPTION_FLOOR = 14;
// The least width of the top bar's save control.
constexpr int SAVE_WIDTH = 104;

// `title` and `caption` are source texts of the TimerScene context.
QPushButton* PanelButton(QWidget* parent, const char* name, const char* title, const char* caption) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    Retranslate::AccessibleName(button, [title] { return QCoreApplication::translate("TimerScene", title); });
    button->setMinimumHeight(84);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(2);
    // Larger text on a narrow phone draws a long title smaller rather than cut it.
    auto* heading = new ElidedLabel(button);
    Retranslate::Text(heading, [title] { return QCoreApplication::translate("TimerScene", title); });
    heading->SetFitFloor(TITLE_FLOOR);
    heading->setObjectName(QStringLiteral("buttonTitle"));
    heading->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A narrow phone shortens the second line with "…" rather than cutting it.
    auto* text = new ElidedLabel(button);
    Retranslate::Text(text, [caption] { return QCoreApplication::translate("TimerScene", caption); });
    text->setObjectName(QStringLiteral("buttonCaption"));
    text->setProperty("role", QStringLiteral("caption"));
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(heading);
    layout->addWidget(text);
    return button;
}

QFrame* Card(QWidget* parent, const char* name, const char* caption, QLabel* value) {
    auto* card = new QFrame(parent);
    card->setObjectName(QString::fromLatin1(name));
    card->setProperty("role", QStringLiteral("card"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(2);
    auto* label = new ElidedLabel(card);
    Retranslate::Text(label, [caption] { return QCoreApplication::translate("TimerScene", caption); });
    label->SetFitFloor(CAPTION_FLOOR);
    label->setProperty("role", QStringLiteral("section"));
    label->setAlignment(Qt::AlignCenter);
    value->setParent(card);
    value->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addWidget(value, 1);
    return card;
}

}  // namespace

TimerScene::TimerScene(const ScreenContext& context, QWidget* parent) : Scene(QStringLiteral("TimerScene"), context, parent) {
    sessionManager = context.sessionManager;
    notificationHandler = context.overlay;

    // The panels share the screen's area; one of them is shown at a time.
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    BuildTimerPanel();
    // A landscape screen puts the race state beside the controls.
    FollowShape::Watch(this, [this](bool landscape) { UpdateOrientation(landscape); });
    stack->addWidget(timerPanel, 0, 0);

    mountain = new BonusFolded(BonusFolded::Type::M, context, this);
    sprint = new BonusFolded(BonusFolded::Type::S, context, this);
    mountain->timerBonusBtn = new UIBtn(mountainBtn);
    sprint->timerBonusBtn = new UIBtn(sprintBtn);
    finish = new FinishFolded(context, this);
    finish->timerPanel = timerPanel;
    results = new ResultsFolded(context, this);
    results->SetClosable(true);
    raceLog = new RaceLogFolded(context, this);
    if (context.liveShare) {
        livePanel = new LiveSharePanel(*context.liveShare, this);
        connect(livePanel, &LiveSharePanel::closed, this, [this] { ClosePanels(); });
    }
    for (QWidget* panel : Panels()) {
        TapSettle::Watch(panel);
        panel->hide();
        stack->addWidget(panel, 0, 0);
    }

    for (BonusFolded* bonus : {mountain, sprint}) {
        connect(bonus, &BonusFolded::saved, this, [this] { EntryMade(); });
        connect(bonus, &BonusFolded::closed, this, [this] { ClosePanels(); });
    }
    connect(finish, &FinishFolded::saved, this, [this] { EntryMade(); });
    connect(results, &ResultsFolded::closed, this, [this] { ClosePanels(); });
    connect(raceLog, &RaceLogFolded::closed, this, [this] { ClosePanels(); });
    connect(raceLog, &RaceLogFolded::corrected, this, [this] {
        SessionUpdated();
        RefreshAfterChange();
    });
    Guard::Connect(undoBar, &UndoBar::undoRequested, this, [this] { Undo(); }, "the undo offer");

    Guard::Connect(endTurnBtn, &QPushButton::clicked, this, [this] {
        if (EndTurn()) EntryMade();
    }, "the end-of-turn control");
    Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] { SaveSession(); }, "the save control");
    Guard::Connect(menuBtn, &QPushButton::clicked, this, [this] { ReturnToMainMenu(); }, "the menu control");
    Guard::Connect(mountainBtn, &QPushButton::clicked, this, [this] { OpenPanel(mountain); }, "the mountain control");
    Guard::Connect(sprintBtn, &QPushButton::clicked, this, [this] { OpenPanel(sprint); }, "the sprint control");
    Guard::Connect(finishBtn, &QPushButton::clicked, this, [this] { OpenPanel(finish); }, "the finish control");
    Guard::Connect(resultsBtn, &QPushButton::clicked, this, [this] { OpenPanel(results); }, "the results control");
    Guard::Connect(raceLogBtn, &QPushButton::clicked, this, [this] {
        raceLog->Load();
        OpenPanel(raceLog);
    }, "the race log control");
    Guard::Connect(undoBtn, &QPushButton::clicked, this, [this] { Undo(); }, "the undo control");
    if (liveBtn)
        Guard::Connect(liveBtn, &QPushButton::clicked, this, [this] {
            livePanel->Refresh();
            OpenPanel(livePanel);
        }, "the share live control");

    Retranslate::Keep(saveBtn, [this] { UpdateSaveBtn(); });
}

TimerScene::~TimerScene() = default;

void TimerScene::BuildTimerPanel() {
    timerPanel = new QWidget(this);
    timerPanel->setObjectName(QStringLiteral("timerPanel"));
    TapSettle::Watch(timerPanel);
    auto* column = new QVBoxLayout(timerPanel);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(14);

    // Top bar: back to the menu, the game's key, save.
    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    menuBtn = new QPushButton(timerPanel);
    Retranslate::Text(menuBtn, [] { return tr("‹ Menu"); });
    menuBtn->setObjectName(QStringLiteral("menuBtn"));
    BackKey::Mark(menuBtn);
    menuBtn->setCursor(Qt::PointingHandCursor);
    menuBtn->setMinimumHeight(52);
    sessionIdText = new ElidedLabel(timerPanel);
    sessionIdText->setObjectName(QStringLiteral("sessionIdText"));
    sessionIdText->setProperty("role", QStringLiteral("caption"));
    sessionIdText->setAlignment(Qt::AlignCenter);
    Retranslate::Keep(sessionIdText, [this] { sessionIdText->setToolTip(tr("The game's key: its saved games carry this name")); });
    new DisplaySessionId(sessionIdText, sessionManager);
    saveBtn = new QPushButton(timerPanel);
    saveBtn->setObjectName(QStringLiteral("saveBtn"));
    saveBtn->setCursor(Qt::PointingHandCursor);
    saveBtn->setMinimumHeight(52);
    saveBtn->setMinimumWidth(SAVE_WIDTH);
    top->addWidget(menuBtn);
    top->addWidget(sessionIdText, 1);
    top->addWidget(saveBtn);
    column->addLayout(top);
    m_topBar = top;

    m_column = column;

    // The body: the race state, then the controls; side by side on a landscape screen.
    m_body = new QBoxLayout(QBoxLayout::TopToBottom);
    m_body->setSpacing(16);
    column->addLayout(m_body, 1);

    // The race state shares its place with the offer to take back the entry just made: the
    // offer lies over the top of the state, where nothing is tapped, and no control moves when
    // it comes or goes, whatever it says.
    auto* stateArea = new QWidget(timerPanel);
    stateArea->setObjectName(QStringLiteral("raceState"));
    auto* stateStack = new QGridLayout(stateArea);
    stateStack->setContentsMargins(0, 0, 0, 0);
    auto* stateBox = new QWidget(stateArea);
    auto* state = new QVBoxLayout(stateBox);
    state->setContentsMargins(0, 0, 0, 0);
    state->setSpacing(14);
    stateStack->addWidget(stateBox, 0, 0);
    undoBar = new UndoBar(stateArea);
    stateStack->addWidget(undoBar, 0, 0, Qt::AlignTop);
    undoBar->installEventFilter(this);
    stageIdHeader = new QLabel(timerPanel);
    stageIdHeader->setObjectName(QStringLiteral("stageIdHeader"));
    stageIdHeader->setAlignment(Qt::AlignCenter);
    stageIdHeader->setWordWrap(true);
    stageIdHeader->setMinimumHeight(72);
    stageNumberText = new QLabel(timerPanel);
    stageNumberText->setObjectName(QStringLiteral("stageNumberText"));
    stageNumberText->setProperty("role", QStringLiteral("section"));
    stageNumberText->setAlignment(Qt::AlignCenter);
    Retranslate::Keep(stageNumberText, [this] { ShowStageNumber(); });
    // Where there is room the state stands clear of the offer's strip; a small phone gives up
    // this room first, and the offer then lies over the stage's name.
    state->addSpacerItem(new QSpacerItem(0, undoBar->KeptHeight(), QSizePolicy::Minimum, QSizePolicy::Preferred));
    state->addStretch(1);
    state->addWidget(stageNumberText);
    state->addWidget(stageIdHeader);
    turnText = new QLabel;
    turnText->setObjectName(QStringLiteral("turnText"));
    timeClock = new QLabel;
    timeClock->setObjectName(QStringLiteral("timeClock"));
    auto* cards = new QHBoxLayout();
    cards->setSpacing(12);
    cards->addWidget(Card(timerPanel, "turnCard", QT_TR_NOOP("TURN"), turnText), 2);
    cards->addWidget(Card(timerPanel, "clockCard", QT_TR_NOOP("RACE CLOCK"), timeClock), 3);
    state->addLayout(cards);
    state->addStretch(1);
    // The offer's height at the least: it covers the state, never a control beside or below.
    stateBox->setMinimumHeight(undoBar->KeptHeight());
    m_body->addWidget(stateArea, 1);
    m_state = state;

    auto* controls = new QVBoxLayout();
    controls->setSpacing(12);
    m_controls = controls;
    endTurnBtn = new QPushButton(timerPanel);
    Retranslate::Text(endTurnBtn, [] { return tr("End turn"); });
    endTurnBtn->setObjectName(QStringLiteral("endTurnBtn"));
    endTurnBtn->setCursor(Qt::PointingHandCursor);
    endTurnBtn->setMinimumHeight(96);
    endTurnBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Theme::SetAccent(endTurnBtn);
    if (m_context.liveShare) {
        // Beside the end of the turn, the one control of the timer as wide as the screen: a sign,
        // not a word, so that the turn's caption keeps its room on a small phone.
        auto* turnRow = new QHBoxLayout();
        turnRow->setSpacing(12);
        turnRow->addWidget(endTurnBtn, 1);
        liveBtn = new QPushButton(QStringLiteral("📡"), timerPanel);
        Retranslate::AccessibleName(liveBtn, [] { return tr("Share live"); }, true);
        liveBtn->setObjectName(QStringLiteral("liveBtn"));
        liveBtn->setCursor(Qt::PointingHandCursor);
        liveBtn->setFixedWidth(60);
        // The sign as large as the captions beside it.
        liveBtn->setStyleSheet(QStringLiteral("font-size: 26px;"));
        liveBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        turnRow->addWidget(liveBtn);
        controls->addLayout(turnRow, 3);
    } else {
        controls->addWidget(endTurnBtn, 3);
    }
    auto* grid = new QGridLayout();
    grid->setSpacing(12);
    m_grid = grid;
    mountainBtn = PanelButton(timerPanel, "mountainBtn", QT_TR_NOOP("Mountain"), QT_TR_NOOP("Summit order"));
    sprintBtn = PanelButton(timerPanel, "sprintBtn", QT_TR_NOOP("Sprint"), QT_TR_NOOP("Sprint order"));
    finishBtn = PanelButton(timerPanel, "finishBtn", QT_TR_NOOP("Finish"), QT_TR_NOOP("Groups at the line"));
    resultsBtn = PanelButton(timerPanel, "resultsBtn", QT_TR_NOOP("Results"), QT_TR_NOOP("Classifications"));
    raceLogBtn = PanelButton(timerPanel, "raceLogBtn", QT_TR_NOOP("Race log"), QT_TR_NOOP("Every entry, to correct"));
    undoBtn = PanelButton(timerPanel, "undoBtn", QT_TR_NOOP("Undo"), QT_TR_NOOP("Take back the last entry"));
    // A lower row than the race controls: a landscape phone has the height for three rows.
    for (QPushButton* small : {raceLogBtn, undoBtn}) small->setMinimumHeight(60);
    KeyCommands::Mark(undoBtn, KeyCommands::Command::Undo);
    // Undo and the log on the top row, away from where a thumb lands after closing a panel.
    grid->addWidget(raceLogBtn, 0, 0);
    grid->addWidget(undoBtn, 0, 1);
    grid->addWidget(mountainBtn, 1, 0);
    grid->addWidget(sprintBtn, 1, 1);
    grid->addWidget(finishBtn, 2, 0);
    grid->addWidget(resultsBtn, 2, 1);
    controls->addLayout(grid, 4);
    m_body->addLayout(controls, 1);

    // In no layout: placed over the race state's room by PlaceJournalWarning.
    journalWarning = new QLabel(timerPanel);
    journalWarning->setObjectName(QStringLiteral("journalWarning"));
    journalWarning->setWordWrap(true);
    journalWarning->setAlignment(Qt::AlignCenter);
    journalWarning->setAttribute(Qt::WA_TransparentForMouseEvents);
    journalWarning->hide();
    timerPanel->installEventFilter(this);
}

bool TimerScene::eventFilter(QObject* watched, QEvent* event) {
    if (watched == undoBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        CoverUnderOffer(event->type() == QEvent::Show);
    if (watched == timerPanel && undoBar->isVisibleTo(timerPanel) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        QMetaObject::invokeMethod(this, [this] { CoverUnderOffer(undoBar->isVisibleTo(timerPanel)); }, Qt::QueuedConnection);
    if (watched == timerPanel && journalWarning && journalWarning->isVisibleTo(timerPanel) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        // After the layout has placed the race state.
        QMetaObject::invokeMethod(this, [this] { PlaceJournalWarning(); }, Qt::QueuedConnection);
    return Scene::eventFilter(watched, event);
}

void TimerScene::CoverUnderOffer(bool offered) {
    // A text the offer lies over is not drawn while it is up: no half line peeks out under it.
    // Its place in the layout stays as it is.
    QWidget* stateArea = undoBar->parentWidget();
    const QRect offer = undoBar->geometry();
    for (QLabel* label : {stageNumberText, stageIdHeader}) {
        const QRect at(label->mapTo(stateArea, QPoint(0, 0)), label->size());
        Theme::SetFlag(label, "covered", offered && label->isVisibleTo(stateArea) && offer.intersects(at));
    }
}

void TimerScene::UpdateJournalWarning() {
    const std::string& failure = sessionManager ? sessionManager->RecoveryFailure() : std::string();
    if (failure.empty()) {
        journalWarning->hide();
        return;
    }
    journalWarning->setText(QString::fromStdString(SessionManager::NotKeptMessage(failure)));
    journalWarning->show();
    journalWarning->raise();
    PlaceJournalWarning();
}

void TimerScene::PlaceJournalWarning() {
    if (!journalWarning->isVisibleTo(timerPanel)) return;
    if (QLayout* layout = timerPanel->layout()) layout->activate();
    // The top of the race state's room below the undo offer's strip: the free room above the
    // stage's name, clear of the offer whether it is up or not.
    QWidget* stateArea = undoBar->parentWidget();
    QRect room(stateArea->mapTo(timerPanel, QPoint(0, 0)), stateArea->size());
    room.setTop(room.top() + undoBar->KeptHeight() + m_state->spacing());
    journalWarning->setGeometry(room.left(), room.top(), room.width(), journalWarning->heightForWidth(room.width()));
}

SessionManager& TimerScene::Manager() const {
    if (!sessionManager || !sessionManager->session) throw std::logic_error("TimerScene without a current session");
    return *sessionManager;
}

std::vector<QWidget*> TimerScene::FoldOutPanels() const { return {mountain, sprint, finish, results, raceLog}; }

std::vector<QWidget*> TimerScene::RiderGrids() const {
    return {finish->contentRiders, mountain->contentRiders, sprint->contentRiders, raceLog->contentRiders};
}

void TimerScene::AddToTopBar(QWidget* control) {
    control->setParent(timerPanel);
    m_topBar->insertWidget(m_topBar->indexOf(saveBtn), control);
}

void TimerScene::RunScene() {
    Manager().OpenStage();
    sessionSaved = false;
    UpdateSaveBtn();
    Init();
}

void TimerScene::LoadScene() {
    // Shows the game the session manager resumed (SessionManager::ResumeGame).
    sessionSaved = true;
    UpdateSaveBtn();
    Init();
}

void TimerScene::Init() {
    UpdateMainUI();
    // The closed panels are read a frame after the timer shows, or at once when one is opened
    // first: refilling their rider grids cost the frame that shows the timer more than the
    // rest of it. What the timer panel shows of them, their buttons' state, is set now.
    mountain->UpdateTimerButton();
    sprint->UpdateTimerButton();
    SchedulePanelLoad();
    // The timer panel alone, whichever panel was open when the screen was left.
    ClosePanels();
    BringToFront();
}

void TimerScene::SchedulePanelLoad() {
    FrameLoop* loop = m_context.frameLoop;
    if (!loop) {
        LoadPanels();
        return;
    }
    if (m_panelLoad) loop->Remove(m_panelLoad);
    m_panelsPending = true;
    m_panelsRead = 0;
    // The end of the frame that shows the timer, then the end of the next one.
    m_panelLoad = loop->AtEndOfFrame(this, [this, loop] { m_panelLoad = loop->AtEndOfFrame(this, [this] { StepPanelLoad(); }); });
}

void TimerScene::StepPanelLoad() {
    m_panelLoad = 0;
    if (!m_panelsPending) return;
    // A game of a larger field than the panels have buttons for makes them first, a frame's
    // share at a time (making a button costs far more than setting it); then the panels read
    // the game, as one, or a large field one panel a frame.
    const QDeadlineTimer share(PANEL_LOAD_SHARE_MS);
    if (mountain->MakeAhead(share) && sprint->MakeAhead(share) && finish->MakeAhead(share)) {
        if (Manager().session->data.riders.size() <= PANELS_READ_AS_ONE) {
            LoadPanels();
            return;
        }
        // Read in the order LoadPanels reads them; a panel opened meanwhile reads all three.
        if (m_panelsRead == 0) mountain->Load();
        else if (m_panelsRead == 1) sprint->Load();
        else finish->Load();
        if (++m_panelsRead == 3) {
            m_panelsRead = 0;
            m_panelsPending = false;
            return;
        }
    }
    if (FrameLoop* loop = m_context.frameLoop) m_panelLoad = loop->AtEndOfFrame(this, [this] { StepPanelLoad(); });
}

void TimerScene::LoadPanels() {
    if (m_panelLoad && m_context.frameLoop) m_context.frameLoop->Remove(m_panelLoad);
    m_panelLoad = 0;
    m_panelsPending = false;
    m_panelsRead = 0;
    mountain->Load();
    sprint->Load();
    finish->Load();
}

void TimerScene::UpdateMainUI() {
    const Session& session = *Manager().session;
    RichText::SetText(turnText, "<color=#FFFF00>" + std::to_string(session.GetTurn() + 1));
    RichText::SetText(timeClock, TimeConverter::GetBasicTimeFromMinutes(session.GetTime()));
    const Stage stage = session.GetCurrentStage();
    stageIdHeader->setText(QString::fromStdString(stage.name + "\n" + std::to_string(stage.length) + " km"));
    m_stageShown = {RaceActions::CurrentStageNumber(session), static_cast<int>(session.data.stageChain->stages.size())};
    ShowStageNumber();
    undoBtn->setEnabled(Manager().CanUndo());
    UpdateJournalWarning();
}

void TimerScene::ShowStageNumber() {
    if (m_stageShown.first == 0) return;
    stageNumberText->setText(tr("STAGE %1 OF %2").arg(m_stageShown.first).arg(m_stageShown.second));
}

void TimerScene::EntryMade() {
    SessionUpdated();
    const SessionManager::EntryDone& last = Manager().LastEntry();
    if (last.recorded) undoBar->Offer(UndoBar::OfferText(last.text));
    UpdateMainUI();
    // The stage's end-of-stage save met a newer one of the game: asked over whichever screen
    // comes next.
    if (last.closedStage && !last.saved && Manager().PendingSave()) AskAboutNewerSave({});
}

void TimerScene::Undo() {
    SessionManager& manager = Manager();
    if (!manager.CanUndo()) return;
    // Within a stage an undo is one tap; one that would reopen a closed stage (the first tap
    // of the next stage) asks first, naming what comes back.
    const SessionManager::UndoDone preview = manager.PreviewUndo();
    if (preview.question.empty() || !notificationHandler) {
        TakeBack();
        return;
    }
    notificationHandler->onConfirmation = Guard::Guarded(
        [this](bool reopen) {
            if (reopen) TakeBack();
        },
        "the reopen-stage answer");
    notificationHandler->DisplayConfirmation(preview.question, Said(YES), Said(NO));
}

void TimerScene::TakeBack() {
    SessionManager& manager = Manager();
    if (!manager.CanUndo()) return;
    const SessionManager::UndoDone done = manager.Undo();
    ResumeAfterUndo();
    undoBar->Note(QString::fromStdString(done.text) + QStringLiteral(" taken back"));
}

void TimerScene::ResumeAfterUndo() {
    // An undo leaves the running save as it was: the game differs from it now.
    SessionUpdated();
    Init();
}

void TimerScene::RefreshAfterChange() {
    UpdateMainUI();
    LoadPanels();
}

bool TimerScene::EndTurn() {
    try {
        Manager().Enter(RaceEntry::Turn());
    } catch (const RaceLog::EntryRefused& e) {
        // The race clock at its limit: the player reads why the turn stays.
        Log::Error(e.what());
        if (notificationHandler) notificationHandler->DisplayNotification("The turn cannot end: " + e.Reason() + ".");
        return false;
    }
    UpdateMainUI();
    return true;
}

void TimerScene::SaveSession() { SaveThen({}); }

void TimerScene::SaveThen(const std::function<void()>& then) {
    // Marked saved only once the file is on disk: a failed write keeps the save control active
    // (the store has told the player).
    SessionManager& manager = Manager();
    const bool saved = manager.SaveSession("");
    if (saved) sessionSaved = true;
    UpdateSaveBtn();
    UpdateJournalWarning();
    if (saved && then) then();
    if (!saved && manager.PendingSave()) AskAboutNewerSave(then);
}

void TimerScene::AskAboutNewerSave(const std::function<void()>& then) {
    NotificationHandler* overlay = notificationHandler;
    if (!overlay) throw std::logic_error("TimerScene has no overlay to ask on");
    // Queued: the question may come from the answer to another one, whose call is still running.
    QMetaObject::invokeMethod(this, [this, overlay, then] {
        SessionManager& manager = Manager();
        if (!manager.PendingSave()) return;
        // The running save, or an end-of-stage save (the stage has closed since).
        const bool running = manager.PendingSave()->fileKey == manager.session->data.key;
        overlay->onConfirmation = Guard::Guarded(
            [this, running, then](bool replace) {
                SessionManager& m = Manager();
                if (!m.PendingSave()) return;
                bool saved = false;
                if (replace) {
                    saved = m.ReplaceNewerSave();
                } else {
                    const std::optional<std::string> key =
                        m_context.sceneManager ? m_context.sceneManager->NewSessionKey() : std::nullopt;
                    if (!key) {
                        m.KeepNewerSave();
                        if (notificationHandler)
                            notificationHandler->DisplayNotification(
                                SessionManager::SaveFailedMessage("No free game name is left for today."));
                        return;
                    }
                    saved = m.SaveAsNewGame(*key);
                    if (auto* shown = sessionIdText->findChild<DisplaySessionId*>()) shown->Display();
                }
                if (saved && running) sessionSaved = true;
                UpdateSaveBtn();
                UpdateJournalWarning();
                if (saved && then) then();
            },
            "the newer save question");
        overlay->DisplayConfirmation(SessionManager::ReplaceQuestion(*manager.PendingSave()), Said(REPLACE),
                                     Said(SAVE_AS_NEW), Said(CANCEL));
    }, Qt::QueuedConnection);
}

void TimerScene::SessionUpdated() {
    sessionSaved = false;
    UpdateSaveBtn();
}

void TimerScene::UpdateSaveBtn() {
    saveBtn->setEnabled(!sessionSaved);
    saveBtn->setText(sessionSaved ? tr("Saved") : tr("Save"));
    Theme::SetAccent(saveBtn, !sessionSaved);
    KeepSaveWidth();
}

void TimerScene::KeepSaveWidth() {
    // One width for "Save" and "Saved": the top bar's controls stay put when the game is saved.
    const QString shown = saveBtn->text();
    int widest = 0;
    for (const QString& text : {tr("Save"), tr("Saved")}) {
        saveBtn->setText(text);
        widest = std::max(widest, saveBtn->sizeHint().width());
    }
    saveBtn->setText(shown);
    saveBtn->setMinimumWidth(std::max(widest, SAVE_WIDTH));
}

void TimerScene::ReturnToMainMenu() {
    LeaveRace([this] { ReturnToMainMenu(false); });
}

void TimerScene::ReturnToMainMenu(bool saveSession) {
    const auto toMenu = [this] {
        if (m_context.sceneManager) m_context.sceneManager->StartScene(SceneManager::MENU);
    };
    // The player asked for the game to be kept: when the file could not be written they stay
    // with the game (the message says why) rather than lose it.
    if (saveSession)
        SaveThen(toMenu);
    else
        toMenu();
}

bool TimerScene::NothingToLose() const {
    // The save control may be active while nothing would be lost: a stage just opened after
    // its end-of-stage save is not in the running save, but that save gives it again.
    return sessionSaved || (sessionManager && sessionManager->IsWritten());
}

bool TimerScene::HasUnsavedChanges() const {
    return !NothingToLose() && m_context.sceneManager && m_context.sceneManager->current == this;
}

void TimerScene::LeaveRace(const std::function<void()>& leave) {
    if (NothingToLose()) {
        leave();
        return;
    }
    NotificationHandler* overlay = notificationHandler;
    if (!overlay) throw std::logic_error("TimerScene has no overlay to ask on");
    overlay->onConfirmation = Guard::Guarded(
        [this, leave](bool saveSession) {
            // A failed save keeps the player with the game; a question about a newer save
            // leaves once it is answered with a save.
            if (saveSession)
                SaveThen(leave);
            else
                leave();
        },
        "the save-before-quitting answer");
    overlay->DisplayConfirmation(Said(SAVE_QUESTION), Said(YES), Said(NO), Said(STAY));
}

void TimerScene::OpenPanel(QWidget* panel) {
    if (m_panelsPending && (panel == mountain || panel == sprint || panel == finish)) LoadPanels();
    // Every panel opens at its top, whatever was scrolled when it closed.
    ScrollList::ToTop(panel);
    timerPanel->hide();
    for (QWidget* other : Panels())
        if (other != panel) other->hide();
    panel->show();
    panel->raise();
}

std::vector<QWidget*> TimerScene::Panels() const {
    std::vector<QWidget*> panels{mountain, sprint, finish, results, raceLog};
    if (livePanel) panels.push_back(livePanel);
    return panels;
}

void TimerScene::ClosePanels() {
    for (QWidget* panel : Panels()) panel->hide();
    timerPanel->show();
}

void TimerScene::UpdateOrientation(bool landscape) {
    // A landscape screen puts the race state beside the controls.
    m_body->setDirection(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);

    // A small phone (320 or 360 wide, 480 to 640 high): smaller figures and lower buttons, the
    // captions under the panel buttons and the game's key left out, so every control stays whole.
    // On its side a small phone gives each of its two columns less than that.
    const bool sideways = landscape && width() < 600;
    const bool narrow = width() < 400 || sideways;
    const bool low = height() < 700;
    // The sheet's smaller sizes for these flags.
    for (QLabel* figure : {turnText, timeClock, stageIdHeader}) {
        Theme::SetFlag(figure, "narrow", narrow);
        Theme::SetFlag(figure, "low", low);
        Theme::SetFlag(figure, "tiny", height() < 560);
    }
    // Larger text takes the room of a smaller phone (its figures stay as large as they were).
    const bool tiny = height() < 560 || (low && Theme::FontScale() > 1.0);
    stageIdHeader->setMinimumHeight(low ? 0 : 72);
    // The cards' captions take the room of their padding beside the controls.
    for (const char* name : {"turnCard", "clockCard"})
        if (auto* card = timerPanel->findChild<QFrame*>(QLatin1String(name)))
            card->layout()->setContentsMargins(sideways ? 8 : 16, 12, sideways ? 8 : 16, 14);
    // Larger text on a narrow phone: the top bar's captions take the room of their padding.
    const bool tightBar = narrow && Theme::FontScale() > 1.0;
    for (QPushButton* button : {menuBtn, saveBtn}) Theme::SetFlag(button, "tight", tightBar);
    // The save control keeps the width of "Saved" too; the bar's gaps give it that room.
    m_topBar->setSpacing(tightBar ? 4 : 8);
    KeepSaveWidth();
    endTurnBtn->setMinimumHeight(tiny ? Theme::TOUCH_TARGET : low ? 60 : 96);
    // The live control gives up its room on a phone with none to spare (or larger text): the
    // end-of-stage screen offers it there.
    if (liveBtn) liveBtn->setVisible(!narrow && !tiny && !sideways && Theme::FontScale() <= 1.0);
    for (QPushButton* button : {raceLogBtn, undoBtn, mountainBtn, sprintBtn, finishBtn, resultsBtn}) {
        if (!button) continue;
        button->setMinimumHeight(tiny ? Theme::TOUCH_TARGET : low ? 56 : 84);
        const int side = sideways ? 4 : narrow ? 6 : 14;
        if (QLayout* inside = button->layout()) inside->setContentsMargins(side, tiny ? 4 : 10, side, tiny ? 4 : 10);
        if (auto* caption = button->findChild<QLabel*>(QStringLiteral("buttonCaption"))) caption->setVisible(!narrow && !low);
        // Beside the race state a long title may be drawn a little smaller still.
        if (auto* title = button->findChild<ElidedLabel*>(QStringLiteral("buttonTitle")))
            title->SetFitFloor(sideways ? SIDEWAYS_TITLE_FLOOR : TITLE_FLOOR);
    }
    m_column->setSpacing(tiny ? 8 : 14);
    const int edge = sideways ? 10 : tiny ? 14 : 20;
    m_column->setContentsMargins(edge, tiny ? 8 : 16, edge, tiny ? 8 : 20);
    m_body->setSpacing(tiny ? 8 : 16);
    m_state->setSpacing(tiny ? 6 : 14);
    m_controls->setSpacing(tiny ? 8 : 12);
    m_grid->setSpacing(sideways ? 6 : tiny ? 8 : 12);
    // "STAGE 1 OF 3" gives way too: the stage's name and length stay.
    stageNumberText->setVisible(!tiny);
    sessionIdText->setVisible(!narrow);
}
