// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <functional>
#include <memory>
#include <vector>

#include "screens/Scene.h"

class QLabel;
class QPushButton;
class QScrollArea;
class Session;
class SessionManager;
class TimedSequence;
class UIRiderRow;
class UITeamOrderRow;

// The last screen before the race: the starting list (every rider in number order with the
// team), then the draw of the order in which the teams line up: the team rows roll through
// the list, then a burst of random moves. The drawn order is only shown, never stored.
class StartingListScene : public Scene {
    Q_OBJECT
public:
    explicit StartingListScene(const ScreenContext& context, QWidget* parent = nullptr);
    ~StartingListScene() override;

    // Borrowed from the context; it outlives the screen.
    SessionManager* sessionManager = nullptr;
    QWidget* startingListPanel = nullptr;
    QWidget* teamOrderPanel = nullptr;
    QWidget* contentStartingRows = nullptr;
    QWidget* contentTeamOrder = nullptr;
    std::vector<UITeamOrderRow*> teams;
    QPushButton* diceBtn = nullptr;
    QPushButton* nextBtn = nullptr;

    // The draw's numbers (layout data).
    int shuffleLength = 12;
    float teamMultiplier = 2.5f;
    float waitBetweenShuffle = 0.12f;

    // A uniformly distributed integer in [0, n); the app's generator unless a test sets one.
    std::function<int(int n)> randomIndex;

    // Layout bindings: the button that opens the draw and the back controls.
    QPushButton* teamOrderBtn = nullptr;
    QPushButton* backBtn = nullptr;
    QPushButton* teamOrderBackBtn = nullptr;
    QLabel* teamOrderText = nullptr;

    void RunScene() override;
    void StartTeamOrder();
    // The team order's back: the starting list panel again (the draw, if made, is kept).
    void BackToStartingList();
    void Dice();
    void ShuffleTeams();
    void CompleteScene() override;

    // The starting list shows the rows in view (and a few more) when the screen comes up, the
    // others as they scroll into view, each made and filled with its rider then; until then
    // their places are kept. How many rows from the top show now.
    size_t ShownRows() const { return m_shownRows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveToTop(UITeamOrderRow* row);
    TimedSequence* m_draw = nullptr;
    // The starting list's rows in their order, made as they first come into view; at most one
    // per rider of this visit.
    std::vector<UIRiderRow*> m_riderRows;
    // This visit's game (not kept alive by the list) and its number of riders, whom rows
    // [0, m_filledRows) show. Rows [0, m_shownRows) are shown, the others hidden in their places:
    // every showing and hiding of the screen walks each shown row and its children (and each
    // row made).
    std::weak_ptr<Session> m_session;
    size_t m_rowCount = 0;
    size_t m_filledRows = 0;
    size_t m_shownRows = 0;
    QScrollArea* m_rowsScroll = nullptr;
    // How many rows from the top reach below the list's view, with a margin.
    size_t RowsInView() const;
    // The window's size when the list last showed: its view's size holds while the window keeps it.
    mutable QSize m_viewFor;
    // Makes, fills and shows the rows up to `upto` and hides those past it (at most the list's
    // length).
    void ShowRows(size_t upto);
    // The rows scrolled or grown into view shown and laid out now, before they are painted.
    void ShowRowsInView();
    // The team order's rows, one per team of the last visit.
    std::vector<UITeamOrderRow*> m_teamRows;
};
