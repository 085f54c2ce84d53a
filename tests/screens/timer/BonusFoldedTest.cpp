// SPDX-License-Identifier: GPL-3.0-or-later

#include <QScrollArea>
#include <QScrollBar>
#include <map>

#include "TimerFixture.h"
#include "core/RaceActions.h"
#include "ui/DimVeil.h"
#include "widgets/UIBonus.h"
#include "widgets/UIBtn.h"

namespace {

std::vector<std::string> Ids(const SharedList<std::string>& list) { return list.Vec(); }

}  // namespace

class BonusFoldedTest : public TimerFixture {
protected:
    BonusFolded* Mountain() const { return timer->mountain; }
    // Another game, of these teams on the same two stages, entered on the timer from the menu.
    void EnterGame(const char* key, const std::vector<Team>& teams) {
        NewGame(key, teams);
        sequencer->StartScene(SceneManager::MENU);
        sequencer->StartScene(SceneManager::GAME_TIMER);
        Settle();
    }
    UIBonus* BonusButton(BonusFolded* panel, int bonusId) const { return panel->bonusBtnsDic.at(bonusId); }
    std::vector<std::string> Positions(BonusFolded* panel) const {
        std::vector<std::string> texts;
        for (QLabel* label : panel->positions) texts.push_back(label->text().toStdString());
        return texts;
    }
    std::vector<int> Selected(BonusFolded* panel) const {
        std::vector<int> numbers;
        for (UIRider* r : panel->selectedRiders) numbers.push_back(r->rider.number);
        return numbers;
    }
    static bool Locked(UIRider* r) {
        return !r->isEnabled() && qFuzzyCompare(r->canvasGroup->opacity(), qreal(UIRider::LOCKED_ALPHA));
    }
    static bool Usable(UIRider* r) { return r->isEnabled() && qFuzzyCompare(r->canvasGroup->opacity(), 1.0); }
    // Opens the panel from the timer, taps the riders and saves.
    void Enter(const char* openButton, BonusFolded* panel, const std::vector<int>& riders) {
        Click(timer, openButton);
        ASSERT_TRUE(panel->isVisible());
        TapRiders(panel->contentRiders, riders);
        Click(panel->saveBtn);
    }
};

TEST_F(BonusFoldedTest, OpensOnTheFirstOpenBonusAndTakesAtMostFourRidersInTapOrder) {
    Click(timer, "mountainBtn");
    BonusFolded* panel = Mountain();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->block->isVisible());
    EXPECT_EQ(panel->bonusBtnsDic.size(), 2u);
    EXPECT_EQ(panel->currentBonusUI, BonusButton(panel, 0));
    EXPECT_TRUE(BonusButton(panel, 0)->IsSelectedLook());
    EXPECT_FALSE(BonusButton(panel, 1)->IsSelectedLook());
    EXPECT_EQ(BonusButton(panel, 1)->id->text(), "2");
    EXPECT_EQ(Riders(panel->contentRiders).size(), 16u);
    EXPECT_EQ(Positions(panel), (std::vector<std::string>{"", "", "", ""}));

    TapRiders(panel->contentRiders, {12, 1, 33, 54, 2});
    EXPECT_EQ(Selected(panel), (std::vector<int>{12, 1, 33, 54})) << "a fifth rider is ignored";
    EXPECT_EQ(Positions(panel), (std::vector<std::string>{"12", "1", "33", "54"}));
    EXPECT_EQ(Plain(RiderButton(panel->contentRiders, 33)->posText), "3");
    EXPECT_TRUE(RiderButton(panel->contentRiders, 33)->IsSelectedLook());
    EXPECT_FALSE(RiderButton(panel->contentRiders, 2)->IsSelectedLook());

    // Deselecting closes the places up.
    TapRiders(panel->contentRiders, {12});
    EXPECT_EQ(Selected(panel), (std::vector<int>{1, 33, 54}));
    EXPECT_EQ(Plain(RiderButton(panel->contentRiders, 1)->posText), "1");
    EXPECT_EQ(Plain(RiderButton(panel->contentRiders, 54)->posText), "3");
    EXPECT_EQ(Plain(RiderButton(panel->contentRiders, 12)->posText), "");
    EXPECT_EQ(Positions(panel), (std::vector<std::string>{"1", "33", "54", ""}));

    Click(panel->saveBtn);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(timer->timerPanel->isVisible());
    EXPECT_EQ(Ids(Stage1().mountainResultsList[0].riderIds), (std::vector<std::string>{"1", "33", "54"}));
    EXPECT_TRUE(Stage1().mountainResultsList[1].riderIds.empty());
    EXPECT_TRUE(Stage1().sprintResultsList[0].riderIds.empty()) << "the mountain panel writes mountain lists only";
    // The session computed the stage's points from the entry.
    ASSERT_FALSE(Stage1().mRiderResultsList.empty());
    EXPECT_EQ(Stage1().mRiderResultsList[0].riderId, "1");
    EXPECT_EQ(Stage1().mRiderResultsList[0].score, 5);
}

TEST_F(BonusFoldedTest, TwoSavesFillOneBonusWithItsRecordedRidersLocked) {
    BonusFolded* panel = Mountain();
    Click(timer->saveBtn);
    overlay->Hide();
    Enter("mountainBtn", panel, {1, 11});
    EXPECT_TRUE(timer->saveBtn->isEnabled()) << "a bonus save marks the game unsaved";

    Click(timer, "mountainBtn");
    EXPECT_EQ(panel->currentBonusUI, BonusButton(panel, 0)) << "the bonus still has room";
    EXPECT_TRUE(Locked(RiderButton(panel->contentRiders, 1)));
    EXPECT_TRUE(Locked(RiderButton(panel->contentRiders, 11)));
    EXPECT_TRUE(Usable(RiderButton(panel->contentRiders, 31)));
    // Locked riders cannot be tapped; two places are left.
    QTest::mouseClick(RiderButton(panel->contentRiders, 1), Qt::LeftButton);
    TapRiders(panel->contentRiders, {31, 51, 2});
    EXPECT_EQ(Selected(panel), (std::vector<int>{31, 51}));
    EXPECT_EQ(Positions(panel), (std::vector<std::string>{"1", "11", "31", "51"}));
    EXPECT_EQ(Plain(RiderButton(panel->contentRiders, 31)->posText), "1") << "places count the selection only";
    Click(panel->saveBtn);
    EXPECT_EQ(Ids(Stage1().mountainResultsList[0].riderIds), (std::vector<std::string>{"1", "11", "31", "51"}));
    EXPECT_TRUE(timer->mountainBtn->isEnabled()) << "bonus 2 is still open";

    // Bonus 1 is full: the next opening selects bonus 2, where bonus 1's riders may be picked.
    Click(timer, "mountainBtn");
    EXPECT_EQ(panel->currentBonusUI, BonusButton(panel, 1));
    EXPECT_TRUE(Usable(RiderButton(panel->contentRiders, 1)));
    TapRiders(panel->contentRiders, {1, 2, 3, 4});
    Click(panel->saveBtn);
    EXPECT_EQ(Ids(Stage1().mountainResultsList[1].riderIds), (std::vector<std::string>{"1", "2", "3", "4"}));

    // Every bonus full: the timer's button turns inactive.
    UIBtn* button = UIBtn::Of(timer->mountainBtn);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(timer->mountainBtn->isEnabled());
    EXPECT_FLOAT_EQ(static_cast<float>(button->canvasGroup->opacity()), UIBtn::BTN_DEACTIVATE_ALPHA);

    // Opened anyway (the panel's own show), nothing is selected and the cover stays up.
    panel->show();
    Settle();
    EXPECT_EQ(panel->currentBonusUI, nullptr);
    EXPECT_TRUE(panel->block->isVisible());
    EXPECT_EQ(Positions(panel), (std::vector<std::string>{"-", "-", "-", "-"}));
    panel->Save();
    EXPECT_EQ(Stage1().mountainResultsList[1].riderIds.size(), 4u) << "Save without a bonus does nothing";
}

TEST_F(BonusFoldedTest, SwitchingBonusesUnlocksTheOldBonusRidersAndLocksTheNewOnes) {
    BonusFolded* panel = Mountain();
    Enter("mountainBtn", panel, {1});
    Click(timer, "mountainBtn");
    Click(BonusButton(panel, 1));
    TapRiders(panel->contentRiders, {2});
    Click(panel->saveBtn);

    Click(timer, "mountainBtn");
    ASSERT_EQ(panel->currentBonusUI, BonusButton(panel, 0));
    EXPECT_TRUE(Locked(RiderButton(panel->contentRiders, 1)));
    EXPECT_TRUE(Usable(RiderButton(panel->contentRiders, 2)));
    TapRiders(panel->contentRiders, {3});
    Click(BonusButton(panel, 1));
    EXPECT_TRUE(panel->selectedRiders.empty()) << "switching drops the pending selection";
    EXPECT_TRUE(Usable(RiderButton(panel->contentRiders, 1)));
    EXPECT_TRUE(Locked(RiderButton(panel->contentRiders, 2)));
    EXPECT_FALSE(BonusButton(panel, 0)->IsSelectedLook());
    EXPECT_TRUE(BonusButton(panel, 1)->IsSelectedLook());

    // Closing without saving drops the selection and unlocks everything.
    TapRiders(panel->contentRiders, {4});
    Click(panel, "closeBtn");
    EXPECT_EQ(Ids(Stage1().mountainResultsList[1].riderIds), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(panel->selectedRiders.empty());
    EXPECT_FALSE(RiderButton(panel->contentRiders, 4)->IsSelectedLook());
    EXPECT_TRUE(Usable(RiderButton(panel->contentRiders, 2)));
}

// Each bonus button shows its number once, dark on the selected look and light on the other,
// as the selection moves between bonuses and the panel closes.
TEST_F(BonusFoldedTest, ABonusNumberShowsOnceInTheColourOfItsButtonsLook) {
    BonusFolded* panel = Mountain();
    struct Seen {
        int shown = 0;
        QString text;
        QColor colour;
    };
    auto seen = [](UIBonus* ui) {
        Seen s;
        for (QLabel* label : ui->findChildren<QLabel*>())
            if (label->isVisible()) {
                ++s.shown;
                s.text = label->text();
                s.colour = label->palette().color(label->foregroundRole());
            }
        return s;
    };
    auto expectLook = [&](int bonusId, bool selected) {
        SCOPED_TRACE("bonus " + std::to_string(bonusId + 1));
        UIBonus* ui = BonusButton(panel, bonusId);
        EXPECT_EQ(ui->IsSelectedLook(), selected);
        const Seen s = seen(ui);
        EXPECT_EQ(s.shown, 1);
        EXPECT_EQ(s.text, QString::number(bonusId + 1));
        EXPECT_EQ(s.colour.lightness() < 128, selected) << s.colour.name().toStdString();
    };
    Click(timer, "mountainBtn");
    expectLook(0, true);
    expectLook(1, false);
    Click(BonusButton(panel, 1));
    expectLook(0, false);
    expectLook(1, true);
    Click(panel, "closeBtn");
    Click(timer, "mountainBtn");
    expectLook(0, true);
    expectLook(1, false);
}

// A rider button shows its place in the corner while it is picked, and no place label otherwise:
// on opening, after a second pick, after taking a pick back, and after closing.
TEST_F(BonusFoldedTest, ARiderButtonShowsItsPlaceOnlyWhilePicked) {
    BonusFolded* panel = Mountain();
    auto places = [&] {
        std::map<int, std::string> shown;
        for (UIRider* ui : Riders(panel->contentRiders))
            if (ui->posText->isVisible()) shown[ui->rider.number] = Plain(ui->posText);
        return shown;
    };
    using Places = std::map<int, std::string>;
    Click(timer, "mountainBtn");
    EXPECT_EQ(places(), Places{});
    TapRiders(panel->contentRiders, {12, 1});
    EXPECT_EQ(places(), (Places{{12, "1"}, {1, "2"}}));
    TapRiders(panel->contentRiders, {12});
    EXPECT_EQ(places(), (Places{{1, "1"}}));
    Click(panel, "closeBtn");
    Click(timer, "mountainBtn");
    EXPECT_EQ(places(), Places{});
}

TEST_F(BonusFoldedTest, AStageWithoutBonusesOfAKindHasItsTimerButtonInactive) {
    // Stage 2 has no summit and two sprints.
    session().NextStage();
    sequencer->StartScene(SceneManager::GAME_TIMER);
    Settle();
    EXPECT_FALSE(timer->mountainBtn->isEnabled());
    EXPECT_TRUE(Mountain()->bonusBtnsDic.empty());
    EXPECT_TRUE(Mountain()->contentBonuses->findChildren<UIBonus*>().empty());
    EXPECT_TRUE(timer->sprintBtn->isEnabled());
    EXPECT_EQ(timer->sprint->bonusBtnsDic.size(), 2u);
}

TEST_F(BonusFoldedTest, WithoutDisableAfterRunTheTimerButtonStaysActiveUntilTheNextLoad) {
    BonusFolded* panel = timer->sprint;
    panel->disableAfterRun = false;
    Enter("sprintBtn", panel, {1, 2, 3, 4});
    EXPECT_EQ(Stage1().sprintResultsList[0].riderIds.size(), 4u);
    EXPECT_TRUE(timer->sprintBtn->isEnabled());
    panel->Load();
    EXPECT_FALSE(timer->sprintBtn->isEnabled());
}

// With a field longer than the grid's view, an opening shows only the riders in view; the
// others hold their places hidden (the grid scrolls over every rider) and show as they scroll
// into view; a rider scrolled to is picked as any other.
TEST_F(BonusFoldedTest, OpensShowingTheRidersInViewAndTheOthersAsTheyScrollIntoIt) {
    std::vector<Team> teams;
    for (int t = 0; t < 12; ++t) {
        const std::string id = std::to_string(t + 1);
        SharedList<Rider> riders;
        for (int i = 0; i < 4; ++i) riders.push_back(Rider{id, "Rider " + std::to_string(10 * t + i + 1), 10 * t + i + 1});
        teams.emplace_back("Team " + id, SharedList<float>{0.2f + 0.05f * t, 0.4f, 0.6f, 1.0f}, riders, id);
    }
    EnterGame("24-12-26_LF", teams);

    BonusFolded* panel = Mountain();
    auto* area = panel->findChild<QScrollArea*>(QStringLiteral("contentRidersScroll"));
    ASSERT_NE(area, nullptr);
    // Each button reaching into the view is shown (on opening: only those), and each has its
    // place in the grid. Scrolled away, a button stays shown until the panel closes.
    auto expectShownInView = [&](const char* when, bool onOpening = false) {
        const int top = area->verticalScrollBar()->value();
        const QRect view(0, top, panel->contentRiders->width(), area->viewport()->height());
        int hidden = 0;
        for (UIRider* ui : Riders(panel->contentRiders)) {
            const bool inView = ui->geometry().intersects(view);
            if (inView || onOpening) {
                EXPECT_EQ(ui->isVisible(), inView) << when << ", rider " << ui->rider.number;
            }
            EXPECT_TRUE(panel->contentRiders->rect().contains(ui->geometry())) << when << ", rider " << ui->rider.number;
            hidden += ui->isHidden() ? 1 : 0;
        }
        return hidden;
    };
    for (int opening = 0; opening < 2; ++opening) {
        Click(timer, "mountainBtn");
        ASSERT_EQ(Riders(panel->contentRiders).size(), 48u) << "every rider has a button";
        if (opening > 0) {
            EXPECT_GT(expectShownInView("opened again", true), 0) << "the field is longer than the view";
        }
        Click(panel, "closeBtn");
    }
    Click(timer, "mountainBtn");
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the grid scrolls over every rider";
    bar->setValue(bar->maximum());
    expectShownInView("scrolled down");
    TapRiders(panel->contentRiders, {114});
    EXPECT_EQ(Selected(panel), (std::vector<int>{114}));
    EXPECT_EQ(Positions(panel), (std::vector<std::string>{"114", "", "", ""}));
    bar->setValue(0);
    expectShownInView("scrolled back");
    TapRiders(panel->contentRiders, {1});
    EXPECT_EQ(Selected(panel), (std::vector<int>{114, 1}));

    // Turned while open: the grid takes other columns, and the riders that come into view show.
    auto turn = [&](int width, int height) {
        window->resize(width, height);
        timer->resize(window->size());
        Settle();
    };
    Click(panel, "closeBtn");
    turn(HEIGHT, WIDTH);
    for (int opening = 0; opening < 2; ++opening) {
        Click(timer, "mountainBtn");
        if (opening == 0) Click(panel, "closeBtn");
    }
    expectShownInView("opened on its side", true);
    turn(WIDTH, HEIGHT);
    expectShownInView("turned upright");
}

TEST_F(BonusFoldedTest, RidersOutOfTheRaceGetNoButton) {
    session().data.results.overallResults.disabledRiders.push_back(11);
    Mountain()->Load();
    Settle();
    EXPECT_EQ(Riders(Mountain()->contentRiders).size(), 15u);
    EXPECT_EQ(RiderButton(Mountain()->contentRiders, 11), nullptr);
    EXPECT_EQ(Mountain()->riderBtnsDic.count("11"), 0u);
}

// The bonus panels offer the riders who started the stage, in a live game and after a reload
// alike: one who abandoned in this stage may have crossed a bonus first; one out before it
// may not.
TEST_F(BonusFoldedTest, ARiderWhoAbandonsInTheStageKeepsHisButtonAfterAReload) {
    session().data.results.overallResults.disabledRiders.push_back(12);  // out before this stage
    Mountain()->Load();
    ASSERT_FALSE(RaceActions::EnterFinishGroup(session(), RaceActions::ABANDON, {"11"}));
    EXPECT_EQ(Mountain()->riderBtnsDic.count("11"), 1u) << "live game";

    SaveAndResume();
    EXPECT_EQ(Mountain()->riderBtnsDic.count("11"), 1u) << "after the reload";
    EXPECT_EQ(Mountain()->riderBtnsDic.count("12"), 0u);
    EXPECT_EQ(Riders(Mountain()->contentRiders).size(), 15u);
    Enter("mountainBtn", Mountain(), {11, 1});
    EXPECT_EQ(Ids(Stage1().mountainResultsList[0].riderIds), (std::vector<std::string>{"11", "1"}));
}

TEST_F(BonusFoldedTest, Screenshots) {
    BonusFolded* mountain = Mountain();
    Enter("mountainBtn", mountain, {12, 33});
    Click(timer, "mountainBtn");
    TapRiders(mountain->contentRiders, {1});
    Screenshot("bonus-mountain.png");
    Click(mountain, "closeBtn");

    Click(timer, "sprintBtn");
    TapRiders(timer->sprint->contentRiders, {51, 2, 14});
    Screenshot("bonus-sprint.png");
}

TEST_F(BonusFoldedTest, SavingWithNoRiderPickedEntersNothingAndKeepsTheGameSaved) {
    struct Case {
        const char* rule;
        std::vector<int> riders;
        bool unsaved;
    };
    const Case cases[] = {
        {"no rider picked: the game stays saved", {}, false},
        {"a rider picked: the game has a change to save", {31}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        if (!timer->sessionSaved) {
            Click(timer->saveBtn);
            overlay->Hide();
        }
        ASSERT_TRUE(timer->sessionSaved);
        Enter("sprintBtn", timer->sprint, c.riders);
        EXPECT_FALSE(timer->sprint->isVisible()) << "Save closes the panel either way";
        EXPECT_EQ(timer->sessionSaved, !c.unsaved);
        EXPECT_EQ(timer->saveBtn->isEnabled(), c.unsaved);
        EXPECT_EQ(Stage1().sprintResultsList[0].riderIds.size(), c.riders.size());
    }
}

// A game with a smaller field than the one before keeps no rider buttons past its field in the
// bonus and finish grids (hidden, each would still cost every hiding of the timer), and offers
// its own riders.
TEST_F(BonusFoldedTest, ASmallerGameKeepsNoRiderButtonsPastItsField) {
    Click(timer, "mountainBtn");
    ASSERT_EQ(Riders(Mountain()->contentRiders).size(), 16u);
    Click(Mountain(), "closeBtn");

    const std::vector<Team> kept(session().data.teams.begin(), session().data.teams.begin() + 2);
    EnterGame("24-12-26_SM", kept);

    const struct {
        const char* panel;
        QWidget* content;
    } grids[] = {{"mountain", Mountain()->contentRiders}, {"finish", timer->finish->contentRiders}};
    for (const auto& grid : grids) {
        SCOPED_TRACE(grid.panel);
        EXPECT_EQ(grid.content->findChildren<UIRider*>(Qt::FindDirectChildrenOnly).size(), 8);
    }
    Click(timer, "mountainBtn");
    std::vector<int> offered;
    for (UIRider* ui : Riders(Mountain()->contentRiders)) offered.push_back(ui->rider.number);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 4, 11, 12, 13, 14}));
}

// A game of a larger field than the closed panels have buttons for makes them over the frames
// after the timer shows, and each grid ends with one button per rider, offering the whole
// field in order; a panel opened before they are all made reads the game as it opens.
TEST_F(BonusFoldedTest, ALargerFieldIsMadeOverFramesAndEveryPanelOffersItWhole) {
    std::vector<Team> field;
    std::vector<int> numbers;
    for (int t = 0; t < 20; ++t) {
        const std::string id = std::to_string(t + 1);
        SharedList<Rider> riders;
        for (int i = 0; i < 8; ++i) {
            const int number = (t + 1) * 10 + i;
            riders.push_back(Rider{id, "Rider " + std::to_string(number), number});
            numbers.push_back(number);
        }
        field.emplace_back("Team " + id, SharedList<float>{0.2f, 0.4f, 0.9f, 1.0f}, riders, id);
    }
    const auto offered = [](QWidget* content) {
        std::vector<int> shown;
        for (UIRider* ui : Riders(content)) shown.push_back(ui->rider.number);
        return shown;
    };
    const struct {
        const char* panel;
        std::function<QWidget*()> content;
    } grids[] = {{"mountain", [this] { return Mountain()->contentRiders; }},
                 {"sprint", [this] { return timer->sprint->contentRiders; }},
                 {"finish", [this] { return timer->finish->contentRiders; }}};

    for (const bool openEarly : {false, true}) {
        SCOPED_TRACE(openEarly ? "the finish panel opened in the second frame" : "left closed");
        // A new key each time: the second game starts again from the small field's buttons.
        NewGame(openEarly ? "24-12-26_L2" : "24-12-26_L1", field);
        sequencer->StartScene(SceneManager::MENU);
        sequencer->StartScene(SceneManager::GAME_TIMER);
        ASSERT_TRUE(timer->PanelsPending());
        TestFrames::Run();
        TestFrames::Run();
        if (openEarly) {
            Click(timer, "finishBtn");
            EXPECT_FALSE(timer->PanelsPending()) << "the panel read the game as it opened";
            EXPECT_EQ(offered(timer->finish->contentRiders), numbers);
            Click(timer->finish, "closeBtn");
        }
        for (int frame = 0; frame < 500 && timer->PanelsPending(); ++frame) TestFrames::Run();
        ASSERT_FALSE(timer->PanelsPending());
        for (const auto& grid : grids) {
            SCOPED_TRACE(grid.panel);
            EXPECT_EQ(grid.content()->findChildren<UIRider*>(Qt::FindDirectChildrenOnly).size(), numbers.size())
                << "one button per rider, none made twice";
        }
        Click(timer, "mountainBtn");
        EXPECT_EQ(offered(Mountain()->contentRiders), numbers);
        Click(Mountain(), "closeBtn");
        Click(timer, "sprintBtn");
        EXPECT_EQ(offered(timer->sprint->contentRiders), numbers);
        Click(timer->sprint, "closeBtn");

        // Back to the small field for the next pass.
        const std::vector<Team> small(session().data.teams.begin(), session().data.teams.begin() + 2);
        EnterGame(openEarly ? "24-12-26_S2" : "24-12-26_S1", small);
    }
}
