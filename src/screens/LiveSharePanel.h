// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LiveShare;
class QCheckBox;
class QLabel;

// The "Share live" panel of the timer and the end-of-stage screen: the switch that starts and
// stops the live page, its QR code (large, for a phone's camera across the table), its address
// in words and how many devices watch.
class LiveSharePanel : public QWidget {
    Q_OBJECT
public:
    // `share` outlives the panel.
    LiveSharePanel(LiveShare& share, QWidget* parent = nullptr);

    // Shows the share as it stands (the panel opens).
    void Refresh();

signals:
    void closed();

private:
    LiveShare& m_share;
    QCheckBox* liveSwitch = nullptr;
    QLabel* liveCode = nullptr;
    QLabel* liveAddress = nullptr;
    QLabel* liveViewers = nullptr;
};
