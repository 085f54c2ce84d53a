// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/StartingListScene.h"

#include "core/SessionManager.h"
#include "screens/SceneManager.h"
#include "screens/ScreenSession.h"
#include "screens/SetupLayout.h"
#include "ui/Retranslate.h"
#include "ui/Guard.h"
#include "ui/RowGridLayout.h"
#include "ui/TimedSequence.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UITeamOrderRow.h"
#include "widgets/WrappedCaption.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

namespace {

int AppRandomIndex(int n) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

}  // namespace

StartingListScene::StartingListScene(const ScreenContext& context, QWidget* parent)
    : Scene(QStringLiteral("StartingListScene"), context, parent),
      sessionManager(context.sessionManager),
      randomIndex(AppRandomIndex) {
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout* column = nullptr;
    startingListPanel = SetupLayout::Panel(this, "startingListPanel", &column, SetupLayout::WIDE_COLUMN_MAX_WIDTH);
    SetupLayout::Header(startingListPanel, column, "startingListTitle", [] { return tr("STARTING LIST"); }, "backBtn",
                        &backBtn);
    column->addWidget(SetupLayout::Caption(startingListPanel, [] { return tr("Every rider of the race, by number."); }));
    contentStartingRows = SetupLayout::ScrollList(startingListPanel, column, "contentStartingRows", true);
    m_rowsScroll = startingListPanel->findChild<QScrollArea*>(QStringLiteral("contentStartingRowsScroll"));
    // A scroll or a taller or wider view brings more rows into it.
    Guard::Connect(m_rowsScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ShowRowsInView(); },
                   "the starting list's scroll");
    m_rowsScroll->viewport()->installEventFilter(this);
    contentStartingRows->installEventFilter(this);
    QBoxLayout* bar = SetupLayout::ButtonBar(column);
    teamOrderBtn = SetupLayout::BarButton(startingListPanel, bar, "teamOrderBtn", [] { return tr("Draw team order"); }, true);
    WrapCaption(teamOrderBtn);

    teamOrderPanel = SetupLayout::Panel(this, "teamOrderPanel", &column);
    SetupLayout::Header(teamOrderPanel, column, "teamOrderTitle", [] { return tr("TEAM ORDER"); }, "teamOrderBackBtn",
                        &teamOrderBackBtn);
    teamOrderText = SetupLayout::Caption(teamOrderPanel, nullptr, "teamOrderText");
    column->addWidget(teamOrderText);
    // Two columns where the width allows: a phone on its side shows the whole order at once.
    contentTeamOrder = SetupLayout::ScrollList(teamOrderPanel, column, "contentTeamOrder", true);
    bar = SetupLayout::ButtonBar(column);
    diceBtn = SetupLayout::BarButton(teamOrderPanel, bar, "diceBtn", [] { return tr("Roll the dice"); }, true);
    nextBtn = SetupLayout::BarButton(teamOrderPanel, bar, "nextBtn", [] { return tr("Start the race"); }, true);

    for (QWidget* panel : {startingListPanel, teamOrderPanel}) stack->addWidget(panel, 0, 0);
    teamOrderPanel->hide();
    nextBtn->hide();

    Guard::Connect(teamOrderBtn, &QPushButton::clicked, this, [this] { StartTeamOrder(); }, "the team order button");
    Guard::Connect(diceBtn, &QPushButton::clicked, this, [this] { Dice(); }, "the dice button");
    Guard::Connect(nextBtn, &QPushButton::clicked, this, [this] {
        if (m_context.sceneManager) m_context.sceneManager->NextScene();
    }, "the starting list's forward button");
    Guard::Connect(backBtn, &QPushButton::clicked, this, [this] {
        if (m_context.sceneManager) m_context.sceneManager->PreviousScene();
    }, "the starting list's back button");
    // The team order is a panel of this screen: back shows the starting list again, with the
    // session (and its stages) as it was.
    Guard::Connect(teamOrderBackBtn, &QPushButton::clicked, this, [this] { BackToStartingList(); },
                   "the team order's back button");
}

StartingListScene::~StartingListScene() = default;

void StartingListScene::RunScene() {
    ScreenSession::Manager(sessionManager, "StartingListScene").PrepareRace();
    const Session& session = ScreenSession::Current(sessionManager, "StartingListScene");

    teams.clear();
    // The rows of an earlier visit are refilled as they come into view: making a row costs far
    // more than setting its texts. A smaller field takes the rows it no longer needs out at once.
    m_session = ScreenSession::Manager(sessionManager, "StartingListScene").session;
    m_rowCount = session.data.riders.size();
    while (m_riderRows.size() > m_rowCount) {
        UIRiderRow* extra = m_riderRows.back();
        m_riderRows.pop_back();
        contentStartingRows->layout()->removeWidget(extra);
        extra->hide();
        extra->deleteLater();
    }
    m_filledRows = 0;
    m_shownRows = std::min(m_shownRows, m_riderRows.size());
    // Shown or hidden while the screen is still hidden, which costs next to nothing.
    ShowRows(RowsInView());

    // The team rows likewise, back in the session's order whatever the last draw made of it.
    // Those the field no longer needs are gone from the order at once, though deleted only at
    // the end of the frame: the positions count this visit's rows alone.
    QLayout* order = contentTeamOrder->layout();
    for (UITeamOrderRow* row : m_teamRows) order->removeWidget(row);
    const size_t teamCount = session.data.teams.size();
    while (m_teamRows.size() > teamCount) {
        UITeamOrderRow* extra = m_teamRows.back();
        m_teamRows.pop_back();
        extra->hide();
        extra->deleteLater();
    }
    for (size_t i = 0; i < teamCount; ++i) {
        if (i == m_teamRows.size()) m_teamRows.push_back(new UITeamOrderRow(contentTeamOrder));
        UITeamOrderRow* row = m_teamRows[i];
        order->addWidget(row);
        row->Set(session.data.teams[i]);
        teams.push_back(row);
    }
    for (UITeamOrderRow* row : teams) row->UpdatePosition();

    startingListPanel->show();
    teamOrderPanel->hide();
    diceBtn->show();
    diceBtn->setEnabled(true);
    nextBtn->hide();
    teamOrderText->setText(tr("Roll the dice to draw the order in which the teams line up on the board."));
    Scene::RunScene();
}

void StartingListScene::StartTeamOrder() {
    startingListPanel->hide();
    teamOrderPanel->show();
}

void StartingListScene::BackToStartingList() {
    teamOrderPanel->hide();
    startingListPanel->show();
}

void StartingListScene::Dice() { ShuffleTeams(); }

void StartingListScene::ShuffleTeams() {
    if (!m_draw) m_draw = NewSequence();
    m_draw->Stop();
    m_draw->Clear();

    const int n = static_cast<int>(teams.size());
    diceBtn->setEnabled(false);

    // Rolling phase: each step brings the current bottom row to the top.
    int index = n - 1;
    for (int step = 0; step < shuffleLength && n > 0; ++step) {
        UITeamOrderRow* row = teams[static_cast<std::size_t>(index)];
        m_draw->Then([this, row] { MoveToTop(row); }).Wait(waitBetweenShuffle);
        index = index - 1 < 0 ? n - 1 : index - 1;
    }
    // Random phase, all in one step.
    m_draw->Then([this, n] {
        for (int j = 0; static_cast<double>(j) < static_cast<double>(teamMultiplier) * n; ++j)
            MoveToTop(teams[static_cast<std::size_t>(randomIndex(n))]);
        diceBtn->hide();
        nextBtn->show();
        teamOrderText->setText(tr("Line the teams up on the board in this order, number 1 first."));
    });
    m_draw->Start();
}

void StartingListScene::CompleteScene() { Scene::CompleteScene(); }

size_t StartingListScene::RowsInView() const {
    constexpr int MARGIN = 1;
    const QWidget* viewport = m_rowsScroll->viewport();
    // The view as the list last showed it holds while the window keeps its size; before that,
    // the window bounds it, and a grid not laid out yet may have its widest count of columns.
    if (m_rowsScroll->isVisible()) m_viewFor = window()->size();
    const bool laidOut = contentStartingRows->width() > 0 && viewport->height() > 0 && m_viewFor == window()->size();
    const int view = laidOut ? viewport->height() : std::max(viewport->height(), window()->height());
    const auto* grid = static_cast<const RowGridLayout*>(contentStartingRows->layout());
    const int columns = laidOut ? grid->Columns(contentStartingRows->contentsRect().width()) : grid->Columns(window()->width());
    // A row is never lower than its least height, so this counts rows enough for the view.
    const int pitch = UIRiderRow::MINIMUM_HEIGHT + grid->Spacing();
    const int top = m_rowsScroll->verticalScrollBar()->value();
    const int lines = (top + view) / pitch + 1 + MARGIN;
    return static_cast<size_t>(lines) * static_cast<size_t>(columns);
}

void StartingListScene::ShowRows(size_t upto) {
    upto = std::min(upto, m_rowCount);
    for (size_t i = upto; i < m_shownRows; ++i) m_riderRows[i]->hide();
    while (m_riderRows.size() < upto) {
        auto* row = new UIRiderRow(contentStartingRows);
        // Hidden, a row keeps its place: the list stays as long as the field.
        QSizePolicy policy = row->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        row->setSizePolicy(policy);
        row->hide();
        contentStartingRows->layout()->addWidget(row);
        m_riderRows.push_back(row);
    }
    const std::shared_ptr<Session> session = m_session.lock();
    for (size_t i = m_filledRows; i < upto && session && i < session->data.riders.size(); ++i) {
        m_riderRows[i]->Set(session->data.riders[i], *session);
        m_filledRows = i + 1;
    }
    for (size_t i = m_shownRows; i < m_filledRows && i < upto; ++i) m_riderRows[i]->show();
    m_shownRows = std::min(upto, m_filledRows);
    // The riders whose rows are not made yet hold their places after the rows.
    static_cast<RowGridLayout*>(contentStartingRows->layout())
        ->SetPlacesHeld(static_cast<int>(m_rowCount - m_riderRows.size()), UIRiderRow::MINIMUM_HEIGHT);
}

void StartingListScene::ShowRowsInView() {
    const size_t inView = std::min(RowsInView(), m_rowCount);
    if (inView <= m_shownRows || !isVisible()) return;
    ShowRows(inView);
    contentStartingRows->layout()->activate();
}

bool StartingListScene::eventFilter(QObject* watched, QEvent* event) {
    // The list's width sets its columns: a wider one shows two rows a line.
    if ((watched == m_rowsScroll->viewport() || watched == contentStartingRows) && event->type() == QEvent::Resize)
        Guard::Run("the starting list", [this] { ShowRowsInView(); });
    return Scene::eventFilter(watched, event);
}

void StartingListScene::MoveToTop(UITeamOrderRow* row) {
    auto* layout = static_cast<RowGridLayout*>(contentTeamOrder->layout());
    const int from = layout->indexOf(row);
    layout->removeWidget(row);
    layout->InsertWidget(0, row);
    // The rows above the one moved each go one place down (all of them, had it been elsewhere).
    const int last = from < 0 ? layout->count() - 1 : from;
    for (int i = 0; i <= last; ++i)
        if (auto* moved = qobject_cast<UITeamOrderRow*>(layout->itemAt(i)->widget())) moved->UpdatePosition();
}
