// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/FinishFolded.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "core/TimeConverter.h"
#include "screens/NotificationHandler.h"
#include "screens/PanelHeader.h"
#include "screens/RiderPicking.h"
#include "screens/RowList.h"
#include "screens/ScreenSession.h"
#include "screens/SceneManager.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/Guard.h"
#include "ui/Retranslate.h"
#include "ui/RichText.h"
#include "ui/FollowShape.h"
#include "ui/ScrollList.h"
#include "ui/Theme.h"
#include "ui/TapSettle.h"
#include "widgets/UINumber.h"
#include "widgets/UIRider.h"
#include "widgets/WrappedCaption.h"

namespace {

// What a placed rider's button shows: the stage place, or that the rider abandoned.
QString PlaceMark(const Session::RiderResults& result) {
    return result.disabled || result.time < 0 ? QCoreApplication::translate("FinishFolded", "DNF") : UIRider::Ordinal(result.rank);
}

QLabel* SectionCaption(QWidget* parent, std::function<QString()> text) {
    auto* label = new QLabel(parent);
    Retranslate::Text(label, std::move(text));
    label->setProperty("role", QStringLiteral("section"));
    label->setWordWrap(true);
    return label;
}

}  // namespace

FinishFolded::FinishFolded(const ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    PanelHeader::SetUpPanel(this, QStringLiteral("finish"));
    sessionManager = context.sessionManager;
    sceneManager = context.sceneManager;
    ui_Rider = RowList::Append<UIRider>;
    BuildLayout();
    // A landscape screen has room for two rows of seconds fewer: ten to a row.
    FollowShape::Watch(this, [this](bool landscape) { ArrangeTimes(landscape ? 10 : 5); });
    hide();
}

FinishFolded::~FinishFolded() = default;

void FinishFolded::BuildLayout() {
    QVBoxLayout* column = PanelHeader::PanelColumn(this);

    const PanelHeader::Parts header =
        PanelHeader::Add(this, column, "closeBtn", [] { return tr("Back"); }, [] { return tr("Finish"); }, "clockText");
    closeBtn = header.back;
    titleText = header.title;
    clockText = header.subtitle;

    // Step 1: the seconds within the current race minute, or the abandon choice.
    selectTimePanel = new QWidget(this);
    selectTimePanel->setObjectName(QStringLiteral("selectTimePanel"));
    TapSettle::Watch(selectTimePanel);
    auto* timeColumn = new QVBoxLayout(selectTimePanel);
    timeColumn->setContentsMargins(0, 6, 0, 0);
    timeColumn->setSpacing(10);
    timeColumn->addWidget(SectionCaption(selectTimePanel, [] { return tr("SECONDS INTO THE MINUTE AT WHICH THE GROUP CROSSED"); }));
    contentTimes = new QWidget(selectTimePanel);
    contentTimes->setObjectName(QStringLiteral("contentTimes"));
    auto* times = new QVBoxLayout(contentTimes);
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(12);
    // The seconds in a grid of their own, numbered the way the authoring tool numbers a grid:
    // 0, 2, 4, ... in child order, each labelled with two digits; the abandon choice below.
    auto* secondsGrid = new QWidget(contentTimes);
    secondsGrid->setObjectName(QStringLiteral("secondsGrid"));
    auto* seconds = FlexibleGridLayout::Columns(secondsGrid, 5);
    for (int i = 0; i < SECONDS_BUTTONS; ++i) {
        const int value = i * SECONDS_STEP;
        auto* button = new QPushButton(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')), secondsGrid);
        button->setObjectName(QStringLiteral("time%1").arg(value));
        Retranslate::AccessibleName(button, [value] { return tr("%1 seconds").arg(value); });
        button->setMinimumHeight(48);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setCursor(Qt::PointingHandCursor);
        new UINumber(button, value);
        seconds->addWidget(button);
    }
    times->addWidget(secondsGrid, 1);
    auto* abandon = new QPushButton(contentTimes);
    abandon->setObjectName(QStringLiteral("abandonBtn"));
    abandon->setMinimumHeight(56);
    abandon->setCursor(Qt::PointingHandCursor);
    QLabel* abandonCaption = WrapCaption(abandon);
    Retranslate::Keep(abandon, [abandon, abandonCaption] {
        abandonCaption->setText(tr("Abandon (did not finish)"));
        abandon->setAccessibleName(abandonCaption->text());
    });
    new UINumber(abandon, RaceActions::ABANDON);
    times->addWidget(abandon);
    // The seconds scroll when a small screen or larger text leaves them too little of the panel.
    timeColumn->addWidget(ScrollList::FitOrScroll(selectTimePanel, contentTimes, QStringLiteral("timesScroll")), 1);
    column->addWidget(selectTimePanel, 1);

    // Step 2: the riders of the group in crossing order.
    selectRidersPanel = new QWidget(this);
    selectRidersPanel->setObjectName(QStringLiteral("selectRidersPanel"));
    TapSettle::Watch(selectRidersPanel);
    auto* ridersColumn = new QVBoxLayout(selectRidersPanel);
    ridersColumn->setContentsMargins(0, 6, 0, 0);
    ridersColumn->setSpacing(10);
    ridersCaption = SectionCaption(selectRidersPanel, [] { return QString(); });
    ridersCaption->setObjectName(QStringLiteral("ridersCaption"));
    ridersColumn->addWidget(ridersCaption);
    groupStrip = new QFrame(selectRidersPanel);
    groupStrip->setObjectName(QStringLiteral("groupStrip"));
    groupStrip->setProperty("role", QStringLiteral("card"));
    auto* stripLayout = new QVBoxLayout(groupStrip);
    stripLayout->setContentsMargins(14, 8, 14, 8);
    // One line that scrolls sideways, the last rider tapped in view: a large group never makes
    // the strip taller and pushes the riders under the finger.
    auto* groupScroll = new QScrollArea(groupStrip);
    groupScroll->setObjectName(QStringLiteral("groupScroll"));
    groupScroll->setFrameShape(QFrame::NoFrame);
    groupScroll->setWidgetResizable(true);
    groupScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groupScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groupText = new QLabel();
    groupText->setObjectName(QStringLiteral("groupText"));
    groupText->setWordWrap(false);
    groupText->setAlignment(Qt::AlignCenter);
    groupScroll->setWidget(groupText);
    ScrollList::FingerScroll(groupScroll);
    QScrollBar* sideways = groupScroll->horizontalScrollBar();
    connect(sideways, &QScrollBar::rangeChanged, groupScroll, [sideways](int, int most) { sideways->setValue(most); });
    stripLayout->addWidget(groupScroll);
    // One height, set once: a line of the group's large type, or the two lines the hint of an
    // empty group may take in its smaller one.
    groupText->ensurePolished();
    const int groupLine = groupText->fontMetrics().lineSpacing();
    Theme::SetFlag(groupText, "empty", true);
    const int hintLines = 2 * groupText->fontMetrics().lineSpacing();
    groupScroll->setFixedHeight(std::max(groupLine, hintLines) + 4);
    groupStrip->setFixedHeight(std::max(64, groupScroll->height() + 16));
    ridersColumn->addWidget(groupStrip);
    m_ridersArea = RiderPicking::RiderGrid(selectRidersPanel, &contentRiders);
    ridersColumn->addWidget(m_ridersArea, 1);
    auto* bar = new QHBoxLayout();
    bar->setSpacing(12);
    clearBtn = new QPushButton(selectRidersPanel);
    Retranslate::Text(clearBtn, [] { return tr("Clear"); });
    clearBtn->setObjectName(QStringLiteral("clearBtn"));
    clearBtn->setMinimumHeight(60);
    clearBtn->setCursor(Qt::PointingHandCursor);
    // Its third of a narrow phone's row holds "Clear" with the bars' smaller padding.
    Theme::SetFlag(clearBtn, "tight", true);
    saveBtn = new QPushButton(selectRidersPanel);
    Retranslate::Text(saveBtn, [] { return tr("Save"); });
    saveBtn->setObjectName(QStringLiteral("saveBtn"));
    saveBtn->setMinimumHeight(60);
    saveBtn->setCursor(Qt::PointingHandCursor);
    Theme::SetAccent(saveBtn);
    // The save is the wider of the two, unless larger text needs the room for "Clear".
    bar->addWidget(clearBtn, 1);
    bar->addWidget(saveBtn, Theme::FontScale() > 1.0 ? 1 : 2);
    ridersColumn->addLayout(bar);
    column->addWidget(selectRidersPanel, 1);
    UpdateGroupStrip();
    selectRidersPanel->hide();

    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] { Back(); }, "the finish closing control");
    Guard::Connect(clearBtn, &QPushButton::clicked, this, [this] { DeselectRiders(); }, "the finish clearing control");
    Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] { Save(); }, "the finish save control",
                   Guard::Tell{"Finish group not entered: ", "This group could not be entered: "});
    saveBtn->setEnabled(false);
}

SessionManager& FinishFolded::Manager() const { return ScreenSession::Manager(sessionManager, "FinishFolded"); }

Session& FinishFolded::CurrentSession() const { return ScreenSession::Current(sessionManager, "FinishFolded"); }

bool FinishFolded::MakeAhead(const QDeadlineTimer& deadline) {
    return m_riderButtons.MakeAhead(contentRiders, ui_Rider, CurrentSession().data.riders.size(), deadline);
}

void FinishFolded::Load() {
    Session& session = CurrentSession();

    riderIdToUiDic.clear();
    selectedRiders.clear();
    m_riderButtons.Begin();

    // Every rider in the race when the stage started, each in its cell until the stage ends:
    // those placed already (also in a game loaded in the middle of a stage) show their place
    // and take no tap, so a grid never closes up under the finger between two groups.
    const Session::StageResults stage = session.GetCurrentStageResults();
    std::map<std::string, Session::RiderResults> placed;
    for (const Session::RiderResults& r : stage.riderResultsList) placed.emplace(r.riderId, r);
    for (const Rider& rider : RaceActions::RidersOfStage(session)) {
        UIRider* ui = m_riderButtons.Next(contentRiders, ui_Rider, rider, [this](UIRider* clicked) { RiderSelected(clicked); });
        ui->SetTeamColor(RiderPicking::TeamColor(session, rider));
        if (const auto done = placed.find(rider.GetNumber()); done != placed.end()) {
            ui->ShowPlaced(PlaceMark(done->second));
            continue;
        }
        // A later rider with the same number replaces the entry; its earlier button goes.
        if (const auto old = riderIdToUiDic.find(rider.GetNumber()); old != riderIdToUiDic.end()) RemoveButton(old->second);
        riderIdToUiDic[rider.GetNumber()] = ui;
    }
    m_riderButtons.End(session.data.riders.size());

    // The time buttons, wired once.
    if (!loaded) {
        for (QPushButton* button : contentTimes->findChildren<QPushButton*>()) {
            const UINumber* number = UINumber::Of(button);
            if (!number) continue;
            const int value = number->number;
            Guard::Connect(button, &QPushButton::clicked, this, [this, value] { TimeSelected(value); }, "a finish time button");
        }
    }
    loaded = true;
}

void FinishFolded::TimeSelected(int32_t seconds_) {
    seconds = seconds_;
    if (seconds == RaceActions::ABANDON) {
        ridersCaption->setText(tr("RIDERS WHO ABANDON · TAP EACH ONE"));
        Theme::SetFlag(ridersCaption, "alert", true);
    } else {
        const Session& session = CurrentSession();
        const QString at = RichText::PlainText(QString::fromStdString(TimeConverter::GetTimeFromSeconds(static_cast<int32_t>(RaceActions::FinishClock(session, seconds)))));
        ridersCaption->setText(tr("GROUP AT %1 · TAP IN CROSSING ORDER").arg(at));
        Theme::SetFlag(ridersCaption, "alert", false);
    }
    UpdateGroupStrip();
    // The riders from the top of their grid, whatever was scrolled for the last group.
    ScrollList::ToTop(selectRidersPanel);
    selectRidersPanel->show();
    selectTimePanel->hide();
}

void FinishFolded::RiderSelected(UIRider* ui) {
    const auto at = std::find(selectedRiders.begin(), selectedRiders.end(), ui);
    if (at != selectedRiders.end()) {
        selectedRiders.erase(at);
        UpdateRidersUI(ui, false);
        UpdateAllRidersUI();
    } else {
        selectedRiders.push_back(ui);
        UpdateRidersUI(ui, true);
    }
    UpdateSaveBtn();
}

void FinishFolded::UpdateSaveBtn() {
    saveBtn->setEnabled(!selectedRiders.empty());
    UpdateGroupStrip();
}

void FinishFolded::UpdateGroupStrip() {
    QStringList numbers;
    for (const UIRider* rider : selectedRiders) numbers << QString::fromStdString(rider->rider.GetNumber());
    const bool empty = numbers.isEmpty();
    // Abandoning riders do not cross: the empty strip asks for them as what they are.
    const QString none = seconds == RaceActions::ABANDON ? tr("No rider yet: tap each rider who abandons")
                                                         : tr("No rider yet: tap them as they crossed");
    groupText->setText(empty ? none : numbers.join(QStringLiteral("  ·  ")));
    Theme::SetFlag(groupText, "empty", empty);
    // The hint wraps within the strip's height; the numbers stay on one line that scrolls.
    groupText->setWordWrap(empty);
    groupText->setAccessibleName(empty ? groupText->text()
                                       : tr("The group in crossing order: %1").arg(numbers.join(QStringLiteral(", "))));
}

void FinishFolded::DeselectRiders() {
    ClearSelectedRiders();
    saveBtn->setEnabled(false);
}

void FinishFolded::UpdateRidersUI(UIRider* ui, bool selected) {
    RiderPicking::ShowPicked(ui, selected, displayRidersPos, selectedRiders);
}

void FinishFolded::UpdateAllRidersUI() {
    for (UIRider* rider : selectedRiders) UpdateRidersUI(rider, true);
}

void FinishFolded::ClearSelectedRiders() {
    for (UIRider* rider : selectedRiders) UpdateRidersUI(rider, false);
    selectedRiders.clear();
    UpdateGroupStrip();
}

// Hidden, not destroyed: the next Load refills it for another rider.
void FinishFolded::RemoveButton(UIRider* ui) { ui->hide(); }

void FinishFolded::Save() {
    std::vector<std::string> riderIds;
    for (UIRider* ui : selectedRiders) riderIds.push_back(ui->rider.GetNumber());
    // The group that would end the stage while a sprint or a summit has no riders: the player
    // may have forgotten to enter it, and a closed stage takes its bonuses with it. NO keeps
    // the group picked here.
    const std::string question = Manager().QuestionBefore(RaceEntry::Finish(seconds, riderIds));
    NotificationHandler* overlay = m_context.overlay;
    if (question.empty() || !overlay) {
        SaveGroup();
        return;
    }
    overlay->onConfirmation = Guard::Guarded(
        [this](bool end) {
            if (end) SaveGroup();
        },
        "the end-the-stage answer");
    overlay->DisplayConfirmation(question, "YES", "NO");
}

void FinishFolded::SaveGroup() {
    std::vector<std::string> riderIds;
    for (UIRider* ui : selectedRiders) riderIds.push_back(ui->rider.GetNumber());

    // The abandoning riders join disabledRiders before the batch goes in. A group the session
    // refuses (only a crafted save can lead there) keeps its riders on offer. The session, not
    // the buttons left, tells whether this group placed the last rider of the stage.
    const SessionManager::EntryDone done = Manager().Enter(RaceEntry::Finish(seconds, riderIds));
    // The riders just placed keep their cells, shown with the places the session gave them;
    // those placed before show theirs as they now stand (a group entered late may rank ahead).
    std::map<std::string, Session::RiderResults> placed;
    for (const Session::RiderResults& r : CurrentSession().GetCurrentStageResults().riderResultsList) placed.emplace(r.riderId, r);
    for (UIRider* ui : selectedRiders) {
        riderIdToUiDic.erase(ui->rider.GetNumber());
        UpdateRidersUI(ui, false);
        ui->ShowPlaced(QStringLiteral("-"));
    }
    for (UIRider* ui : contentRiders->findChildren<UIRider*>(Qt::FindDirectChildrenOnly)) {
        if (!RiderPicking::Offered(ui) || ui->PlacedMark().isEmpty()) continue;
        if (const auto done = placed.find(ui->rider.GetNumber()); done != placed.end())
            ui->ShowPlaced(PlaceMark(done->second));
        else
            RemoveButton(ui);
    }
    selectedRiders.clear();
    saveBtn->setEnabled(false);
    emit saved();

    // When the entry completed the stage it has written the end-of-stage save (a failure has
    // been told to the player; the stage closes in memory either way) and the sequencer has
    // moved on to the end-of-stage screen; the timer stays when that screen could not open
    // (the player has been told why).
    const bool ended = done.closedStage && sceneManager && sceneManager->sceneIndex == SceneManager::END_OF_STAGE;
    if (!ended) ShowTimerPanel();
    hide();
}

int32_t FinishFolded::StepSeconds(int32_t seconds, int by) {
    if (by == 0) return seconds;
    // The offered second at or below (moving up) or at or above (moving down), then the steps.
    const int32_t from = by > 0 ? seconds / SECONDS_STEP : (seconds + SECONDS_STEP - 1) / SECONDS_STEP;
    return std::clamp((from + by) * SECONDS_STEP, 0, LAST_SECONDS);
}

void FinishFolded::ShowTimerPanel() {
    if (timerPanel) timerPanel->show();
}

void FinishFolded::Back() {
    if (selectRidersPanel->isVisible()) {
        // Back to the seconds: the group is entered again from its time.
        ClearSelectedRiders();
        saveBtn->setEnabled(false);
        selectRidersPanel->hide();
        selectTimePanel->show();
        return;
    }
    hide();
    ShowTimerPanel();
}

void FinishFolded::ArrangeTimes(int columns) {
    if (columns == m_timeColumns) return;
    m_timeColumns = columns;
    auto* grid = contentTimes->findChild<QWidget*>(QStringLiteral("secondsGrid"));
    if (auto* seconds = grid ? qobject_cast<FlexibleGridLayout*>(grid->layout()) : nullptr) {
        seconds->columns = columns;
        seconds->invalidate();
    }
}

void FinishFolded::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded || event->spontaneous()) return;
    ScrollList::ToTop(selectTimePanel);
    selectRidersPanel->hide();
    selectTimePanel->show();
    saveBtn->setEnabled(false);
    if (SessionManager* manager = sessionManager; manager && manager->session) {
        const QString clock = RichText::ToHtml(TimeConverter::GetBasicTimeFromMinutes(manager->session->GetTime()));
        clockText->setText(tr("Race clock %1").arg(clock));
    }
}

void FinishFolded::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!loaded || event->spontaneous()) return;
    ClearSelectedRiders();
}
