// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

#include "core/Team.h"
#include "ui/Colors.h"

class ColorImage;
class QCheckBox;
class QLabel;
class QPushButton;

// One row of the team list: colour, name, an edit button shown while the team is ticked, and
// the tick itself. The callbacks get the team captured by the last Set, so after OverrideTeam
// the row hands out the edited team. A tap anywhere else on the row flips the tick.
class UISelectEditTeam : public QFrame {
    Q_OBJECT
public:
    using OnTeamEdit = std::function<void(const Team& team)>;
    using OnTeamToggle = std::function<void(const Team& team, bool toggle)>;

    explicit UISelectEditTeam(QWidget* parent = nullptr);

    Team team;
    QLabel* teamName = nullptr;
    ColorImage* teamColor = nullptr;
    QCheckBox* toggle = nullptr;
    QPushButton* button = nullptr;
    QWidget* selectionHighlight = nullptr;
    // The row's background while ticked / unticked.
    QColor normal = Colors::SurfaceRaised;
    QColor disabled = Colors::SurfaceSunken;

    void Set(const Team& team, OnTeamEdit onTeamEdit, OnTeamToggle onTeamToggle);
    // Drops the callbacks Set wired, then Set with the new team.
    void OverrideTeam(const Team& team, OnTeamEdit onTeamEdit, OnTeamToggle onTeamToggle);
    void UpdateUI();
    void UpdateColor();
    void ToggleSwitch();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMetaObject::Connection m_editConnection;
    QMetaObject::Connection m_toggleConnection;
};
