// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "core/Team.h"

class ColorImage;
class QLabel;

// One team in the team order draw: its position in the list, its colour and its name. The
// position label shows the row's place in its container as UpdatePosition last found it: whoever
// moves the rows (the draw) calls it for each row it moved past.
class UITeamOrderRow : public QFrame {
    Q_OBJECT
public:
    explicit UITeamOrderRow(QWidget* parent = nullptr);

    QLabel* position = nullptr;
    QLabel* teamName = nullptr;
    ColorImage* teamColor = nullptr;

    Team team;

    void Set(const Team& team);
    // position ← place in the container's layout + 1.
    void UpdatePosition();
};
