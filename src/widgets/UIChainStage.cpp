// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIChainStage.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/Guard.h"
#include "ui/Theme.h"
#include "widgets/UIStage.h"

// Puts a remove button beside a stage card and reports taps on either through the actions stored
// by Set. The remove button is connected once, here, and reads m_remove at the time of the tap, so
// a later Set simply replaces the action.
UIChainStage::UIChainStage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UIChainStage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    removeBtn = new QPushButton(QStringLiteral("×"), this);
    removeBtn->setObjectName(QStringLiteral("removeStageBtn"));
    removeBtn->setCursor(Qt::PointingHandCursor);
    removeBtn->setFixedSize(52, 52);
    card = new UIStage(this);
    row->addWidget(removeBtn, 0, Qt::AlignVCenter);
    row->addWidget(card, 1);
    Guard::Connect(removeBtn, &QPushButton::clicked, this, [this] {
        if (m_remove) m_remove(this);
    }, "a chain stage's remove control");
}

void UIChainStage::Set(const Stage& stage_, Action choose, Action remove) {
    stage = stage_;
    m_choose = std::move(choose);
    m_remove = std::move(remove);
    // The card's own arguments are dropped: the action gets this row instead.
    card->Set(stage, [this](const Stage&, UIStage*) {
        if (m_choose) m_choose(this);
    });
    card->ShowMoveHint();
    removeBtn->setAccessibleName(tr("Take %1 out of the race").arg(QString::fromStdString(stage.name)));
}

// Touches this row only; whoever moves the choice must also clear the row chosen before.
void UIChainStage::SetChosen(bool chosen) {
    m_chosen = chosen;
    Theme::SetFlag(card->button, "chosen", chosen);
}
