// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontInfo>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PanelProbes.h"
#include "LogCapture.h"
#include "TimerFixture.h"
#include "core/RaceActions.h"
#include "ui/RichText.h"
#include "widgets/UINumber.h"
#include "TestFrames.h"

class FinishFoldedTest : public TimerFixture {
protected:
    FinishFolded* Finish() const { return timer->finish; }

    // From the timer: open the panel, pick the time, tap the riders, save.
    void EnterGroup(int seconds, const std::vector<int>& riders) {
        Click(timer, "finishBtn");
        ASSERT_TRUE(Finish()->selectTimePanel->isVisible());
        Click(TimeButton(Finish(), seconds));
        ASSERT_TRUE(Finish()->selectRidersPanel->isVisible());
        TapRiders(Finish()->contentRiders, riders);
        Click(Finish()->saveBtn);
        EndTheStageWhenAsked();
    }
    // The riders left to tap.
    std::vector<int> Offered() const { return ToPlace(Finish()->contentRiders); }
    const Session::RiderResults* StageResult(const std::string& id) const {
        for (const auto& r : Stage1().riderResultsList)
            if (r.riderId == id) return &r;
        return nullptr;
    }
};

TEST_F(FinishFoldedTest, OpensOnTheSecondsGridOfEveryOtherSecondPlusTheAbandonChoice) {
    Click(timer, "finishBtn");
    FinishFolded* panel = Finish();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(timer->timerPanel->isVisible());
    EXPECT_TRUE(panel->selectTimePanel->isVisible());
    EXPECT_FALSE(panel->selectRidersPanel->isVisible());

    std::vector<int> values;
    std::vector<std::string> texts;
    for (QPushButton* b : panel->contentTimes->findChildren<QPushButton*>()) {
        ASSERT_NE(UINumber::Of(b), nullptr) << b->objectName().toStdString();
        values.push_back(UINumber::Of(b)->number);
        texts.push_back(b->text().toStdString());
        EXPECT_GE(std::min(b->width(), b->height()), Theme::TOUCH_TARGET);
    }
    std::vector<int> expected;
    for (int s = 0; s <= 58; s += 2) expected.push_back(s);
    expected.push_back(-1);
    EXPECT_EQ(values, expected);
    EXPECT_EQ(texts.front(), "00");
    EXPECT_EQ(texts[4], "08");
    EXPECT_EQ(texts[29], "58");
    Screenshot("finish-times.png");

    Click(TimeButton(panel, 20));
    EXPECT_EQ(panel->seconds, 20);
    EXPECT_TRUE(panel->selectRidersPanel->isVisible());
    EXPECT_FALSE(panel->selectTimePanel->isVisible());
    EXPECT_EQ(Offered().size(), 16u);
}

TEST_F(FinishFoldedTest, TheSaveControlIsUsableExactlyWithASelectionAndPlacesCloseUp) {
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 24));
    QPushButton* save = Finish()->saveBtn;
    EXPECT_FALSE(save->isEnabled());
    TapRiders(Finish()->contentRiders, {1});
    EXPECT_TRUE(save->isEnabled());
    TapRiders(Finish()->contentRiders, {1});
    EXPECT_FALSE(save->isEnabled()) << "deselecting the only rider";

    TapRiders(Finish()->contentRiders, {4, 13, 32});
    EXPECT_EQ(Plain(RiderButton(Finish()->contentRiders, 32)->posText), "3");
    Screenshot("finish-riders.png");
    TapRiders(Finish()->contentRiders, {4});
    EXPECT_EQ(Plain(RiderButton(Finish()->contentRiders, 13)->posText), "1");
    EXPECT_EQ(Plain(RiderButton(Finish()->contentRiders, 32)->posText), "2");
    Click(Finish(), "clearBtn");
    EXPECT_TRUE(Finish()->selectedRiders.empty());
    EXPECT_FALSE(save->isEnabled());

    // Back goes to the seconds, then to the timer; nothing reached the session.
    Click(Finish(), "closeBtn");
    EXPECT_TRUE(Finish()->selectTimePanel->isVisible());
    Click(Finish(), "closeBtn");
    EXPECT_FALSE(Finish()->isVisible());
    EXPECT_TRUE(timer->timerPanel->isVisible());
    EXPECT_TRUE(Stage1().riderResultsList.empty());
}

TEST_F(FinishFoldedTest, TheGroupStripShowsThePickedRidersInCrossingOrderInLargeType) {
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 24));
    QLabel* strip = Finish()->groupText;
    ASSERT_TRUE(strip->isVisible());
    const QString none = strip->text();
    EXPECT_FALSE(none.isEmpty()) << "the empty strip says what to do";
    struct Step {
        const char* rule;
        int tap;  // 0: the clearing control
        const char* shown;
    };
    const Step steps[] = {
        {"in the order tapped", 13, "13"},
        {"a second rider follows the first", 4, "13  ·  4"},
        {"then a third", 32, "13  ·  4  ·  32"},
        {"taking one back closes the order up", 4, "13  ·  32"},
    };
    for (const Step& step : steps) {
        TapRiders(Finish()->contentRiders, {step.tap});
        EXPECT_EQ(strip->text().toStdString(), step.shown) << step.rule;
        EXPECT_GE(QFontInfo(strip->font()).pixelSize(), 24) << step.rule << ": large enough to check from the board";
    }
    Click(Finish(), "clearBtn");
    EXPECT_EQ(strip->text(), none) << "cleared with the selection";
    TapRiders(Finish()->contentRiders, {1});
    Click(Finish(), "closeBtn");
    Click(Finish(), "closeBtn");
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 10));
    EXPECT_EQ(strip->text(), none) << "a panel closed without saving starts empty again";
}

// The empty strip asks for what the chosen step is about: riders crossing at a second, or
// riders abandoning; going back and choosing the other step changes it.
TEST_F(FinishFoldedTest, TheEmptyStripAsksForTheRidersOfTheChosenStep) {
    struct Case {
        const char* rule;
        int seconds;
        const char* shown;
    };
    const Case cases[] = {
        {"a second asks for the riders as they crossed", 24, "No rider yet: tap them as they crossed"},
        {"the abandon choice asks for the riders who abandon", RaceActions::ABANDON, "No rider yet: tap each rider who abandons"},
        {"a second again after the abandon choice", 0, "No rider yet: tap them as they crossed"},
    };
    Click(timer, "finishBtn");
    for (const Case& c : cases) {
        Click(TimeButton(Finish(), c.seconds));
        ASSERT_TRUE(Finish()->groupText->isVisible()) << c.rule;
        EXPECT_EQ(Finish()->groupText->text().toStdString(), c.shown) << c.rule;
        Click(Finish(), "closeBtn");
        ASSERT_TRUE(Finish()->selectTimePanel->isVisible()) << c.rule;
    }
}

TEST_F(FinishFoldedTest, GroupsGetTheClockPlusTheirSecondAndTheLastGroupClosesTheStage) {
    for (int i = 0; i < 5; ++i) Click(timer, "endTurnBtn");  // 03:40
    Click(timer->saveBtn);
    overlay->Hide();

    EnterGroup(20, {12, 1, 33});
    const int clock = (215 + 5) * 60;
    ASSERT_EQ(Stage1().riderResultsList.size(), 3u);
    const char* firstGroup[] = {"12", "1", "33"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(firstGroup[i]);
        const Session::RiderResults& r = Stage1().riderResultsList[i];
        EXPECT_EQ(r.riderId, firstGroup[i]);
        EXPECT_EQ(r.rank, i + 1);
        EXPECT_EQ(r.time, clock + 20);
        EXPECT_FALSE(r.disabled);
    }
    EXPECT_FALSE(Finish()->isVisible());
    EXPECT_TRUE(timer->timerPanel->isVisible());
    EXPECT_TRUE(timer->saveBtn->isEnabled()) << "a finish save marks the game unsaved";

    // The saved riders keep their cells, shown with their places, and take no tap; the next
    // opening starts at the seconds again.
    Click(timer, "finishBtn");
    EXPECT_TRUE(Finish()->selectTimePanel->isVisible());
    EXPECT_EQ(Offered().size(), 13u);
    ASSERT_NE(RiderButton(Finish()->contentRiders, 12), nullptr);
    EXPECT_FALSE(RiderButton(Finish()->contentRiders, 12)->isEnabled());
    EXPECT_EQ(Placed(Finish()->contentRiders),
              (std::vector<std::pair<int, std::string>>{{1, "2nd"}, {12, "1st"}, {33, "3rd"}}));
    Click(Finish(), "closeBtn");

    // An abandoning group: out of the race, no time, rank 0 in the batch.
    Click(timer, "finishBtn");
    Click(Finish(), "abandonBtn");
    EXPECT_EQ(Finish()->seconds, -1);
    TapRiders(Finish()->contentRiders, {2, 3});
    Click(Finish()->saveBtn);
    const auto& disabled = session().data.results.overallResults.disabledRiders;
    EXPECT_TRUE(disabled.Contains(2) && disabled.Contains(3));
    for (const char* id : {"2", "3"}) {
        ASSERT_NE(StageResult(id), nullptr) << id;
        EXPECT_EQ(StageResult(id)->time, -1);
        EXPECT_TRUE(StageResult(id)->disabled);
    }
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);

    // The rest a minute later; the group placing the last riders ends the stage.
    Click(timer, "endTurnBtn");
    EnterGroup(6, {4, 11, 13, 14, 31, 32, 34});
    EXPECT_EQ(StageResult("4")->rank, 4) << "ranks go on from the results already in";
    EXPECT_EQ(StageResult("4")->time, clock + 60 + 6);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_FALSE(SaveFileExists(std::string(KEY) + "_1"));
    EnterGroup(58, {51, 52, 53, 54});

    EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
    EXPECT_TRUE(scenes[SceneManager::END_OF_STAGE]->isVisible());
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(Stage1().riderResultsList.size(), 16u);
    EXPECT_EQ(Stage1().teamResultsList.size(), 4u) << "the stage was completed";
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_EQ(overlay->notificationsText->text(), "Game saved!");

    // The end-of-stage save holds the entries before the stage's completion.
    ASSERT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
    std::ifstream in(data.Path() / "saves" / (std::string(KEY) + "_1.json"));
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_TRUE(saved["saveOnStageFinished"].get<bool>());
    EXPECT_EQ(saved["key"], KEY);
    EXPECT_EQ(saved["results"]["stageResults"][0]["riderResultsList"].size(), 16u);
    EXPECT_TRUE(saved["results"]["stageResults"][0]["teamResultsList"].empty());

    // The next stage offers no button for the riders who abandoned.
    overlay->Hide();
    session().NextStage();  // as the end-of-stage screen does; the timer's run step opens stage 2
    sequencer->StartScene(SceneManager::GAME_TIMER);
    Settle();
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 0));
    EXPECT_EQ(Offered().size(), 14u);
    EXPECT_EQ(RiderButton(Finish()->contentRiders, 2), nullptr);
    EXPECT_EQ(RiderButton(Finish()->contentRiders, 3), nullptr);
    EXPECT_EQ(timer->mountain->riderBtnsDic.size(), 14u);
}

TEST_F(FinishFoldedTest, AnAbandoningLastGroupEndsTheStageToo) {
    EnterGroup(10, {1, 2, 3, 4, 11, 12, 13, 14, 31, 32, 33, 34, 51, 52});
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
    Click(timer, "finishBtn");
    Click(Finish(), "abandonBtn");
    TapRiders(Finish()->contentRiders, {53, 54});
    Click(Finish()->saveBtn);
    EndTheStageWhenAsked();
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
    EXPECT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
}

// The buttons are reused when the panel is filled again: after a group is placed each button
// stands for another rider, and its number, its name and its look's colour are that rider's.
TEST_F(FinishFoldedTest, RefilledRiderButtonsShowTheirNewRidersNumberNameAndLook) {
    auto expectButtons = [&](const char* when, int picked) {
        SCOPED_TRACE(when);
        for (UIRider* ui : Riders(Finish()->contentRiders)) {
            const std::string number = std::to_string(ui->rider.number);
            const bool selected = ui->rider.number == picked;
            EXPECT_EQ(ui->IsSelectedLook(), selected) << number;
            EXPECT_EQ(ui->riderNO->text(), RichText::ToHtml((selected ? "<color=black>" : "<color=white>") + number));
            EXPECT_EQ(ui->accessibleName().toStdString(), "Rider " + number);
        }
    };
    EXPECT_EQ(Offered().front(), 1);
    EnterGroup(10, {1, 2});
    EXPECT_EQ(Offered().front(), 3);
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 20));
    expectButtons("refilled without riders 1 and 2", 0);
    TapRiders(Finish()->contentRiders, {11});
    expectButtons("rider 11 picked", 11);
    Click(Finish(), "closeBtn");
    timer->Init();
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 20));
    expectButtons("filled again, the pick dropped", 0);
}

TEST_F(FinishFoldedTest, AGroupTheSessionRefusesKeepsItsRidersOnOffer) {
    // A general time at the edge of what a save can hold (a crafted file): adding this stage's
    // time cannot fit, so the session refuses the group and must not lose the riders' buttons.
    Session& s = session();
    s.data.results.overallResults.riderResultsList.push_back({1, "1", 2147483000, 1, false});

    const LogCapture log;
    EnterGroup(10, {1, 2});
    const std::vector<std::string> lines = log.Texts();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("Finish group not entered: ", 0) == 0; }),
              lines.end())
        << "the log says what was refused";
    EXPECT_EQ(StageResult("1"), nullptr);
    EXPECT_EQ(StageResult("2"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay->notificationBox->isVisible()) << "the player is told";
    EXPECT_TRUE(Finish()->selectRidersPanel->isVisible()) << "the group can be entered again";
    const std::vector<int> offered = Offered();
    EXPECT_NE(std::find(offered.begin(), offered.end(), 1), offered.end()) << "rider 1 still to place";
    EXPECT_NE(std::find(offered.begin(), offered.end(), 2), offered.end()) << "rider 2 still to place";
}

TEST_F(FinishFoldedTest, AGameLoadedInTheMiddleOfAStageOffersOnlyTheRidersStillRacing) {
    EnterGroup(30, {1, 2, 3, 4, 11, 12});
    SaveAndResume();
    Click(timer, "finishBtn");
    Click(TimeButton(Finish(), 40));
    EXPECT_EQ(Offered(), (std::vector<int>{13, 14, 31, 32, 33, 34, 51, 52, 53, 54}));
    TapRiders(Finish()->contentRiders, {13});
    Click(Finish()->saveBtn);
    EXPECT_EQ(StageResult("13")->rank, 7);
}

// The stage ends when the session says its last rider is placed, whatever buttons the panel
// still holds: here every other rider was placed past the panel (as a correction replays).
TEST_F(FinishFoldedTest, TheSessionNotTheButtonsLeftDecidesTheEndOfTheStage) {
    std::vector<std::string> others;
    for (const Rider& rider : session().data.riders)
        if (rider.number != 53 && rider.number != 54) others.push_back(rider.GetNumber());
    ASSERT_FALSE(RaceActions::EnterFinishGroup(session(), 10, others));
    ASSERT_EQ(Finish()->riderIdToUiDic.size(), 16u) << "the panel still offers everyone";

    EnterGroup(20, {53, 54});
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
    EXPECT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
}

// The timer reads its closed panels a frame after the one that shows it, which then carries the
// timer panel alone; a panel opened before that reads the game as it opens. The mountain and
// sprint controls are right from the first frame.
TEST_F(FinishFoldedTest, TheTimerReadsItsClosedPanelsAFrameLaterOrWhenOneOpensFirst) {
    ASSERT_EQ(Offered().front(), 1);
    manager->Enter(RaceEntry::Finish(10, {"1", "2"}));
    // The frames are stepped here, with no event processing between them: the loop's own tick
    // would run one whenever a slow build let it fall due.
    timer->Init();
    EXPECT_TRUE(timer->PanelsPending());
    TestFrames::Run();
    EXPECT_TRUE(timer->PanelsPending()) << "not in the frame that shows the timer";
    EXPECT_EQ(Offered().front(), 1) << "still the earlier reading";
    TestFrames::Run();
    EXPECT_FALSE(timer->PanelsPending());
    EXPECT_EQ(Offered().front(), 3);

    manager->Enter(RaceEntry::Finish(12, {"3", "4"}));
    timer->Init();
    ASSERT_TRUE(timer->PanelsPending());
    timer->finishBtn->click();
    EXPECT_FALSE(timer->PanelsPending());
    EXPECT_EQ(Offered().front(), 11);
    Click(Finish(), "closeBtn");

    // The second stage has no summit: its control is off before any panel is read.
    ASSERT_TRUE(timer->mountainBtn->isEnabled());
    session().NextStage();
    session().CreateStageResults(session().GetCurrentStageId());
    timer->Init();
    ASSERT_TRUE(timer->PanelsPending());
    EXPECT_FALSE(timer->mountainBtn->isEnabled());
    EXPECT_TRUE(timer->sprintBtn->isEnabled());
}

// The group that would end the stage while a summit or a sprint of it has no riders is asked
// about, naming them; NO keeps the stage open with the group still picked, YES ends it. A group
// that leaves riders to place, or a stage whose bonuses all have riders, asks nothing.
TEST_F(FinishFoldedTest, EndingAStageWithABonusLeftEmptyAsksFirst) {
    const std::vector<int> all{1, 2, 3, 4, 11, 12, 13, 14, 31, 32, 33, 34, 51, 52, 53, 54};
    struct Case {
        const char* rule;
        std::vector<RaceEntry> bonuses;
        bool abandon;  // the last group abandons
        std::string question;
    };
    const RaceEntry m1 = RaceEntry::Bonus(BonusType::M, 0, {"1"});
    const RaceEntry m2 = RaceEntry::Bonus(BonusType::M, 1, {"2", "3"});
    const RaceEntry s1 = RaceEntry::Bonus(BonusType::S, 0, {"4"});
    const Case cases[] = {
        {"every bonus has riders", {m1, m2, s1}, false, ""},
        {"the sprint is empty", {m1, m2}, false, "Sprint 1 has no riders. End the stage anyway?"},
        {"a summit is empty", {m2, s1}, false, "Mountain 1 has no riders. End the stage anyway?"},
        {"two empty", {m1}, false, "Mountain 2 and Sprint 1 have no riders. End the stage anyway?"},
        {"all empty", {}, false, "Mountain 1, Mountain 2 and Sprint 1 have no riders. End the stage anyway?"},
        {"riders who abandon end the stage too", {m1, m2}, true, "Sprint 1 has no riders. End the stage anyway?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        NewGameOnTheTimer(/*noSaves=*/true);
        for (const RaceEntry& bonus : c.bonuses) manager->Enter(bonus);

        // A first group leaves riders to place: no question, whatever is empty.
        Click(timer, "finishBtn");
        Click(TimeButton(Finish(), 10));
        TapRiders(Finish()->contentRiders, {1, 2});
        Click(Finish()->saveBtn);
        EXPECT_FALSE(overlay->isVisible());
        ASSERT_EQ(Stage1().riderResultsList.size(), 2u);

        // The rest ends the stage.
        const std::vector<int> rest(all.begin() + 2, all.end());
        Click(timer, "finishBtn");
        if (c.abandon) Click(Finish(), "abandonBtn");
        else Click(TimeButton(Finish(), 20));
        TapRiders(Finish()->contentRiders, rest);
        Click(Finish()->saveBtn);
        if (c.question.empty()) {
            EXPECT_FALSE(overlay->confirmationBox->isVisible());
            EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
            overlay->Hide();
            continue;
        }
        ASSERT_TRUE(overlay->confirmationBox->isVisible());
        EXPECT_EQ(overlay->confirmationText->text().toStdString(), c.question);
        EXPECT_EQ(overlay->confirmText->text(), "YES");
        EXPECT_EQ(overlay->denyText->text(), "NO");
        EXPECT_EQ(Stage1().riderResultsList.size(), 2u) << "nothing is entered before the answer";
        if (c.bonuses.empty()) Screenshot("end-stage-question.png");

        Click(overlay->denyBtn);
        EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
        EXPECT_TRUE(Finish()->isVisible()) << "back on the group";
        EXPECT_EQ(Finish()->selectedRiders.size(), rest.size()) << "the group is still picked";
        EXPECT_TRUE(Finish()->saveBtn->isEnabled());
        EXPECT_EQ(Stage1().riderResultsList.size(), 2u);
        EXPECT_FALSE(SaveFileExists(std::string(KEY) + "_1"));

        Click(Finish()->saveBtn);
        ASSERT_TRUE(overlay->confirmationBox->isVisible()) << "asked again";
        Click(overlay->confirmBtn);
        EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
        EXPECT_EQ(Stage1().riderResultsList.size(), all.size());
        EXPECT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
        overlay->Hide();
    }
}
