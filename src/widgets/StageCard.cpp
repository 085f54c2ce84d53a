#include "widgets/StageCard.h"

#include "widgets/ElidedLabel.h"
#include "widgets/TextColumn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

StageCard AddStageCard(QWidget* row, const QMargins& margins, const char* titleName, const char* detailName) {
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
    card.title = new ElidedLabel(card.button);
    card.title->setObjectName(QString::fromLatin1(titleName));
    card.detail = new ElidedLabel(card.button);
    card.detail->setObjectName(QString::fromLatin1(detailName));
    card.line->addLayout(TextColumn({card.title, card.detail}, 2, true), 1);
    return card;
}
