// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyCommands.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Ties Ctrl shortcuts to buttons through a dynamic property holding the command's number. Of reads
// a command from a key press, Mark stores one on a button, and InSight finds the usable buttons
// whose mark matches.
constexpr const char* KEY_COMMAND = "keyCommand";

}  // namespace

namespace KeyCommands {

Command Of(const QKeyEvent* event) {
    // The keypad bit is dropped first, then the rest must be Ctrl exactly: Ctrl+Shift+Z gives
    // None.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::ControlModifier) return Command::None;
    switch (event->key()) {
        case Qt::Key_Z: return Command::Undo;
        case Qt::Key_S: return Command::Save;
        case Qt::Key_Q: return Command::Quit;
        default: return Command::None;
    }
}

void Mark(QAbstractButton* control, Command command) { control->setProperty(KEY_COMMAND, static_cast<int>(command)); }

Command MarkOf(const QAbstractButton* control) {
    const QVariant mark = control->property(KEY_COMMAND);
    return mark.isValid() ? static_cast<Command>(mark.toInt()) : Command::None;
}

QList<QAbstractButton*> InSight(const QWidget* root, Command command, const QWidget* exclude) {
    QList<QAbstractButton*> controls;
    // Unmarked buttons read as None, so searching for it would return every usable one of them.
    if (command == Command::None) return controls;
    for (QAbstractButton* control : root->findChildren<QAbstractButton*>()) {
        if (MarkOf(control) != command || !control->isVisible() || !control->isEnabled()) continue;
        if (exclude && exclude->isAncestorOf(control)) continue;
        controls.push_back(control);
    }
    return controls;
}

}  // namespace KeyCommands
