#pragma once

#include <functional>
#include <vector>

#include "screens/Scene.h"

class QLabel;
class QPushButton;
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


private:
    void MoveToTop(UITeamOrderRow* row);
    TimedSequence* m_draw = nullptr;
    // The starting list's rows in their order, one per rider of the last visit.
    std::vector<UIRiderRow*> m_riderRows;
    // The team order's rows, one per team of the last visit.
    std::vector<UITeamOrderRow*> m_teamRows;
};
