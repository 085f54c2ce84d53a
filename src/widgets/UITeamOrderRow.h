#pragma once

#include <QFrame>

#include "core/Team.h"

class ColorImage;
class FrameLoop;
class QLabel;

// One team in the team order draw: its position in the list, its colour and its name. The
// position label follows the row's place in its container every frame of `frameLoop`, also
// while the draw moves the rows (no frame loop: only when UpdatePosition is called).
class UITeamOrderRow : public QFrame {
    Q_OBJECT
public:
    explicit UITeamOrderRow(FrameLoop* frameLoop, QWidget* parent = nullptr);

    QLabel* position = nullptr;
    QLabel* teamName = nullptr;
    ColorImage* teamColor = nullptr;

    Team team;

    void Set(const Team& team);
    // The per-frame update: position ← place in the container's layout + 1.
    void UpdatePosition();
};
