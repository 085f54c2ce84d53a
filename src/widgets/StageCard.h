#pragma once

#include <QMargins>

class ElidedLabel;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The card a stage row is drawn on (the style sheet's stage cards): a button named "button"
// that fills `row`, and the line inside it (with `margins`) that starts with the row's two
// texts, a title over a detail, named `titleName` and `detailName`. The row adds what follows
// them on the line.
struct StageCard {
    QPushButton* button = nullptr;
    QHBoxLayout* line = nullptr;
    ElidedLabel* title = nullptr;
    ElidedLabel* detail = nullptr;
};

StageCard AddStageCard(QWidget* row, const QMargins& margins, const char* titleName, const char* detailName);
