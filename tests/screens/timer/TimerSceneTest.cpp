// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelProbes.h"
#include "QuickTaps.h"
#include "TimerFixture.h"
#include "TouchTargets.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/RaceActions.h"
#include "core/TimeConverter.h"
#include "screens/EndScene.h"
#include "screens/RaceLogFolded.h"
#include "screens/ResultsFolded.h"
#include "ui/TapSettle.h"
#include "ui/RichText.h"
#include "widgets/UIBtn.h"

namespace {

// A missing or malformed file makes the parse throw, which fails the test with an exception; the
// caller therefore asserts first that the save exists.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

}  // namespace

class TimerSceneTest : public TimerFixture {};

// The clock is the stage's start in minutes plus the turns ended. 215 minutes is 3 × 60 + 35, so
// 03:35:00; three turns later it is 218, so 03:38:00. GetTurn counts the turns ended, while the
// label shows the turn being played: 3 there reads as 4 on screen.
TEST_F(TimerSceneTest, AFreshStageShowsTurnOneAndItsStartingClockAndEachTurnAddsAMinute) {
    ASSERT_TRUE(timer->isVisible());
    EXPECT_TRUE(timer->timerPanel->isVisible());
    EXPECT_EQ(timer->objectName(), "TimerScene");
    EXPECT_EQ(timer->stageIdHeader->text().toStdString(), "Lisandra – Monte Arvio\n164 km");
    // The label holds converted HTML, so the expected text goes through the same conversion. This
    // checks the colour too, which Plain would drop.
    EXPECT_EQ(timer->turnText->text(), RichText::ToHtml(QStringLiteral("<color=#FFFF00>1")));
    EXPECT_EQ(timer->timeClock->text(), RichText::ToHtml(TimeConverter::GetBasicTimeFromMinutes(215)));
    EXPECT_EQ(Plain(timer->timeClock), "03:35:00");
    EXPECT_EQ(Plain(timer->sessionIdText), KEY);
    // The stage's results record was opened by the run step, once.
    EXPECT_EQ(session().data.results.stageResults.size(), 1u);

    for (int i = 0; i < 3; ++i) Click(timer, "endTurnBtn");
    EXPECT_EQ(session().GetTurn(), 3);
    EXPECT_EQ(Plain(timer->turnText), "4");
    EXPECT_EQ(Plain(timer->timeClock), "03:38:00");
    Screenshot("timer.png");
}

// Follows the flag and the button together through one cycle: unsaved on a new stage, saved after
// the click, unsaved again after a turn ended by its button.
TEST_F(TimerSceneTest, TheSaveButtonIsUsableExactlyWhileTheGameHasUnsavedChanges) {
    QPushButton* save = timer->saveBtn;
    EXPECT_FALSE(timer->sessionSaved);
    EXPECT_TRUE(save->isEnabled()) << "a new stage has an unsaved results record";

    Click(save);
    EXPECT_TRUE(timer->sessionSaved);
    EXPECT_FALSE(save->isEnabled());
    ASSERT_TRUE(SaveFileExists(KEY));
    // The running save is stored under the bare key with this field false; a save made at the end
    // of a stage has the stage number added to the key, as in KEY_1.
    EXPECT_FALSE(ReadJson(data.Path() / "saves" / (std::string(KEY) + ".json"))["saveOnStageFinished"].get<bool>());
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_EQ(overlay->notificationsText->text(), "Game saved!");
    overlay->Hide();

    // The turn itself leaves the flag alone; the end-of-turn control marks the change.
    timer->EndTurn();
    EXPECT_FALSE(save->isEnabled());
    // Goes through the button on purpose: the direct EndTurn call above advances the turn but must
    // leave the save button inactive.
    Click(timer, "endTurnBtn");
    EXPECT_FALSE(timer->sessionSaved);
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(TimerSceneTest, AFailedSaveLeavesTheGameUnsavedAndTheSaveButtonUsable) {
    // Throws at one step only, so the save gets as far as a half-written file before it fails. The
    // hook stays set for the rest of the case, and TearDown removes it.
    DataHandler::SetFaultHook([](DataHandler::SaveStep step) {
        if (step == DataHandler::SaveStep::PartlyWritten) throw std::runtime_error("disk full");
    });
    Click(timer->saveBtn);
    EXPECT_FALSE(timer->sessionSaved);
    EXPECT_TRUE(timer->saveBtn->isEnabled());
    // A write broken off half way must not leave anything under the save's real name, where
    // resuming would look for it.
    EXPECT_FALSE(SaveFileExists(KEY));
    ASSERT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_NE(overlay->notificationsText->text(), "Game saved!");
    EXPECT_TRUE(overlay->notificationsText->text().contains("NOT saved")) << overlay->notificationsText->text().toStdString();
}

TEST_F(TimerSceneTest, LeavingWithUnsavedChangesAsksAndOnlyYesWritesThePlainSaveFile) {
    // Three of the five answers mean staying: the button, a tap outside the box and the Escape
    // key. Each is tried by itself because each reaches the overlay by a different route.
    enum class Answer { Yes, No, StayButton, TapBesideTheBox, EscapeKey };
    struct Case {
        const char* answer;
        Answer how;
        bool written;
        bool leaves;
    };
    const Case cases[] = {
        {"NO leaves without writing", Answer::No, false, true},
        {"YES saves, then leaves", Answer::Yes, true, true},
        {"CANCEL stays on the timer", Answer::StayButton, false, false},
        {"a tap beside the box stays", Answer::TapBesideTheBox, false, false},
        {"Escape (the back key) stays", Answer::EscapeKey, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Emptying the save folder for each row lets the file checks below speak for that row's
        // answer alone. It also brings the timer back after a row that left for the menu.
        NewGameOnTheTimer(/*noSaves=*/true);
        Click(timer, "endTurnBtn");

        Click(timer, "menuBtn");
        ASSERT_TRUE(overlay->confirmationBox->isVisible());
        EXPECT_EQ(overlay->confirmationText->text(), "Save before quitting?");
        EXPECT_EQ(overlay->confirmText->text(), "YES");
        EXPECT_EQ(overlay->denyText->text(), "NO");
        EXPECT_EQ(overlay->stayText->text(), "CANCEL");
        EXPECT_TRUE(overlay->stayBtn->isVisible());
        ExpectTouchSized(overlay->confirmationBox);
        EXPECT_TRUE(timer->isVisible()) << "nothing happens before the answer";
        if (c.how == Answer::Yes) Screenshot("quit-question.png");
        if (c.how == Answer::StayButton) Screenshot("quit-question-stay.png");

        switch (c.how) {
        case Answer::Yes: Click(overlay->confirmBtn); break;
        case Answer::No: Click(overlay->denyBtn); break;
        case Answer::StayButton: Click(overlay->stayBtn); break;
        case Answer::TapBesideTheBox: {
            // Centred across the overlay and halfway between its top edge and the top of the box:
            // with an overlay 430 wide and a box starting at 300, the point is (215, 150).
            const QPoint beside(overlay->width() / 2, overlay->confirmationBox->geometry().top() / 2);
            // A simulated click goes to the widget it is given, whatever lies on top, so this
            // proves that a real tap at the point would reach the fade.
            ASSERT_EQ(overlay->childAt(beside), overlay->interactionFade);
            QTest::mouseClick(overlay->interactionFade, Qt::LeftButton, {}, beside);
            Settle();
            break;
        }
        case Answer::EscapeKey:
            // The key is sent to the YES button, so the row also shows that Escape there does not
            // count as a yes.
            QTest::keyClick(overlay->confirmBtn, Qt::Key_Escape);
            Settle();
            break;
        }
        EXPECT_EQ(sequencer->sceneIndex, c.leaves ? SceneManager::MENU : SceneManager::GAME_TIMER);
        EXPECT_EQ(scenes[0]->isVisible(), c.leaves);
        EXPECT_EQ(timer->isVisible(), !c.leaves);
        EXPECT_EQ(SaveFileExists(KEY), c.written);
        EXPECT_FALSE(SaveFileExists(std::string(KEY) + "_1")) << "never an end-of-stage save";
        EXPECT_FALSE(overlay->confirmationBox->isVisible()) << "every answer closes the question";
        // "Game saved!" stays over the menu until closed; otherwise nothing is shown.
        EXPECT_EQ(overlay->notificationBox->isVisible(), c.written);
        if (!c.leaves) {
            EXPECT_TRUE(timer->saveBtn->isEnabled()) << "the game is still unsaved";
        }
        // Closes the message left by the YES row; the next row expects no notification to be
        // showing.
        overlay->Hide();
    }
}

TEST_F(TimerSceneTest, ASavedGameLeavesForTheMenuWithoutAQuestion) {
    Click(timer->saveBtn);
    overlay->Hide();
    Click(timer, "menuBtn");
    EXPECT_FALSE(overlay->confirmationBox->isVisible());
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
}

namespace {

// The timer with the real end-of-stage screen, to be taken on to the next stage.
class NextStageTest : public TimerFixture {
protected:
    // SetUp calls this once the context is filled in, and puts the result at index 5 of the
    // scenes. The typed pointer is kept so that the test can reach the real screen's buttons.
    Scene* MakeEndScene(QWidget* host) override { return end = new EndScene(context, host); }
    EndScene* end = nullptr;
};

}  // namespace

// The stage that follows an end-of-stage save is not in the running save (the save control
// stays usable), but leaving loses nothing: the end-of-stage save gives it again. Only what was
// entered since, or a save that failed, is worth the question.
TEST_F(NextStageTest, LeavingAtTheStartOfTheNextStageAsksOnlyWhenSomethingWouldBeLost) {
    struct Case {
        const char* rule;
        bool endOfStageSaveFails;
        bool turnInNextStage;
        bool asks;
    };
    const Case cases[] = {
        {"nothing entered since the end-of-stage save", false, false, false},
        {"a turn ended in the next stage", false, true, true},
        {"the end-of-stage save failed", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The row before ended on the menu, so this also returns to the timer, on stage 1 with no
        // saves.
        NewGameOnTheTimer(/*noSaves=*/true);
        // Every bonus of stage 1 has its riders: the stage ends without a question of its own.
        manager->Enter(RaceEntry::Bonus(BonusType::M, 0, {"1"}));
        manager->Enter(RaceEntry::Bonus(BonusType::M, 1, {"2"}));
        manager->Enter(RaceEntry::Bonus(BonusType::S, 0, {"3"}));
        // Ignores the step it is given, so the save fails at the first step that calls the hook.
        if (c.endOfStageSaveFails)
            DataHandler::SetFaultHook([](DataHandler::SaveStep) { throw std::runtime_error("read-only folder"); });
        Click(timer, "finishBtn");
        Click(TimeButton(timer->finish, 10));
        // All sixteen riders go into one group. With nobody left to finish, saving the group ends
        // the stage, which is what triggers the end-of-stage save.
        TapRiders(timer->finish->contentRiders, {1, 2, 3, 4, 11, 12, 13, 14, 31, 32, 33, 34, 51, 52, 53, 54});
        Click(timer->finish->saveBtn);
        // Removed as soon as the finish is saved, so that only the end-of-stage save is made to
        // fail.
        DataHandler::SetFaultHook(nullptr);
        ASSERT_EQ(SaveFileExists(std::string(KEY) + "_1"), !c.endOfStageSaveFails);
        overlay->Hide();
        ASSERT_TRUE(end->isVisible());
        Click(end->nextStageBtn);
        Click(end->startingListBtn);
        Click(end->continueBtn);
        ASSERT_TRUE(timer->isVisible());
        ASSERT_EQ(session().GetCurrentStageId(), SecondStage().stageId);
        EXPECT_TRUE(timer->saveBtn->isEnabled()) << "the new stage is not in the running save";
        if (c.turnInNextStage) Click(timer, "endTurnBtn");
        // Narrower than the save button's state: in the first row the button is usable, yet this
        // is false because the end-of-stage save can give the stage back.
        EXPECT_EQ(timer->HasUnsavedChanges(), c.asks) << "closing the window asks the same";

        Click(timer, "menuBtn");
        EXPECT_EQ(overlay->confirmationBox->isVisible(), c.asks);
        if (c.asks) {
            EXPECT_EQ(overlay->confirmationText->text(), "Save before quitting?");
            // NO is the answer in every row that asks, so the check below that no running save was
            // written holds for all three rows.
            Click(overlay->denyBtn);
        }
        EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
        EXPECT_FALSE(SaveFileExists(KEY)) << "nothing was saved on the way out";
        overlay->Hide();
    }
}

// YES must not leave before the save has succeeded; otherwise a failed write would drop the game
// the player had just asked to keep.
TEST_F(TimerSceneTest, WhenTheSaveAskedForOnLeavingFailsThePlayerStaysWithTheGame) {
    Click(timer, "menuBtn");
    DataHandler::SetFaultHook([](DataHandler::SaveStep) { throw std::runtime_error("read-only folder"); });
    Click(overlay->confirmBtn);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::GAME_TIMER);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_FALSE(timer->sessionSaved);
    EXPECT_TRUE(overlay->notificationsText->text().contains("NOT saved"));
}

// Five turns ended give turn 6 and 215 + 5 = 220 minutes, 03:40:00. Resuming enters the timer
// without its run step, the step that opens a results record, so the count stays at one.
TEST_F(TimerSceneTest, ALoadedGameResumesAtItsTurnWithTheSaveButtonInactive) {
    for (int i = 0; i < 5; ++i) Click(timer, "endTurnBtn");
    SaveAndResume();
    EXPECT_EQ(session().data.results.stageResults.size(), 1u) << "loading opens no new results record";
    EXPECT_EQ(Plain(timer->turnText), "6");
    EXPECT_EQ(Plain(timer->timeClock), "03:40:00");
    EXPECT_TRUE(timer->sessionSaved);
    EXPECT_FALSE(timer->saveBtn->isEnabled());
    Click(timer, "menuBtn");
    EXPECT_FALSE(overlay->confirmationBox->isVisible());
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
}

namespace {

// The timer's race-day panels, each with the button of the timer panel that opens it.
struct PanelButton {
    // The object name by which Click looks the button up inside the timer.
    const char* button;
    QWidget* panel;
};
std::vector<PanelButton> PanelButtons(TimerScene* timer) {
    return {{"mountainBtn", timer->mountain}, {"sprintBtn", timer->sprint}, {"finishBtn", timer->finish},
            {"resultsBtn", timer->results},   {"raceLogBtn", timer->raceLog}};
}

}  // namespace

TEST_F(TimerSceneTest, ThePanelButtonsOpenTheirPanelsOverTheTimerPanel) {
    for (const PanelButton& c : PanelButtons(timer)) {
        SCOPED_TRACE(c.button);
        Click(timer, c.button);
        EXPECT_TRUE(c.panel->isVisible());
        EXPECT_FALSE(timer->timerPanel->isVisible());
        // Looked up inside the panel, because every panel in the list has a closeBtn of its own.
        // Closing brings back the timer panel, which the next row needs visible to click its
        // opener.
        Click(c.panel, "closeBtn");
        EXPECT_FALSE(c.panel->isVisible());
        EXPECT_TRUE(timer->timerPanel->isVisible());
    }
}

TEST_F(TimerSceneTest, EnteringTheTimerAgainShowsTheTimerPanelAloneWhicheverPanelWasOpen) {
    for (const PanelButton& c : PanelButtons(timer)) {
        SCOPED_TRACE(c.button);
        Click(timer, c.button);
        ASSERT_TRUE(c.panel->isVisible());
        timer->Init();
        Settle();
        // Checks every fold-out panel, not just the one opened, so a panel shown by mistake on
        // entry fails as well.
        for (QWidget* panel : timer->FoldOutPanels())
            EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
        EXPECT_TRUE(timer->timerPanel->isVisible());
    }
}

TEST_F(TimerSceneTest, DisplaySessionIdWritesTheKeyEachTimeItsLabelIsShown) {
    QLabel label;
    new DisplaySessionId(&label, manager.get());
    label.show();
    EXPECT_EQ(label.text().toStdString(), KEY);
    // Showing a label that is already visible sends no new show event, so it has to be hidden
    // before the second show can rewrite the text.
    label.hide();
    // The key changes while the label is hidden. The new text proves that the key is read from the
    // manager at each showing and not kept from construction.
    manager->CreateSession("01-01-27_ZZ");
    label.show();
    EXPECT_EQ(label.text().toStdString(), "01-01-27_ZZ");
}

TEST_F(TimerSceneTest, ALandscapeScreenPutsTheRaceStateBesideTheControls) {
    window->resize(HEIGHT, WIDTH);
    // The scenes are placed by hand in SetUp, with no layout to stretch them, so resizing the
    // window alone would leave them in portrait.
    for (Scene* scene : scenes) scene->setGeometry(0, 0, HEIGHT, WIDTH);
    Settle();
    QWidget* endTurn = Find<QWidget>(timer, "endTurnBtn");
    // Both positions are mapped to the timer, since x values relative to different parents could
    // not be compared.
    EXPECT_GT(endTurn->mapTo(timer, QPoint(0, 0)).x(), timer->turnText->mapTo(timer, QPoint(0, 0)).x());
    ExpectTouchSized(timer->timerPanel);
    Screenshot("timer-landscape.png");
}

TEST_F(TimerSceneTest, TheEntryPanelsKeepTouchSizedControlsOnALandscapePhone) {
    window->resize(HEIGHT, WIDTH);
    for (Scene* scene : scenes) scene->setGeometry(0, 0, HEIGHT, WIDTH);
    Settle();
    struct Case {
        const char* button;
        QWidget* panel;
        const char* screenshot;
    };
    for (const Case& c : {Case{"mountainBtn", timer->mountain, "bonus-landscape.png"},
                          Case{"finishBtn", timer->finish, "finish-landscape.png"}}) {
        SCOPED_TRACE(c.button);
        Click(timer, c.button);
        Settle();
        for (QAbstractButton* b : c.panel->findChildren<QAbstractButton*>()) {
            // Passes over buttons that are hidden or wholly clipped, such as riders scrolled out
            // of the grid; their positions may rightly lie outside the panel.
            if (!b->isVisible() || b->visibleRegion().isEmpty()) continue;
            EXPECT_GE(std::min(b->width(), b->height()), Theme::TOUCH_TARGET) << b->objectName().toStdString();
            // The bottom-right of a QRect is its last pixel, so a button flush with the edge
            // passes: 48 wide at x = 852 in a panel 900 wide, it ends at 899.
            EXPECT_TRUE(c.panel->rect().contains(b->mapTo(c.panel, b->rect().bottomRight())))
                << b->objectName().toStdString() << " lies outside the panel";
        }
        Screenshot(c.screenshot);
        Click(c.panel, "closeBtn");
    }
}

// The first tap saves and closes the panel, leaving the timer's controls under the finger. A
// second tap 120 ms later must do nothing, while one after the settle time must work as usual.
TEST_F(TimerSceneTest, ASecondQuickTapOnAClosingPanelsSaveActsOnNothingBeneath) {
    struct Case {
        const char* rule;
        const char* opener;
        BonusFolded* bonus;  // else the finish panel
        int gapMs;
        bool secondActs;
    };
    const Case cases[] = {
        {"finish Save, double tap: the timer's control beneath stays shut", "finishBtn", nullptr, 120, false},
        {"mountain Save, double tap", "mountainBtn", timer->mountain, 120, false},
        {"sprint Save, double tap", "sprintBtn", timer->sprint, 120, false},
        {"a tap after the settle time acts as usual", "finishBtn", nullptr, TapSettle::SETTLE_MS + 150, true},
    };
    int rider = 0;
    // One rider for each row, in order: the finish rows use 1 and 51. A rider who has finished
    // takes no further tap, so the second finish needs someone new; a row added to the table needs
    // a number here.
    const int numbers[] = {1, 11, 31, 51};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Click(timer, c.opener);
        QWidget* panel = c.bonus ? static_cast<QWidget*>(c.bonus) : timer->finish;
        QPushButton* save = c.bonus ? c.bonus->saveBtn : timer->finish->saveBtn;
        // The finish panel is given a time as well as a rider; the bonus panels need only the
        // rider.
        if (!c.bonus) Click(TimeButton(timer->finish, 20));
        QWidget* riders = c.bonus ? c.bonus->contentRiders : timer->finish->contentRiders;
        TapRiders(riders, {numbers[rider++]});
        ASSERT_TRUE(save->isEnabled());
        // Right of the middle: above the timer's Results control, as a thumb would tap.
        const QPoint onSave(save->width() * 3 / 4, save->height() / 2);
        // Taken in window coordinates before the taps, while the panel is still open, so that the
        // same place can be looked up on the timer afterwards.
        const QPoint spot = save->mapTo(window.get(), onSave);

        QuickTaps::TapTwice(save, c.gapMs, onSave);
        Settle();

        EXPECT_FALSE(panel->isVisible()) << "the first tap saved and closed the panel";
        // childAt returns the innermost widget, which may be a label on a button, so the loop
        // climbs to the button itself, or to null if there is none.
        QWidget* hit = window->childAt(spot);
        while (hit && !qobject_cast<QAbstractButton*>(hit)) hit = hit->parentWidget();
        ASSERT_NE(hit, nullptr) << "a control of the timer lies under the finger";
        // A second tap that acts opens another panel, which hides the timer panel; a swallowed one
        // leaves it showing.
        EXPECT_EQ(timer->timerPanel->isVisible(), !c.secondActs) << hit->objectName().toStdString();
        // Closes the panel that the last row's second tap opened.
        timer->ClosePanels();
    }
    // Rows one and four each store a group. A double tap that saved twice would make the count
    // larger than 2.
    EXPECT_EQ(Stage1().riderResultsList.size(), 2u) << "both finish groups were saved once";
}
