// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QPushButton>
#include <vector>

#include "screens/FinishFolded.h"
#include "screens/StartingListScene.h"
#include "widgets/UINumber.h"
#include "widgets/UITeamOrderRow.h"

// What the tests look up on a screen the way a player's eye does, kept out of the screens.

// The finish panel's time button that stands for `value` (ABANDON for the abandon choice).
inline QPushButton* TimeButton(const FinishFolded* finish, int value) {
    for (QPushButton* button : finish->contentTimes->findChildren<QPushButton*>()) {
        const UINumber* number = UINumber::Of(button);
        if (number && number->number == value) return button;
    }
    return nullptr;
}

// The teams' order in the team order list now, top first.
inline std::vector<UITeamOrderRow*> CurrentOrder(const StartingListScene& scene) {
    std::vector<UITeamOrderRow*> order;
    QLayout* layout = scene.contentTeamOrder->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto* row = qobject_cast<UITeamOrderRow*>(layout->itemAt(i)->widget())) order.push_back(row);
    return order;
}
