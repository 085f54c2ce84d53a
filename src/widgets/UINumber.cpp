// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UINumber.h"

#include <QWidget>

// Attaches an integer to a widget as a child object that is found again by type and deleted along
// with the widget.
UINumber::UINumber(QWidget* owner, int number_) : QObject(owner), number(number_) {
    setObjectName(QStringLiteral("UINumber"));
}

UINumber* UINumber::Of(const QWidget* widget) {
    return widget ? widget->findChild<UINumber*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Reuses an existing component, keeping its number.
UINumber* UINumber::On(QWidget* widget) {
    UINumber* existing = Of(widget);
    return existing ? existing : new UINumber(widget);
}
