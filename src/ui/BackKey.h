// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// A phone's back key or gesture (Qt::Key_Back) and Escape on a keyboard take the player one
// step back, exactly as the back control in sight does: each screen marks its back controls,
// and the window presses the one the player can see. Knows nothing of screens.
namespace BackKey {

bool IsBackKey(const QKeyEvent* event);

// `control` is a back control: the key presses it while it is in sight.
void Mark(QAbstractButton* control);
bool IsMarked(const QAbstractButton* control);

// The marked controls under `root` that the player can see and use now (shown on screen and
// enabled), leaving out those under `exclude`.
QList<QAbstractButton*> InSight(const QWidget* root, const QWidget* exclude = nullptr);

}  // namespace BackKey
