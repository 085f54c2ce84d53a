// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>
#include <functional>
#include <string>

#include "core/Rider.h"

class DimVeil;
class QLabel;

// One rider button of the race-day entry panels (sprint, mountain and finish). It shows the
// race number, the rider's place in the selection being entered, and the team colour as a
// strip along its bottom edge. The button is the widget itself; its own image (the area
// behind the number) takes `normal` when selected and `disabled` otherwise.
class UIRider : public QPushButton {
    Q_OBJECT
public:
    // Opacity of a rider the bonus panel locks (already recorded for the selected bonus).
    static constexpr float LOCKED_ALPHA = 0.2f;
    // The least width that holds a two-digit number with room for a finger.
    static constexpr int MINIMUM_WIDTH = 52;
    // A button at least this large (a tablet, a phone on its side) shows the rider's name under
    // the number; a smaller one shows the number alone.
    static constexpr int NAME_WIDTH = 110;
    static constexpr int NAME_HEIGHT = 52;

    explicit UIRider(QWidget* parent = nullptr);

    QPushButton* button = nullptr;  // this
    QLabel* riderNO = nullptr;
    QLabel* posText = nullptr;
    QColor normal;    // the selected look
    QColor disabled;  // the unselected look
    // A copy of the rider record it stands for.
    Rider rider;
    // The canvas group of the button: its opacity (1, or LOCKED_ALPHA when locked).
    DimVeil* canvasGroup = nullptr;

    // Stores the rider and makes `onBtnClicked(this)` the button's click action (replacing the
    // last one).
    void Set(const Rider& rider, std::function<void(UIRider*)> onBtnClicked);
    void UpdateUI();
    void UpdateColor(bool sel);
    // The rider's place in the selection (1 is first) in the button's corner, or none for 0.
    // Without a place the label is hidden: a grid of empty labels costs its opening and every
    // repaint.
    void ShowPlace(int place);

    // The colour of the rider's team; none (invalid) draws no strip.
    void SetTeamColor(const QColor& color);
    // Usable: interactable at full opacity; otherwise not interactable at LOCKED_ALPHA.
    void SetUsable(bool usable);
    // Already placed (a finish place, a crossing place): the button keeps its cell, not
    // interactable and dimmed, with `mark` ("3rd", "DNF") in its corner over the dimming.
    void ShowPlaced(const QString& mark);
    // The mark ShowPlaced gave it, empty while it is not shown as placed.
    QString PlacedMark() const;
    // "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
    static QString Ordinal(int place);

    bool IsSelectedLook() const { return m_image == normal; }
    // The name under the number; null until the button is first large enough for it.
    QLabel* ShortName() const { return m_shortName; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowNameIfRoom();
    QLabel* m_shortName = nullptr;
    QColor m_image;
    std::string m_numberMarkup;  // what riderNO was last given
    std::function<void(UIRider*)> m_onClicked;
    QColor m_team;
    QString m_placed;
};
