// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "core/Rider.h"
#include "core/Team.h"

class ColorImage;
class QLabel;
class QLineEdit;
class QPushButton;
class TeamsScene;
class UIEditRider;

// The team editor panel of the team selection screen: renames a ticked team and its riders
// and chooses which riders ride, exactly the screen's figures count of them. Works on a copy
// of the team; Save hands the copy and the choice to the screen. Closing the panel on save or
// cancel is the screen's binding.
class TeamEditFolded : public QWidget {
    Q_OBJECT
public:
    // `teamsScene` owns the panel and outlives it.
    explicit TeamEditFolded(TeamsScene* teamsScene, QWidget* parent = nullptr);

    TeamsScene* teamsScene = nullptr;
    Team team;
    // The chosen riders, in the order they were ticked.
    std::vector<Rider> riders;
    std::vector<UIEditRider*> uiEditRiders;
    QLineEdit* teamNameEditInput = nullptr;
    QWidget* contentEditRiders = nullptr;
    QPushButton* saveBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
    std::vector<ColorImage*> teamColorize;
    // "3 of 4 riders chosen": what is still missing before saving.
    QLabel* chosenText = nullptr;

    // A fresh edit: the first figurinesCount riders start ticked.
    void Set(const Team& team);
    // Reopens an edit saved during this visit, with its saved choice.
    void Load(const Team& team, const std::vector<Rider>& riders);
    void OnRiderToggled(const Rider& rider, bool toggle);
    // The save button is interactable exactly when figurinesCount riders are chosen.
    void UpdateToggleUI();
    void Save();

private:
    void ClearRows();
    UIEditRider* NewRow();
    void UpdateChosenText();
};
