// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The keyboard's commands beside the taps: Ctrl+Z takes back the last entry, Ctrl+S saves the
// game, Ctrl+Q quits. A command that a control of a screen stands for presses that control
// while the player can see it: each screen marks its controls, the window presses the one in
// sight. Knows nothing of screens.
namespace KeyCommands {

enum class Command { None, Undo, Save, Quit };

// The command a key press gives, or None.
Command Of(const QKeyEvent* event);

// `control` does what `command` asks while it is in sight.
void Mark(QAbstractButton* control, Command command);
Command MarkOf(const QAbstractButton* control);

// The controls under `root` marked for `command` that the player can see and use now (shown
// and enabled), leaving out those under `exclude`.
QList<QAbstractButton*> InSight(const QWidget* root, Command command, const QWidget* exclude = nullptr);

}  // namespace KeyCommands
