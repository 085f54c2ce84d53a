// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/StageScene.h"

#include "content/Content.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"
#include "screens/SceneManager.h"
#include "screens/ScreenSession.h"
#include "screens/SetupLayout.h"
#include "screens/UndoBar.h"
#include "ui/Retranslate.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "ui/ScrollList.h"
#include "ui/RichText.h"
#include "ui/Theme.h"
#include "widgets/UIRaceStage.h"
#include "widgets/UIChainStage.h"
#include "widgets/UIStage.h"
#include "widgets/WrappedCaption.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace {

// Passes the back button's action on to the connection, with the screen as its context, under one
// shared label for all of them.
void Back(QPushButton* button, QObject* context, std::function<void()> action) {
    Guard::Connect(button, &QPushButton::clicked, context, std::move(action), "a stage screen back button");
}

}  // namespace

// Builds the four panels first, because the add-stage connection and the stage-race rows below
// need the button and the container that the builders create. No chain work starts here:
// stagesList stays empty until a race type is chosen.
StageScene::StageScene(const ScreenContext& context, QWidget* parent) : Scene(QStringLiteral("StageScene"), context, parent) {
    stageData = BuiltInStages();
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    BuildRaceTypePanel();
    BuildStageRacesPanel();
    BuildChainBuilderPanel();
    BuildStagePanel();
    // All four panels share one grid cell, so moving between them is a matter of hide and show. A
    // handler that shows one has to see to it that the one before is hidden.
    for (QWidget* panel : {raceTypePanel, stageRacesPanel, stageChainBuilderPanel, stagePanel})
        stack->addWidget(panel, 0, 0);
    stageRacesPanel->hide();
    stageChainBuilderPanel->hide();
    stagePanel->hide();

    // When the screen is created: the add-stage button, the stage map, the stage-race rows.
    Guard::Connect(addStageBtn, &QPushButton::clicked, this, [this] { StartAddingStage(); }, "the add stage button");
    // Keyed by id for SetStageRaces, which gets nothing but ids from a stage race. If two stages
    // had the same id, the later one would take the place of the earlier.
    for (const Stage& stage : stageData.allStages) stageDic[stage.stageId] = stage;
    for (const StageRace& race : stageData.raceStages) {
        auto* row = new UIRaceStage(contentRaceStages);
        contentRaceStages->layout()->addWidget(row);
        row->Set(race, [this](const StageRace& r) { SetStageRaces(r); });
    }
}

StageScene::~StageScene() = default;

StageScene::StageData StageScene::BuiltInStages() { return StoreJson::Read<StageData>(Content::StagesJson()); }

void StageScene::BuildRaceTypePanel() {
    QVBoxLayout* column = nullptr;
    raceTypePanel = SetupLayout::Panel(this, "raceTypePanel", &column);
    SetupLayout::Header(raceTypePanel, column, "raceTypeTitle", [] { return tr("RACE TYPE"); }, "backBtn", &backBtn);
    column->addWidget(SetupLayout::Caption(raceTypePanel, [] { return tr("What do you race today?"); }));
    column->addSpacing(8);
    stageRaceBtn = SetupLayout::ChoiceButton(raceTypePanel, "stageRaceBtn", [] { return tr("Stage race"); },
        [] { return tr("Several stages with a general classification. Pick them in the order you ride them."); });
    singleRaceBtn = SetupLayout::ChoiceButton(raceTypePanel, "singleRaceBtn", [] { return tr("Single race"); },
        [] { return tr("One stage, one day: pick the stage and go."); });
    stageRacesBtn = SetupLayout::ChoiceButton(raceTypePanel, "stageRacesBtn", [] { return tr("Built-in stage race"); },
        [] { return tr("Start from a prepared tour: its stages only, in any order you like."); });
    // The choices scroll when a small or landscape phone has no room for all three.
    QWidget* choices = ScrollList::Rows(raceTypePanel, column, "raceTypeChoices", 12);
    // The buttons were created on the panel itself; they move into the scrolling container, and
    // their order in this list is their order on screen.
    for (QPushButton* button : {stageRaceBtn, singleRaceBtn, stageRacesBtn}) {
        button->setParent(choices);
        choices->layout()->addWidget(button);
    }

    Guard::Connect(stageRaceBtn, &QPushButton::clicked, this, [this] { SetTypeToStageRace(); }, "the stage race button");
    Guard::Connect(singleRaceBtn, &QPushButton::clicked, this, [this] { SetTypeToSingleDay(); }, "the single race button");
    // A built-in stage race is a stage race: the kind and the header are set first, then the
    // list of races takes the place of the chain builder.
    Guard::Connect(stageRacesBtn, &QPushButton::clicked, this, [this] {
        SetTypeToStageRace();
        // SetTypeToStageRace ends by showing the chain builder, so hiding it has to come after
        // that call.
        stageChainBuilderPanel->hide();
        stageRacesPanel->show();
    }, "the built-in stage races button");
    Back(backBtn, this, [this] {
        if (m_context.sceneManager) m_context.sceneManager->PreviousScene();
    });
}

void StageScene::BuildStageRacesPanel() {
    QVBoxLayout* column = nullptr;
    stageRacesPanel = SetupLayout::Panel(this, "stageRacesPanel", &column);
    SetupLayout::Header(stageRacesPanel, column, "stageRacesTitle", [] { return tr("STAGE RACES"); },
                        "stageRacesBackBtn", &stageRacesBackBtn);
    column->addWidget(SetupLayout::Caption(stageRacesPanel, [] { return tr("Choose a tour, then pick its stages."); }));
    contentRaceStages = SetupLayout::ScrollList(stageRacesPanel, column, "contentRaceStages");
    Back(stageRacesBackBtn, this, [this] {
        stageRacesPanel->hide();
        raceTypePanel->show();
    });
}

void StageScene::BuildChainBuilderPanel() {
    QVBoxLayout* column = nullptr;
    stageChainBuilderPanel = SetupLayout::Panel(this, "stageChainBuilderPanel", &column);
    // The header gets no text here because it depends on the race type; the two SetTypeTo methods
    // fill it in.
    header_StagesInGame = SetupLayout::Header(stageChainBuilderPanel, column, "header_StagesInGame", nullptr,
                                              "chainBackBtn", &chainBackBtn);
    // The summary and the offer to put back a stage taken out share one strip of one height:
    // the offer lies over the summary and the chain below never moves for it.
    auto* summaryStrip = new QWidget(stageChainBuilderPanel);
    summaryStrip->setObjectName(QStringLiteral("chainSummaryStrip"));
    auto* strip = new QGridLayout(summaryStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    chainSummary = SetupLayout::Caption(summaryStrip, nullptr, "chainSummary");
    // The summary and the undo bar go into the same cell, which lets the bar lie over the text.
    strip->addWidget(chainSummary, 0, 0, Qt::AlignVCenter);
    undoBar = new UndoBar(summaryStrip);
    strip->addWidget(undoBar, 0, 0, Qt::AlignVCenter);
    summaryStrip->setMinimumHeight(undoBar->KeptHeight());
    column->addWidget(summaryStrip);
    Guard::Connect(undoBar, &UndoBar::undoRequested, this, [this] { UndoRemove(); }, "the stage removal's undo");
    contentStageChain = SetupLayout::ScrollList(stageChainBuilderPanel, column, "contentStageChain");

    addStageBtn = new QPushButton(contentStageChain);
    Retranslate::Text(addStageBtn, [] { return tr("+  Add stage"); });
    addStageBtn->setObjectName(QStringLiteral("addStageBtn"));
    addStageBtn->setCursor(Qt::PointingHandCursor);
    // StageBuilderInit empties this container with Destroy and then goes on using the button. The
    // tag exempts it; without it the pointer would be left dangling after the first new chain.
    DestroyChildObjects::SetTag(addStageBtn, DestroyChildObjects::IGNORE_DESTROY);
    contentStageChain->layout()->addWidget(addStageBtn);
    addAllStagesBtn = new QPushButton(contentStageChain);
    addAllStagesBtn->setObjectName(QStringLiteral("addAllStagesBtn"));
    addAllStagesBtn->setCursor(Qt::PointingHandCursor);
    QLabel* addAllCaption = WrapCaption(addAllStagesBtn);
    // The caption is a label inside the button, so the button has no text of its own for a screen
    // reader. The accessible name is copied from the caption whenever the text is set.
    Retranslate::Keep(addAllStagesBtn, [this, addAllCaption] {
        addAllCaption->setText(tr("+  Add all stages in order"));
        addAllStagesBtn->setAccessibleName(addAllCaption->text());
    });
    DestroyChildObjects::SetTag(addAllStagesBtn, DestroyChildObjects::IGNORE_DESTROY);
    contentStageChain->layout()->addWidget(addAllStagesBtn);
    Guard::Connect(addAllStagesBtn, &QPushButton::clicked, this, [this] { AddAllStages(); }, "the add-all-stages button");

    QBoxLayout* bar = SetupLayout::ButtonBar(column);
    nextBtn = SetupLayout::BarButton(stageChainBuilderPanel, bar, "nextBtn", [] { return tr("Next"); }, true);
    // The move controls stay in the bar, whichever stage they move: tapped again and again they
    // move the same stage on, however its row travels.
    int at = bar->indexOf(nextBtn);
    // Starts at nextBtn's index and counts up, so both controls land before it in list order. With
    // nextBtn at 0, the up control goes to 0, the down control to 1, and nextBtn ends at 2.
    for (auto [button, name, sign, words, offset] :
         {std::tuple{&moveUpBtn, "moveUpBtn", "▲", QT_TR_NOOP("Move the chosen stage earlier"), -1},
          std::tuple{&moveDownBtn, "moveDownBtn", "▼", QT_TR_NOOP("Move the chosen stage later"), 1}}) {
        auto* control = new QPushButton(QString::fromUtf8(sign), stageChainBuilderPanel);
        control->setObjectName(QString::fromLatin1(name));
        Retranslate::AccessibleName(control, [words = words] { return tr(words); });
        control->setCursor(Qt::PointingHandCursor);
        control->setFixedSize(SetupLayout::BAR_BUTTON_HEIGHT, SetupLayout::BAR_BUTTON_HEIGHT);
        Theme::SetRole(control, "bar");
        bar->insertWidget(at++, control);
        // The click comes long after the loop has ended, so the handler keeps its own copy of the
        // offset.
        const int by = offset;
        Guard::Connect(control, &QPushButton::clicked, this, [this, by] { MoveChosen(by); }, "a stage move control");
        *button = control;
    }
    Guard::Connect(nextBtn, &QPushButton::clicked, this, [this] {
        if (m_context.sceneManager) m_context.sceneManager->NextScene();
    }, "the stage screen's forward button");
    // Goes back to the race types even when the chain was begun from a built-in stage race. The
    // chain itself is left alone here; choosing a type again replaces it.
    Back(chainBackBtn, this, [this] {
        stageChainBuilderPanel->hide();
        raceTypePanel->show();
        nextBtn->setEnabled(false);
    });
}

void StageScene::BuildStagePanel() {
    QVBoxLayout* column = nullptr;
    stagePanel = SetupLayout::Panel(this, "stagePanel", &column);
    SetupLayout::Header(stagePanel, column, "stagesTitle", [] { return tr("AVAILABLE STAGES"); }, "stagesBackBtn",
                        &stagesBackBtn);
    column->addWidget(SetupLayout::Caption(stagePanel, [] { return tr("Tap a stage to add it to the race."); }));
    contentStages = SetupLayout::ScrollList(stagePanel, column, "contentStages");
    // Leaves without a pick: the chain builder comes back with its chain and its undo offer as
    // they were.
    Back(stagesBackBtn, this, [this] {
        RunBuildStageChain();
        stagePanel->hide();
    });
}

// Returns the screen to the race-type choice on each visit. A chain from an earlier visit is not
// cleared here but by StageBuilderInit once a type is chosen, so the forward button stays disabled
// until then.
void StageScene::RunScene() {
    Scene::RunScene();
    addStageBtn->show();
    addStageBtn->setEnabled(true);
    raceTypePanel->show();
    stageRacesPanel->hide();
    stageChainBuilderPanel->hide();
    stagePanel->hide();
    nextBtn->setEnabled(false);
}

void StageScene::SetTypeToStageRace() {
    // Has to be set before StageBuilderInit, which reads it to decide on the add controls and on
    // the wording of the empty summary.
    stageType = StageType::STAGE_RACE;
    stagesList = std::vector<Stage>(stageData.allStages.begin(), stageData.allStages.end());
    StageBuilderInit();
    RichText::SetText(header_StagesInGame, tr(STAGE_RACE_HEADER).toStdString());
    raceTypePanel->hide();
    stageChainBuilderPanel->show();
    Log::Info("Stage Race");
}

// Offers the same stages as a stage race. What limits the chain to one stage is the type:
// UpdateAddButtons takes the add controls away after the first pick, and UndoRemove refuses to put
// a second stage in.
void StageScene::SetTypeToSingleDay() {
    stageType = StageType::SINGLE_DAY;
    stagesList = std::vector<Stage>(stageData.allStages.begin(), stageData.allStages.end());
    StageBuilderInit();
    RichText::SetText(header_StagesInGame, tr(SINGLE_RACE_HEADER).toStdString());
    raceTypePanel->hide();
    stageChainBuilderPanel->show();
    Log::Info("Single Race");
}

// Narrows the offer to the stages of one tour. It leaves stageType and the header alone, relying
// on the button that opened the list of tours having set both through SetTypeToStageRace.
void StageScene::SetStageRaces(const StageRace& stageRace) {
    stagesList.clear();
    // Keeps the tour's own order, which is then the order AddAllStages picks in. An id that the
    // stage map does not hold makes at() throw.
    for (int id : stageRace.stageIds) stagesList.push_back(stageDic.at(id));
    StageBuilderInit();
    stageRacesPanel->hide();
    stageChainBuilderPanel->show();
}

void StageScene::StageBuilderInit() {
    // A new object rather than an emptied one: CompleteScene hands the session this same pointer,
    // so clearing the chain in place would also empty the one the session holds.
    stageChain = std::make_shared<StageChain>();
    m_chosen = nullptr;
    // The kept index belongs to the old chain and means nothing in the new one.
    m_removed.reset();
    undoBar->Withdraw();
    DestroyChildObjects::Destroy(contentStageChain);
    OfferStages();
    // The add-stage button has already been the container's last child; a fresh chain starts
    // with it alone and active again.
    addStageBtn->show();
    addStageBtn->setEnabled(true);
    UpdateAddButtons();
    UpdateChainSummary();
}

// Rebuilds the whole list instead of adding one row, so a stage taken out of the chain returns to
// its own place. With stages 1, 2, 3 and 2 in the chain the rows are 1 and 3; once 2 is taken out
// they are 1, 2, 3. The chain must be up to date before the call.
void StageScene::OfferStages() {
    for (QWidget* child : contentStages->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
    DestroyChildObjects::Destroy(contentStages);
    m_offered.clear();
    for (const Stage& stage : stagesList) {
        if (stageChain->stages.Contains(stage)) continue;
        auto* row = new UIStage(contentStages);
        contentStages->layout()->addWidget(row);
        row->Set(stage, [this](const Stage& s, UIStage* picked) { AddStage(s, picked); });
        m_offered.push_back(row);
    }
}

// Run after a stage is added, taken out or put back. In a stage race, three stages on offer show
// both add controls, one shows just the single add, none hides both. A single race shows the
// single add while its chain is empty, however many stages are still on offer.
void StageScene::UpdateAddButtons() {
    const auto offered = std::count_if(m_offered.begin(), m_offered.end(), [](const QPointer<UIStage>& row) { return !row.isNull(); });
    const bool room = stageType == StageType::SINGLE_DAY ? stageChain->stages.empty() : offered > 0;
    addStageBtn->setVisible(room);
    addStageBtn->setEnabled(room);
    // With one stage left, adding all would do the same as adding one.
    const bool all = stageType == StageType::STAGE_RACE && offered > 1;
    addAllStagesBtn->setVisible(all);
    addAllStagesBtn->setEnabled(all);
    // Both stay below the chain's rows.
    auto* chainLayout = static_cast<QBoxLayout*>(contentStageChain->layout());
    // Taking each out and adding it again moves it to the end of the layout, the single add first.
    // Chain rows therefore fill the layout from index 0, which the row indexes elsewhere count on.
    for (QWidget* control : {static_cast<QWidget*>(addStageBtn), static_cast<QWidget*>(addAllStagesBtn)}) {
        chainLayout->removeWidget(control);
        chainLayout->addWidget(control);
    }
    nextBtn->setEnabled(!stageChain->stages.empty());
    UpdateMoveButtons();
}

void StageScene::StartAddingStage() {
    // The stages on offer from the top of their list, whatever was scrolled for the last pick.
    ScrollList::ToTop(stagePanel);
    stageChainBuilderPanel->hide();
    stagePanel->show();
}

// Called from the picked row's own callback, and by AddAllStages with the stage that the row
// itself holds. The row is therefore hidden now but deleted later, which keeps both the running
// callback and the stage reference valid to the end.
void StageScene::AddStage(const Stage& stage, UIStage* button) {
    button->hide();
    button->deleteLater();
    stageChain->AddStage(stage);
    // The pointer to the picked row turns null only when the row is really deleted. Dropping it
    // now keeps the count in UpdateAddButtons right: of two on offer, one is left, and the add-all
    // control goes.
    std::erase_if(m_offered, [button](const QPointer<UIStage>& row) { return row.isNull() || row == button; });
    // A stage taken out earlier stays out once the chain has changed again.
    m_removed.reset();
    undoBar->Withdraw();

    // The chain already holds the new stage, so its last index is the row's place. With three
    // stages that is 2, just ahead of the add controls.
    AddChainRow(stage, static_cast<int>(stageChain->stages.size()) - 1);

    UpdateAddButtons();
    stageChainBuilderPanel->show();
    stagePanel->hide();
    UpdateChainSummary();
}

UIChainStage* StageScene::AddChainRow(const Stage& stage, int index) {
    auto* row = new UIChainStage(contentStageChain);
    row->setProperty("role", QStringLiteral("chainRow"));
    // The index into the chain serves as the index into the layout, which holds because the rows
    // come first there and the add controls after them.
    static_cast<QBoxLayout*>(contentStageChain->layout())->insertWidget(index, row);
    row->Set(stage, [this](UIChainStage* tapped) { ChooseStage(tapped); },
             [this](UIChainStage* tapped) { RemoveStage(tapped->stage, tapped); });
    row->show();
    return row;
}

// Reads the layout, not the container's children, because the layout follows each move while child
// order does not. The cast leaves out the add controls.
std::vector<UIChainStage*> StageScene::ChainRows() const {
    std::vector<UIChainStage*> rows;
    QLayout* layout = contentStageChain->layout();
    for (int i = 0; i < layout->count(); ++i)
        // A row taken out leaves the layout at once.
        if (auto* row = qobject_cast<UIChainStage*>(layout->itemAt(i)->widget())) rows.push_back(row);
    return rows;
}

void StageScene::RemoveStage(const Stage& stage, UIChainStage* row) {
    const auto at = std::find(stageChain->stages.begin(), stageChain->stages.end(), stage);
    if (at == stageChain->stages.end()) return;
    // Worked out before the removal, since the undo needs the place the stage had.
    const size_t index = static_cast<size_t>(at - stageChain->stages.begin());
    if (!stageChain->RemoveStage(stage)) return;
    // The guarded pointer would clear itself only on deletion; until then ChosenStage would still
    // return a row that has left the chain.
    if (m_chosen == row) m_chosen = nullptr;
    row->hide();
    // Out of the layout before the deferred deletion, so that layout and chain indexes match again
    // straight away.
    contentStageChain->layout()->removeWidget(row);
    row->deleteLater();
    OfferStages();
    UpdateAddButtons();
    UpdateChainSummary();
    // Holds a copy of the stage, which outlives the row. There is room for one removal: taking out
    // a second stage replaces the first, which can then no longer be undone.
    m_removed = Removed{stage, index};
    undoBar->Offer(tr("%1 taken out").arg(QString::fromStdString(UIStage::StageNameText(stage))));
    Log::Info("Stage removed from the chain [" + stage.name + "]");
}

// Restores the index, not the neighbours, since a move does not withdraw the offer. From A, B, C
// take out B (index 1), then move C up to get C, A: the undo puts B's row at 1, giving C, B, A.
void StageScene::UndoRemove() {
    if (!m_removed) return;
    const Removed removed = *m_removed;
    // Cleared before the checks, so the offer is used up even when the stage cannot go back, and a
    // second request does nothing.
    m_removed.reset();
    // A single race holds one stage: a stage picked since takes the place back.
    if (stageChain->stages.Contains(removed.stage) || (stageType == StageType::SINGLE_DAY && !stageChain->stages.empty()))
        return;
    stageChain->InsertStage(removed.index, removed.stage);
    // The size already counts the stage put back, so size minus one is the last valid place and
    // the row cannot land behind the add controls.
    AddChainRow(removed.stage, static_cast<int>(std::min(removed.index, stageChain->stages.size() - 1)));
    OfferStages();
    UpdateAddButtons();
    UpdateChainSummary();
    Log::Info("Stage put back in the chain [" + removed.stage.name + "]");
}

UIChainStage* StageScene::ChosenStage() const { return m_chosen; }

// At most one row is marked at a time: the earlier one loses its mark first. If it is the row just
// tapped, nothing is chosen afterwards and both move controls go off.
void StageScene::ChooseStage(UIChainStage* row) {
    UIChainStage* before = m_chosen;
    if (before) before->SetChosen(false);
    m_chosen = before == row ? nullptr : row;
    if (m_chosen) m_chosen->SetChosen(true);
    UpdateMoveButtons();
}

bool StageScene::MoveChosen(int offset) {
    UIChainStage* row = m_chosen;
    // The chain is asked first and the row moves only if it agreed, so the two cannot drift apart.
    if (!row || !stageChain->MoveStage(row->stage, offset)) return false;
    auto* layout = static_cast<QBoxLayout*>(contentStageChain->layout());
    const int from = layout->indexOf(row);
    layout->removeWidget(row);
    // Taking the row out closes the gap, so the same sum works both ways. For B in A, B, C (from =
    // 1), offset 1 inserts at 2 and gives A, C, B; offset -1 inserts at 0 and gives B, A, C.
    layout->insertWidget(from + offset, row);
    // The chosen stage stays in sight as it travels.
    layout->activate();
    // Looks upwards for the nearest scroll area. The layout was activated just before, so the row
    // already has its new position when the area scrolls to it.
    for (QWidget* up = contentStageChain->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(row, 0, 8);
            break;
        }
    UpdateMoveButtons();
    return true;
}

void StageScene::UpdateMoveButtons() {
    const std::vector<UIChainStage*> rows = ChainRows();
    const auto at = std::find(rows.begin(), rows.end(), m_chosen.data());
    const bool chosen = m_chosen && at != rows.end();
    moveUpBtn->setEnabled(chosen && at != rows.begin());
    // The step past `at` is taken only when a chosen row was found, so it never goes beyond the
    // end. With three rows and the last one chosen, this control is off and the other on.
    moveDownBtn->setEnabled(chosen && at + 1 != rows.end());
}

void StageScene::AddAllStages() {
    // Works on a copy because AddStage erases from m_offered, which would invalidate a loop
    // running over it.
    const std::vector<QPointer<UIStage>> offered = m_offered;
    for (const QPointer<UIStage>& row : offered)
        if (!row.isNull()) AddStage(row->stage, row);
}

void StageScene::RunBuildStageChain() { stageChainBuilderPanel->show(); }

void StageScene::CompleteScene() {
    // The session shares this chain object rather than getting a copy of it.
    ScreenSession::Current(m_context.sessionManager, "StageScene").data.stageChain = stageChain;
    Scene::CompleteScene();
}

void StageScene::SaveStages() { DataHandler::Save(stageData, KEY); }

void StageScene::LoadStages() {
    const StageData loaded = DataHandler::Load<StageData>(KEY);
    stageData.raceStages = loaded.raceStages;
    stageData.allStages = loaded.allStages;
}

// Needed after a stage comes in or goes out, but not after a move, which changes neither the count
// nor the total. Two stages with lengths 150 and 180 read as 2 stages and 330 km.
void StageScene::UpdateChainSummary() {
    const auto count = stageChain->stages.size();
    int km = 0;
    for (const Stage& stage : stageChain->stages) km += stage.length;
    if (count == 0)
        chainSummary->setText(stageType == StageType::SINGLE_DAY ? tr("Add the stage of the day.")
                                                                 : tr("Add stages in the order you ride them."));
    else if (count == 1)
        chainSummary->setText(tr("1 stage · %1 km").arg(km));
    else
        chainSummary->setText(tr("%1 stages · %2 km · tap one to move it").arg(count).arg(km));
}
