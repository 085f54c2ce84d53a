// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The card a stage row is drawn on (the style sheet's stage cards): `button`, named "button",
// fills `row`; the line inside it (with `margins`) starts with the row's two texts, `title`
// over `detail` (elided, named `titleName` and `detailName`). Sets the row's three fields and
// returns the line, where the row adds what follows the texts.
QHBoxLayout* AddStageCard(QWidget* row, const QMargins& margins, QPushButton*& button, QLabel*& title,
                          const char* titleName, QLabel*& detail, const char* detailName);
