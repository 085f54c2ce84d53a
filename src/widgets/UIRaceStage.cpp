// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIRaceStage.h"

#include "ui/Guard.h"
#include "widgets/StageCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Shows a stage race as one button with its name and stage count. AddStageCard comes first because
// the chevron and the click both need the button. The click is connected once and reads the race
// and callback at the time of the tap, so Set can give the row another race without connecting
// again.
UIRaceStage::UIRaceStage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UIRaceStage"));
    QHBoxLayout* row = AddStageCard(this, QMargins(18, 10, 18, 10), button, raceStageName, "raceStageName",
                                    stagesCount, "stagesCount");
    auto* chevron = new QLabel(QStringLiteral("›"), button);
    chevron->setObjectName(QStringLiteral("chevron"));
    // Lets a tap on the chevron reach the button.
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);

    Guard::Connect(button, &QPushButton::clicked, this, [this] {
        if (m_setRaceStage) m_setRaceStage(raceStage);
    }, "a stage race row");
}

void UIRaceStage::Set(const StageRace& race, SetRaceStageFunction SetRaceStageFunction) {
    raceStage = race;
    m_setRaceStage = std::move(SetRaceStageFunction);
    raceStageName->setText(QString::fromStdString(race.name));
    const auto count = race.stageIds.size();
    stagesCount->setText(count == 1 ? tr("1 stage") : tr("%1 stages").arg(count));
    // Built from the label texts, so both must be set before it.
    button->setAccessibleName(raceStageName->text() + QStringLiteral(", ") + stagesCount->text());
}
