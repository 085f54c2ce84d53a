#pragma once

#include "core/SaveName.h"

#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "core/StageData.h"
#include "core/Stage.h"
#include "core/StageChain.h"
#include "screens/Scene.h"

class QLabel;
class QPushButton;
class UIStage;

// Stage selection, the second screen of a new game: a stage race or a single race, then the
// chain of stages picked one at a time, from all built-in stages or from one built-in stage
// race. The picking order is the riding order; moving forward puts the chain in the session.
class StageScene : public Scene {
    Q_OBJECT
public:
    static constexpr const char* KEY = SaveName::STAGES_DATA;
    using StageData = ::StageData;
    using StageRace = ::StageRace;
    enum class StageType { STAGE_RACE = 0, SINGLE_DAY = 1 };

    static constexpr const char* STAGE_RACE_HEADER = "STAGES IN GAME <color=#FFFF00>[STAGE RACE]";
    static constexpr const char* SINGLE_RACE_HEADER = "STAGES IN GAME <color=#FFFF00>[SINGLE RACE]";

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
    // A chain row's tap: the stage leaves the chain and is offered again in its place.
    void RemoveStage(const Stage& stage, UIStage* row);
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

    // The rows the last StageBuilderInit offered, a picked row included until it is deleted
    // at the end of the frame: what the available-stages container counts.
    std::vector<QPointer<UIStage>> m_offered;
};
