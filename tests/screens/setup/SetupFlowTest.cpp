// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickTaps.h"
#include "SetupFixture.h"

#include "screens/TeamEditFolded.h"
#include "ui/TapSettle.h"
#include "widgets/UIEditRider.h"
#include "widgets/UIRaceStage.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UISelectEditTeam.h"
#include "widgets/UIStage.h"
#include "widgets/UITeamOrderRow.h"

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace {

// Plays the game's setup in the real app window by tapping its controls, from the menu through
// teams, stages and starting list to the game timer, and then reads the session those taps
// produced. The screen index tells where the player is: 1 for teams, 2 for stages, 3 for the
// starting list and 4 once the race begins. The small list helpers reduce session data to ids or
// numbers, so that order and content are compared in one go. The fixture's steps build on each
// other: a team can be ticked only after the count is chosen, and a stage picked only after the
// race type.
std::vector<int> Numbers(const SharedList<Rider>& riders) {
    std::vector<int> numbers;
    for (const Rider& rider : riders) numbers.push_back(rider.number);
    return numbers;
}

std::vector<std::string> TeamIds(const SharedList<Team>& teams) {
    std::vector<std::string> ids;
    for (const Team& team : teams) ids.push_back(team.teamId);
    return ids;
}

std::vector<int> StageIds(const SharedList<Stage>& stages) {
    std::vector<int> ids;
    for (const Stage& stage : stages) ids.push_back(stage.stageId);
    return ids;
}

// Works through key events, as a player would, so the field reports the change as a user's edit;
// setText() would not emit textEdited.
void Retype(QLineEdit* input, const QString& text) {
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, text);
}

// Steps shared by the tests. Most return nothing because gtest's fatal assertions need a void
// function, and such a failure ends only the step, not the test that called it.
class SetupFlow : public SetupFixture {
protected:
    void TickTeam(const std::string& teamId) { Tap(Teams()->uISelectEditTeamsDic.at(teamId)->toggle); }

    // Gives null when the open editor has no rider of that number. The tests use the result
    // directly, so the number must belong to the team being edited.
    UIEditRider* EditRow(int number) const {
        for (UIEditRider* row : Teams()->teamEdit->uiEditRiders)
            if (row->rider.number == number) return row;
        return nullptr;
    }

    // Needs the add button in view, so at least one stage must be left to pick. Settling runs
    // pending deletions first, which keeps rows already on their way out from being found and
    // tapped. FAIL is reached only when no row matches.
    void PickStage(int stageId) {
        Tap(Stages()->addStageBtn);
        Settle();
        for (UIStage* row : Stages()->contentStages->findChildren<UIStage*>(Qt::FindDirectChildrenOnly))
            if (row->stage.stageId == stageId) return Tap(row->button);
        FAIL() << "stage " << stageId << " is not offered";
    }

    // Starts from the choice of race type, where the button to the stage races is visible; from
    // another panel the first tap would fail.
    void OpenStageRace(const std::string& name) {
        Tap("StageScene", "stageRacesBtn");
        for (UIRaceStage* row : Stages()->contentRaceStages->findChildren<UIRaceStage*>())
            if (row->raceStage.name == name) return Tap(row->button);
        FAIL() << "no stage race " << name;
    }

    // Puts the phone size back and settles before returning, so the taps that follow meet the
    // layout they had before.
    void Landscape(const char* screenshot) {
        const QSize phone = window->size();
        window->resize(1280, 800);
        Screenshot(screenshot);
        window->resize(phone);
        Settle();
    }

    // A new game of two teams on a single race of one stage, on the stage screen with the way
    // forward open.
    void ToStagesReadyToGo() {
        // The menu must be showing when this is called. Teams 4 and 7 and stage 402 are the values
        // that callers later check against.
        Tap("MenuScene", "newGameBtn");
        Tap("TeamsScene", "countBtn5");
        TickTeam("4");
        TickTeam("7");
        Tap("TeamsScene", "saveBtn");
        Tap("StageScene", "singleRaceBtn");
        PickStage(402);
        ASSERT_TRUE(Stages()->nextBtn->isEnabled());
    }

    // Expects the team order panel to be open. The wait is set to zero before the tap so that the
    // draw already starts with it, and the forward button's appearance marks the end; qWaitFor
    // keeps the event loop turning for up to five seconds.
    void Draw() {
        Starting()->waitBetweenShuffle = 0;  // the draw's steps one event-loop turn apart
        Tap("StartingListScene", "diceBtn");
        ASSERT_TRUE(QTest::qWaitFor([this] { return Starting()->nextBtn->isVisible(); }, 5000));
    }
};

}  // namespace

// The choices are made out of number order throughout, teams 3, 2, 1 and stages 303, 301, 302,
// because teams must end up sorted in the session while stages must keep the order of picking.
TEST_F(SetupFlow, FromTheMenuToTheGameTimerWithEditedTeamAndStagesInPickingOrder) {
    Tap("MenuScene", "newGameBtn");
    ASSERT_EQ(Index(), 1);
    EXPECT_TRUE(Teams()->figurinesCountPanel->isVisible());
    Screenshot("teams-count.png");

    Tap("TeamsScene", "countBtn4");
    ASSERT_TRUE(Teams()->teamsPanel->isVisible());
    EXPECT_FALSE(Teams()->saveBtn->isEnabled()) << "no team ticked yet";
    // Stops at two teams to see the save button open up, then adds the third, whose riders come
    // first in the session.
    for (const char* id : {"3", "2"}) TickTeam(id);
    EXPECT_TRUE(Teams()->saveBtn->isEnabled()) << "two teams are enough";
    TickTeam("1");
    Screenshot("teams-list.png");
    Landscape("teams-list-landscape.png");

    // Edit team 2 (riders 11 to 18): rename it and rider 12, ride 15 instead of 11.
    Tap(Teams()->uISelectEditTeamsDic.at("2")->button);
    ASSERT_TRUE(Teams()->teamEditPanel->isVisible());
    TeamEditFolded* editor = Teams()->teamEdit;
    EXPECT_TRUE(editor->saveBtn->isEnabled()) << "the first 4 riders start ticked";
    Retype(editor->teamNameEditInput, QStringLiteral("Harbour Herons"));
    Retype(EditRow(12)->riderName, QStringLiteral("Quinn Ferrow"));
    // With four riders to a team, 11 to 14 start ticked. Dropping 11 leaves three, which locks the
    // save button, and ticking 15 makes four again: 12, 13, 14 and 15.
    Tap(EditRow(11)->toggle);
    EXPECT_FALSE(editor->saveBtn->isEnabled()) << "3 of 4";
    Tap(EditRow(15)->toggle);
    ASSERT_TRUE(editor->saveBtn->isEnabled());
    Screenshot("team-edit.png");
    Tap(editor->saveBtn);
    EXPECT_FALSE(Teams()->teamEditPanel->isVisible()) << "saving closes the editor";
    ASSERT_TRUE(Teams()->teamsPanel->isVisible());
    EXPECT_EQ(Teams()->uISelectEditTeamsDic.at("2")->teamName->text(), QStringLiteral("Harbour Herons"));
    EXPECT_TRUE(Teams()->uISelectEditTeamsDic.at("2")->toggle->isChecked());

    Tap("TeamsScene", "saveBtn");
    ASSERT_EQ(Index(), 2);
    Screenshot("stages-type.png");

    Tap("StageScene", "stageRacesBtn");
    ASSERT_TRUE(Stages()->stageRacesPanel->isVisible());
    Screenshot("stages-races.png");
    // Goes back to the race types because OpenStageRace begins by tapping the button there.
    Tap("StageScene", "stageRacesBackBtn");
    OpenStageRace("Three Days of Zilverberg");
    ASSERT_TRUE(Stages()->stageChainBuilderPanel->isVisible());
    EXPECT_FALSE(Stages()->nextBtn->isEnabled());

    Tap(Stages()->addStageBtn);
    ASSERT_TRUE(Stages()->stagePanel->isVisible());
    Settle();
    EXPECT_EQ(Stages()->contentStages->findChildren<UIStage*>(Qt::FindDirectChildrenOnly).size(), 3)
        << "a stage race offers only its own stages";
    Screenshot("stages-available.png");
    Tap("StageScene", "stagesBackBtn");

    // Two of the race's three stages already make a chain to go on with, so both the add button
    // and the forward button are available; the third pick takes the add button away.
    PickStage(303);
    PickStage(301);
    EXPECT_TRUE(Stages()->addStageBtn->isVisible()) << "one stage is still to pick";
    EXPECT_TRUE(Stages()->nextBtn->isEnabled());
    Screenshot("stages-chain.png");
    PickStage(302);
    EXPECT_FALSE(Stages()->addStageBtn->isVisible()) << "the last stage is picked";

    Tap("StageScene", "nextBtn");
    ASSERT_EQ(Index(), 3);
    const auto startingRows = Starting()->contentStartingRows->findChildren<UIRiderRow*>(Qt::FindDirectChildrenOnly);
    // Three teams of four riders. The count is asserted before row 4 is read, which is the first
    // rider of team 2, after riders 1 to 4 of team 1, and so shows the new names.
    ASSERT_EQ(startingRows.size(), 12);
    EXPECT_EQ(startingRows[4]->riderNO->text(), QStringLiteral("12"));
    EXPECT_EQ(startingRows[4]->riderName->text(), QStringLiteral("Quinn Ferrow"));
    EXPECT_EQ(startingRows[4]->teamName->text(), QStringLiteral("Harbour Herons"));
    EXPECT_FALSE(Starting()->nextBtn->isVisible()) << "no way forward before the draw";
    Screenshot("starting-list.png");
    Landscape("starting-list-landscape.png");

    Tap("StartingListScene", "teamOrderBtn");
    ASSERT_TRUE(Starting()->teamOrderPanel->isVisible());
    Draw();
    EXPECT_FALSE(Starting()->diceBtn->isVisible());
    Screenshot("team-order.png");

    Tap("StartingListScene", "nextBtn");
    ASSERT_EQ(Index(), 4);

    // Read only after the last tap, so that it reflects everything chosen on the way.
    const Session& session = CurrentSession();
    EXPECT_EQ(TeamIds(session.data.teams), (std::vector<std::string>{"1", "2", "3"})) << "by first rider number";
    EXPECT_EQ(Numbers(session.data.riders), (std::vector<int>{1, 2, 3, 4, 12, 13, 14, 15, 21, 22, 23, 24}));
    const Team& edited = session.data.teams[1];
    EXPECT_EQ(edited.name, "Harbour Herons");
    // The team keeps its eight riders, 11 included, while the session's own rider list holds just
    // the four picked. Rider 12 appears in both, at position 1 and position 4, and the new name
    // must have reached each of them.
    EXPECT_EQ(Numbers(edited.riders), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18})) << "the full roster stays";
    EXPECT_EQ(edited.riders[1].name, "Quinn Ferrow");
    EXPECT_EQ(session.data.riders[4].name, "Quinn Ferrow");
    EXPECT_EQ(session.data.riders[4].teamId, "2");
    ASSERT_TRUE(session.data.stageChain);
    EXPECT_EQ(StageIds(session.data.stageChain->stages), (std::vector<int>{303, 301, 302}));
    EXPECT_EQ(StageIds(session.data.stageChain->stageRun), (std::vector<int>{303, 301, 302}));
}

// Plays the team screen twice, ticking 3, 1, 2 and then 1, 2, 3, and compares the two results
// position by position.
TEST_F(SetupFlow, TickingInAnotherOrderGivesTheSameSession) {
    auto play = [this](std::vector<const char*> order) {
        Tap("TeamsScene", "countBtn3");
        for (const char* id : order) TickTeam(id);
        Tap("TeamsScene", "saveBtn");
        // Taken while the session just played is still the current one; read after the Back tap,
        // the lists would belong to its successor.
        std::pair<SharedList<Team>, SharedList<Rider>> result{CurrentSession().data.teams, CurrentSession().data.riders};
        // Back from the stages screen starts the team screen over, with a new session.
        Tap("StageScene", "backBtn");
        return result;
    };
    Tap("MenuScene", "newGameBtn");
    const auto cab = play({"3", "1", "2"});
    ASSERT_EQ(Index(), 1);
    EXPECT_FALSE(Teams()->figurinesCountPanel->isHidden()) << "the count is asked again";
    EXPECT_TRUE(Teams()->selectedTeams.empty()) << "the ticks are forgotten";
    const auto abc = play({"1", "2", "3"});

    // Both sizes are asserted first, because the loop indexes three teams in each list.
    ASSERT_EQ(cab.first.size(), 3u);
    ASSERT_EQ(abc.first.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cab.first[i].teamId, abc.first[i].teamId);
        EXPECT_EQ(cab.first[i].name, abc.first[i].name);
        EXPECT_EQ(cab.first[i].riders, abc.first[i].riders);
        EXPECT_EQ(cab.first[i].color, abc.first[i].color);
    }
    EXPECT_EQ(cab.second, abc.second);
    EXPECT_EQ(Numbers(abc.second), (std::vector<int>{1, 2, 3, 11, 12, 13, 21, 22, 23}));
}

// The forward button was enabled before leaving, as ToStagesReadyToGo asserts, so finding it
// inactive on return shows that a race type has to be chosen again.
TEST_F(SetupFlow, BackFromTheStartingListShowsTheRaceTypeWithTheForwardButtonInactive) {
    ToStagesReadyToGo();
    Tap("StageScene", "nextBtn");
    ASSERT_EQ(Index(), 3);
    EXPECT_EQ(Starting()->teams.size(), 2u);

    Tap("StartingListScene", "backBtn");
    ASSERT_EQ(Index(), 2);
    EXPECT_TRUE(Stages()->raceTypePanel->isVisible());
    EXPECT_FALSE(Stages()->stageChainBuilderPanel->isVisible());
    EXPECT_FALSE(Stages()->nextBtn->isEnabled());
}

TEST_F(SetupFlow, TheAppNamesTheBuiltInRidersAfreshAtStartUp) {
    // The team selection is built when it is first needed; here, before it is shown.
    window->sceneList();
    const TeamsScene::TeamsData content = TeamsScene::BuiltInTeams();
    const TeamsScene::TeamsData& shown = Teams()->teamsData;
    ASSERT_EQ(shown.teams.size(), content.teams.size());
    // Counts how many names differ from the built-in ones. The bound is a share of all riders, so
    // with 40 riders more than 30 must have a new name, and a few chance matches do no harm.
    int renamed = 0, riders = 0;
    for (std::size_t t = 0; t < content.teams.size(); ++t) {
        EXPECT_EQ(shown.teams[t].name, content.teams[t].name);
        ASSERT_EQ(shown.teams[t].riders.size(), content.teams[t].riders.size());
        for (std::size_t r = 0; r < content.teams[t].riders.size(); ++r) {
            const Rider& now = shown.teams[t].riders[r];
            const Rider& built = content.teams[t].riders[r];
            EXPECT_EQ(now.number, built.number);
            EXPECT_EQ(now.teamId, built.teamId);
            renamed += now.name != built.name;
            ++riders;
        }
    }
    // A fresh draw can hit a rider's stored name by chance (about 1 in 300), never most of them.
    EXPECT_GT(renamed, riders * 3 / 4);

    // The names reach the team list the player sees.
    Tap("MenuScene", "newGameBtn");
    Tap("TeamsScene", "countBtn6");
    TickTeam("5");
    Tap(Teams()->uISelectEditTeamsDic.at("5")->button);
    // Team 5 is the fifth in the data, hence index 4, and the editor's first row is its first
    // rider. Since shown refers to the screen's own data, this compares the label with the names
    // drawn for this run.
    EXPECT_EQ(Teams()->teamEdit->uiEditRiders.front()->riderName->text().toStdString(), shown.teams[4].riders[0].name);
}

TEST_F(SetupFlow, BackOnTheTeamOrderReturnsToTheStartingListWithTheStagesKept) {
    ToStagesReadyToGo();
    Tap("StageScene", "nextBtn");
    ASSERT_EQ(Index(), 3);
    // Holding the shared pointer lets the later check compare identity: the session must still
    // have this very chain, not an equal one built anew.
    const std::shared_ptr<StageChain> chain = CurrentSession().data.stageChain;
    ASSERT_TRUE(chain);
    Tap("StartingListScene", "teamOrderBtn");
    ASSERT_TRUE(Starting()->teamOrderPanel->isVisible());

    // The team order is a panel of the starting list screen, so going back swaps panels and leaves
    // the screen index at 3.
    Tap("StartingListScene", "teamOrderBackBtn");
    EXPECT_EQ(Index(), 3) << "still the starting list screen";
    EXPECT_TRUE(Starting()->startingListPanel->isVisible());
    EXPECT_FALSE(Starting()->teamOrderPanel->isVisible());
    EXPECT_EQ(CurrentSession().data.stageChain, chain);
    ASSERT_EQ(chain->stages.size(), 1u);
    EXPECT_EQ(chain->stages[0].stageId, 402);
    Screenshot("team-order-back.png");

    // The draw is still there to be made, and leads to the race.
    Tap("StartingListScene", "teamOrderBtn");
    Draw();
    Tap("StartingListScene", "nextBtn");
    EXPECT_EQ(Index(), 4);
}

TEST_F(SetupFlow, AQuickSecondTapOnTheStagesNextDoesNotSkipTheStartingList) {
    struct Case {
        const char* rule;
        int gapMs;
        bool secondActs;
    };
    // The late tap is timed from SETTLE_MS itself, so it stays beyond the settle time if that
    // constant changes.
    const Case cases[] = {
        {"double tap: the starting list stays on screen", 120, false},
        {"a tap after the settle time acts as usual", TapSettle::SETTLE_MS + 150, true},
    };
    for (const Case& c : cases) {
        // Adds the rule to failures raised inside the helpers, which know nothing of the case
        // being run.
        SCOPED_TRACE(c.rule);
        ToStagesReadyToGo();
        QPushButton* next = Stages()->nextBtn;
        // Worked out in window coordinates before the tap, while the stages screen is still laid
        // out, so the same point can be looked up on the next screen.
        const QPoint spot = next->mapTo(window.get(), next->rect().center());
        QuickTaps::TapTwice(next, c.gapMs);
        Settle();
        ASSERT_EQ(Index(), 3) << "the first tap moved on";
        // childAt() gives the deepest widget, which may be a label inside a button, so the loop
        // climbs through the parents until it meets the button itself.
        QWidget* hit = window->childAt(spot);
        while (hit && !qobject_cast<QAbstractButton*>(hit)) hit = hit->parentWidget();
        ASSERT_NE(hit, nullptr) << "a control of the starting list lies under the finger";
        // A second tap that acts opens the team order in place of the starting list; one that is
        // dropped leaves the list. The name of the button under the finger is printed on failure.
        EXPECT_EQ(Starting()->startingListPanel->isVisible(), !c.secondActs) << hit->objectName().toStdString();
        EXPECT_EQ(Starting()->teamOrderPanel->isVisible(), c.secondActs);
        // Each round begins with the menu's new game button, so the menu has to be brought back
        // before the next case.
        window->sceneManager()->StartScene(SceneManager::MENU);
    }
}
