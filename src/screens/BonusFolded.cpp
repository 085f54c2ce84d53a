// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/BonusFolded.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "screens/PanelHeader.h"
#include "screens/RiderPicking.h"
#include "screens/RowList.h"
#include "screens/ScreenSession.h"
#include "ui/Guard.h"
#include "ui/FollowShape.h"
#include "ui/ScrollList.h"
#include "ui/Retranslate.h"
#include "ui/Theme.h"
#include "widgets/UIBonus.h"
#include "widgets/UIBtn.h"
#include "widgets/UIRider.h"
#include "widgets/WrappedLabel.h"
#include "widgets/WrappedCaption.h"

namespace {

QLabel* SectionCaption(QWidget* parent, std::function<QString()> text) {
    auto* label = new WrappedLabel(QString(), parent);
    Retranslate::Text(label, std::move(text));
    label->setProperty("role", QStringLiteral("section"));
    return label;
}

}  // namespace

BonusFolded::BonusFolded(Type type_, const ScreenContext& context, QWidget* parent)
    : QWidget(parent), type(type_), m_context(context) {
    PanelHeader::SetUpPanel(this, type == Type::M ? QStringLiteral("mountain") : QStringLiteral("sprint"));
    sessionManager = context.sessionManager;
    ui_Bonus = RowList::Append<UIBonus>;
    ui_Rider = RowList::Append<UIRider>;
    BuildLayout();
    // In landscape the entry column keeps its width and the riders take the rest.
    FollowShape::Watch(this, [this](bool landscape) {
        m_body->setDirection(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_body->setStretch(0, landscape ? 2 : 0);
        m_body->setStretch(1, landscape ? 3 : 1);
    });
    hide();
}

BonusFolded::~BonusFolded() = default;

void BonusFolded::BuildLayout() {
    QVBoxLayout* column = PanelHeader::PanelColumn(this);

    // Header: closing control, title, stage.
    const PanelHeader::Parts header = PanelHeader::Add(
        this, column, "closeBtn", [] { return tr("Back to the timer"); },
        [this] { return type == Type::M ? tr("Mountain bonus") : tr("Intermediate sprint"); }, "stageText");
    closeBtn = header.back;
    titleText = header.title;
    stageText = header.subtitle;

    // The body: the bonus and its crossing order, then the riders; side by side on a landscape
    // screen.
    m_body = new QBoxLayout(QBoxLayout::TopToBottom);
    m_body->setSpacing(16);
    column->addLayout(m_body, 1);
    // The entry scrolls when a small screen or larger text leaves it too little of the panel.
    auto* entryArea = new QWidget();
    entryArea->setObjectName(QStringLiteral("entryArea"));
    auto* entry = new QVBoxLayout(entryArea);
    entry->setContentsMargins(0, 0, 0, 0);
    entry->setSpacing(10);
    m_entryArea = ScrollList::FitOrScroll(this, entryArea, QStringLiteral("entryScroll"));
    m_body->addWidget(m_entryArea, 0);

    // The stage's bonuses of this kind.
    entry->addSpacing(4);
    entry->addWidget(SectionCaption(this, [this] { return type == Type::M ? tr("SUMMIT") : tr("SPRINT"); }));
    contentBonuses = new QWidget(this);
    contentBonuses->setObjectName(QStringLiteral("contentBonuses"));
    auto* bonuses = new QHBoxLayout(contentBonuses);
    bonuses->setContentsMargins(0, 0, 0, 0);
    bonuses->setSpacing(10);
    bonuses->setAlignment(Qt::AlignLeft);
    entry->addWidget(contentBonuses);

    // The crossing order: recorded riders first, then the pending selection.
    entry->addSpacing(4);
    entry->addWidget(SectionCaption(this, [] { return tr("CROSSING ORDER"); }));
    auto* order = new QHBoxLayout();
    order->setSpacing(8);
    for (int i = 0; i < PLACES; ++i) {
        auto* cell = new QFrame(this);
        cell->setProperty("role", QStringLiteral("card"));
        cell->setObjectName(QStringLiteral("place%1").arg(i + 1));
        cell->setMinimumHeight(80);
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(6, 6, 6, 6);
        cellLayout->setSpacing(0);
        const int points = Session::GetBonusScore(i + 1);
        // Two lines in the narrow cells of a small phone.
        auto* caption = new WrappedLabel(QString(), cell);
        Retranslate::Keep(caption, [caption, i, points] {
            const QString place = UIRider::Ordinal(i + 1);
            caption->setText(points == 1 ? tr("%1 1 pt").arg(place) : tr("%1 %2 pts").arg(place).arg(points));
        });
        caption->setObjectName(QStringLiteral("placeCaption"));
        caption->setProperty("role", QStringLiteral("caption"));
        caption->setAlignment(Qt::AlignCenter);
        auto* label = new QLabel(QStringLiteral("-"), cell);
        label->setObjectName(QStringLiteral("positions%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("role", QStringLiteral("place"));
        cellLayout->addWidget(caption);
        cellLayout->addWidget(label, 1);
        KeepContentHeight(cell);
        order->addWidget(cell, 1);
        positions.push_back(label);
    }
    entry->addLayout(order);
    entry->addStretch(1);

    // The riders, under the cover while no bonus is selected.
    auto* ridersColumn = new QVBoxLayout();
    ridersColumn->setSpacing(10);
    m_body->addLayout(ridersColumn, 1);
    ridersColumn->addSpacing(4);
    ridersColumn->addWidget(SectionCaption(this, [] { return tr("RIDERS · TAP IN CROSSING ORDER"); }));
    auto* ridersArea = new QWidget(this);
    auto* stack = new QGridLayout(ridersArea);
    stack->setContentsMargins(0, 0, 0, 0);
    m_ridersArea = RiderPicking::RiderGrid(ridersArea, &contentRiders);
    m_riderButtons.Watch(m_ridersArea);
    stack->addWidget(m_ridersArea, 0, 0);

    block = new QWidget(ridersArea);
    block->setObjectName(QStringLiteral("block"));
    block->setAttribute(Qt::WA_StyledBackground, true);
    auto* blockLayout = new QVBoxLayout(block);
    blockText = new WrappedLabel(QString(), block);
    blockText->setObjectName(QStringLiteral("blockText"));
    blockText->setAlignment(Qt::AlignCenter);
    blockLayout->addWidget(blockText);
    stack->addWidget(block, 0, 0);
    block->raise();
    ridersColumn->addWidget(ridersArea, 1);

    saveBtn = new QPushButton(this);
    Retranslate::Text(saveBtn, [] { return tr("Save"); });
    saveBtn->setObjectName(QStringLiteral("saveBtn"));
    saveBtn->setMinimumHeight(60);
    saveBtn->setCursor(Qt::PointingHandCursor);
    Theme::SetAccent(saveBtn);
    column->addWidget(saveBtn);

    Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] { SaveAndClose(); }, "the bonus save control");
    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] { Close(); }, "the bonus closing control");
}

SessionManager& BonusFolded::Manager() const { return ScreenSession::Manager(sessionManager, "BonusFolded"); }

Session& BonusFolded::CurrentSession() const { return ScreenSession::Current(sessionManager, "BonusFolded"); }

bool BonusFolded::MakeAhead(const QDeadlineTimer& deadline) {
    return m_riderButtons.MakeAhead(contentRiders, ui_Rider, CurrentSession().data.riders.size(), deadline);
}

void BonusFolded::Load() {
    Session& session = CurrentSession();

    // 1. A fresh selection; the rider buttons are refilled, the bonus buttons made anew.
    selectedRiders.clear();
    riderBtnsDic.clear();
    bonusBtnsDic.clear();
    currentBonusUI = nullptr;
    currentResults = Session::BonusResults{};

    // 2. Every rider in the race when the stage started: one who abandons later in the stage
    // may have crossed a bonus before, also in a game loaded after the abandon.
    m_riderButtons.Begin();
    for (const Rider& rider : RaceActions::RidersOfStage(session)) {
        UIRider* ui = m_riderButtons.Next(contentRiders, ui_Rider, rider, [this](UIRider* clicked) { RiderSelected(clicked); });
        ui->SetTeamColor(RiderPicking::TeamColor(session, rider));
        riderBtnsDic[rider.GetNumber()] = ui;
    }
    m_riderButtons.End(session.data.riders.size());

    // 3. The stage's bonuses of this kind: the stored list itself.
    const Session::StageResults stage = session.stageIdToStageResultsDic.at(session.GetCurrentStageId());
    bonusResultsList = type == Type::M ? stage.mountainResultsList : stage.sprintResultsList;

    // 4. The timer's button: the second call decides.
    if (timerBonusBtn) {
        timerBonusBtn->SetActive(!bonusResultsList.empty());
        timerBonusBtn->SetActive(HasRiderSlots());
    }

    // 5. One button per bonus: the buttons of the last Load are set again (making one costs far
    // more than setting it), those past the stage's bonuses go.
    std::erase_if(m_bonusButtons, [](const QPointer<UIBonus>& ui) { return ui.isNull(); });
    size_t used = 0;
    for (const Session::BonusResults& bonus : bonusResultsList) {
        UIBonus* ui = nullptr;
        if (used < m_bonusButtons.size()) {
            ui = m_bonusButtons[used];
            QObject::disconnect(ui, &QPushButton::clicked, nullptr, nullptr);
            ui->UpdateColor(false);
        } else {
            ui = ui_Bonus(contentBonuses);
            m_bonusButtons.emplace_back(ui);
        }
        ++used;
        ui->Set(bonus, [this](const Session::BonusResults& selected, UIBonus* clicked) { BonusSelected(selected, clicked); });
        bonusBtnsDic[bonus.bonusId] = ui;
    }
    for (size_t i = used; i < m_bonusButtons.size(); ++i) {
        m_bonusButtons[i]->hide();
        m_bonusButtons[i]->deleteLater();
    }
    m_bonusButtons.resize(used);

    const Stage current = session.GetCurrentStage();
    const int count = static_cast<int>(bonusResultsList.size());
    const QString name = QString::fromStdString(current.name);
    Retranslate::Keep(stageText, [this, name, count] {
        if (type == Type::M)
            stageText->setText(count == 1 ? tr("%1 · 1 summit").arg(name) : tr("%1 · %2 summits").arg(name).arg(count));
        else
            stageText->setText(count == 1 ? tr("%1 · 1 sprint").arg(name) : tr("%1 · %2 sprints").arg(name).arg(count));
    }, "stage");

    // 6.
    UpdateUI();
    loaded = true;
    hide();
    m_riderButtons.HideOutOfView();
}

namespace {
bool AnyRiderSlot(const SharedList<Session::BonusResults>& bonuses) {
    return std::any_of(bonuses.begin(), bonuses.end(),
                       [](const Session::BonusResults& b) { return static_cast<int>(b.riderIds.size()) < BonusFolded::PLACES; });
}
}  // namespace

bool BonusFolded::HasRiderSlots() const { return AnyRiderSlot(bonusResultsList); }

void BonusFolded::UpdateTimerButton() {
    if (!timerBonusBtn) return;
    const Session& session = CurrentSession();
    const Session::StageResults& stage = session.stageIdToStageResultsDic.at(session.GetCurrentStageId());
    const SharedList<Session::BonusResults>& bonuses =
        type == Type::M ? stage.mountainResultsList : stage.sprintResultsList;
    timerBonusBtn->SetActive(AnyRiderSlot(bonuses));
}

void BonusFolded::SetRecordedUsable(const Session::BonusResults& bonus, bool usable) {
    for (size_t i = 0; i < bonus.riderIds.size(); ++i) {
        // A recorded rider without a button (out of the race, game reloaded) has nothing to lock.
        const auto found = riderBtnsDic.find(bonus.riderIds[i]);
        if (found == riderBtnsDic.end()) continue;
        // Locked, a recorded rider keeps its cell and shows its crossing place.
        if (usable)
            found->second->SetUsable(true);
        else
            found->second->ShowPlaced(UIRider::Ordinal(static_cast<int>(i) + 1));
    }
}

void BonusFolded::BonusSelected(const Session::BonusResults& selected, UIBonus* ui) {
    ClearSelectedRiders();
    if (currentBonusUI && currentBonusUI != ui) {
        currentBonusUI->UpdateColor(false);
        SetRecordedUsable(currentBonusUI->bonusResults, true);
    }
    currentResults = selected;
    currentBonusUI = ui;
    if (ui) {
        ui->UpdateColor(true);
        SetRecordedUsable(currentResults, false);
    }
    block->hide();
    UpdateUI();
}

void BonusFolded::RiderSelected(UIRider* ui) {
    const auto at = std::find(selectedRiders.begin(), selectedRiders.end(), ui);
    if (at != selectedRiders.end()) {
        selectedRiders.erase(at);
        UpdateAllRidersUI();
        UpdateRidersUI(ui, false);
    } else if (static_cast<int>(currentResults.riderIds.size() + selectedRiders.size()) + 1 <= PLACES) {
        selectedRiders.push_back(ui);
        UpdateRidersUI(ui, true);
    }
    UpdateUI();
    // The crossing order the taps build stays in sight, should the entry scroll.
    if (!positions.empty()) m_entryArea->ensureWidgetVisible(positions.front()->parentWidget(), 0, 0);
}

void BonusFolded::UpdateRidersUI(UIRider* ui, bool selected) {
    RiderPicking::ShowPicked(ui, selected, displayRidersPos, selectedRiders);
}

void BonusFolded::UpdateAllRidersUI() {
    for (UIRider* rider : selectedRiders) UpdateRidersUI(rider, true);
}

void BonusFolded::ClearSelectedRiders() {
    for (UIRider* rider : selectedRiders) UpdateRidersUI(rider, false);
    selectedRiders.clear();
}

void BonusFolded::UpdateUI() {
    const int recorded = static_cast<int>(currentResults.riderIds.size());
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        QString text;
        if (!currentBonusUI)
            text = QStringLiteral("-");
        else if (i < recorded)
            text = QString::fromStdString(currentResults.riderIds[i]);
        else if (i - recorded < static_cast<int>(selectedRiders.size()))
            text = QString::fromStdString(selectedRiders[i - recorded]->rider.GetNumber());
        positions[i]->setText(text);
        // Pending places read in the accent colour, recorded ones in white.
        const bool pending = currentBonusUI && i >= recorded && !text.isEmpty();
        Theme::SetFlag(positions[i], "pending", pending);
    }
    for (const auto& [id, button] : bonusBtnsDic) button->update();
}

void BonusFolded::Save() {
    // No rider picked: nothing to enter, and the game stays as saved as it was.
    if (!currentBonusUI || selectedRiders.empty()) return;
    std::vector<std::string> riderIds;
    for (UIRider* rider : selectedRiders) riderIds.push_back(rider->rider.GetNumber());
    Manager().Enter(RaceEntry::Bonus(type, currentResults.bonusId, riderIds));
    if (!HasRiderSlots() && disableAfterRun && timerBonusBtn) timerBonusBtn->SetActive(false);
}

void BonusFolded::SaveAndClose() {
    const bool entered = currentBonusUI != nullptr && !selectedRiders.empty();
    Save();
    hide();
    if (entered) emit saved();
    emit closed();
}

void BonusFolded::Close() {
    hide();
    emit closed();
}

void BonusFolded::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded || event->spontaneous()) return;
    blockText->setText(bonusResultsList.empty() ? tr("This stage has no bonus of this kind.")
                                                : tr("Every bonus of this stage is full."));
    const auto open = std::find_if(bonusResultsList.begin(), bonusResultsList.end(),
                                   [](const Session::BonusResults& b) { return static_cast<int>(b.riderIds.size()) < PLACES; });
    // The block covers the panel only when no bonus has a place left; selecting one hides it
    // (and fills the places), so it is not shown just to be hidden again.
    if (open != bonusResultsList.end()) {
        BonusSelected(*open, bonusBtnsDic.at(open->bonusId));
        return;
    }
    block->show();
    block->raise();
    UpdateUI();
}

void BonusFolded::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!loaded || event->spontaneous()) return;
    ClearSelectedRiders();
    BonusSelected(Session::BonusResults{}, nullptr);
    UpdateUI();
    // The next opening shows the riders in view; those scrolled to since wait hidden again.
    m_riderButtons.HideOutOfView();
}
