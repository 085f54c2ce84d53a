// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/AssignNumber.h"

#include <QAbstractButton>
#include <QLabel>

#include "widgets/UINumber.h"

AssignNumber::AssignNumber(QWidget* root) : QObject(root), m_root(root) {}

void AssignNumber::Assign() {
    if (!m_root) return;
    QList<QAbstractButton*> buttons;
    if (auto* self = qobject_cast<QAbstractButton*>(m_root.data())) buttons.append(self);
    // Depth first, parents before their children: the tree order.
    buttons.append(m_root->findChildren<QAbstractButton*>());
    int i = 0;
    for (QAbstractButton* button : buttons) {
        if (button != m_root && !button->isVisibleTo(m_root)) continue;
        const int number = 2 * i++;
        const QString text = QString("%1").arg(number, 2, 10, QChar('0'));
        if (auto* label = button->findChild<QLabel*>())
            label->setText(text);
        else
            button->setText(text);
        // One number per button, however often the grid is numbered.
        UINumber::On(button)->number = number;
    }
}
