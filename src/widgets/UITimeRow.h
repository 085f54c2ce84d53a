// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>

#include "core/Standings.h"

class QLabel;
class QWidget;

// A place with a time and a gap: the right-hand part of an individual results row, beside the
// row's UIRiderRow. A component on the row: it creates its three labels on the row, and the
// row template places them.
class UITimeRow : public QObject {
    Q_OBJECT
public:
    explicit UITimeRow(QWidget* row);

    QLabel* rank = nullptr;
    QLabel* times = nullptr;
    QLabel* gap = nullptr;

    // A negative time is a rider who did not finish: "-", "<color=red>DNF" and no gap,
    // whatever the ranks. A zero gap shows nothing.
    void Set(int startRank, int endRank, int seconds, int gapTime);
    // Lays out a time row of the standings as it stands.
    void Show(const Standings::Row& row);

    static UITimeRow* Of(const QWidget* row);
};
