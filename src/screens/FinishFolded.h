// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screens/RiderPicking.h"
#include "screens/ScreenContext.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class SceneManager;
class Session;
class SessionManager;
class UIRider;

// The finish entry panel of the game timer screen. A finish is entered in two steps: the
// second within the current race minute at which a group crossed the line (or the choice for
// riders who abandon), then the riders of that group in crossing order. Saving hands the group
// to the session; the save that places the last rider of the stage writes the end-of-stage
// save, completes the stage and starts the end-of-stage screen.
//
// Every opening starts at the time step; hiding drops the selection. The closing control (and
// a save that does not end the stage) shows `timerPanel` again.
class FinishFolded : public QWidget {
    Q_OBJECT
public:
    // The seconds buttons stand for 0, 2, ... 58; the abandon choice for RaceActions::ABANDON.
    static constexpr int SECONDS_STEP = 2;
    static constexpr int SECONDS_BUTTONS = 30;
    static constexpr int LAST_SECONDS = (SECONDS_BUTTONS - 1) * SECONDS_STEP;

    // `seconds` moved `by` steps along the seconds the panel offers (0, 2, ... LAST_SECONDS) and
    // kept within them; a second between two of them moves to the next one that way. A
    // correction steps a group's second exactly as a new group picks it.
    static int32_t StepSeconds(int32_t seconds, int by);

    explicit FinishFolded(const ScreenContext& context, QWidget* parent = nullptr);
    ~FinishFolded() override;

    // Borrowed from the context; they outlive the panel.
    SessionManager* sessionManager = nullptr;
    SceneManager* sceneManager = nullptr;
    QWidget* selectTimePanel = nullptr;
    QWidget* selectRidersPanel = nullptr;
    // The timer screen's main panel (borrowed; may be unset).
    QWidget* timerPanel = nullptr;
    // Holds the time buttons, each carrying a UINumber with its seconds value.
    QWidget* contentTimes = nullptr;
    QPushButton* saveBtn = nullptr;
    std::function<UIRider*(QWidget* content)> ui_Rider;
    QWidget* contentRiders = nullptr;
    bool displayRidersPos = true;
    std::map<std::string, UIRider*> riderIdToUiDic;
    std::vector<UIRider*> selectedRiders;
    int32_t seconds = 0;
    bool loaded = false;

    // The panel's own controls and texts.
    QLabel* titleText = nullptr;
    QLabel* clockText = nullptr;
    QLabel* ridersCaption = nullptr;
    // The group being built, in large type across the panel: its riders' numbers in crossing
    // order, so the player checks the order against the board before saving.
    QFrame* groupStrip = nullptr;
    QLabel* groupText = nullptr;
    QPushButton* closeBtn = nullptr;
    QPushButton* clearBtn = nullptr;

    void Load();
    // Makes the rider buttons a Load of the current game needs, ahead of it, until `deadline`;
    // true once they are all made.
    bool MakeAhead(const QDeadlineTimer& deadline);
    void TimeSelected(int32_t seconds);
    void RiderSelected(UIRider* ui);
    void DeselectRiders();
    // Hands the group to the session; asks first when it would end a stage one of whose
    // bonuses has no riders.
    void Save();
    void ClearSelectedRiders();
    void UpdateAllRidersUI();
    void UpdateRidersUI(UIRider* ui, bool selected);

    // The closing control: from the rider step back to the time step, from the time step back
    // to the timer panel.
    void Back();


signals:
    // A group was handed to the session.
    void saved();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const ScreenContext m_context;
    // Lays the time buttons out `columns` to a row, the abandon choice below them.
    void ArrangeTimes(int columns);
    void BuildLayout();
    void ShowTimerPanel();
    SessionManager& Manager() const;
    Session& CurrentSession() const;
    void RemoveButton(UIRider* ui);
    // Save without the question.
    void SaveGroup();
    void UpdateSaveBtn();
    void UpdateGroupStrip();

    QScrollArea* m_ridersArea = nullptr;
    RiderPicking::RiderButtons m_riderButtons;
    int m_timeColumns = 0;
};
