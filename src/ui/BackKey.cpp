// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackKey.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Marks buttons through a dynamic property and finds them by walking the widget tree, so no list
// of back controls has to be updated when a button comes or goes.
constexpr const char* BACK_CONTROL = "backControl";

}  // namespace

namespace BackKey {

bool IsBackKey(const QKeyEvent* event) {
    // The keypad flag tells only where a key sits, so it is masked out; Shift+Escape still has a
    // modifier left and is refused.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape);
}

void Mark(QAbstractButton* control) { control->setProperty(BACK_CONTROL, true); }

bool IsMarked(const QAbstractButton* control) { return control->property(BACK_CONTROL).toBool(); }

QList<QAbstractButton*> InSight(const QWidget* root, const QWidget* exclude) {
    QList<QAbstractButton*> controls;
    for (QAbstractButton* control : root->findChildren<QAbstractButton*>()) {
        if (!IsMarked(control) || !control->isVisible() || !control->isEnabled()) continue;
        if (exclude && exclude->isAncestorOf(control)) continue;
        controls.push_back(control);
    }
    return controls;
}

}  // namespace BackKey
