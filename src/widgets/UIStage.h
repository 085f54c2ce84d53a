// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "core/Stage.h"

class QLabel;
class QPushButton;

// One stage as two lines of text: "7. Mountain Pass" and "5 h | 180 km | 2m : 1 s". A row of
// the stage selection's lists and of the end-of-stage screen's stages to come. The whole row is
// its `button`; rows that only show a stage (UpdateUI without Set) disable it.
class UIStage : public QWidget {
    Q_OBJECT
public:
    using AddStageFunction = std::function<void(const Stage& stage, UIStage* button)>;

    explicit UIStage(QWidget* parent = nullptr);

    QLabel* stageName = nullptr;
    QLabel* description = nullptr;
    QPushButton* button = nullptr;

    // The stage last shown.
    Stage stage;

    // Shows the stage and makes the row's button call `addStage` with the stage and this row.
    // A second Set replaces the first one's callback.
    void Set(const Stage& stage, AddStageFunction addStage);
    // Writes the two labels.
    void UpdateUI(const Stage& stage);
    // The round sign at the row's end: "+" to add (the default); a row of the chain shows "×",
    // styled as a removal.
    void ShowRemoveHint();
    // The sign of a row of the chain, which a tap chooses for moving: "↕".
    void ShowMoveHint();

    // The label texts: officialNum ". " name; minutes / 60 " h | " length " km | "
    // mountainBonuses "m : " sprintBonuses " s".
    static std::string StageNameText(const Stage& stage);
    static std::string DescriptionText(const Stage& stage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdatePickHint();

    QLabel* m_pickHint = nullptr;
    AddStageFunction m_addStage;
};
