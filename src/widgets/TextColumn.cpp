// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextColumn.h"

#include <QLabel>
#include <QVBoxLayout>

// Builds a layout without a parent, which the caller must install on a widget or add to another
// layout.
QVBoxLayout* TextColumn(std::initializer_list<QLabel*> labels, int spacing, bool passClicks) {
    auto* texts = new QVBoxLayout();
    texts->setSpacing(spacing);
    for (QLabel* label : labels) {
        if (passClicks) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Markup characters in a name show as typed.
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        texts->addWidget(label);
    }
    return texts;
}
