// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveName.h"

#include <map>
#include <string>
#include <vector>

#include "core/Rider.h"
#include "core/TeamsData.h"
#include "core/Team.h"
#include "screens/Scene.h"

class QGridLayout;
class QLabel;
class QPushButton;
class TeamEditFolded;
class UISelectEditTeam;

// Team selection, the first screen of a new game: how many figurines each team fields (3 to
// 6), which teams take part (two or more), and edits of the ticked teams. Moving forward
// writes the chosen teams and riders into the current session, sorted by race number.
class TeamsScene : public Scene {
    Q_OBJECT
public:
    static constexpr const char* KEY = SaveName::TEAMS_DATA;
    using TeamsData = ::TeamsData;

    static constexpr int MIN_FIGURINES = 3;
    static constexpr int MAX_FIGURINES = 6;

    // The built-in team list is read from the app's content.
    explicit TeamsScene(const ScreenContext& context, QWidget* parent = nullptr);
    ~TeamsScene() override;

    TeamsData teamsData;
    int figurinesCount = 0;
    std::vector<std::string> selectedTeams;
    std::vector<Team> editedTeams;
    std::map<std::string, std::vector<Rider>> teamIdToSelRidersDic;
    std::map<std::string, Team> teamIdToTeamDic;
    std::map<std::string, UISelectEditTeam*> uISelectEditTeamsDic;

    QWidget* figurinesCountPanel = nullptr;
    QWidget* teamsPanel = nullptr;
    QWidget* teamEditPanel = nullptr;
    TeamEditFolded* teamEdit = nullptr;
    QPushButton* saveBtn = nullptr;
    QWidget* contentEditTeams = nullptr;

    // Layout bindings: the count buttons (countBtn3 … countBtn6), the back controls and the
    // line that says how many teams are ticked.
    std::vector<QPushButton*> countBtns;
    QPushButton* backBtn = nullptr;
    QPushButton* teamsBackBtn = nullptr;
    QLabel* selectionText = nullptr;

    static constexpr const char* BACK_QUESTION =
        "Back to the figurines count? The teams picked and edited here are lost.";

    void RunScene() override;
    // The team list's back control: to the count, asking first when that throws away teams
    // picked or edited.
    void BackToCount();
    bool HasChoices() const;
    std::vector<QWidget*> FoldOutPanels() const override;
    void SetFigurinesCount(int count);
    void DisplayTeamsPanel();
    void TeamToggled(const Team& team, bool toggle);
    void EditTeam(const Team& team);
    void SaveEditedTeam(const Team& team, const std::vector<Rider>& selected);
    void CompleteScene() override;

    void CorrectTeamIds();
    void SaveTeams();
    void LoadTeams();

    // The built-in team list of the app's content.
    static TeamsData BuiltInTeams();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildCountPanel();
    // The count choices two by two upright, in one row on a screen wider than high.
    void PlaceCountButtons();
    QGridLayout* m_countGrid = nullptr;
    int m_countColumns = 0;
    void BuildTeamsPanel();
    void BuildEditPanel();
    void UpdateSelectionText();
};
