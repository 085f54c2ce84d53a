#include "widgets/UIRaceStage.h"

#include "ui/Guard.h"
#include "widgets/ElidedLabel.h"
#include "widgets/TextColumn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UIRaceStage::UIRaceStage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UIRaceStage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    button = new QPushButton(this);
    button->setObjectName(QStringLiteral("button"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { min-height: 84px; background-color: #1E2229; border: 1px solid #2E343E; border-radius: 14px; padding: 0; }"
        "QPushButton:hover { background-color: #252A32; }"
        "QPushButton:pressed { border: 2px solid #FFD400; }"));
    outer->addWidget(button);

    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(18, 10, 18, 10);
    row->setSpacing(12);
    raceStageName = new ElidedLabel(button);
    raceStageName->setObjectName(QStringLiteral("raceStageName"));
    raceStageName->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    stagesCount = new QLabel(button);
    stagesCount->setObjectName(QStringLiteral("stagesCount"));
    stagesCount->setStyleSheet(QStringLiteral("font-size: 15px; color: #9AA3B0;"));
    row->addLayout(TextColumn({raceStageName, stagesCount}, 2, true), 1);
    auto* chevron = new QLabel(QStringLiteral("›"), button);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron->setStyleSheet(QStringLiteral("font-size: 30px; color: #FFD400;"));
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
    stagesCount->setText(count == 1 ? QStringLiteral("1 stage") : QStringLiteral("%1 stages").arg(count));
    button->setAccessibleName(raceStageName->text() + QStringLiteral(", ") + stagesCount->text());
}
