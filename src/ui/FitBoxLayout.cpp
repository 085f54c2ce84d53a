// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FitBoxLayout.h"

#include <QWidget>

FitBoxLayout::FitBoxLayout() : QBoxLayout(QBoxLayout::LeftToRight) {}

bool FitBoxLayout::RowFits(int width) const {
    // The controls of a bar share its width equally: the widest sets every share.
    int widest = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty()) continue;
        widest = std::max(widest, item->sizeHint().width());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    return widest * shown + spacing() * std::max(0, shown - 1) + margins.left() + margins.right() <= width;
}

void FitBoxLayout::setGeometry(const QRect& rect) {
    // A new direction asks the parent for a new layout pass, at the same width: it settles.
    const Direction wanted = RowFits(rect.width()) ? LeftToRight : TopToBottom;
    if (direction() != wanted) setDirection(wanted);
    QBoxLayout::setGeometry(rect);
}
