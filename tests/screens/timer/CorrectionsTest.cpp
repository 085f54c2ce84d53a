// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PanelProbes.h"
#include "TimerFixture.h"
#include "core/RaceActions.h"
#include "core/StoreJson.h"
#include "core/TimeConverter.h"
#include "ui/RichText.h"
#include "screens/EndScene.h"
#include "screens/RaceLogFolded.h"
#include "screens/UndoBar.h"
#include "widgets/UINumber.h"

namespace {

class CorrectionsTest : public TimerFixture {
protected:
    void EnterGroup(int seconds, const std::vector<int>& riders) {
        Click(timer->finishBtn);
        Click(TimeButton(timer->finish, seconds));
        TapRiders(timer->finish->contentRiders, riders);
        Click(timer->finish->saveBtn);
        EndTheStageWhenAsked();
    }
    // Rider id and time of each record of a classification list, in its order.
    static std::vector<std::pair<std::string, int>> Times(const SharedList<Session::RiderResults>& list) {
        std::vector<std::pair<std::string, int>> rows;
        for (const auto& r : list) rows.emplace_back(r.riderId, r.time);
        return rows;
    }
    std::vector<int> Offered() const {
        std::vector<int> numbers;
        for (int n : ToPlace(timer->finish->contentRiders)) numbers.push_back(n);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    std::vector<std::string> LogRows() const {
        std::vector<std::string> rows;
        for (QPushButton* row : timer->raceLog->contentEntries->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (!row->isHidden()) rows.push_back(row->text().toStdString());
        return rows;
    }
    int Clock() const { return session().GetTime() * 60; }
};

class StageEndTest : public CorrectionsTest {
protected:
    Scene* MakeEndScene(QWidget* host) override { return end = new EndScene(context, host); }
    EndScene* end = nullptr;
};

const std::vector<int> ALL{1, 2, 3, 4, 11, 12, 13, 14, 31, 32, 33, 34, 51, 52, 53, 54};

}  // namespace

// A stage played with mistakes put right: a wrong group taken back from the offer, a group's
// second corrected from the race log, an abandon removed; the classifications are those of the
// stage entered right, and a correction that breaks a later group is refused.
TEST_F(CorrectionsTest, MistakesArePutRightFromTheOfferAndTheRaceLog) {
    Click(timer->endTurnBtn);
    Click(timer->endTurnBtn);
    EXPECT_TRUE(timer->undoBar->isVisible());
    EXPECT_EQ(timer->undoBar->text->text().toStdString(), "Turn 2 ended");

    // The wrong group, taken back from the offer: its riders are on offer again.
    EnterGroup(20, {1, 2});
    const std::string at = RichText::PlainText(QString::fromStdString(TimeConverter::GetBasicTimeFromMinutes(session().GetTime())))
                               .toStdString()
                               .substr(0, 5);
    ASSERT_TRUE(timer->undoBar->isVisible());
    EXPECT_EQ(timer->undoBar->text->text().toStdString(), "Finish group at " + at + ":20 saved");
    Screenshot("undo-offer.png");
    Click(timer->undoBar->undoBtn);
    EXPECT_TRUE(Stage1().riderResultsList.empty());
    EXPECT_EQ(Offered(), ALL);

    EnterGroup(20, {1, 11});
    EnterGroup(40, {2, 3});
    Click(timer->finishBtn);
    Click(TimeButton(timer->finish, RaceActions::ABANDON));
    TapRiders(timer->finish->contentRiders, {12});
    Click(timer->finish->saveBtn);

    Click(timer->raceLogBtn);
    ASSERT_TRUE(timer->raceLog->isVisible());
    EXPECT_EQ(LogRows(), (std::vector<std::string>{"Abandon: 12", "Finish " + at + ":40: 2, 3",
                                                   "Finish " + at + ":20: 1, 11", "Turn 2", "Turn 1"}));
    Screenshot("race-log.png");

    // The first group crossed at 24, not 20: two steps of the finish panel's seconds.
    Click(timer->raceLog->EntryRow(1));
    ASSERT_TRUE(timer->raceLog->correctionPage->isVisible());
    for (int i = 0; i < 2; ++i) Click(timer->raceLog->secondsUpBtn);
    EXPECT_EQ(timer->raceLog->secondsText->text().toStdString(), "24 s");
    Screenshot("correct-finish-group.png");
    Click(timer->raceLog->saveCorrectionBtn);
    const int clock = Clock();
    EXPECT_EQ(Times(Stage1().riderResultsList),
              (std::vector<std::pair<std::string, int>>{{"1", clock + 24}, {"11", clock + 24}, {"2", clock + 40},
                                                        {"3", clock + 40}, {"12", -1}}));

    // Adding rider 2 to the first group clashes with the later group: refused, nothing changes.
    Click(timer->raceLog->EntryRow(1));
    TapRiders(timer->raceLog->contentRiders, {2});
    Click(timer->raceLog->saveCorrectionBtn);
    EXPECT_NE(overlay->notificationsText->text().toStdString().find("rider 2 is already placed in this stage"),
              std::string::npos)
        << overlay->notificationsText->text().toStdString();
    overlay->Hide();
    EXPECT_EQ(Stage1().riderResultsList.size(), 5u);
    Click(timer->raceLog->closeBtn);  // back to the log

    // Removing the abandon puts rider 12 back in the race.
    Click(timer->raceLog->EntryRow(3));
    Click(timer->raceLog->removeEntryBtn);
    EXPECT_TRUE(session().data.results.overallResults.disabledRiders.empty());
    EXPECT_EQ(Times(Stage1().riderResultsList),
              (std::vector<std::pair<std::string, int>>{{"1", clock + 24}, {"11", clock + 24}, {"2", clock + 40}, {"3", clock + 40}}));
    EXPECT_EQ(Times(session().data.results.overallResults.riderResultsList), Times(Stage1().riderResultsList));
    Click(timer->raceLog->closeBtn);
    std::vector<int> left = ALL;
    for (int placed : {1, 11, 2, 3}) left.erase(std::find(left.begin(), left.end(), placed));
    EXPECT_EQ(Offered(), left);
    EXPECT_TRUE(timer->saveBtn->isEnabled()) << "a corrected game is unsaved";
}

// The correction page says what it corrects: one turn of a run is that turn, with no rider
// grid and no caption for one; every page has its own subtitle, and the log gets its own back.
// On the narrowest phone the removal shows its whole word.
TEST_F(CorrectionsTest, TheCorrectionPageNamesWhatItCorrects) {
    for (int i = 0; i < 3; ++i) Click(timer->endTurnBtn);
    EnterGroup(20, {1, 11});
    window->resize(320, 480);
    for (Scene* scene : scenes) scene->setGeometry(0, 0, 320, 480);
    Click(timer->raceLogBtn);
    RaceLogFolded* log = timer->raceLog;
    const std::vector<std::string> rows = LogRows();
    ASSERT_EQ(rows.size(), 4u);
    const std::string group = rows[0];
    ASSERT_EQ(group.rfind("Finish ", 0), 0u) << group;
    ASSERT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), (std::vector<std::string>{"Turn 3", "Turn 2", "Turn 1"}));
    QLabel* subtitle = log->findChild<QLabel*>(QStringLiteral("raceLogCaption"));
    ASSERT_NE(subtitle, nullptr);
    const std::string logSubtitle = subtitle->text().toStdString();
    QLabel* caption = log->correctionPage->findChild<QLabel*>(QStringLiteral("ridersCaption"));
    ASSERT_NE(caption, nullptr);

    struct Case {
        const char* rule;
        const char* row;  // the log row tapped
        std::string title;
        bool riders;  // the rider grid and its caption show
        const char* remove;
    };
    const Case cases[] = {
        {"the newest turn of a run", "entry0", "Turn 3", false, "Remove this turn"},
        {"an older turn of the run is that turn, not the run", "entry0_more", "Turn 2", false, "Remove this turn"},
        {"a finish group", "entry1", group, true, "Remove"},
    };
    for (const Case& c : cases) {
        // The first row of that name: an older turn of a run is the one under the newest.
        QPushButton* row = log->contentEntries->findChild<QPushButton*>(QString::fromLatin1(c.row));
        ASSERT_NE(row, nullptr) << c.rule;
        Click(row);
        ASSERT_TRUE(log->correctionPage->isVisible()) << c.rule;
        EXPECT_EQ(log->correctionTitle->text().toStdString(), c.title) << c.rule;
        EXPECT_EQ(caption->isVisible(), c.riders) << c.rule << ": the riders' caption";
        EXPECT_EQ(log->contentRiders->isVisible(), c.riders) << c.rule << ": the rider grid";
        EXPECT_NE(subtitle->text().toStdString(), logSubtitle) << c.rule << ": the log's subtitle stays with the log";
        EXPECT_FALSE(subtitle->text().isEmpty()) << c.rule;
        ASSERT_TRUE(log->removeEntryBtn->isVisible()) << c.rule;
        EXPECT_EQ(log->removeEntryBtn->text().toStdString(), c.remove) << c.rule;
        EXPECT_GE(log->removeEntryBtn->width(), log->removeEntryBtn->sizeHint().width())
            << c.rule << ": \"" << c.remove << "\" is not cut";
        if (c.riders) {
            EXPECT_GE(log->saveCorrectionBtn->width(), log->saveCorrectionBtn->sizeHint().width()) << c.rule;
            Screenshot("correct-finish-group-320x480.png");
        }
        Click(log->closeBtn);
        ASSERT_TRUE(log->logPage->isVisible()) << c.rule;
        EXPECT_EQ(subtitle->text().toStdString(), logSubtitle) << c.rule << ": back on the log";
    }

    // Taking back the older turn of the run leaves two turns.
    Click(log->contentEntries->findChild<QPushButton*>(QStringLiteral("entry0_more")));
    Click(log->removeEntryBtn);
    EXPECT_EQ(session().GetTurn(), 2);
}

// Each kind of entry opens the page with what can be changed in it: a turn is only removed, a
// bonus its riders, a group its riders and its second.
TEST_F(CorrectionsTest, TheCorrectionPageOffersWhatEachKindCanChange) {
    Click(timer->endTurnBtn);
    Click(timer, "mountainBtn");
    ASSERT_TRUE(timer->mountain->isVisible());
    TapRiders(timer->mountain->contentRiders, {2, 12});
    Click(timer->mountain->saveBtn);
    EnterGroup(20, {1, 11});
    Click(timer->raceLogBtn);
    RaceLogFolded* log = timer->raceLog;
    ASSERT_EQ(LogRows().size(), 3u);
    QLabel* subtitle = log->findChild<QLabel*>(QStringLiteral("raceLogCaption"));
    ASSERT_NE(subtitle, nullptr);

    struct Case {
        const char* rule;
        const char* row;
        std::string subtitle;
        bool second;  // the seconds row and the abandon toggle show
        bool save;
    };
    const Case cases[] = {
        {"a turn", "entry0", "Removing the turn takes it back", false, false},
        {"a bonus", "entry1", "Change the riders or their order, or remove the entry", false, true},
        {"a finish group", "entry2", "Change the second or the riders, or remove the group", true, true},
    };
    for (const Case& c : cases) {
        QPushButton* row = log->contentEntries->findChild<QPushButton*>(QString::fromLatin1(c.row));
        ASSERT_NE(row, nullptr) << c.rule;
        Click(row);
        ASSERT_TRUE(log->correctionPage->isVisible()) << c.rule;
        EXPECT_EQ(subtitle->text().toStdString(), c.subtitle) << c.rule;
        EXPECT_EQ(log->secondsRow->isVisible(), c.second) << c.rule;
        EXPECT_EQ(log->abandonToggle->isVisible(), c.second) << c.rule;
        EXPECT_EQ(log->saveCorrectionBtn->isVisible(), c.save) << c.rule;
        Click(log->closeBtn);
        ASSERT_TRUE(log->logPage->isVisible()) << c.rule;
    }
}

// A correction steps a group's second along the very seconds the finish panel offers, both
// ways, and stops at their ends.
TEST_F(CorrectionsTest, ACorrectionStepsTheSecondsTheFinishPanelOffers) {
    std::vector<int> offered;
    for (QPushButton* button : timer->finish->contentTimes->findChildren<QPushButton*>())
        if (const UINumber* number = UINumber::Of(button); number && number->number != RaceActions::ABANDON)
            offered.push_back(number->number);
    std::sort(offered.begin(), offered.end());
    ASSERT_EQ(offered.size(), 30u);

    RaceLogFolded* log = timer->raceLog;
    auto secondsShown = [log] { return std::stoi(log->secondsText->text().toStdString()); };
    EnterGroup(0, {1});
    Click(timer->raceLogBtn);
    Click(log->EntryRow(0));
    ASSERT_TRUE(log->correctionPage->isVisible());
    EXPECT_FALSE(log->secondsDownBtn->isEnabled()) << "nothing below 0";
    std::vector<int> up{secondsShown()};
    while (log->secondsUpBtn->isEnabled() && up.size() <= offered.size()) {
        Click(log->secondsUpBtn);
        up.push_back(secondsShown());
    }
    EXPECT_EQ(up, offered) << "upwards";
    std::vector<int> down{secondsShown()};
    while (log->secondsDownBtn->isEnabled() && down.size() <= offered.size()) {
        Click(log->secondsDownBtn);
        down.push_back(secondsShown());
    }
    std::reverse(down.begin(), down.end());
    EXPECT_EQ(down, offered) << "downwards";
}

// The stepping rule itself, including a second off the panel's grid (a group a tool entered).
TEST(FinishSeconds, StepAlongTheOfferedSeconds) {
    struct Case {
        const char* rule;
        int from;
        int by;
        int to;
    };
    const Case cases[] = {
        {"one step up", 20, 1, 22},
        {"one step down", 20, -1, 18},
        {"several steps at once", 10, 3, 16},
        {"an odd second moves up to the next offered one", 23, 1, 24},
        {"an odd second moves down to the previous offered one", 23, -1, 22},
        {"59 moves down onto the last offered second", 59, -1, 58},
        {"no step leaves it as it is", 23, 0, 23},
        {"the top holds", 58, 1, 58},
        {"59 cannot step past the top", 59, 1, 58},
        {"the bottom holds", 0, -1, 0},
        {"one below the bottom's neighbour", 1, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FinishFolded::StepSeconds(c.from, c.by), c.to) << c.rule;
}

// The group that completes the stage is offered for undo on the end-of-stage screen; taking it
// back reopens the stage on the timer and removes its end-of-stage save.
TEST_F(StageEndTest, UndoReopensAFinishedStage) {
    Click(timer->endTurnBtn);
    EnterGroup(10, ALL);
    ASSERT_TRUE(end->isVisible());
    ASSERT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
    ASSERT_TRUE(end->undoBar->isVisible());
    Click(end->undoBar->undoBtn);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_FALSE(SaveFileExists(std::string(KEY) + "_1"));
    EXPECT_TRUE(Stage1().riderResultsList.empty());
    EXPECT_EQ(session().GetCurrentStageId(), FirstStage().stageId);
    EXPECT_EQ(session().GetTurn(), 1);
    EXPECT_EQ(Offered(), ALL);
    EXPECT_TRUE(timer->undoBtn->isEnabled()) << "the turn is still there to take back";
    Click(timer->undoBtn);
    EXPECT_EQ(session().GetTurn(), 0);
    EXPECT_FALSE(timer->undoBtn->isEnabled());
}

// The Undo control at the start of the next stage would reopen the stage before: it asks
// first, naming the group that comes back, and NO leaves both stages as they are. Within a
// stage an undo stays one tap.
TEST_F(StageEndTest, UndoAtTheNextStagesStartAsksBeforeReopeningTheStageBefore) {
    manager->Enter(RaceEntry::Bonus(BonusType::M, 0, {"1"}));
    manager->Enter(RaceEntry::Bonus(BonusType::M, 1, {"2"}));
    manager->Enter(RaceEntry::Bonus(BonusType::S, 0, {"3"}));
    Click(timer->endTurnBtn);
    std::vector<int> first = ALL;
    first.erase(std::find(first.begin(), first.end(), 32));
    EnterGroup(10, first);
    EnterGroup(20, {32});
    ASSERT_TRUE(end->isVisible());
    overlay->Hide();  // "Game saved!"
    Click(end->nextStageBtn);
    Click(end->startingListBtn);
    Click(end->continueBtn);
    ASSERT_TRUE(timer->isVisible());
    ASSERT_EQ(session().GetCurrentStageId(), SecondStage().stageId);
    const std::string stageTwo = StoreJson::Write(session().data);

    // Asked, and NO: nothing comes back.
    Click(timer->undoBtn);
    ASSERT_TRUE(overlay->confirmationBox->isVisible());
    EXPECT_EQ(overlay->confirmationText->text().toStdString(), "Reopen stage 1? The finish group 03:36:20 (#32) is taken back.");
    EXPECT_EQ(overlay->confirmText->text().toStdString(), "YES");
    EXPECT_EQ(overlay->denyText->text().toStdString(), "NO");
    Screenshot("reopen-stage-question.png");
    Click(overlay->denyBtn);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(StoreJson::Write(session().data), stageTwo) << "NO leaves the game as it was";
    EXPECT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
    EXPECT_TRUE(timer->undoBtn->isEnabled());

    // Asked again, and YES: stage 1 is open with #32 to place, its end-of-stage save gone.
    Click(timer->undoBtn);
    ASSERT_TRUE(overlay->confirmationBox->isVisible());
    Click(overlay->confirmBtn);
    EXPECT_EQ(session().GetCurrentStageId(), FirstStage().stageId);
    EXPECT_FALSE(SaveFileExists(std::string(KEY) + "_1"));
    EXPECT_EQ(Offered(), (std::vector<int>{32}));
    EXPECT_EQ(timer->undoBar->text->text().toStdString().rfind("Finish ", 0), 0u);

    // Within the stage: one tap each, no question.
    Click(timer->undoBtn);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(Offered(), ALL);
    Click(timer->undoBtn);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(session().GetTurn(), 0);
}

// An entry of the next stage is taken back at one tap: it reopens nothing.
TEST_F(StageEndTest, UndoOfTheNextStagesOwnEntryAsksNothing) {
    manager->Enter(RaceEntry::Bonus(BonusType::M, 0, {"1"}));
    manager->Enter(RaceEntry::Bonus(BonusType::M, 1, {"2"}));
    manager->Enter(RaceEntry::Bonus(BonusType::S, 0, {"3"}));
    EnterGroup(10, ALL);
    overlay->Hide();  // "Game saved!"
    Click(end->nextStageBtn);
    Click(end->startingListBtn);
    Click(end->continueBtn);
    Click(timer->endTurnBtn);
    Click(timer->undoBtn);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(session().GetCurrentStageId(), SecondStage().stageId);
    EXPECT_EQ(session().GetTurn(), 0);
    EXPECT_TRUE(SaveFileExists(std::string(KEY) + "_1"));
}
