// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ResultsFolded.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/DataHandler.h"
#include "core/Standings.h"
#include "export/CSVResultsExporter.h"
#include "screens/NotificationHandler.h"
#include "screens/PanelHeader.h"
#include "screens/ShareSheet.h"
#include "share/ResultsFiles.h"
#include "screens/ScreenSession.h"
#include "ui/Retranslate.h"
#include "ui/BackKey.h"
#include "ui/Colors.h"
#include "ui/FitBoxLayout.h"
#include "ui/Guard.h"
#include "ui/RichText.h"
#include "ui/ScrollList.h"
#include "ui/Theme.h"
#include "ui/TimedSequence.h"
#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/StandingsDelegate.h"
#include "widgets/StandingsModel.h"
#include "widgets/UIBonusRow.h"
#include "widgets/MeasuredLabel.h"
#include "widgets/UIJerseyMark.h"
#include "widgets/UIResultsTab.h"
#include "widgets/UIResultsTypeBtn.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UITeamRow.h"
#include "widgets/UITimeRow.h"
#include "widgets/WrappedCaption.h"
#include "widgets/WrappedLabel.h"

namespace {

// A row is two lines (the name over the team) and no more: a phone shows eight riders at once.
constexpr int ROW_HEIGHT = 38;
// The rider's number on the team colour, small beside the name.
constexpr int BADGE_WIDTH = 34;
constexpr int BADGE_HEIGHT = 26;
// The place column: three digits.
constexpr int RANK_WIDTH = 30;
constexpr int ROW_SPACING = 3;
// The rows keep clear of the scroll bar.
constexpr int ROWS_RIGHT_MARGIN = 6;

// The rider part of a results row: tighter than in a starting list, a small badge, and a name
// that keeps its family name whole (the first name goes to an initial first).
UIRiderRow* NewRiderPart(QFrame* row) {
    auto* riderRow = new UIRiderRow(row);
    riderRow->setMinimumHeight(0);
    riderRow->layout()->setContentsMargins(2, 0, 4, 0);
    riderRow->layout()->setSpacing(6);
    riderRow->setProperty("role", QStringLiteral("inRow"));
    riderRow->teamColor->setFixedSize(BADGE_WIDTH, BADGE_HEIGHT);
    // Drawn down to the least size read between turns before the family name is shortened.
    if (auto* name = qobject_cast<ElidedLabel*>(riderRow->riderName))
        name->SetShortensFirstName(true, Theme::ScaledText(14, Theme::FontScale()));
    // The number fills its badge, which has a fixed size: fixed as well, a new number asks
    // nothing of the badge's layout (a refill writes a number into every row).
    riderRow->riderNO->setFixedSize(riderRow->teamColor->size());
    return riderRow;
}

void SetRider(QWidget* row, const Standings::Row& standing) {
    auto* riderRow = row->findChild<UIRiderRow*>();
    riderRow->ShowRow(standing);
}

// With larger text a rider's times go on a line under the name, so the name keeps its width.
bool TimesUnderTheRider() { return Theme::FontScale() > 1.0; }
// The height of the times' line at the sheet's size.
constexpr int FIGURE_LINE = 20;

// Rows are cards of one surface colour; the rider part (UIRiderRow) paints the same colour.
QFrame* NewRowFrame(QWidget* contentRows) {
    auto* row = new QFrame(contentRows);
    row->setObjectName(QStringLiteral("ui_Row"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    // Larger text: taller rows, by what the name and team lines grew, and a line for the times.
    row->setFixedHeight(ROW_HEIGHT + Theme::TextGrowth(15) + Theme::TextGrowth(14) +
                        (TimesUnderTheRider() ? Theme::ScaledText(FIGURE_LINE, Theme::FontScale()) : 0));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (auto* list = qobject_cast<QVBoxLayout*>(contentRows->layout())) list->addWidget(row);
    return row;
}

void StyleRank(QLabel* rank) {
    rank->setAlignment(Qt::AlignCenter);
    rank->setFixedWidth(RANK_WIDTH);
    rank->setObjectName(QStringLiteral("rank"));
}

// The start of a rider's row: the rank, then the rider part taking the width. Created after
// the row's own part so the children keep their order.
QHBoxLayout* NewRiderLine(QFrame* row, QLabel* rank) {
    UIRiderRow* riderRow = NewRiderPart(row);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(2, 1, 10, 1);
    line->setSpacing(2);
    StyleRank(rank);
    line->addWidget(rank);
    line->addWidget(riderRow, 1);
    return line;
}

// The right-hand column: a value over a smaller line (time over gap).
QVBoxLayout* NewValueColumn(QLabel* value, QLabel* below) {
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setProperty("role", QStringLiteral("figure"));
    column->addStretch(1);
    column->addWidget(value);
    if (below) {
        below->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        below->setProperty("role", QStringLiteral("figureBelow"));
        column->addWidget(below);
    }
    column->addStretch(1);
    return column;
}

// The leader's jersey on the corner of the rider's number badge.
void PinMark(QFrame* row) {
    auto* mark = new UIJerseyMark(row);
    mark->setFixedSize(BADGE_HEIGHT - 8, BADGE_HEIGHT - 8);
    mark->PinTo(row->findChild<UIRiderRow*>()->teamColor);
}

// Row templates of the four tables.
QWidget* NewIndividualRow(QWidget* contentRows) {
    QFrame* row = NewRowFrame(contentRows);
    auto* timeRow = new UITimeRow(row);
    QHBoxLayout* line = NewRiderLine(row, timeRow->rank);
    // The general table's move since the previous stage, under the place.
    auto* move = new MeasuredLabel(row);
    move->setObjectName(QStringLiteral("move"));
    move->setAlignment(Qt::AlignCenter);
    // Under the place in a column without spacing: it collapses instead of hiding.
    move->SetCollapsesInPlace(true);
    move->SetShown(false);
    line->removeWidget(timeRow->rank);
    auto* place = new QVBoxLayout();
    place->setSpacing(0);
    place->addStretch(1);
    place->addWidget(timeRow->rank);
    place->addWidget(move);
    place->addStretch(1);
    line->insertLayout(0, place);
    PinMark(row);
    if (!TimesUnderTheRider()) {
        // Under the time in a column without spacing: it collapses instead of hiding.
        if (auto* gap = qobject_cast<MeasuredLabel*>(timeRow->gap)) gap->SetCollapsesInPlace(true);
        line->addLayout(NewValueColumn(timeRow->times, timeRow->gap));
        return row;
    }
    auto* riderRow = row->findChild<UIRiderRow*>();
    line->removeWidget(riderRow);
    auto* stacked = new QVBoxLayout();
    stacked->setSpacing(0);
    stacked->addWidget(riderRow);
    auto* figures = new QHBoxLayout();
    figures->setSpacing(12);
    figures->addStretch(1);
    QVBoxLayout* values = NewValueColumn(timeRow->times, timeRow->gap);
    for (QLabel* figure : {timeRow->times, timeRow->gap}) {
        values->removeWidget(figure);
        figures->addWidget(figure);
    }
    delete values;
    stacked->addLayout(figures);
    line->addLayout(stacked, 1);
    return row;
}

QWidget* NewTeamRow(QWidget* contentRows) {
    QFrame* row = NewRowFrame(contentRows);
    auto* teamRow = new UITeamRow(row);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(2, 1, 10, 1);
    line->setSpacing(10);
    StyleRank(teamRow->rank);
    line->addWidget(teamRow->rank);
    teamRow->teamColor->setFixedSize(10, BADGE_HEIGHT);
    line->addWidget(teamRow->teamColor, 0, Qt::AlignVCenter);
    teamRow->team->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(teamRow->team, 1);
    line->addWidget(new UIJerseyMark(row));
    line->addLayout(NewValueColumn(teamRow->times, teamRow->gap));
    return row;
}

QWidget* NewBonusRow(QWidget* contentRows) {
    QFrame* row = NewRowFrame(contentRows);
    auto* bonusRow = new UIBonusRow(row);
    QHBoxLayout* line = NewRiderLine(row, bonusRow->rank);
    PinMark(row);
    bonusRow->bonus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bonusRow->bonus->setMinimumWidth(40);
    line->addWidget(bonusRow->bonus);
    auto* unit = new QLabel(QCoreApplication::translate("ResultsFolded", "pts"), row);
    unit->setObjectName(QStringLiteral("unit"));
    unit->setProperty("role", QStringLiteral("caption"));
    line->addSpacing(4);
    line->addWidget(unit);
    return row;
}

// The column captions over each table.
QWidget* NewTableHeader(QWidget* page, ResultsFolded::Type type) {
    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("tableHeader"));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(2, 0, 10, 0);
    line->setSpacing(2);
    auto caption = [header](const QString& text, Qt::Alignment align) {
        auto* label = new QLabel(text, header);
        label->setProperty("role", QStringLiteral("caption"));
        label->setAlignment(align | Qt::AlignVCenter);
        return label;
    };
    QLabel* rank = caption(QStringLiteral("#"), Qt::AlignHCenter);
    rank->setFixedWidth(RANK_WIDTH);
    line->addWidget(rank);
    const bool team = type == ResultsFolded::Type::TEAM;
    const bool points = type == ResultsFolded::Type::M || type == ResultsFolded::Type::S;
    if (!team) line->addSpacing(10);
    QLabel* who = caption(QString(), Qt::AlignLeft);
    Retranslate::Text(who, [team] {
        return team ? QCoreApplication::translate("ResultsFolded", "Team") : QCoreApplication::translate("ResultsFolded", "Rider");
    });
    line->addWidget(who, 1);
    QLabel* what = caption(QString(), Qt::AlignRight);
    Retranslate::Text(what, [points] {
        return points ? QCoreApplication::translate("ResultsFolded", "Points")
                      : QCoreApplication::translate("ResultsFolded", "Time / gap");
    });
    line->addWidget(what);
    return header;
}

// Who wears a classification's jersey (a team id for the team classification, a rider id
// otherwise); empty while nobody leads.
std::string LeaderId(const Session& session, Standings::Table table) {
    const std::optional<Standings::Row> holder = Standings::JerseyHolder(session, table);
    return holder ? Standings::JerseyId(*holder) : std::string();
}

// A time table's rows in `scope` and who wears its jersey; the general time rows' moves from
// `previous`.
std::pair<std::vector<Standings::Row>, std::string> TimeTable(const Session& session, Standings::Table table,
                                                              Standings::Scope scope,
                                                              Standings::PreviousOrderCache* previous = nullptr) {
    return {Standings::Rows(session, table, scope, previous), LeaderId(session, table)};
}

// The leader's row carries the jersey, in the stage table as in the general one.
// A reused row drops the jersey of the rider it showed before.
void MarkLeader(QWidget* row, const Standings::Row& standing, bool leads) {
    auto* mark = row->findChild<UIJerseyMark*>();
    if (!mark) return;
    if (!leads) {
        if (mark->Shown()) mark->Clear();
        return;
    }
    mark->Set(JerseyOf(standing.table), Colors::ToQColor(standing.teamColor));
}

// "▲2" up, "▼1" down, "=" level; the style sheet colours each by its trend.
// Empty and put away in the stage table. A new trend re-polishes the label; an unchanged one
// does not.
void ShowMove(QWidget* row, const Standings::Row* standing) {
    auto* move = row->findChild<MeasuredLabel*>(QStringLiteral("move"));
    if (!move) return;
    const std::string text = standing ? Standings::MoveText(*standing) : std::string();
    move->setText(QString::fromStdString(text));
    if (standing) {
        const int up = standing->previousRank - standing->sRank;
        const QString trend = QLatin1String(up > 0 ? "up" : up < 0 ? "down" : "level");
        if (move->property("trend").toString() != trend) {
            move->setProperty("trend", trend);
            move->style()->unpolish(move);
            move->style()->polish(move);
        }
    }
    move->SetShown(!text.empty());
}

// Writes row `index` of a table into a row of that table's template.
void FillTableRow(ResultsFolded::Type type, QWidget* row, const StandingsModel& rows, int index) {
    const Standings::Row& standing = rows.RowAt(index);
    switch (type) {
    case ResultsFolded::Type::INDIVIDUAL:
        SetRider(row, standing);
        UITimeRow::Of(row)->Show(standing);
        ShowMove(row, rows.ShowsMoves() ? &standing : nullptr);
        break;
    case ResultsFolded::Type::TEAM: UITeamRow::Of(row)->Show(standing); break;
    case ResultsFolded::Type::M:
    case ResultsFolded::Type::S:
        SetRider(row, standing);
        UIBonusRow::Of(row)->Show(standing);
        break;
    }
    MarkLeader(row, standing, rows.Leads(index));
}

}  // namespace

ResultsFolded::ResultsFolded(const ScreenContext& context, QWidget* parent, CSVResultsExporter* exporter)
    : QWidget(parent), sessionManager(context.sessionManager), csvResultsExporter(exporter), m_context(context) {
    PanelHeader::SetUpPanel(this, QStringLiteral("ResultsFolded"));
    if (!csvResultsExporter) {
        m_ownExporter = std::make_unique<CSVResultsExporter>(context.sessionManager);
        csvResultsExporter = m_ownExporter.get();
    }
    BuildLayout();
    QWidget::setVisible(false);
}

ResultsFolded::~ResultsFolded() = default;

void ResultsFolded::BuildLayout() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    m_column = column;

    auto* top = new QHBoxLayout();
    m_top = top;
    titleText = new QLabel(this);
    Retranslate::Text(titleText, [] { return tr("Results"); });
    titleText->setObjectName(QStringLiteral("titleText"));
    titleText->setMinimumWidth(0);
    titleText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A narrow phone wraps the caption instead of cutting it off. Switching the mode goes back
    // and forth between two captions: each is measured once.
    modeText = new WrappedLabel(QString(), this);
    modeText->setObjectName(QStringLiteral("modeText"));
    modeText->setProperty("role", QStringLiteral("caption"));
    modeText->setMinimumWidth(0);
    modeText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* heading = new QVBoxLayout();
    heading->setSpacing(2);
    heading->addWidget(titleText);
    heading->addWidget(modeText);
    top->addLayout(heading, 1);
    closeBtn = new QPushButton(this);
    Retranslate::Text(closeBtn, [] { return tr("Close"); });
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    BackKey::Mark(closeBtn);
    top->addWidget(closeBtn);
    column->addLayout(top);
    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] {
        hide();
        emit closed();
    }, "the results panel");

    // The two mode buttons: the current stage or the general classification.
    // One above the other where larger text does not fit them side by side.
    auto* modes = new FitBoxLayout();
    modes->setSpacing(8);
    m_modes = modes;
    auto addMode = [this, modes](const char* name, const char* text, bool forOverall) {
        auto* button = new QPushButton(this);
        Retranslate::Text(button, [text] { return tr(text); });
        button->setObjectName(QString::fromLatin1(name));
        modes->addWidget(button, 1);
        Guard::Connect(button, &QPushButton::clicked, this, [this, forOverall] { Switch(forOverall); },
                       "the results panel");
        return new UIResultsTypeBtn(button, this, forOverall);
    };
    stageBtn = addMode("stageBtn", QT_TR_NOOP("Stage"), false);
    overallBtn = addMode("overallBtn", QT_TR_NOOP("Overall"), true);
    column->addLayout(modes);

    // The tabs and their pages, one per table.
    auto* tabRow = new QGridLayout();
    tabRow->setSpacing(0);
    column->addLayout(tabRow);
    m_tabRow = tabRow;
    struct TableLayout {
        Type type;
        const char* tabName;
        const char* pageName;
        const char* label;  // source texts of this context
        std::function<QWidget*(QWidget*)> row;
        const char* empty;
    };
    const TableLayout tables[] = {
        {Type::INDIVIDUAL, "tabIndividual", "individualPanel", QT_TR_NOOP("Time"), NewIndividualRow,
         QT_TR_NOOP("No rider has crossed the finish line yet.")},
        {Type::TEAM, "tabTeam", "teamPanel", QT_TR_NOOP("Team"), NewTeamRow,
         QT_TR_NOOP("Team times are counted once a stage is complete.")},
        {Type::M, "tabMountain", "mountainPanel", QT_TR_NOOP("Mountain"), NewBonusRow, QT_TR_NOOP("No mountain points yet.")},
        {Type::S, "tabSprint", "sprintPanel", QT_TR_NOOP("Sprint"), NewBonusRow, QT_TR_NOOP("No sprint points yet.")},
    };
    for (const TableLayout& table : tables) {
        auto* tabButton = new QPushButton(this);
        Retranslate::Text(tabButton, [label = table.label] { return tr(label); });
        tabButton->setObjectName(QString::fromLatin1(table.tabName));
        tabButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        tabRow->addWidget(tabButton, 0, static_cast<int>(tabs.size()));
        tabs.push_back(new UIResultsTab(tabButton, this, static_cast<int>(table.type)));

        auto* page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(table.pageName));
        auto* pageColumn = new QVBoxLayout(page);
        pageColumn->setContentsMargins(0, 0, 0, 0);
        pageColumn->setSpacing(6);
        // With larger text a rider's times stand under the name at the row's right, still
        // under their caption (ArrangeForHeight says whether there is room for it).
        pageColumn->addWidget(NewTableHeader(page, table.type));
        auto* empty = new QLabel(page);
        Retranslate::Text(empty, [text = table.empty] { return tr(text); });
        empty->setObjectName(QStringLiteral("emptyText"));
        empty->setProperty("role", QStringLiteral("caption"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        empty->setContentsMargins(16, 24, 16, 0);
        empty->hide();
        pageColumn->addWidget(empty);
        m_emptyTexts[table.type] = empty;
        QListView* contentRows = ScrollList::RowView(page, pageColumn, "contentRows", ROW_SPACING);
        auto* model = new StandingsModel(contentRows);
        const Type tableType = table.type;
        auto* delegate = new StandingsDelegate(
            table.row,
            [tableType](QWidget* row, const StandingsModel& rows, int index) { FillTableRow(tableType, row, rows, index); },
            ROW_SPACING, ROWS_RIGHT_MARGIN, contentRows);
        contentRows->setItemDelegate(delegate);
        contentRows->setModel(model);
        // What was drawn of the old rows goes with them (a closed panel keeps none).
        connect(model, &QAbstractItemModel::modelReset, delegate, &StandingsDelegate::Forget);
        m_models[table.type] = model;
        column->addWidget(page, 1);
        page->hide();

        resultsData.push_back({table.type, page, table.row, contentRows});
    }

    exportBtn = new QPushButton(this);
    exportBtn->setObjectName(QStringLiteral("exportBtn"));
    Theme::SetAccent(exportBtn);
    QLabel* exportCaption = WrapCaption(exportBtn);
    Retranslate::Keep(exportBtn, [this, exportCaption] {
        exportCaption->setText(tr("Export and share"));
        exportBtn->setAccessibleName(exportCaption->text());
    });
    m_actions = new QBoxLayout(QBoxLayout::TopToBottom);
    m_actions->setSpacing(12);
    m_actions->addWidget(exportBtn);
    column->addLayout(m_actions);
    Guard::Connect(exportBtn, &QPushButton::clicked, this, [this] { shareSheet->Open(); }, "the results export");

    shareSheet = new ShareSheet(this);
    shareSheet->onChoice = [this](ShareSheet::Choice choice) {
        switch (choice) {
        case ShareSheet::Choice::Csv:
            Guard::Run("the results report", [this] { Export(); },
                       Guard::Tell{"Cannot write the results report: ", "The results report could not be written.\n"});
            break;
        case ShareSheet::Choice::Picture: ShareWritten("standings picture", ResultsFiles::PICTURE_FILE_NAME, ResultsFiles::WritePicture); break;
        case ShareSheet::Choice::Pdf: ShareWritten("PDF report", ResultsFiles::PDF_FILE_NAME, ResultsFiles::WritePdf); break;
        }
    };
}

void ResultsFolded::SetClosable(bool closable) { closeBtn->setVisible(closable); }

void ResultsFolded::AddAction(QPushButton* button) { m_actions->addWidget(button); }

void ResultsFolded::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeForHeight();
}

void ResultsFolded::PlaceTabs() {
    // In one row while their captions fit it, two by two with larger text on a narrow phone.
    int needed = 0;
    for (const UIResultsTab* tab : tabs) needed += tab->button->minimumWidth();
    const QMargins margins = m_column->contentsMargins();
    const int columns = needed <= width() - margins.left() - margins.right() ? static_cast<int>(tabs.size()) : 2;
    if (columns == m_tabColumns) return;
    m_tabColumns = columns;
    for (const UIResultsTab* tab : tabs) m_tabRow->removeWidget(tab->button);
    for (int column = 0; column < m_tabRow->columnCount(); ++column) m_tabRow->setColumnStretch(column, 0);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int index = static_cast<int>(i);
        m_tabRow->addWidget(tabs[i]->button, index / columns, index % columns);
        m_tabRow->setColumnStretch(index % columns, 1);
    }
}

void ResultsFolded::ArrangeForHeight() {
    constexpr int LOW_HEIGHT = 560;
    constexpr int LOWEST_HEIGHT = 400;
    // Larger text makes a phone's panel low too.
    const bool low = height() < LOW_HEIGHT * Theme::FontScale();
    // A small phone on its side has less air still between the lines.
    const bool lowest = height() < LOWEST_HEIGHT;
    if (low != m_low || lowest != m_lowest) {
        m_low = low;
        m_lowest = lowest;
        const int margin = lowest ? 8 : low ? 10 : 12;
        m_column->setContentsMargins(margin, margin, margin, margin);
        m_column->setSpacing(lowest ? 4 : low ? 6 : 8);
    }
    PlaceTabs();
    // The column captions with larger text, where the panel's height leaves the list its rows:
    // short of that the rows, whose times stand under the rider, go without them.
    // At the sheet's size a low phone gives their line to the rows: each row reads as it stands.
    constexpr int CAPTIONS_HEIGHT = 300;
    const bool captions = TimesUnderTheRider() ? height() >= CAPTIONS_HEIGHT * Theme::FontScale() : !low;
    for (const ResultsData& data : resultsData)
        if (auto* header = data.panel->findChild<QWidget*>(QStringLiteral("tableHeader")))
            if (header->isVisibleTo(data.panel) != captions) header->setVisible(captions);
    // There the mode buttons lose their padding to leave the caption beside them more room.
    for (const UIResultsTypeBtn* mode : {stageBtn, overallBtn}) Theme::SetFlag(mode->image, "tight", lowest);
    m_top->setStretch(0, lowest ? 3 : 1);
    const bool side = low && width() > height();
    if (side == m_side) {
        if (side) m_top->setStretch(1, lowest ? 2 : 1);
        return;
    }
    m_side = side;
    // A layout moves to another parent layout only once its old one has let it go.
    QBoxLayout* from = side ? m_column : m_top;
    from->removeItem(m_modes);
    m_modes->setParent(nullptr);
    if (side)
        m_top->insertLayout(1, m_modes, lowest ? 2 : 1);
    else
        m_column->insertLayout(1, m_modes);
    m_actions->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void ResultsFolded::SetTitle(const QString& title) { titleText->setText(title); }

QAbstractScrollArea* ResultsFolded::ScrollOf(Type tableType) const {
    for (const ResultsData& data : resultsData)
        if (data.type == tableType) return data.contentRows;
    return nullptr;
}

void ResultsFolded::RaiseTabClicked(int tabType) { emit onTabClicked(tabType); }

bool ResultsFolded::IsOverall() const { return overall; }

void ResultsFolded::Init() {
    for (const ResultsData& data : resultsData) typeToData.emplace(data.type, data);
    for (UIResultsTab* tab : tabs) typeToTab.emplace(static_cast<Type>(tab->type), tab);
    initiated = true;
}

void ResultsFolded::Load(int tabType) {
    const Type selected = static_cast<Type>(tabType);
    QWidget* page = typeToData.at(selected).panel;
    UIResultsTab* selectedTab = typeToTab.at(selected);
    // Each page and tab is set once to where it ends: the page already shown is not hidden and
    // shown again (showing a page shows every row on it), a tab is not re-styled twice.
    for (const ResultsData& data : resultsData)
        if (data.panel != page) data.panel->hide();
    for (UIResultsTab* tab : tabs)
        if (tab != selectedTab) tab->UpdateColor(false);
    type = selected;
    if (!m_read[selected]) ReadTable(typeToData.at(selected));
    page->show();
    selectedTab->UpdateColor(true);
}

void ResultsFolded::Switch(bool toOverall) {
    overall = toOverall;
    UpdateUI();
    // Another classification starts at its leader, not at the old one's scroll position.
    for (const ResultsData& data : resultsData) data.contentRows->verticalScrollBar()->setValue(0);
    stageBtn->UpdateColor();
    overallBtn->UpdateColor();
}

void ResultsFolded::FillForShowing() {
    Guard::Run("the results panel", [this] { OnShown(); });
    m_filledForShowing = true;
}

void ResultsFolded::setVisible(bool visible) {
    // Shown by itself (a screen opening the panel): the tables are filled while still hidden,
    // so that showing lays them out once. Shown with its screen, the show handler fills them
    // (unless the screen had them filled before it showed).
    const bool showsNow = visible && !isVisible() && (isWindow() || (parentWidget() && parentWidget()->isVisible()));
    if (showsNow) FillForShowing();
    QWidget::setVisible(visible);
    if (showsNow) m_filledForShowing = false;
}

void ResultsFolded::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar is no new showing.
    if (event->spontaneous()) return;
    if (m_filledForShowing) {
        m_filledForShowing = false;
        return;
    }
    Guard::Run("the results panel", [this] { OnShown(); });
}

void ResultsFolded::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    m_filledForShowing = false;
    disconnect(m_tabListener);
    // Closed (not only hidden with its screen): the tables let go of their rows; showing the
    // panel again reads them anew.
    if (isHidden())
        for (auto& [tableType, model] : m_models) {
            model->Clear();
            m_read[tableType] = false;
        }
}

void ResultsFolded::OnShown() {
    if (!initiated) Init();
    exported = false;
    overall = false;
    disconnect(m_tabListener);
    m_tabListener = connect(this, &ResultsFolded::onTabClicked, this,
                            Guard::Guarded([this](int tabType) { Load(tabType); }, "a results tab"));
    // The first tab is the one read at once.
    if (!tabs.empty()) type = static_cast<Type>(tabs.front()->type);
    UpdateUI();
    // Every tab unselected but the first, whose page shows.
    if (!tabs.empty()) Load(tabs.front()->type);
    stageBtn->UpdateColor();
    overallBtn->UpdateColor();
}

void ResultsFolded::UpdateUI() {
    UpdateModeText();
    MarkShown();
    // The table in front is read now, the others when their tab is tapped.
    for (const ResultsData& data : resultsData) m_read[data.type] = false;
    for (const ResultsData& data : resultsData)
        if (data.type == type) ReadTable(data);
}

void ResultsFolded::ReadTable(const ResultsData& data) {
    StandingsModel& model = *m_models.at(data.type);
    switch (data.type) {
    case Type::INDIVIDUAL: ReadIndividual(model); break;
    case Type::TEAM: ReadTeams(model); break;
    case Type::M:
    case Type::S: ReadBonus(data.type, model); break;
    }
    m_read[data.type] = true;
    if (QLabel* empty = m_emptyTexts[data.type]) empty->setVisible(model.rowCount() == 0);
}

namespace {
Session& CurrentSession(SessionManager* manager) { return ScreenSession::Current(manager, "ResultsFolded"); }
}  // namespace

void ResultsFolded::UpdateModeText() {
    const Standings::Progress progress = Standings::StageProgress(CurrentSession(sessionManager));
    QString text = overall ? tr("General classification") : tr("Current stage");
    if (progress.stageNumber > 0) {
        if (!overall)
            text = tr("Stage %1: %2").arg(progress.stageNumber).arg(QString::fromStdString(progress.stageName));
        else if (progress.stageClosed)
            text = tr("General classification after stage %1 of %2").arg(progress.stageNumber).arg(progress.stageCount);
        else
            text = tr("General classification during stage %1 of %2").arg(progress.stageNumber).arg(progress.stageCount);
    }
    modeText->setText(text);
}

void ResultsFolded::ReadIndividual(StandingsModel& model) const {
    auto [rows, leader] = TimeTable(CurrentSession(sessionManager), Standings::Table::TIME, Scope(), &m_previousOrder);
    // The general table shows each rider's move since the previous stage.
    model.SetRows(std::move(rows), std::move(leader), overall);
}

void ResultsFolded::ReadTeams(StandingsModel& model) const {
    const Standings::Scope scope = previousTeamOverallScore ? Standings::Scope::GENERAL : Scope();
    auto [rows, leader] = TimeTable(CurrentSession(sessionManager), Standings::Table::TEAM, scope);
    model.SetRows(std::move(rows), std::move(leader), false);
}

void ResultsFolded::ReadBonus(Type bonusType, StandingsModel& model) const {
    const Session& session = CurrentSession(sessionManager);
    const Standings::Table table = bonusType == Type::M ? Standings::Table::MOUNTAIN : Standings::Table::SPRINT;
    // In display order since the panel's mode was shown (MarkShown).
    model.SetRows(Standings::PointsRows(session, Standings::PointsList(session, table, Scope()), table),
                  LeaderId(session, table), false);
}

Standings::Scope ResultsFolded::Scope() const { return overall ? Standings::Scope::GENERAL : Standings::Scope::STAGE; }

void ResultsFolded::MarkShown() { ScreenSession::Manager(sessionManager, "ResultsFolded").StandingsShown(Scope()); }

void ResultsFolded::Export() {
    // The report carries the points lists in the order the tables show them.
    MarkShown();
    if (!exported) {
        // A failure leaves nothing to share: the guard tells the player, the next press tries
        // again.
        csvResultsExporter->Export();
        exported = true;
    }
    CallShareDialog();
}

void ResultsFolded::CallShareDialog() { ShareFile(csvResultsExporter->GetFilePath()); }

void ResultsFolded::ShareWritten(const char* what, const std::string& fileName,
                                 void (*write)(const Session&, const std::string&)) {
    const std::string path = DataHandler::DataFolder() + "/" + fileName;
    const std::string tell = std::string("The ") + what + " could not be written.\n";
    MarkShown();
    if (Guard::Run(what, [&] { write(CurrentSession(sessionManager), path); }, Guard::Tell{"", tell.c_str()}))
        ShareFile(path);
}

void ResultsFolded::ShareFile(const std::string& path) {
    // One sequence per press: two presses in one frame open the dialog twice.
    auto* share = new TimedSequence(this, m_context.frameLoop);
    share->WaitEndOfFrame().Then([this, path] {
        if (!m_context.shareDialog) {
            Log::Error("No share dialog to hand the file to [" + path + "]");
            return;
        }
        QPointer<ResultsFolded> self(this);
        m_context.shareDialog->Share(path, SHARE_SUBJECT,
                                     [self](ShareDialog::Result result, const std::string& shareTarget) {
                                         if (self) self->RecieveShareResult(result, shareTarget);
                                     });
    });
    connect(share, &TimedSequence::finished, share, &QObject::deleteLater);
    share->Start();
}

void ResultsFolded::RecieveShareResult(ShareDialog::Result result, const std::string& shareTarget) {
    Log::Info(std::string("Share: ") + ShareDialog::ResultName(result) + ", shareTarget: " + shareTarget);
}
