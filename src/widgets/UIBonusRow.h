// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "core/Standings.h"

class QLabel;
class QWidget;

// A place with a points score: the right-hand part of a mountain or sprint results row, beside
// the row's UIRiderRow. A component on the row: it creates its two labels on the row, and the
// row template places them.
class UIBonusRow : public QObject {
    Q_OBJECT
public:
    explicit UIBonusRow(QWidget* row);

    QLabel* rank = nullptr;
    QLabel* bonus = nullptr;

    void Set(int startRank, int endRank, int bonusScore);
    // Lays out a points row of the standings as it stands.
    void Show(const Standings::Row& row);

    static UIBonusRow* Of(const QWidget* row);
};
