#pragma once

#include <QMargins>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The card a stage row is drawn on (the style sheet's stage cards): a button named "button"
// that fills `row`, and the line inside it (with `margins`) that holds the row's texts.
struct StageCard {
    QPushButton* button = nullptr;
    QHBoxLayout* line = nullptr;
};

StageCard AddStageCard(QWidget* row, const QMargins& margins);
