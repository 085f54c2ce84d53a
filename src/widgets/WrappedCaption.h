// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QPushButton;
class QWidget;

// Moves a button's caption onto a label inside it that wraps onto a second line where the
// button is too narrow for it (a long caption on a phone, or larger text), instead of cutting
// it. The button keeps the caption as its accessible name; the label is `caption`.
QLabel* WrapCaption(QPushButton* button);

// A button or card laid out inside (wrapping labels on it) grows as tall as its labels need
// at its width: a button's own size hint knows only its own caption, and a row of cards is
// not asked for its height at a width.
void KeepContentHeight(QWidget* widget);
