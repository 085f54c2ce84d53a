// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// The integer a button stands for (the seconds grid of the finish entry). A component on the
// button (its parent).
class UINumber : public QObject {
    Q_OBJECT
public:
    explicit UINumber(QWidget* owner, int number = 0);

    int number = 0;

    // The component on a widget, if it carries one.
    static UINumber* Of(const QWidget* widget);
    // The widget's component, created with 0 if it has none.
    static UINumber* On(QWidget* widget);
};
