// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RaceLogFolded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Log.h"
#include "core/Overloaded.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/SessionManager.h"
#include "screens/FinishFolded.h"
#include "screens/PanelHeader.h"
#include "screens/RiderPicking.h"
#include "screens/ScreenSession.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "ui/ScrollList.h"
#include "ui/Theme.h"
#include "widgets/UIRider.h"

namespace {

const QString LOG_SUBTITLE = QStringLiteral("Tap an entry of this stage to correct it");
const QString SAVE_CORRECTION = QStringLiteral("Save correction");

// Runs of turns longer than this read as one row ("Turns 12-400").
constexpr int32_t TURN_ROWS = 120;

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(56);
    return button;
}

}  // namespace

RaceLogFolded::RaceLogFolded(const ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    PanelHeader::SetUpPanel(this, QStringLiteral("raceLog"));
    QVBoxLayout* column = PanelHeader::PanelColumn(this);
    const PanelHeader::Parts header = PanelHeader::Add(this, column, "closeBtn", [] { return tr("Back"); },
                                                       [] { return tr("Race log"); }, "raceLogCaption",
                                                       [] { return LOG_SUBTITLE; });
    closeBtn = header.back;
    m_title = header.title;
    m_subtitle = header.subtitle;
    BuildLogPage();
    BuildCorrectionPage();
    column->addWidget(logPage, 1);
    column->addWidget(correctionPage, 1);
    correctionPage->hide();
    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] { Back(); }, "the race log's back control");
    hide();
}

void RaceLogFolded::BuildLogPage() {
    logPage = new QWidget(this);
    logPage->setObjectName(QStringLiteral("logPage"));
    auto* column = new QVBoxLayout(logPage);
    column->setContentsMargins(0, 0, 0, 0);
    contentEntries = ScrollList::Rows(logPage, column, "contentEntries", 6);
}

void RaceLogFolded::BuildCorrectionPage() {
    correctionPage = new QWidget(this);
    correctionPage->setObjectName(QStringLiteral("correctionPage"));
    auto* column = new QVBoxLayout(correctionPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    correctionTitle = new QLabel(correctionPage);
    correctionTitle->setObjectName(QStringLiteral("correctionTitle"));
    correctionTitle->setWordWrap(true);
    column->addWidget(correctionTitle);

    // The second within the minute, or the abandon choice.
    secondsRow = new QWidget(correctionPage);
    secondsRow->setObjectName(QStringLiteral("secondsRow"));
    auto* seconds = new QHBoxLayout(secondsRow);
    seconds->setContentsMargins(0, 0, 0, 0);
    seconds->setSpacing(8);
    secondsDownBtn = Button(secondsRow, "secondsDownBtn", QStringLiteral("−"));
    secondsText = new QLabel(secondsRow);
    secondsText->setObjectName(QStringLiteral("secondsText"));
    secondsText->setAlignment(Qt::AlignCenter);
    secondsUpBtn = Button(secondsRow, "secondsUpBtn", QStringLiteral("+"));
    abandonToggle = Button(secondsRow, "abandonToggle", QStringLiteral("Abandon"));
    abandonToggle->setCheckable(true);
    secondsDownBtn->setMinimumWidth(72);
    secondsUpBtn->setMinimumWidth(72);
    seconds->addWidget(secondsDownBtn);
    seconds->addWidget(secondsText, 1);
    seconds->addWidget(secondsUpBtn);
    column->addWidget(secondsRow);
    // The abandon choice on a row of its own, so its words fit a narrow phone.
    abandonToggle->setParent(correctionPage);
    abandonToggle->setText(QStringLiteral("Abandon (did not finish)"));
    column->addWidget(abandonToggle);

    m_ridersCaption = new QLabel(QStringLiteral("RIDERS IN CROSSING ORDER · TAP TO ADD OR TAKE OUT"), correctionPage);
    m_ridersCaption->setObjectName(QStringLiteral("ridersCaption"));
    m_ridersCaption->setProperty("role", QStringLiteral("caption"));
    m_ridersCaption->setWordWrap(true);
    column->addWidget(m_ridersCaption);
    m_ridersArea = RiderPicking::RiderGrid(correctionPage, &contentRiders);
    column->addWidget(m_ridersArea, 1);

    auto* bar = new QBoxLayout(QBoxLayout::LeftToRight);
    bar->setSpacing(10);
    m_bar = bar;
    removeEntryBtn = Button(correctionPage, "removeEntryBtn", QStringLiteral("Remove"));
    saveCorrectionBtn = Button(correctionPage, "saveCorrectionBtn", SAVE_CORRECTION);
    Theme::SetAccent(saveCorrectionBtn);
    // The bar's padding: both captions whole side by side on a 320-wide phone.
    for (QPushButton* button : {removeEntryBtn, saveCorrectionBtn, abandonToggle})
        button->setProperty("role", QStringLiteral("bar"));
    // The removal keeps the width of its words; the save takes what is left.
    bar->addWidget(removeEntryBtn, 0);
    bar->addWidget(saveCorrectionBtn, 1);
    column->addLayout(bar);

    auto step = [this](int by) {
        m_seconds = FinishFolded::StepSeconds(m_seconds, by);
        ShowSeconds();
    };
    Guard::Connect(secondsDownBtn, &QPushButton::clicked, this, [step] { step(-1); }, "the correction's seconds");
    Guard::Connect(secondsUpBtn, &QPushButton::clicked, this, [step] { step(1); }, "the correction's seconds");
    Guard::Connect(abandonToggle, &QPushButton::toggled, this, [this](bool) { ShowSeconds(); }, "the abandon choice");
    Guard::Connect(saveCorrectionBtn, &QPushButton::clicked, this, [this] { SaveCorrection(); }, "the correction's save");
    Guard::Connect(removeEntryBtn, &QPushButton::clicked, this, [this] { RemoveEntry(); }, "the entry's removal");
}

void RaceLogFolded::Load() {
    SessionManager& manager = ScreenSession::Manager(m_context.sessionManager, "RaceLogFolded");
    m_index.reset();
    m_title->setText(QStringLiteral("Race log"));
    m_subtitle->setText(LOG_SUBTITLE);
    correctionPage->hide();
    logPage->show();
    for (QWidget* child : contentEntries->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
    DestroyChildObjects::Destroy(contentEntries);

    const RaceLog::Played played = manager.PlayedEntries();
    const Session& session = *manager.session;
    const int current = RaceActions::CurrentStageNumber(session);
    const auto& entries = session.data.entries.Vec();
    int stageShown = 0;
    auto add = [this](QWidget* w) { contentEntries->layout()->addWidget(w); };
    if (entries.empty()) {
        auto* none = new QLabel(QStringLiteral("No entry yet in this game. Entries of a loaded game start where it was loaded."),
                                contentEntries);
        none->setObjectName(QStringLiteral("noEntriesText"));
        none->setWordWrap(true);
        none->setProperty("role", QStringLiteral("caption"));
        add(none);
    }
    for (size_t i = entries.size(); i-- > 0;) {
        const RaceLog::Played::Line& line = played.lines[i];
        if (line.stageNumber != stageShown) {
            stageShown = line.stageNumber;
            const auto& stages = session.data.stageChain->stages;
            const QString name = stageShown >= 1 && stageShown <= static_cast<int>(stages.size())
                                     ? QString::fromStdString(stages[static_cast<size_t>(stageShown - 1)].name)
                                     : QString();
            auto* heading = new QLabel(QStringLiteral("STAGE %1 · %2").arg(stageShown).arg(name.toUpper()), contentEntries);
            heading->setObjectName(QStringLiteral("stageHeading%1").arg(stageShown));
            heading->setProperty("role", QStringLiteral("caption"));
            add(heading);
        }
        const bool open = line.stageNumber == current && !played.closed;
        std::vector<QString> texts;
        // The turn each row of a run stands for (0: the row is the whole entry).
        std::vector<int> turns;
        const auto whole = [&] {
            texts.push_back(QString::fromStdString(line.text));
            turns.push_back(0);
        };
        entries[i].Visit(Overloaded{
            [&](const TurnsEntry& run) {
                if (run.count <= 1 || run.count > TURN_ROWS) return whole();
                // One row per turn, the newest first; they stand for the same run.
                const int last = QString::fromStdString(line.text).section(QLatin1Char('-'), 1).toInt();
                for (int t = last; t > last - run.count; --t) {
                    texts.push_back(QStringLiteral("Turn %1").arg(t));
                    turns.push_back(t);
                }
            },
            [&](const BonusEntry&) { whole(); },
            [&](const FinishEntry&) { whole(); },
        });
        bool first = true;
        for (size_t r = 0; r < texts.size(); ++r) {
            const QString& text = texts[r];
            const int turn = turns[r];
            auto* row = new QPushButton(text, contentEntries);
            row->setObjectName(first ? QStringLiteral("entry%1").arg(i) : QStringLiteral("entry%1_more").arg(i));
            row->setProperty("role", QStringLiteral("logRow"));
            row->setMinimumHeight(52);
            row->setEnabled(open);
            row->setCursor(Qt::PointingHandCursor);
            Guard::Connect(row, &QPushButton::clicked, this, [this, i, turn] { OpenCorrection(i, turn); }, "a race log row");
            add(row);
            first = false;
        }
    }
}

QPushButton* RaceLogFolded::EntryRow(size_t index) const {
    return contentEntries->findChild<QPushButton*>(QStringLiteral("entry%1").arg(index), Qt::FindDirectChildrenOnly);
}

void RaceLogFolded::OpenCorrection(size_t index, int turn) {
    SessionManager& manager = ScreenSession::Manager(m_context.sessionManager, "RaceLogFolded");
    const Session& session = *manager.session;
    const auto& entries = session.data.entries.Vec();
    if (index >= entries.size()) return;
    m_index = index;
    m_entry = entries[index];
    const RaceLog::Played played = manager.PlayedEntries();
    // What the page offers for each kind: a turn is only removed, a group also has its second.
    struct Form {
        bool turns = false;
        QString subtitle;
    };
    const Form form = m_entry.Visit(Overloaded{
        [](const TurnsEntry&) { return Form{true, QStringLiteral("Removing the turn takes it back")}; },
        [](const BonusEntry&) { return Form{false, QStringLiteral("Change the riders or their order, or remove the entry")}; },
        [](const FinishEntry&) { return Form{false, QStringLiteral("Change the second or the riders, or remove the group")}; },
    });
    const bool turns = form.turns;
    const FinishEntry* group = m_entry.As<FinishEntry>();
    const bool finish = group != nullptr;
    // One turn of a run is taken back by itself (a row that stands for one turn of it): the
    // title names that turn, not the run.
    correctionTitle->setText(turns && turn > 0 ? QStringLiteral("Turn %1").arg(turn)
                                               : QString::fromStdString(played.lines[index].text));
    m_subtitle->setText(form.subtitle);
    secondsRow->setVisible(finish);
    abandonToggle->setVisible(finish);
    m_title->setText(QStringLiteral("Correct entry"));
    abandonToggle->setChecked(finish && group->seconds == RaceActions::ABANDON);
    m_seconds = finish && group->seconds >= 0 ? group->seconds : 0;
    ShowSeconds();
    saveCorrectionBtn->setVisible(!turns);
    removeEntryBtn->setText(turns ? QStringLiteral("Remove this turn") : QStringLiteral("Remove"));
    ArrangeBar();

    // The riders of the stage, the entry's own picked in their order.
    m_riders.clear();
    m_picked.clear();
    for (QWidget* child : contentRiders->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
    DestroyChildObjects::Destroy(contentRiders);
    m_ridersArea->setVisible(!turns);
    m_ridersCaption->setVisible(!turns);
    if (!turns) {
        for (const Rider& rider : RaceActions::RidersOfStage(session)) {
            auto* ui = new UIRider(contentRiders);
            contentRiders->layout()->addWidget(ui);
            ui->Set(rider, [this](UIRider* tapped) { RiderTapped(tapped); });
            ui->SetTeamColor(RiderPicking::TeamColor(session, rider));
            m_riders.push_back(ui);
        }
        for (const std::string& id : m_entry.Riders())
            for (UIRider* ui : m_riders)
                if (ui->rider.GetNumber() == id) m_picked.push_back(ui);
        for (UIRider* ui : m_riders) RiderPicking::ShowPicked(ui, false, true, m_picked);
        for (UIRider* ui : m_picked) RiderPicking::ShowPicked(ui, true, true, m_picked);
    }
    logPage->hide();
    correctionPage->show();
}

void RaceLogFolded::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeBar();
}

void RaceLogFolded::ArrangeBar() {
    // Side by side while both captions fit whole; a narrow phone reads "Save" beside the
    // removal, and with larger text still the save stands above it.
    const QMargins margins = layout()->contentsMargins();
    const int width = this->width() - margins.left() - margins.right();
    auto needed = [this] {
        int sum = removeEntryBtn->sizeHint().width();
        if (!saveCorrectionBtn->isHidden()) sum += m_bar->spacing() + saveCorrectionBtn->sizeHint().width();
        return sum;
    };
    saveCorrectionBtn->setText(SAVE_CORRECTION);
    if (needed() > width) saveCorrectionBtn->setText(QStringLiteral("Save"));
    const auto direction = needed() <= width ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop;
    if (m_bar->direction() != direction) m_bar->setDirection(direction);
}

void RaceLogFolded::ShowSeconds() {
    const bool abandon = abandonToggle->isChecked();
    secondsText->setText(abandon ? QStringLiteral("did not finish") : QStringLiteral("%1 s").arg(m_seconds, 2, 10, QLatin1Char('0')));
    secondsDownBtn->setEnabled(!abandon && m_seconds > 0);
    secondsUpBtn->setEnabled(!abandon && m_seconds < FinishFolded::LAST_SECONDS);
}

void RaceLogFolded::RiderTapped(UIRider* ui) {
    const auto at = std::find(m_picked.begin(), m_picked.end(), ui);
    if (at != m_picked.end()) {
        m_picked.erase(at);
        RiderPicking::ShowPicked(ui, false, true, m_picked);
    } else {
        m_picked.push_back(ui);
    }
    for (UIRider* picked : m_picked) RiderPicking::ShowPicked(picked, true, true, m_picked);
    saveCorrectionBtn->setEnabled(!m_picked.empty());
}

void RaceLogFolded::SaveCorrection() {
    if (!m_index) return;
    std::vector<std::string> riders;
    for (UIRider* ui : m_picked) riders.push_back(ui->rider.GetNumber());
    RaceEntry entry = m_entry;
    entry.Visit(Overloaded{
        [](TurnsEntry&) {},  // a turn has nothing to save, only its removal
        [&](BonusEntry& bonus) { bonus.riderIds = riders; },
        [&](FinishEntry& group) {
            group.riderIds = riders;
            group.seconds = abandonToggle->isChecked() ? RaceActions::ABANDON : m_seconds;
        },
    });
    Apply(entry);
}

void RaceLogFolded::RemoveEntry() {
    if (m_index) Apply(std::nullopt);
}

void RaceLogFolded::Apply(const std::optional<RaceEntry>& replacement) {
    SessionManager& manager = ScreenSession::Manager(m_context.sessionManager, "RaceLogFolded");
    try {
        manager.Correct(*m_index, replacement);
    } catch (const RaceLog::EntryRefused& refused) {
        // Nothing changed; the player reads which later entry stands in the way.
        Log::Info(std::string("Correction refused: ") + refused.what());
        m_context.Tell(std::string("Not changed. ") + refused.what());
        return;
    }
    emit corrected();
    Load();
}

void RaceLogFolded::Back() {
    if (correctionPage->isVisible()) {
        Load();
        return;
    }
    hide();
    emit closed();
}
