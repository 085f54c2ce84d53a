// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

#include "core/Stage.h"

class QPushButton;
class UIStage;

// One stage of the chain being built: its own remove control ("×") beside the stage's card. A
// tap on the card chooses the stage for moving (the chain's move controls then act on it); only
// the remove control takes the stage out, so a tap meant for the card or for a control that
// stood there a moment ago cannot.
class UIChainStage : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(UIChainStage* row)>;

    explicit UIChainStage(QWidget* parent = nullptr);

    UIStage* card = nullptr;
    QPushButton* removeBtn = nullptr;
    Stage stage;

    // Shows the stage; `choose` runs on a tap on the card, `remove` on the remove control.
    void Set(const Stage& stage, Action choose, Action remove);
    // Marked as the stage the move controls act on.
    void SetChosen(bool chosen);
    bool IsChosen() const { return m_chosen; }

private:
    Action m_choose;
    Action m_remove;
    bool m_chosen = false;
};
