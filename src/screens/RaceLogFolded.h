// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "core/RaceEntry.h"
#include "screens/ScreenContext.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class UIRider;

// The race log of the game timer screen: every entry of the race, newest first, grouped by
// stage, each in the words a player reads at a glance. An entry of the stage being raced opens
// its correction: a finish group's second (or the abandon choice), its riders and their order;
// a bonus entry's riders and order; or its removal. The session plays the later entries again
// after the corrected one; a change that a later entry cannot follow is refused with the
// session's words and nothing changes.
class RaceLogFolded : public QWidget {
    Q_OBJECT
public:
    explicit RaceLogFolded(const ScreenContext& context, QWidget* parent = nullptr);

    QWidget* logPage = nullptr;
    QWidget* contentEntries = nullptr;
    QWidget* correctionPage = nullptr;
    QLabel* correctionTitle = nullptr;
    QWidget* secondsRow = nullptr;
    QLabel* secondsText = nullptr;
    QPushButton* secondsDownBtn = nullptr;
    QPushButton* secondsUpBtn = nullptr;
    QPushButton* abandonToggle = nullptr;
    QWidget* contentRiders = nullptr;
    QPushButton* saveCorrectionBtn = nullptr;
    QPushButton* removeEntryBtn = nullptr;
    QPushButton* closeBtn = nullptr;

    // Rebuilds the list from the game's entries and shows it.
    void Load();
    // Opens the correction of entry `index` (an entry of the stage being raced); `turn` names
    // the one turn of a run of turns that its row stands for (0: the entry as a whole).
    void OpenCorrection(size_t index, int turn = 0);
    void SaveCorrection();
    void RemoveEntry();
    // The row of entry `index` (the newest turn of a run of turns), or none. Only the rows in
    // and near the list's view are built: a row scrolled far out of view has none.
    QPushButton* EntryRow(size_t index) const;

signals:
    // The game changed: the timer redraws and counts it unsaved.
    void corrected();
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One line of the list, built as a widget only while in or near the view.
    struct Line {
        bool heading = false;
        QString text;
        QString name;
        size_t index = 0;
        int turn = 0;  // the turn of a run the row stands for (0: the whole entry)
        bool open = false;
    };
    QWidget* NewLine(const Line& line);
    // Where each line starts, from the height of the first heading and row as they are built.
    void Measure();
    // Builds the lines around what the list's view shows, when they have not been built yet.
    void ShowInView(bool force = false);
    void ArrangeBar();
    void BuildLogPage();
    void BuildCorrectionPage();
    void Back();
    void ShowSeconds();
    void RiderTapped(UIRider* ui);
    void Apply(const std::optional<RaceEntry>& replacement);

    ScreenContext m_context;
    QWidget* m_ridersArea = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QBoxLayout* m_bar = nullptr;
    QLabel* m_ridersCaption = nullptr;
    std::optional<size_t> m_index;
    RaceEntry m_entry;
    int m_seconds = 0;
    std::vector<UIRider*> m_riders;
    std::vector<UIRider*> m_picked;

    QScrollArea* m_entriesArea = nullptr;
    // The room of the lines before and after the built ones.
    QWidget* m_above = nullptr;
    QWidget* m_below = nullptr;
    std::vector<Line> m_lines;
    // Where each line starts in the list, its spacing included; one more for the end.
    std::vector<int> m_tops;
    size_t m_first = 0;
    size_t m_last = 0;
    std::vector<QWidget*> m_built;
};
