// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StageCard.h"

#include "widgets/ElidedLabel.h"
#include "widgets/TextColumn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a clickable stage row by nesting a button in the row's layout and a horizontal layout in
// the button, so that whatever the caller adds to the returned line sits on the card, after the
// texts.
QHBoxLayout* AddStageCard(QWidget* row, const QMargins& margins, QPushButton*& button, QLabel*& title,
                          const char* titleName, QLabel*& detail, const char* detailName) {
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    button = new QPushButton(row);
    button->setObjectName(QStringLiteral("button"));
    // QPushButton's size hint leaves out the layout inside it, so taller contents do not raise
    // this fixed height.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    outer->addWidget(button);
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(margins);
    line->setSpacing(12);
    auto* titleLabel = new ElidedLabel(button);
    titleLabel->setObjectName(QString::fromLatin1(titleName));
    auto* detailLabel = new ElidedLabel(button);
    detailLabel->setObjectName(QString::fromLatin1(detailName));
    // Stretch 1 gives the texts the width that unstretched parts added later leave over.
    line->addLayout(TextColumn({titleLabel, detailLabel}, 2, true), 1);
    title = titleLabel;
    detail = detailLabel;
    return line;
}
