// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Numbers the buttons of a button grid (the finish entry's seconds grid): the i-th shown button
// below the component's widget, in tree order, stands for 2 × i. Its first label (or its own
// text when it has none) shows the number with at least two digits, and its UINumber holds it.
class AssignNumber : public QObject {
    Q_OBJECT
public:
    explicit AssignNumber(QWidget* root);

    void Assign();

private:
    QPointer<QWidget> m_root;
};
