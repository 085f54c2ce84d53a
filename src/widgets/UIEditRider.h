// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <functional>
#include <string>

#include "core/Rider.h"

class ColorImage;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// One rider row of the team editor: the race number on the team's colour, the editable name
// and the tick that says the rider rides; the name takes a line of its own under the other two
// when the row is too narrow to show a name of some length beside them (a small phone, larger
// text). Callbacks hand out the rider given to Set.
class UIEditRider : public QFrame {
    Q_OBJECT
public:
    using OnToggle = std::function<void(const Rider& rider, bool toggle)>;

    explicit UIEditRider(QWidget* parent = nullptr);

    Rider rider;
    QColor teamColor;
    QLineEdit* riderName = nullptr;
    QLabel* riderNumber = nullptr;
    QCheckBox* toggle = nullptr;
    QWidget* selected = nullptr;
    ColorImage* backgroundImage = nullptr;

    // Sets the tick to `toggleValue` before wiring it (the initial state calls nobody back),
    // then wires tick changes to `onToggle`, then UpdateUI.
    void Set(const Rider& rider, OnToggle onToggle, bool toggleValue, const QColor& teamColor);
    void UpdateUI(const Rider& rider);
    void UpdateColor();
    std::string GetRiderName() const;
    void ToggleSwitch();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The name's line: beside the number and the tick, or under them.
    void PlaceName(bool ownLine);

    QGridLayout* m_row = nullptr;
    bool m_nameOwnLine = false;
};
