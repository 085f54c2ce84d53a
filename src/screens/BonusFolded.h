// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "core/Session.h"
#include "screens/RiderPicking.h"
#include "screens/ScreenContext.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class SessionManager;
class UIBonus;
class UIBtn;
class UIRider;

// The sprint and mountain entry panel of the game timer screen: the stage's bonuses of one
// kind as buttons, every rider still in the race as a button, and the crossing order being
// entered. The user picks a bonus, taps up to four riders in crossing order and saves; the
// order goes to the session. The panel also greys out the timer screen's button that opens it
// once every bonus of the stage is full.
//
// Showing the panel (once loaded) selects the first bonus with room left; hiding it drops the
// selection without saving it. The save control saves, hides the panel and emits saved() and
// closed(); the closing control hides it and emits closed().
class BonusFolded : public QWidget {
    Q_OBJECT
public:
    using Type = BonusType;

    // The most riders a bonus records.
    static constexpr int PLACES = 4;

    BonusFolded(Type type, const ScreenContext& context, QWidget* parent = nullptr);
    ~BonusFolded() override;

    // Borrowed from the context: the session manager outlives every screen.
    SessionManager* sessionManager = nullptr;
    // Covers the rider buttons while no bonus is selected.
    QWidget* block = nullptr;
    // Row templates: create one button under the given content container.
    std::function<UIBonus*(QWidget* content)> ui_Bonus;
    std::function<UIRider*(QWidget* content)> ui_Rider;
    QWidget* contentBonuses = nullptr;
    QWidget* contentRiders = nullptr;
    // Label i shows the rider in place i + 1.
    std::vector<QLabel*> positions;
    Session::BonusResults currentResults;
    UIBonus* currentBonusUI = nullptr;
    // The very list stored in the current stage's results (shared, not copied).
    SharedList<Session::BonusResults> bonusResultsList;
    Type type;
    // The timer panel's button that opens this panel (borrowed; may be unset).
    UIBtn* timerBonusBtn = nullptr;
    bool displayRidersPos = true;
    bool disableAfterRun = true;
    std::vector<UIRider*> selectedRiders;
    bool loaded = false;
    std::map<int, UIBonus*> bonusBtnsDic;
    std::map<std::string, UIRider*> riderBtnsDic;

    // The panel's own controls and texts.
    QLabel* titleText = nullptr;
    QLabel* stageText = nullptr;
    QLabel* blockText = nullptr;
    QPushButton* closeBtn = nullptr;
    QPushButton* saveBtn = nullptr;

    // Rebuilds the rider and bonus buttons for the current stage and hides the panel.
    void Load();
    // Makes the rider buttons a Load of the current game needs, ahead of it, until `deadline`;
    // true once they are all made.
    bool MakeAhead(const QDeadlineTimer& deadline);
    // The timer's button for this panel as the current stage has it (what Load sets of it).
    void UpdateTimerButton();
    bool HasRiderSlots() const;
    void BonusSelected(const Session::BonusResults& selected, UIBonus* ui);
    void RiderSelected(UIRider* ui);
    void UpdateUI();
    void ClearSelectedRiders();
    // Hands the selection to the session; leaves the selection and its marks in place.
    void Save();
    void UpdateAllRidersUI();
    void UpdateRidersUI(UIRider* ui, bool selected);

    // The save control: Save, then hide.
    void SaveAndClose();
    // The closing control: hide without saving.
    void Close();


signals:
    // The save control handed an entry to the session.
    void saved();
    // The panel's own controls hid it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const ScreenContext m_context;
    void BuildLayout();
    Session& CurrentSession() const;
    SessionManager& Manager() const;
    // Recorded riders of `bonus` usable or locked.
    void SetRecordedUsable(const Session::BonusResults& bonus, bool usable);

    QScrollArea* m_ridersArea = nullptr;
    QScrollArea* m_entryArea = nullptr;
    RiderPicking::RiderButtons m_riderButtons;
    std::vector<QPointer<UIBonus>> m_bonusButtons;
    QBoxLayout* m_body = nullptr;
};
