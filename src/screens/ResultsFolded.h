// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Standings.h"
#include "screens/ScreenContext.h"
#include "ui/ShareDialog.h"
#include "widgets/UIResultsTab.h"

class CSVResultsExporter;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class SessionManager;
class ShareSheet;
class UIResultsTypeBtn;

// The results panel: the session's classifications as four tables behind tabs (individual
// time, team time, mountain points, sprint points), a pair of buttons that switches all four
// between the current stage and the general classification, and the export of the results
// report with its hand-over to the share dialog.
//
// Showing the panel (show(), or its parent becoming visible) rebuilds the tables from the
// current session and selects the first tab on the stage classification; hiding it stops it
// listening to its tabs, and closing it (hiding the panel itself) lets go of the rows past the
// views. It reads the session only, except that it re-sorts and re-ranks the
// mountain and sprint lists it shows, in place.
//
//   auto* results = new ResultsFolded(context, screen);   // hidden until shown
//   results->show();                              // built for the current session
class ResultsFolded : public QWidget, public ResultsTabOwner {
    Q_OBJECT
public:
    enum class Type { INDIVIDUAL = 0, TEAM = 1, M = 2, S = 3 };

    // One table: its page, its row template and the container of its rows.
    struct ResultsData {
        Type type = Type::INDIVIDUAL;
        QWidget* panel = nullptr;
        // Creates one empty row (with its row widgets) under the given container.
        std::function<QWidget*(QWidget* contentRows)> ui_Row;
        QWidget* contentRows = nullptr;
    };

    static constexpr const char* SHARE_SUBJECT = "Sharing Pelorama results";

    // Builds the panel hidden; `exporter` is the report writer (borrowed, outlives the panel).
    // Without one the panel uses an exporter of its own with the app's report name.
    explicit ResultsFolded(const ScreenContext& context, QWidget* parent = nullptr,
                           CSVResultsExporter* exporter = nullptr);
    ~ResultsFolded() override;

    // Borrowed from the context: the session manager outlives every screen.
    SessionManager* sessionManager = nullptr;
    std::vector<ResultsData> resultsData;
    std::vector<UIResultsTab*> tabs;
    std::map<Type, ResultsData> typeToData;
    std::map<Type, UIResultsTab*> typeToTab;
    Type type = Type::INDIVIDUAL;
    // When set, the team table shows the general team classification in both modes.
    bool previousTeamOverallScore = false;
    bool overall = false;
    bool initiated = false;
    bool exported = false;
    CSVResultsExporter* csvResultsExporter = nullptr;

    // The panel's own controls.
    QLabel* titleText = nullptr;
    // Which classification the tables show ("Stage 2: Col du Nord", "General classification").
    QLabel* modeText = nullptr;
    UIResultsTypeBtn* stageBtn = nullptr;    // Switch(false)
    UIResultsTypeBtn* overallBtn = nullptr;  // Switch(true)
    // Opens the share choice: the standings picture, the PDF report or the CSV report.
    QPushButton* exportBtn = nullptr;
    ShareSheet* shareSheet = nullptr;
    // Hides the panel and emits closed(); hidden where the panel is part of a screen.
    QPushButton* closeBtn = nullptr;

    void Init();
    void Load(int type);
    void Switch(bool overall);
    void UpdateUI();
    void Export();
    void CallShareDialog();
    void RecieveShareResult(ShareDialog::Result result, const std::string& shareTarget);

    // Shows or hides the closing control (the timer screen's panel closes; the end-of-stage
    // screen's panels are part of the screen).
    void SetClosable(bool closable);
    void SetTitle(const QString& title);

    // Puts the screen's own control that moves on beside the export (the end-of-stage screen).
    void AddAction(QPushButton* button);

    // The page's scroll area of a table (tests and screenshots scroll it).
    QScrollArea* ScrollOf(Type type) const;

    // What the tabs and mode buttons call.
    void RaiseTabClicked(int type) override;
    bool IsOverall() const override;

    // Showing the panel by itself fills its tables before it shows.
    void setVisible(bool visible) override;
    // For a screen about to show the panel with it: the tables are filled now, while hidden, so
    // that the screen's showing lays them out once (the panel's own showing then fills nothing).
    void FillForShowing();

    // A tap fills and shows the rows in view (and one more) at once, the rest of each table
    // on the next turns of the event loop, or as they scroll into view. True once every row of
    // every table shows what the tables hold now.
    bool Filled() const;


signals:
    // Raised by the tabs with their type; the panel listens while shown.
    void onTabClicked(int type);
    // The closing control was pressed (after the panel hid).
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ScreenContext m_context;
    void BuildLayout();
    void OnShown();
    // What one table holds now and how far its rows show it. Rows [0, filled) show their
    // standing; rows [0, shown) are shown, the others of the pool hidden. Shown rows past
    // `filled` are out of view and refilled before they come into it.
    struct Fill {
        std::vector<Standings::Row> rows;
        std::string leader;
        size_t filled = 0;
        size_t shown = 0;
        // False until the standings are read for the panel's mode.
        bool read = false;
    };
    // Reads the table's standings and sizes its list for them.
    void ReadTable(const ResultsData& data);
    // Tells the session manager that the tables of the panel's mode are shown (the game puts
    // their points lists in display order): on every showing and switch, and before a file is
    // written from them.
    void MarkShown();
    // Each reads the table's standings from the session.
    void ReadIndividual(Fill& fill) const;
    void ReadTeams(Fill& fill) const;
    void ReadBonus(Type bonusType, Fill& fill) const;
    // Writes the standing at `index` into the table's row there, made the first time the table
    // is that long.
    void FillRow(const ResultsData& data, size_t index);
    // Fills and shows the table's rows up to `upto` (at most its length).
    void FillUpTo(const ResultsData& data, size_t upto);
    // How many rows from the top reach below the table's view, with a margin.
    size_t RowsInView(const ResultsData& data) const;
    // The view's height when a page last showed, and the panel's size then.
    mutable int m_viewHeight = 0;
    mutable QSize m_viewFor;
    // A page about to show shows only the rows in view; the rest follow in batches.
    void TrimForShowing(const ResultsData& data);
    // Lets go of the table's rows from `keep` on.
    void DropRowsPast(const ResultsData& data, size_t keep);
    // The panel closed: the table it opens on keeps only the rows of its view, the others their
    // first row.
    void KeepOnlyViews();
    // One batch of the rows still to fill, the shown table first; schedules the next.
    void FillBatch();
    void ScheduleFill();
    // The shown table's rows in view filled and laid out now (a scroll, a taller window).
    void FillInView(Type tableType);
    QTimer* m_fillTimer = nullptr;
    std::map<Type, Fill> m_fill;
    // The general time table's order before the current stage, for its moves: kept while the
    // results it comes from stay the same.
    mutable Standings::PreviousOrderCache m_previousOrder;
    void UpdateModeText();
    // Writes a shared file into the data folder and hands it to the share dialog; a file that
    // cannot be written is told to the player and nothing is shared.
    void ShareWritten(const char* what, const std::string& fileName, void (*write)(const Session&, const std::string&));
    // The timed share sequence for one file.
    void ShareFile(const std::string& path);
    // The classification the mode buttons chose.
    Standings::Scope Scope() const;

    std::unique_ptr<CSVResultsExporter> m_ownExporter;
    // Each table's line for an empty list.
    std::map<Type, QLabel*> m_emptyTexts;
    // Each table's rows, in their order in its container; those past the table's length hidden.
    std::map<Type, std::vector<QWidget*>> m_rows;
    QMetaObject::Connection m_tabListener;
    // Set from a filling for the coming showing until that showing (or a hiding).
    bool m_filledForShowing = false;

    // A low panel (a small phone) has less air around its parts; on its side as well the mode
    // buttons beside the title and the actions side by side, so the table keeps some height.
    void ArrangeForHeight();
    QBoxLayout* m_column = nullptr;
    QBoxLayout* m_top = nullptr;
    QBoxLayout* m_modes = nullptr;
    QBoxLayout* m_actions = nullptr;
    bool m_low = false;
    bool m_lowest = false;
    bool m_side = false;
    // The tabs in one row, or two by two where their captions would not fit one.
    void PlaceTabs();
    QGridLayout* m_tabRow = nullptr;
    int m_tabColumns = 0;
};
