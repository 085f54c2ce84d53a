// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RaceLogFolded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

// Lists the race's entries and lets one of them be corrected or removed, on two pages of which one
// shows at a time. Load turns the session's entries into plain line records, Measure gives each
// record its top pixel, and ShowInView makes widgets only for the lines near the view, again after
// each scroll or resize. A click on a row leads to OpenCorrection, which edits a copy of the
// entry; saving and removing both end in Apply, which hands the change to the session manager and,
// once accepted, loads the list anew. The index of the open entry is set by OpenCorrection and
// reset by Load.
const QString LOG_SUBTITLE = QStringLiteral("Tap an entry of this stage to correct it");
const QString SAVE_CORRECTION = QStringLiteral("Save correction");

// Runs of turns longer than this read as one row ("Turns 12-400").
constexpr int32_t TURN_ROWS = 120;

// The least height of the list's view the rows are built for (a view not laid out yet), and
// how far beyond the view they are built, in views: a flick goes on among built rows.
constexpr int VIEW_LEAST = 1000;
constexpr int BUILT_AROUND = 1;

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(56);
    return button;
}

}  // namespace

// Both pages share the one column, so hiding one gives its room to the other. The panel starts
// hidden and its list stays empty until Load is called.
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
    // The scroll area is found by its object name, so this string has to match the name that
    // ScrollList::Rows gives it.
    m_entriesArea = logPage->findChild<QScrollArea*>(QStringLiteral("contentEntriesScroll"));
    // The room of the rows not built, above and below those that are: the list is as tall as
    // all its rows and scrolls as it would with every row built.
    for (QWidget** room : {&m_above, &m_below}) {
        *room = new QWidget(contentEntries);
        (*room)->setObjectName(room == &m_above ? QStringLiteral("entriesAbove") : QStringLiteral("entriesBelow"));
        // Load empties contentEntries but goes on using these two widgets through m_above and
        // m_below, so the tag has to keep them out of that clearing.
        DestroyChildObjects::SetTag(*room, DestroyChildObjects::IGNORE_DESTROY);
        (*room)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*room)->hide();
        // The room above goes into the layout first and the room below second; ShowInView relies
        // on this when it puts the built rows straight after m_above.
        contentEntries->layout()->addWidget(*room);
    }
    // Each change of the scroll position may bring lines into reach that have no widget yet.
    Guard::Connect(m_entriesArea->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { ShowInView(); },
                   "the race log's scrolling");
    // Two objects are watched: the viewport for its size, which decides how many rows are needed,
    // and the list for style and font changes, which alter the height of the rows.
    m_entriesArea->viewport()->installEventFilter(this);
    contentEntries->installEventFilter(this);
}

// Only looks on: the result is the base class's, so the watched widgets still handle their own
// resize and style events.
bool RaceLogFolded::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && m_entriesArea && watched == m_entriesArea->viewport()) ShowInView();
    // Another text size or style sheet: the rows take another height.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) && watched == contentEntries &&
        !m_lines.empty()) {
        Measure();
        // Forced, because the range of lines in view may be the same as before. Without it
        // ShowInView could return early and leave the rooms above and below at heights worked out
        // from the old tops.
        ShowInView(true);
    }
    return QWidget::eventFilter(watched, event);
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
    // The call returns the scroll area to lay out and sets contentRiders to the widget inside it,
    // which OpenCorrection fills.
    m_ridersArea = RiderPicking::RiderGrid(correctionPage, &contentRiders);
    column->addWidget(m_ridersArea, 1);

    auto* bar = new QBoxLayout(QBoxLayout::LeftToRight);
    bar->setSpacing(10);
    // Kept as a member because ArrangeBar changes its direction with the width.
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

    // The slots below take this lambda by copy, since the local one is gone when the method
    // returns.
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

// Also the way back from a correction: it drops the open index, shows the list page and builds the
// lines from the session afresh, so no index or widget from before a change stays in use.
void RaceLogFolded::Load() {
    SessionManager& manager = ScreenSession::Manager(m_context.sessionManager, "RaceLogFolded");
    m_index.reset();
    m_title->setText(QStringLiteral("Race log"));
    m_subtitle->setText(LOG_SUBTITLE);
    correctionPage->hide();
    logPage->show();
    DestroyChildObjects::Clear(contentEntries);
    // The widgets themselves went with the clearing above, so only the pointers are dropped here.
    // m_built, m_first and m_last must be reset together, because ShowInView reads m_built for
    // every line from m_first up to m_last.
    m_built.clear();
    m_lines.clear();
    m_tops.clear();
    m_first = m_last = 0;
    m_above->hide();
    m_below->hide();

    const RaceLog::Played played = manager.PlayedEntries();
    const Session& session = *manager.session;
    const int current = RaceActions::CurrentStageNumber(session);
    const auto& entries = session.data.entries.Vec();
    int stageShown = 0;
    // With no entries m_lines stays empty, which makes ShowInView return at once and the event
    // filter skip measuring, so this label is left alone.
    if (entries.empty()) {
        auto* none = new QLabel(QStringLiteral("No entry yet in this game. Entries of a loaded game start where it was loaded."),
                                contentEntries);
        none->setObjectName(QStringLiteral("noEntriesText"));
        none->setWordWrap(true);
        none->setProperty("role", QStringLiteral("caption"));
        contentEntries->layout()->addWidget(none);
        return;
    }
    // Runs from the newest entry to the oldest. The test comes before the decrement, so three
    // entries give i = 2, 1, 0 and an empty list would not enter the loop, although size_t cannot
    // go below zero. played.lines is read with the same index as the entries.
    for (size_t i = entries.size(); i-- > 0;) {
        const RaceLog::Played::Line& line = played.lines[i];
        if (line.stageNumber != stageShown) {
            stageShown = line.stageNumber;
            const auto& stages = session.data.stageChain->stages;
            // Stage numbers count from 1 and the vector from 0, so stage 3 reads stages[2]. A
            // number outside the chain gets a heading without a name instead of a read past the
            // end.
            const QString name = stageShown >= 1 && stageShown <= static_cast<int>(stages.size())
                                     ? QString::fromStdString(stages[static_cast<size_t>(stageShown - 1)].name)
                                     : QString();
            m_lines.push_back(Line{true, QStringLiteral("STAGE %1 · %2").arg(stageShown).arg(name.toUpper()),
                                   QStringLiteral("stageHeading%1").arg(stageShown)});
        }
        // Decides whether the row can be clicked: only entries of the current stage, and only
        // while the played race is not closed.
        const bool open = line.stageNumber == current && !played.closed;
        // Taken after a possible heading was added, so it marks the first row of this entry. That
        // row is named "entry7" for index 7 and any further rows of the same entry "entry7_more",
        // which lets EntryRow find exactly one.
        const size_t first = m_lines.size();
        const auto row = [&](QString text, int turn) {
            const QString name = m_lines.size() == first ? QStringLiteral("entry%1").arg(i) : QStringLiteral("entry%1_more").arg(i);
            m_lines.push_back(Line{false, std::move(text), name, i, turn, open});
        };
        entries[i].Visit(Overloaded{
            [&](const TurnsEntry& run) {
                // Turn 0 marks a row that stands for the whole entry. A run of exactly TURN_ROWS
                // turns is still split into single rows.
                if (run.count <= 1 || run.count > TURN_ROWS) return row(QString::fromStdString(line.text), 0);
                // One row per turn, the newest first; they stand for the same run.
                const int last = QString::fromStdString(line.text).section(QLatin1Char('-'), 1).toInt();
                // The last turn was read from the words after the first hyphen, so this depends on
                // the wording of line.text. "Turns 12-14" with a count of 3 gives last = 14 and
                // the rows 14, 13 and 12, stopping before 14 - 3 = 11.
                for (int t = last; t > last - run.count; --t) row(QStringLiteral("Turn %1").arg(t), t);
            },
            [&](const BonusEntry&) { row(QString::fromStdString(line.text), 0); },
            [&](const FinishEntry&) { row(QString::fromStdString(line.text), 0); },
        });
    }

    // Has to come before ShowInView, which finds the lines by the tops worked out here.
    Measure();
    ShowInView(true);
}

// Builds one throwaway heading and one throwaway row instead of a widget for every line, then adds
// up the heights. With a heading of 20, rows of 52 and a spacing of 6, the lines heading, row, row
// get the tops 0, 26, 84 and the end 142.
void RaceLogFolded::Measure() {
    // Every heading and every row is as tall as the first of its kind, as the list lays it.
    const int spacing = contentEntries->layout()->spacing();
    // -1 means not measured yet. A kind that does not occur in m_lines keeps it, but is then not
    // read in the sum below either.
    int heights[2] = {-1, -1};  // row, heading
    for (const Line& line : m_lines) {
        int& height = heights[line.heading ? 1 : 0];
        if (height >= 0) continue;
        QWidget* sample = NewLine(line);
        // The style sheet's font and padding count in the size hint only once the widget is
        // polished, and this sample is never shown.
        sample->ensurePolished();
        // The hint is kept between the widget's least and greatest height, so a row whose words
        // need less than its minimum of 52 still counts as 52.
        height = std::clamp(sample->sizeHint().expandedTo(sample->minimumSizeHint()).height(), sample->minimumHeight(),
                            sample->maximumHeight());
        delete sample;
    }
    m_tops.clear();
    m_tops.reserve(m_lines.size() + 1);
    m_tops.push_back(0);
    for (const Line& line : m_lines) m_tops.push_back(m_tops.back() + heights[line.heading ? 1 : 0] + spacing);
}

// The widget is made a child of the list but is neither in its layout nor shown. Measure deletes
// it again, while ShowInView places and shows it.
QWidget* RaceLogFolded::NewLine(const Line& line) {
    if (line.heading) {
        auto* heading = new QLabel(line.text, contentEntries);
        heading->setObjectName(line.name);
        heading->setProperty("role", QStringLiteral("caption"));
        return heading;
    }
    auto* row = new QPushButton(line.text, contentEntries);
    row->setObjectName(line.name);
    row->setProperty("role", QStringLiteral("logRow"));
    row->setMinimumHeight(52);
    // A disabled button sends no click, so OpenCorrection is reached from the list only for
    // entries that may be corrected.
    row->setEnabled(line.open);
    row->setCursor(Qt::PointingHandCursor);
    // Index and turn are copied for the click handler, because `line` refers into m_lines, which
    // Load clears.
    const size_t index = line.index;
    const int turn = line.turn;
    Guard::Connect(row, &QPushButton::clicked, this, [this, index, turn] { OpenCorrection(index, turn); }, "a race log row");
    return row;
}

// Keeps widgets for the lines from m_first up to, but not including, m_last, with m_built[k -
// m_first] belonging to line k. With a view of 1000 at position 3000 it builds pixels 2000 to
// 5000. Scrolling to 3400 needs only 2900 to 4900 and changes nothing; at 3600 the need reaches
// 5100 and, with rows of about 58, the range is built anew.
void RaceLogFolded::ShowInView(bool force) {
    if (m_lines.empty() || !m_entriesArea) return;
    const int view = std::max(m_entriesArea->viewport()->height(), VIEW_LEAST);
    const int at = m_entriesArea->verticalScrollBar()->value();
    const int around = view * BUILT_AROUND;
    const size_t count = m_lines.size();
    // The line under pixel `y` of the list.
    const auto lineAt = [this, count](int y) {
        const auto after = std::upper_bound(m_tops.begin(), m_tops.begin() + static_cast<std::ptrdiff_t>(count), y);
        return static_cast<size_t>(std::max<std::ptrdiff_t>(0, after - m_tops.begin() - 1));
    };
    // Still built for the view and half the room around it: nothing to do.
    if (!force && m_last > m_first && m_tops[m_first] <= std::max(0, at - around / 2) &&
        (m_last == count || m_tops[m_last] >= at + view + around / 2))
        return;
    const size_t first = lineAt(std::max(0, at - around));
    // One past the line at the lower edge, since `last` is exclusive, and no more than the number
    // of lines.
    const size_t last = std::min(count, lineAt(at + view + around) + 1);
    // Near either end of the list the range may come out the same as before, and then there is
    // nothing to replace.
    if (!force && first == m_first && last == m_last) return;

    // The rows that stay keep their widgets (one a finger is on among them); the others go.
    auto* rows = static_cast<QBoxLayout*>(contentEntries->layout());
    std::vector<QWidget*> built(last - first, nullptr);
    for (size_t k = m_first; k < m_last; ++k) {
        QWidget* widget = m_built[k - m_first];
        // Rows that stay are taken out of the layout too, so that the loop below can insert all of
        // them in line order.
        rows->removeWidget(widget);
        if (!force && k >= first && k < last) {
            built[k - first] = widget;
        } else {
            widget->hide();
            // Deletion waits for the event loop, as the row may still be handling an event. Hiding
            // it first takes it off the screen at once.
            widget->deleteLater();
        }
    }
    for (size_t k = first; k < last; ++k)
        if (!built[k - first]) built[k - first] = NewLine(m_lines[k]);
    int place = rows->indexOf(m_above) + 1;
    for (QWidget* widget : built) {
        rows->insertWidget(place++, widget);
        // A child added to a parent that is already visible stays hidden until it is shown.
        widget->show();
    }
    m_built = std::move(built);
    m_first = first;
    m_last = last;

    // The room of the lines before and after: where a list of every row puts them.
    const int spacing = rows->spacing();
    // The layout puts its own spacing after this widget, so that much is taken off. With a first
    // line at 84 and a spacing of 6 the room is 78, and the line lands at 84 again.
    m_above->setFixedHeight(std::max(0, m_tops[first] - spacing));
    m_above->setVisible(first > 0);
    m_below->setFixedHeight(std::max(0, m_tops[count] - m_tops[last] - spacing));
    m_below->setVisible(last < count);
}

// The name is compared whole, so the "_more" rows of a run are not found. Null comes back when the
// row is not built at present.
QPushButton* RaceLogFolded::EntryRow(size_t index) const {
    return contentEntries->findChild<QPushButton*>(QStringLiteral("entry%1").arg(index), Qt::FindDirectChildrenOnly);
}

// Fills the correction page from a copy of the entry and only then swaps the pages. `turn` affects
// the title alone.
void RaceLogFolded::OpenCorrection(size_t index, int turn) {
    SessionManager& manager = ScreenSession::Manager(m_context.sessionManager, "RaceLogFolded");
    const Session& session = *manager.session;
    const auto& entries = session.data.entries.Vec();
    if (index >= entries.size()) return;
    m_index = index;
    // A copy, so that nothing on this page touches the session before Apply hands a change over.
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
    // The abandon mark shares the field with the seconds. A negative value starts the stepper at
    // 0, which is what shows if the abandon choice is then switched off.
    m_seconds = finish && group->seconds >= 0 ? group->seconds : 0;
    // Called even though the toggle's signal leads here too: setChecked sends it only when the
    // state changes, and at that point m_seconds still held the previous entry's value.
    ShowSeconds();
    saveCorrectionBtn->setVisible(!turns);
    removeEntryBtn->setText(turns ? QStringLiteral("Remove this turn") : QStringLiteral("Remove"));
    // Must follow the two lines above, because the width needed depends on whether the save button
    // is hidden and on the removal's caption.
    ArrangeBar();

    // The riders of the stage, the entry's own picked in their order.
    m_riders.clear();
    // Both lists hold plain pointers to the children of contentRiders, so they are emptied
    // whenever those children are destroyed.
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
        // The entry's ids form the outer loop, so m_picked gets the crossing order and not the
        // order of the grid. An id without a rider in this stage picks nobody.
        for (const std::string& id : m_entry.Riders())
            for (UIRider* ui : m_riders)
                if (ui->rider.GetNumber() == id) m_picked.push_back(ui);
        // The marks are drawn after m_picked is complete, as each call is handed the whole list.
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
    // The width comes from the panel and not from the page, which may still be hidden and not laid
    // out when OpenCorrection calls. Both pages have no margins of their own, so a panel 320 wide
    // with 20 on each side leaves 280.
    const int width = this->width() - margins.left() - margins.right();
    // Asked again after each change of caption, since the size hint follows the text.
    auto needed = [this] {
        int sum = removeEntryBtn->sizeHint().width();
        // isHidden tells whether the button itself was hidden. isVisible would also be false while
        // the whole page is not shown yet, and the save would then be left out of the sum.
        if (!saveCorrectionBtn->isHidden()) sum += m_bar->spacing() + saveCorrectionBtn->sizeHint().width();
        return sum;
    };
    // The long caption is put back before measuring, so a panel that has grown wider gets it back.
    saveCorrectionBtn->setText(SAVE_CORRECTION);
    if (needed() > width) saveCorrectionBtn->setText(QStringLiteral("Save"));
    // The removal was added to the bar first, so running from bottom to top puts the save above
    // it.
    const auto direction = needed() <= width ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop;
    if (m_bar->direction() != direction) m_bar->setDirection(direction);
}

void RaceLogFolded::ShowSeconds() {
    const bool abandon = abandonToggle->isChecked();
    // Padded to two digits, so 7 reads "07 s". m_seconds is kept while the abandon choice is on
    // and shows again when it is switched off.
    secondsText->setText(abandon ? QStringLiteral("did not finish") : QStringLiteral("%1 s").arg(m_seconds, 2, 10, QLatin1Char('0')));
    secondsDownBtn->setEnabled(!abandon && m_seconds > 0);
    secondsUpBtn->setEnabled(!abandon && m_seconds < FinishFolded::LAST_SECONDS);
}

// Picks or takes out one rider; the order of taps is the crossing order. With 12, 7, 31 picked,
// tapping 7 leaves 12, 31, and tapping it again gives 12, 31, 7.
void RaceLogFolded::RiderTapped(UIRider* ui) {
    const auto at = std::find(m_picked.begin(), m_picked.end(), ui);
    if (at != m_picked.end()) {
        m_picked.erase(at);
        RiderPicking::ShowPicked(ui, false, true, m_picked);
    } else {
        m_picked.push_back(ui);
    }
    // All picked riders are drawn again, because taking one out moves up those behind it.
    for (UIRider* picked : m_picked) RiderPicking::ShowPicked(picked, true, true, m_picked);
    saveCorrectionBtn->setEnabled(!m_picked.empty());
}

void RaceLogFolded::SaveCorrection() {
    if (!m_index) return;
    std::vector<std::string> riders;
    for (UIRider* ui : m_picked) riders.push_back(ui->rider.GetNumber());
    // Works on a second copy, so after a refusal m_entry is still the entry as it was opened.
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
    // An empty replacement stands for removal.
    if (m_index) Apply(std::nullopt);
}

// Needs an open entry: both callers check m_index before they call.
void RaceLogFolded::Apply(const std::optional<RaceEntry>& replacement) {
    SessionManager& manager = ScreenSession::Manager(m_context.sessionManager, "RaceLogFolded");
    try {
        manager.Correct(*m_index, replacement);
    } catch (const RaceLog::EntryRefused& refused) {
        // Nothing changed; the player reads which later entry stands in the way.
        Log::Info(std::string("Correction refused: ") + refused.what());
        m_context.Tell(std::string("Not changed. ") + refused.what());
        // The correction page stays open with the player's picks and second, so the change can be
        // altered and tried again.
        return;
    }
    emit corrected();
    // The list is rebuilt from the session, since a removal shifts the index of each later entry.
    // This also closes the correction page and resets m_index.
    Load();
}

// Goes back one step at a time: from a correction to the list, dropping what was not saved, and
// from the list out of the panel. `closed` is sent only in the second case, when the panel is
// already hidden.
void RaceLogFolded::Back() {
    if (correctionPage->isVisible()) {
        Load();
        return;
    }
    hide();
    emit closed();
}
