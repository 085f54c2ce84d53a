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
class QAbstractScrollArea;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QListView;
class QPushButton;
class SessionManager;
class StandingsModel;
class ShareSheet;
class UIResultsTypeBtn;

// The results panel: the session's classifications as four tables behind tabs (individual
// time, team time, mountain points, sprint points), a pair of buttons that switches all four
// between the current stage and the general classification, and the export of the results
// report with its hand-over to the share dialog.
//
// Showing the panel (show(), or its parent becoming visible) rebuilds the tables from the
// current session and selects the first tab on the stage classification; hiding it stops it
// listening to its tabs, and closing it (hiding the panel itself) lets go of the tables' rows.
// Each table is a model of the core's standings rows in a view whose delegate paints them.
// It reads the session only, except that it re-sorts and re-ranks the mountain and sprint lists
// it shows, in place.
//
//   auto* results = new ResultsFolded(context, screen);   // hidden until shown
//   results->show();                              // built for the current session
class ResultsFolded : public QWidget, public ResultsTabOwner {
    Q_OBJECT
public:
    enum class Type { INDIVIDUAL = 0, TEAM = 1, M = 2, S = 3 };

    // One table: its page, its row template and the view of its rows.
    struct ResultsData {
        Type type = Type::INDIVIDUAL;
        QWidget* panel = nullptr;
        // Creates one empty row (with its row widgets) under the given parent: the table's
        // delegate paints every row with one such row.
        std::function<QWidget*(QWidget* parent)> ui_Row;
        // The table's rows: a view over the table's StandingsModel, painted by a
        // StandingsDelegate.
        QListView* contentRows = nullptr;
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

    // The scrolling view of a table's rows (tests and screenshots scroll it).
    QAbstractScrollArea* ScrollOf(Type type) const;

    // What the tabs and mode buttons call.
    void RaiseTabClicked(int type) override;
    bool IsOverall() const override;

    // Showing the panel by itself fills its tables before it shows.
    void setVisible(bool visible) override;
    // For a screen about to show the panel with it: the tables are filled now, while hidden, so
    // that the screen's showing lays them out once (the panel's own showing then fills nothing).
    void FillForShowing();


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
    // Reads the table's standings into its model: the table in front when it is shown or
    // switched, each other one when its tab is tapped.
    void ReadTable(const ResultsData& data);
    // Tells the session manager that the tables of the panel's mode are shown (the game puts
    // their points lists in display order): on every showing and switch, and before a file is
    // written from them.
    void MarkShown();
    // Each reads the table's standings from the session into its model.
    void ReadIndividual(StandingsModel& model) const;
    void ReadTeams(StandingsModel& model) const;
    void ReadBonus(Type bonusType, StandingsModel& model) const;
    // Each table's rows; read for the panel's mode once its table is in front.
    std::map<Type, StandingsModel*> m_models;
    std::map<Type, bool> m_read;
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
