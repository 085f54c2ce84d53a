#pragma once

#include <QObject>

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

    static UIBonusRow* Of(const QWidget* row);
};
