// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

#include "core/StageData.h"

class QLabel;
class QPushButton;

// One built-in stage race in the stage-race list: its name, and how many stages it has. The
// whole row is its `button`.
class UIRaceStage : public QWidget {
    Q_OBJECT
public:
    using SetRaceStageFunction = std::function<void(const StageRace& raceStage)>;

    explicit UIRaceStage(QWidget* parent = nullptr);

    QLabel* raceStageName = nullptr;
    QLabel* stagesCount = nullptr;
    QPushButton* button = nullptr;

    StageRace raceStage;

    // Label ← the race's name; the button calls `SetRaceStageFunction` with the race.
    void Set(const StageRace& raceStage, SetRaceStageFunction SetRaceStageFunction);

private:
    SetRaceStageFunction m_setRaceStage;
};
