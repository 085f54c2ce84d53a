// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveName.h"

#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/StageData.h"
#include "core/Stage.h"
#include "core/StageChain.h"
#include "screens/Scene.h"

class QLabel;
class QPushButton;
class UIChainStage;
class UIStage;
class UndoBar;

// Stage selection, the second screen of a new game: a stage race or a single race, then the
// chain of stages picked one at a time, from all built-in stages or from one built-in stage
// race. The picking order is the riding order, which the chain's move controls change for the
// stage chosen by a tap on its row; a stage comes out only by its row's own remove control, and
// the removal is offered for undo. Moving forward puts the chain in the session.
class StageScene : public Scene {
    Q_OBJECT
public:
    static constexpr const char* KEY = SaveName::STAGES_DATA;
    using StageData = ::StageData;
    using StageRace = ::StageRace;
    enum class StageType { STAGE_RACE = 0, SINGLE_DAY = 1 };

    static constexpr const char* STAGE_RACE_HEADER = QT_TRANSLATE_NOOP("StageScene", "STAGES IN GAME <color=#FFFF00>[STAGE RACE]");
    static constexpr const char* SINGLE_RACE_HEADER = QT_TRANSLATE_NOOP("StageScene", "STAGES IN GAME <color=#FFFF00>[SINGLE RACE]");

    // The built-in stage lists are read from the app's content.
    explicit StageScene(const ScreenContext& context, QWidget* parent = nullptr);
    ~StageScene() override;

    StageData stageData;
    std::map<int, Stage> stageDic;
    StageType stageType = StageType::STAGE_RACE;
    std::vector<Stage> stagesList;
    std::shared_ptr<StageChain> stageChain = std::make_shared<StageChain>();

    QWidget* raceTypePanel = nullptr;
    QWidget* stageRacesPanel = nullptr;
    QWidget* stageChainBuilderPanel = nullptr;
    QWidget* stagePanel = nullptr;
    QWidget* contentRaceStages = nullptr;
    QWidget* contentStageChain = nullptr;
    QWidget* contentStages = nullptr;
    QLabel* header_StagesInGame = nullptr;
    QPushButton* addStageBtn = nullptr;
    // Adds every stage still offered, in the offered order (a built-in stage race whole).
    QPushButton* addAllStagesBtn = nullptr;
    QPushButton* nextBtn = nullptr;
    // Move the chosen stage of the chain one place earlier or later; they stay in the bar.
    QPushButton* moveUpBtn = nullptr;
    QPushButton* moveDownBtn = nullptr;
    // The offer to put back the stage just taken out, over the chain's summary.
    UndoBar* undoBar = nullptr;

    // Layout bindings: the race-type choices, the button that opens the stage-race list and
    // the back controls of the panels.
    QPushButton* stageRaceBtn = nullptr;
    QPushButton* singleRaceBtn = nullptr;
    QPushButton* stageRacesBtn = nullptr;
    QPushButton* backBtn = nullptr;
    QPushButton* stageRacesBackBtn = nullptr;
    QPushButton* chainBackBtn = nullptr;
    QPushButton* stagesBackBtn = nullptr;
    QLabel* chainSummary = nullptr;

    void RunScene() override;
    void SetTypeToStageRace();
    void SetTypeToSingleDay();
    void SetStageRaces(const StageRace& stageRace);
    void StageBuilderInit();
    void StartAddingStage();
    void AddStage(const Stage& stage, UIStage* button);
    // A chain row's remove control: the stage leaves the chain, is offered again in its place,
    // and the removal is offered for undo.
    void RemoveStage(const Stage& stage, UIChainStage* row);
    // Puts the stage last taken out back in its place in the chain.
    void UndoRemove();
    // A tap on a chain row's card: it becomes the stage the move controls act on (a second tap
    // lets it go).
    void ChooseStage(UIChainStage* row);
    // The chosen stage `offset` places later (earlier when negative); false when it cannot move.
    bool MoveChosen(int offset);
    // The chain's rows in riding order.
    std::vector<UIChainStage*> ChainRows() const;
    UIChainStage* ChosenStage() const;
    // Every stage still offered, in order, with one tap.
    void AddAllStages();
    void RunBuildStageChain();
    void CompleteScene() override;

    void SaveStages();
    void LoadStages();

    static StageData BuiltInStages();

private:
    void BuildRaceTypePanel();
    void BuildStageRacesPanel();
    void BuildChainBuilderPanel();
    void BuildStagePanel();
    void UpdateChainSummary();
    // Offers again every stage of stagesList that the chain does not hold, in list order.
    void OfferStages();
    // The add controls are there while a stage is left to offer (one stage for a single race).
    void UpdateAddButtons();
    void UpdateMoveButtons();
    // A row for `stage` in the chain's container at `index`.
    UIChainStage* AddChainRow(const Stage& stage, int index);

    // The rows the last StageBuilderInit offered, a picked row included until it is deleted
    // at the end of the frame: what the available-stages container counts.
    std::vector<QPointer<UIStage>> m_offered;
    QPointer<UIChainStage> m_chosen;
    // The stage last taken out and where it stood, while its undo is offered.
    struct Removed {
        Stage stage;
        size_t index = 0;
    };
    std::optional<Removed> m_removed;
};
