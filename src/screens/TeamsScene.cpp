// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TeamsScene.h"

#include "content/Content.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "screens/NotificationHandler.h"
#include "screens/SceneManager.h"
#include "screens/ScreenSession.h"
#include "screens/SetupLayout.h"
#include "screens/TeamEditFolded.h"
#include "ui/Retranslate.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "ui/ScrollList.h"
#include "widgets/UISelectEditTeam.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// Runs team selection as three panels in one grid cell: the count, the team list and the editor. A
// count button stores figurinesCount and opens the list, where ticks collect team ids in
// selectedTeams and an edit comes back through SaveEditedTeam. RunScene has to run before teams
// can be picked, since it makes the rows and fills the maps keyed by team id that the other
// methods look up. CompleteScene gathers the picked teams and their riders, sorts both and writes
// them into the current session.
TeamsScene::TeamsScene(const ScreenContext& context, QWidget* parent) : Scene(QStringLiteral("TeamsScene"), context, parent) {
    teamsData = BuiltInTeams();
    // The panels share the screen's area; one is shown at a time.
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    BuildCountPanel();
    BuildTeamsPanel();
    BuildEditPanel();
    for (QWidget* panel : {figurinesCountPanel, teamsPanel, teamEditPanel}) stack->addWidget(panel, 0, 0);
    teamsPanel->hide();
    teamEditPanel->hide();
}

TeamsScene::~TeamsScene() = default;

TeamsScene::TeamsData TeamsScene::BuiltInTeams() {
    return StoreJson::Read<TeamsData>(Content::TeamsJson());
}

void TeamsScene::BuildCountPanel() {
    QVBoxLayout* column = nullptr;
    figurinesCountPanel = SetupLayout::Panel(this, "figurinesCountPanel", &column);
    SetupLayout::Header(figurinesCountPanel, column, "countTitle", [] { return tr("FIGURINES"); }, "backBtn", &backBtn);
    // Under the heading the choices scroll when a small screen or larger text leaves them too little room.
    auto* choices = new QWidget();
    choices->setObjectName(QStringLiteral("countChoices"));
    auto* inner = new QVBoxLayout(choices);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(column->spacing());
    column->addWidget(ScrollList::FitOrScroll(figurinesCountPanel, choices, QStringLiteral("countScroll")), 1);
    inner->addWidget(SetupLayout::Caption(choices,
        [] { return tr("How many riders does each team put on the board?"); }));
    inner->addSpacing(12);

    auto* grid = new QGridLayout();
    grid->setSpacing(14);
    for (int count = MIN_FIGURINES; count <= MAX_FIGURINES; ++count) {
        // RunScene finds the button of the current count by this object name, so the two must keep
        // the same pattern.
        const QByteArray name = "countBtn" + QByteArray::number(count);
        auto* button = SetupLayout::ChoiceButton(figurinesCountPanel, name.constData(), [count] { return QString::number(count); },
                                                 [] { return tr("riders per team"); });
        Retranslate::AccessibleName(button, [count] { return tr("%1 riders per team").arg(count); });
        button->setCheckable(true);
        button->setAutoExclusive(true);
        countBtns.push_back(button);
        // Listens to clicked rather than toggled: after a return to this panel the button of the
        // last count is still checked, and pressing it again must open the team list although its
        // state does not change.
        Guard::Connect(button, &QPushButton::clicked, this, [this, count] { SetFigurinesCount(count); },
                       "a figurines count button");
    }
    inner->addLayout(grid);
    m_countGrid = grid;
    PlaceCountButtons();
    inner->addStretch(1);
    inner->addWidget(SetupLayout::Caption(choices,
        [] { return tr("Every team fields the same number of figurines. The next step picks the teams."); }));

    Guard::Connect(backBtn, &QPushButton::clicked, this, [this] {
        if (m_context.sceneManager) m_context.sceneManager->PreviousScene();
    }, "the team screen's back button");
}

void TeamsScene::PlaceCountButtons() {
    // With the four counts 3 to 6, a wide screen gets one row of four. Otherwise there are two
    // columns: the button for 5 has index 2 and lands in row 1, column 0.
    const bool oneRow = width() > height();
    const int columns = oneRow ? static_cast<int>(countBtns.size()) : 2;
    // This runs on every resize, so it stops unless the arrangement changes. m_countColumns starts
    // at 0, which no arrangement uses, so the first call does place the buttons.
    if (columns == m_countColumns) return;
    m_countColumns = columns;
    for (QPushButton* button : countBtns) m_countGrid->removeWidget(button);
    for (int row = 0; row < m_countGrid->rowCount(); ++row) m_countGrid->setRowStretch(row, 0);
    // A grid layout never gives up columns it once had. Going from four columns to two, columns 2
    // and 3 would keep their stretch of 1 and hold space beside the buttons.
    for (int column = 0; column < m_countGrid->columnCount(); ++column) m_countGrid->setColumnStretch(column, 0);
    for (std::size_t i = 0; i < countBtns.size(); ++i) {
        const int index = static_cast<int>(i);
        m_countGrid->addWidget(countBtns[i], index / columns, index % columns);
        m_countGrid->setColumnStretch(index % columns, 1);
    }
}

void TeamsScene::resizeEvent(QResizeEvent* event) {
    Scene::resizeEvent(event);
    PlaceCountButtons();
}

void TeamsScene::BuildTeamsPanel() {
    QVBoxLayout* column = nullptr;
    teamsPanel = SetupLayout::Panel(this, "teamsPanel", &column, SetupLayout::WIDE_COLUMN_MAX_WIDTH);
    SetupLayout::Header(teamsPanel, column, "teamsTitle", [] { return tr("TEAMS"); }, "teamsBackBtn", &teamsBackBtn);
    selectionText = SetupLayout::Caption(teamsPanel, nullptr, "selectionText");
    column->addWidget(selectionText);
    contentEditTeams = SetupLayout::ScrollList(teamsPanel, column, "contentEditTeams", true);
    QBoxLayout* bar = SetupLayout::ButtonBar(column);
    saveBtn = SetupLayout::BarButton(teamsPanel, bar, "saveBtn", [] { return tr("Next"); }, true);

    Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] {
        if (m_context.sceneManager) m_context.sceneManager->NextScene();
    }, "the team screen's forward button");
    // Back to the count: the screen starts over, so no choice saved for one count is kept
    // under another.
    Guard::Connect(teamsBackBtn, &QPushButton::clicked, this, [this] { BackToCount(); },
                   "the team list's back button");
}

void TeamsScene::BackToCount() {
    NotificationHandler* overlay = m_context.overlay;
    // Nothing picked or edited yet: nothing to lose, no question.
    if (!HasChoices() || !overlay) {
        RunScene();
        return;
    }
    // The answer arrives later through this callback. Only a true one resets the screen; otherwise
    // the ticks and edits stay as they are.
    overlay->onConfirmation = Guard::Guarded([this](bool back) {
        if (back) RunScene();
    }, "the team list's back question");
    overlay->DisplayConfirmation(BACK_QUESTION, "GO BACK", "STAY");
}

// An edited team counts even when it is not ticked, as RunScene would drop the edit too. The
// figurines count is left out because it survives a restart.
bool TeamsScene::HasChoices() const { return !selectedTeams.empty() || !editedTeams.empty(); }

void TeamsScene::BuildEditPanel() {
    QVBoxLayout* column = nullptr;
    teamEditPanel = SetupLayout::Panel(this, "teamEditPanel", &column);
    teamEdit = new TeamEditFolded(this, teamEditPanel);
    column->addWidget(teamEdit, 1);
    // The editor's save and cancel close it; save has already handed the team over by then.
    auto close = [this] {
        teamEditPanel->hide();
        teamsPanel->show();
    };
    // The editor connected its own Save to this button in its constructor, and Qt calls slots in
    // the order they were connected, so Save runs first and the panel closes after it.
    Guard::Connect(teamEdit->saveBtn, &QPushButton::clicked, this, close, "the team editor's save button");
    Guard::Connect(teamEdit->cancelBtn, &QPushButton::clicked, this, close, "the team editor's cancel button");
}

void TeamsScene::RunScene() {
    Scene::RunScene();
    teamIdToTeamDic.clear();
    teamIdToSelRidersDic.clear();
    // The map holds plain pointers to the rows, so it is emptied before they are destroyed below.
    uISelectEditTeamsDic.clear();
    editedTeams.clear();
    saveBtn->setEnabled(false);
    figurinesCountPanel->show();
    teamsPanel->hide();
    teamEditPanel->hide();
    DestroyChildObjects::Destroy(contentEditTeams);
    // The rows come from teamsData, which SaveEditedTeam does not write to, so a restart shows the
    // teams without the edits of the previous run.
    for (const Team& team : teamsData.teams) {
        auto* row = new UISelectEditTeam(contentEditTeams);
        contentEditTeams->layout()->addWidget(row);
        row->Set(team, [this](const Team& t) { EditTeam(t); }, [this](const Team& t, bool on) { TeamToggled(t, on); });
        uISelectEditTeamsDic[team.teamId] = row;
        teamIdToTeamDic[team.teamId] = team;
    }
    selectedTeams.clear();
    // figurinesCount is kept from the previous run, so its button comes up checked. On the first
    // run it is 0, and no button has the name countBtn0, so none is checked.
    for (QPushButton* button : countBtns)
        button->setChecked(button->objectName() == QStringLiteral("countBtn%1").arg(figurinesCount));
    UpdateSelectionText();
}

void TeamsScene::SetFigurinesCount(int count) {
    figurinesCount = count;
    DisplayTeamsPanel();
}

void TeamsScene::DisplayTeamsPanel() {
    // A count outside 3 to 6, such as the initial 0, leaves the count panel showing.
    if (figurinesCount < MIN_FIGURINES || figurinesCount > MAX_FIGURINES) return;
    teamsPanel->show();
    figurinesCountPanel->hide();
    // RunScene wrote this line before the count was chosen, so it is written again with the new
    // number.
    UpdateSelectionText();
}

void TeamsScene::TeamToggled(const Team& team, bool toggle) {
    Log::Info(team.name + ":" + (toggle ? "True" : "False"));
    if (toggle) {
        selectedTeams.push_back(team.teamId);
    } else {
        const auto found = std::find(selectedTeams.begin(), selectedTeams.end(), team.teamId);
        if (found != selectedTeams.end()) selectedTeams.erase(found);
    }
    // A race needs at least two teams, so unticking back to one disables the button again.
    saveBtn->setEnabled(selectedTeams.size() > 1);
    UpdateSelectionText();
}

void TeamsScene::EditTeam(const Team& team) {
    Log::Info(team.name);
    // A team enters editedTeams only after SaveEditedTeam has stored its choice of riders, and
    // RunScene empties both together. The at() in the first branch relies on this, as it throws
    // for an unknown id.
    if (std::find(editedTeams.begin(), editedTeams.end(), team) != editedTeams.end())
        teamEdit->Load(team, teamIdToSelRidersDic.at(team.teamId));
    else
        teamEdit->Set(team);
    // The editor opens at its top, whichever team was scrolled through before.
    ScrollList::ToTop(teamEditPanel);
    teamEditPanel->show();
    // Hiding the list with the focus in it would hand the focus on to the next field, the first
    // rider's name, selected (a stray key would replace it). The editor takes it first, so it
    // opens with no field focused.
    teamEdit->setFocus(Qt::OtherFocusReason);
    teamsPanel->hide();
}

void TeamsScene::SaveEditedTeam(const Team& team, const std::vector<Rider>& selected) {
    teamIdToSelRidersDic[team.teamId] = selected;
    teamIdToTeamDic[team.teamId] = team;
    Log::Info(teamIdToTeamDic.at(team.teamId).name);
    // CompleteScene reads each team from its row, so the row has to take over the edited team for
    // the new names to reach the session. It is given the callbacks again along with it.
    uISelectEditTeamsDic.at(team.teamId)
        ->OverrideTeam(team, [this](const Team& t) { EditTeam(t); }, [this](const Team& t, bool on) { TeamToggled(t, on); });
    if (std::find(editedTeams.begin(), editedTeams.end(), team) == editedTeams.end()) editedTeams.push_back(team);
    teamsPanel->show();
}

void TeamsScene::CompleteScene() {
    std::vector<Team> teams;
    std::vector<Rider> riders;
    for (const std::string& teamId : selectedTeams) {
        const Team& team = uISelectEditTeamsDic.at(teamId)->team;
        teams.push_back(team);
        const auto saved = teamIdToSelRidersDic.find(teamId);
        // An edited team brings its saved choice. One that was never saved in the editor brings
        // its first riders, the same ones the editor would have ticked at the start.
        if (saved != teamIdToSelRidersDic.end()) {
            riders.insert(riders.end(), saved->second.begin(), saved->second.end());
        } else {
            // The inner max keeps a negative count from turning into a huge unsigned number, the
            // min keeps the range inside the list: with 4 figurines, a team of 8 gives 4 riders
            // and a team of 3 gives 3.
            const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(figurinesCount, 0)), team.riders.size());
            riders.insert(riders.end(), team.riders.begin(), team.riders.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }
    // Stable, so equal numbers keep the selection order.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const Team& a, const Team& b) { return a.riders.at(0).number < b.riders.at(0).number; });
    // Mixes the riders of all picked teams into one list by number, so neither the order of the
    // teams nor the order of ticking inside a team remains, except between equal numbers.
    std::stable_sort(riders.begin(), riders.end(), [](const Rider& a, const Rider& b) { return a.number < b.number; });

    Session& session = ScreenSession::Current(m_context.sessionManager, "TeamsScene");
    session.data.teams = SharedList<Team>(std::move(teams));
    session.data.riders = SharedList<Rider>(std::move(riders));
    // Called last, once the session holds the teams and riders.
    Scene::CompleteScene();
}

std::vector<QWidget*> TeamsScene::FoldOutPanels() const { return {teamEdit}; }

void TeamsScene::CorrectTeamIds() {
    for (Team team : teamsData.teams) team.UpdateRidersTeamId();
}

// Writes teamsData alone; names and choices edited on this screen live in the maps and rows and
// are not part of it.
void TeamsScene::SaveTeams() { DataHandler::Save(teamsData, KEY); }

// The rows already on the screen stay as they are; RunScene builds them from teamsData, so a
// loaded list shows from its next run.
void TeamsScene::LoadTeams() { teamsData.teams = DataHandler::Load<TeamsData>(KEY).teams; }

void TeamsScene::UpdateSelectionText() {
    const auto ticked = selectedTeams.size();
    // With 4 figurines and 3 ticked teams the line reads "4 riders per team · 3 teams ticked".
    QString text = tr("%1 riders per team · ").arg(figurinesCount);
    if (ticked == 0)
        text += tr("tick at least two teams");
    else if (ticked == 1)
        text += tr("1 team ticked, tick one more");
    else
        text += tr("%1 teams ticked").arg(ticked);
    selectionText->setText(text);
}
