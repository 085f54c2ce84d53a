// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIStage.h"

#include <QStyle>

#include "ui/Guard.h"
#include "widgets/StageCard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

UIStage::UIStage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UIStage"));
    // A card rather than a raised button: a row that only shows a stage stays fully legible.
    QHBoxLayout* row = AddStageCard(this, QMargins(16, 10, 14, 10), button, stageName, "stageName", description,
                                    "description");

    // A long name ("1. Valmora – Porto Celso") goes on to a second line rather than losing its
    // end on a phone.
    stageName->setWordWrap(true);
    QSizePolicy wraps(QSizePolicy::Ignored, QSizePolicy::Minimum);
    wraps.setHeightForWidth(true);
    stageName->setSizePolicy(wraps);
    QSizePolicy grows(QSizePolicy::Expanding, QSizePolicy::Minimum);
    grows.setHeightForWidth(true);
    button->setSizePolicy(grows);

    m_pickHint = new QLabel(QStringLiteral("+"), button);
    m_pickHint->setObjectName(QStringLiteral("pickHint"));
    m_pickHint->setAlignment(Qt::AlignCenter);
    m_pickHint->setFixedSize(44, 44);
    m_pickHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pickHint->hide();
    row->addWidget(m_pickHint, 0, Qt::AlignVCenter);

    button->installEventFilter(this);
    Guard::Connect(button, &QPushButton::clicked, this, [this] {
        if (m_addStage) m_addStage(stage, this);
    }, "a stage row");
}

void UIStage::ShowRemoveHint() {
    m_pickHint->setText(QStringLiteral("×"));
    m_pickHint->setProperty("role", QStringLiteral("remove"));
    // The style sheet reads the property when the label is polished.
    m_pickHint->style()->unpolish(m_pickHint);
    m_pickHint->style()->polish(m_pickHint);
    button->setAccessibleName(tr("Take %1 out of the race").arg(QString::fromStdString(stage.name)));
}

void UIStage::ShowMoveHint() {
    m_pickHint->setText(QStringLiteral("↕"));
    m_pickHint->setProperty("role", QStringLiteral("move"));
    m_pickHint->style()->unpolish(m_pickHint);
    m_pickHint->style()->polish(m_pickHint);
    button->setAccessibleName(tr("Choose %1 to move it").arg(QString::fromStdString(stage.name)));
}

void UIStage::Set(const Stage& stage, AddStageFunction addStage) {
    UpdateUI(stage);
    m_addStage = std::move(addStage);
    UpdatePickHint();
}

void UIStage::UpdateUI(const Stage& shown) {
    stage = shown;
    stageName->setText(QString::fromStdString(StageNameText(shown)));
    description->setText(QString::fromStdString(DescriptionText(shown)));
    stageName->setToolTip(stageName->text());
    // Read out as the row shows it, with the race's own units spelled out.
    button->setAccessibleName(tr("Stage %1, %2 km, %3 mountain and %4 sprint bonuses")
                                  .arg(stageName->text())
                                  .arg(shown.length)
                                  .arg(shown.mountainBonuses)
                                  .arg(shown.sprintBonuses));
}

std::string UIStage::StageNameText(const Stage& stage) {
    return std::to_string(stage.officialNum) + ". " + stage.name;
}

std::string UIStage::DescriptionText(const Stage& stage) {
    return std::to_string(stage.minutes / 60) + " h | " + std::to_string(stage.length) + " km | " +
           std::to_string(stage.mountainBonuses) + "m : " + std::to_string(stage.sprintBonuses) + " s";
}

bool UIStage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == button && event->type() == QEvent::EnabledChange) UpdatePickHint();
    return QWidget::eventFilter(watched, event);
}

void UIStage::UpdatePickHint() {
    // The "+" says the row can be picked: only rows with a pick callback and an enabled button.
    const bool pickable = m_addStage && button->isEnabled();
    m_pickHint->setVisible(pickable);
    button->setCursor(pickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
