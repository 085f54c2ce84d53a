#include "widgets/StageCard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

StageCard AddStageCard(QWidget* row, const QMargins& margins) {
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    StageCard card;
    card.button = new QPushButton(row);
    card.button->setObjectName(QStringLiteral("button"));
    card.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    card.button->setCursor(Qt::PointingHandCursor);
    outer->addWidget(card.button);
    card.line = new QHBoxLayout(card.button);
    card.line->setContentsMargins(margins);
    card.line->setSpacing(12);
    return card;
}
