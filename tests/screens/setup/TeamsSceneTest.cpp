// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDir.h"
#include <QLabel>
#include <QPushButton>
#include "core/ColorTranslator.h"
#include "core/DataHandler.h"
#include "core/NameDatabase.h"
#include "core/SessionManager.h"
#include "ui/Colors.h"
#include "screens/InitNames.h"
#include "screens/NotificationHandler.h"
#include "screens/TeamEditFolded.h"
#include "screens/TeamsScene.h"
#include "widgets/ColorImage.h"
#include "widgets/UIEditRider.h"
#include "widgets/UISelectEditTeam.h"

#include <QApplication>
#include <functional>
#include <map>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// Riders are named after the team and their number, as in "Bravo rider 21", so a test can tell
// whose name it reads. They are made with an empty team id; the id goes to the Team alone.
Team MakeTeam(const std::string& id, const std::string& name, std::vector<int> numbers, SharedList<float> color) {
    SharedList<Rider> riders;
    for (int number : numbers) riders.push_back(Rider{"", name + " rider " + std::to_string(number), number});
    return Team(name, color, riders, id);
}

std::vector<int> Numbers(const std::vector<Rider>& riders) {
    std::vector<int> numbers;
    for (const Rider& rider : riders) numbers.push_back(rider.number);
    return numbers;
}

std::vector<int> Numbers(const SharedList<Rider>& riders) { return Numbers(riders.Vec()); }

// The team screen on its own, with a session to write into and a small team list:
// A (first rider 30, then 1 to 7), B (20 to 27), C (40 to 47).
class TeamsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        sessions.CreateSession("test");
        // Replaces the built-in list before RunScene, which makes the rows from it. Alpha's first
        // listed rider, 30, is not its lowest number, so that sorting by first rider and sorting
        // by lowest number give different results.
        scene.teamsData.teams = SharedList<Team>{
            MakeTeam("1", "Alpha", {30, 1, 2, 3, 4, 5, 6, 7}, {0.9f, 0.1f, 0.1f, 1.0f}),
            MakeTeam("2", "Bravo", {20, 21, 22, 23, 24, 25, 26, 27}, {0.1f, 0.4f, 0.9f, 1.0f}),
            MakeTeam("3", "Charlie", {40, 41, 42, 43, 44, 45, 46, 47}, {0.2f, 0.8f, 0.3f, 1.0f}),
        };
        scene.resize(430, 900);
        scene.RunScene();
    }

    // Looks the row up on each call, so a test that runs the scene again gets the row of the
    // current visit. An unknown id throws from at().
    UISelectEditTeam* Row(const char* id) { return scene.uISelectEditTeamsDic.at(id); }
    // Finds the editor row by rider number, so it works only while the team with that number is
    // the one being edited. A number that is not there records a failure and gives null.
    UIEditRider* EditRow(int number) {
        for (UIEditRider* row : scene.teamEdit->uiEditRiders)
            if (row->rider.number == number) return row;
        ADD_FAILURE() << "no row for rider " << number;
        return nullptr;
    }
    // Opens the editor by a real click on the row's edit button. The team must be ticked first, as
    // the button is hidden otherwise.
    void Edit(const char* id) {
        ASSERT_TRUE(Row(id)->button->isVisible()) << "only ticked teams can be edited";
        QTest::mouseClick(Row(id)->button, Qt::LeftButton);
        ASSERT_TRUE(scene.teamEditPanel->isVisible());
    }
    // Works only when the number of ticked riders equals the figurine count. The button is
    // disabled at any other number, and a click on it would do nothing.
    void Save() {
        ASSERT_TRUE(scene.teamEdit->saveBtn->isEnabled());
        QTest::mouseClick(scene.teamEdit->saveBtn, Qt::LeftButton);
    }
    // Numbers come in the order the editor holds them, which is the order of ticking and not the
    // order of the roster.
    std::vector<int> Chosen() { return Numbers(scene.teamEdit->riders); }
    const Session::Data& Data() { return sessions.session->data; }

    // Declared before the scene, so that it outlives the scene that points to it.
    SessionManager sessions;
    TeamsScene scene{ScreenContext{&sessions}};
};

}  // namespace

TEST_F(TeamsSceneTest, CountPanelAcceptsOnlyThreeToSix) {
    // 2 and 7 are the nearest counts outside the accepted range, and 0 is the empty case.
    for (int count : {2, 7, 0}) {
        scene.SetFigurinesCount(count);
        EXPECT_FALSE(scene.figurinesCountPanel->isHidden()) << count;
        EXPECT_TRUE(scene.teamsPanel->isHidden()) << count;
        EXPECT_EQ(scene.figurinesCount, count) << "stored even when refused";
    }
    scene.SetFigurinesCount(6);
    EXPECT_TRUE(scene.figurinesCountPanel->isHidden());
    EXPECT_FALSE(scene.teamsPanel->isHidden());

    scene.RunScene();
    EXPECT_EQ(scene.figurinesCount, 6) << "the count outlives a new visit";
    EXPECT_FALSE(scene.figurinesCountPanel->isHidden()) << "but is asked again";
}

TEST_F(TeamsSceneTest, TicksFollowTheTogglesAndEnableForwardFromTwoTeams) {
    // A valid count opens the team list. Without it the rows' buttons would be invisible for the
    // wrong reason, as their panel would still be hidden.
    scene.SetFigurinesCount(3);
    EXPECT_FALSE(Row("1")->button->isVisible()) << "edit is offered only for ticked teams";
    Row("3")->ToggleSwitch();
    EXPECT_FALSE(scene.saveBtn->isEnabled());
    EXPECT_TRUE(Row("3")->button->isVisible());
    EXPECT_TRUE(Row("3")->selectionHighlight->isVisible());
    Row("1")->ToggleSwitch();
    EXPECT_TRUE(scene.saveBtn->isEnabled());
    // The ticks so far are 3, 1. Taking 3 off leaves 1, and ticking it again appends it, giving 1,
    // 3.
    Row("3")->ToggleSwitch();
    Row("3")->ToggleSwitch();
    EXPECT_EQ(scene.selectedTeams, (std::vector<std::string>{"1", "3"})) << "ticked again goes to the end";
    Row("1")->ToggleSwitch();
    EXPECT_FALSE(scene.saveBtn->isEnabled());
    EXPECT_FALSE(Row("1")->button->isVisible());
}

TEST_F(TeamsSceneTest, EditorTicksTheFirstCountRidersAndSavesOnlyAnExactChoice) {
    scene.SetFigurinesCount(4);
    Row("2")->ToggleSwitch();
    Edit("2");
    EXPECT_EQ(Chosen(), (std::vector<int>{20, 21, 22, 23}));
    EXPECT_TRUE(scene.teamEdit->saveBtn->isEnabled());
    // Checks the first and the last of the four riders ticked on opening, then the rider just
    // after them.
    for (int number : {20, 23}) EXPECT_TRUE(EditRow(number)->selected->isVisible()) << number;
    EXPECT_FALSE(EditRow(24)->selected->isVisible());

    // The choice goes from 20, 21, 22, 23 to five riders with 25, back to four without 20, to five
    // with 24, and to four without 22. Going over the count is allowed on the way; it only blocks
    // saving.
    EditRow(25)->ToggleSwitch();
    EXPECT_FALSE(scene.teamEdit->saveBtn->isEnabled()) << "5 of 4";
    EditRow(20)->ToggleSwitch();
    EXPECT_TRUE(scene.teamEdit->saveBtn->isEnabled());
    EditRow(24)->ToggleSwitch();
    EditRow(22)->ToggleSwitch();
    EXPECT_EQ(Chosen(), (std::vector<int>{21, 23, 25, 24})) << "in the order of ticking";
    EXPECT_TRUE(scene.teamEdit->saveBtn->isEnabled());

    // Cancel leaves the team as it was.
    QTest::mouseClick(scene.teamEdit->cancelBtn, Qt::LeftButton);
    EXPECT_FALSE(scene.teamEditPanel->isVisible());
    EXPECT_TRUE(scene.teamsPanel->isVisible());
    // Teams enter this collection by a save, so a cancelled edit leaves it empty even though
    // riders were ticked and unticked.
    EXPECT_TRUE(scene.editedTeams.empty());
}

TEST_F(TeamsSceneTest, SavedNamesReachTheChosenRidersAndTheRosterOnly) {
    scene.SetFigurinesCount(3);
    Row("2")->ToggleSwitch();
    Row("3")->ToggleSwitch();
    Edit("2");
    // With a count of 3 the editor ticks 20, 21 and 22, so rider 21 rides and rider 25 does not.
    // Both get a new name here to show that saving treats them differently.
    EditRow(21)->riderName->setText(QStringLiteral("Ticked Renamed"));
    EditRow(25)->riderName->setText(QStringLiteral("Unticked Renamed"));
    scene.teamEdit->teamNameEditInput->setText(QStringLiteral("Bravo Edited"));
    Save();
    EXPECT_FALSE(scene.teamEditPanel->isVisible());

    const Team& edited = Row("2")->team;
    EXPECT_EQ(edited.name, "Bravo Edited");
    EXPECT_EQ(edited.riders[1].name, "Ticked Renamed");
    EXPECT_EQ(edited.riders[5].name, "Bravo rider 25") << "a rider who does not ride keeps the old name";
    // The chosen riders are kept in a list of their own beside the edited team, and a saved name
    // must reach both. Index 1 is rider 21 in each.
    EXPECT_EQ(scene.teamIdToSelRidersDic.at("2")[1].name, "Ticked Renamed");
    EXPECT_EQ(scene.teamsData.teams[1].name, "Bravo") << "the built-in list is never changed";
    EXPECT_EQ(scene.teamsData.teams[1].riders[1].name, "Bravo rider 21");

    // Reopened: the saved names and ticks, not the first riders afresh.
    Edit("2");
    EXPECT_EQ(EditRow(21)->riderName->text(), QStringLiteral("Ticked Renamed"));
    EXPECT_EQ(EditRow(25)->riderName->text(), QStringLiteral("Bravo rider 25"));
    EXPECT_EQ(scene.teamEdit->teamNameEditInput->text(), QStringLiteral("Bravo Edited"));
    // Still the three riders that were saved, so a reopened team starts from its stored choice.
    EXPECT_EQ(Chosen(), (std::vector<int>{20, 21, 22}));
}

TEST_F(TeamsSceneTest, ReopeningASavedTeamAfterAnotherEditShowsItsOwnColourAndCanBeSaved) {
    scene.SetFigurinesCount(3);
    Row("2")->ToggleSwitch();
    Row("3")->ToggleSwitch();
    Edit("2");
    Save();
    // Another team's edit left incomplete and cancelled.
    Edit("3");
    // Leaves Charlie with 2 of 3 riders. The same editor object serves each team, so its disabled
    // save button and Charlie's colour could carry over to the next team opened.
    EditRow(40)->ToggleSwitch();
    ASSERT_FALSE(scene.teamEdit->saveBtn->isEnabled());
    QTest::mouseClick(scene.teamEdit->cancelBtn, Qt::LeftButton);

    Edit("2");
    // The edit did not touch the colour, so the one in the built-in list is still the right one to
    // expect.
    const QColor bravo = Colors::ToQColor(ColorTranslator::GetColor(scene.teamsData.teams[1].color));
    for (ColorImage* image : scene.teamEdit->teamColorize) EXPECT_EQ(image->Color(), bravo);
    EXPECT_TRUE(scene.teamEdit->saveBtn->isEnabled()) << "its saved choice is complete";
}

TEST_F(TeamsSceneTest, CompleteSceneSortsTeamsByFirstRiderAndRidersByNumber) {
    scene.SetFigurinesCount(3);
    // Ticked in an order that matches neither sorting, so the order in which teams were picked
    // cannot pass for a sorted result.
    for (const char* id : {"3", "1", "2"}) Row(id)->ToggleSwitch();
    // Alpha rides 1, 2, 3 without its first listed rider, 30.
    Edit("1");
    // Alpha opens with its first three listed riders, 30, 1 and 2. Taking 30 off and adding 3
    // leaves 1, 2, 3.
    EditRow(30)->ToggleSwitch();
    EditRow(3)->ToggleSwitch();
    Save();
    // Edited, then unticked and ticked again: the edit stays.
    Row("1")->ToggleSwitch();
    Row("1")->ToggleSwitch();
    scene.CompleteScene();

    ASSERT_EQ(Data().teams.size(), 3u);
    // Teams go by the first rider of their full roster, even one who does not ride: Alpha counts
    // as 30 and stands between 20 and 40. By its lowest chosen number, 1, it would come first.
    EXPECT_EQ(Data().teams[0].teamId, "2") << "20 < 30 < 40";
    EXPECT_EQ(Data().teams[1].teamId, "1");
    EXPECT_EQ(Data().teams[2].teamId, "3");
    // The riders are sorted by number across all teams, so Alpha's three lead this list although
    // Alpha is the second team.
    EXPECT_EQ(Numbers(Data().riders), (std::vector<int>{1, 2, 3, 20, 21, 22, 40, 41, 42}));
    EXPECT_FALSE(scene.isVisible());
}

TEST_F(TeamsSceneTest, ANewVisitForgetsTicksAndEdits) {
    scene.SetFigurinesCount(3);
    Row("1")->ToggleSwitch();
    Edit("1");
    scene.teamEdit->teamNameEditInput->setText(QStringLiteral("Renamed"));
    Save();
    scene.RunScene();
    // Carries out pending deletions now, so that rows of the earlier visit are not counted with
    // the three new ones below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(scene.selectedTeams.empty());
    EXPECT_TRUE(scene.editedTeams.empty());
    EXPECT_TRUE(scene.teamIdToSelRidersDic.empty());
    EXPECT_EQ(Row("1")->team.name, "Alpha");
    EXPECT_FALSE(Row("1")->toggle->isChecked());
    EXPECT_EQ(scene.contentEditTeams->findChildren<UISelectEditTeam*>(Qt::FindDirectChildrenOnly).size(), 3);
}

TEST_F(TeamsSceneTest, MaintenanceCorrectsTeamIdsAndStoresTheListUnderItsKey) {
    TempDir folder;
    // Points the store at a temporary folder before anything is saved, so the test writes there
    // and not into the folder set until now.
    DataHandler::SetDataFolder(folder.Str());
    Team alpha = scene.teamsData.teams[0];
    alpha.riders[2].teamId = "99";
    scene.CorrectTeamIds();
    EXPECT_EQ(scene.teamsData.teams[0].riders[2].teamId, "1");

    scene.SaveTeams();
    EXPECT_TRUE(DataHandler::SaveExists("teams_data"));
    // Keeps the saved list for comparison while the scene's own is replaced by an empty one. What
    // is compared afterwards can therefore only have come from the load.
    const SharedList<Team> saved = scene.teamsData.teams;
    scene.teamsData.teams = SharedList<Team>{};
    scene.LoadTeams();
    ASSERT_EQ(scene.teamsData.teams.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(scene.teamsData.teams[i].name, saved[i].name);
        EXPECT_EQ(scene.teamsData.teams[i].riders, saved[i].riders);
        EXPECT_EQ(scene.teamsData.teams[i].color, saved[i].color);
    }
}

TEST(BuiltInTeamScreen, ReadsTheContentTeamList) {
    SessionManager sessions;
    TeamsScene scene{ScreenContext{&sessions}};
    // Nothing has run yet, neither RunScene nor a session: the constructor alone fills the
    // built-in list.
    ASSERT_GE(scene.teamsData.teams.size(), 8u);
    for (const Team& team : scene.teamsData.teams) {
        EXPECT_EQ(team.riders.size(), 8u);
        EXPECT_EQ(team.color.size(), 4u);
    }
}

TEST(InitNames, RenamesEveryBuiltInRiderFromTheListOfTheDrawnGender) {
    SessionManager sessions;
    TeamsScene scene{ScreenContext{&sessions}};
    InitNames names(&scene);
    // With one entry in each list, the name tells which list was drawn from. It also covers a list
    // with no unused name left: the one name is then given again to rider after rider.
    names.maleNames.nameDatabaseSerializable.names = {{"Male Name", "male", ""}};
    names.femaleNames.nameDatabaseSerializable.names = {{"Female Name", "female", ""}};
    // Team ids and numbers as they were, to check afterwards that renaming changed the name and
    // nothing else.
    std::vector<std::pair<std::string, int>> before;
    for (const Team& team : scene.teamsData.teams)
        for (const Rider& rider : team.riders) before.push_back({rider.teamId, rider.number});

    // Two draws per rider, the gender and then the name; the genders alternate: above one half
    // picks a male name, one half itself a female name.
    int call = 0;
    // The draw function is shared by all users of NameDatabase and SetDraw returns the one it
    // replaces. It has to be put back, since this lambda refers to a local of the test.
    const NameDatabase::Draw previous = NameDatabase::SetDraw([&call] {
        const int c = call++;
        // Odd calls pick the name, with 0.0 for the first entry. Even calls pick the gender: call
        // 0 gives 0.9 and so male, call 2 gives 0.5 and so female, call 4 gives 0.9 again.
        return c % 2 == 1 ? 0.0 : (c % 4 == 0 ? 0.9 : 0.5);
    });
    names.Start();
    NameDatabase::SetDraw(previous);

    std::size_t i = 0;
    for (const Team& team : scene.teamsData.teams) {
        for (const Rider& rider : team.riders) {
            // The genders alternate through the whole list without starting over at each team, so
            // i counts riders across teams.
            EXPECT_EQ(rider.name, i % 2 == 0 ? "Male Name" : "Female Name") << rider.number;
            EXPECT_EQ(std::make_pair(rider.teamId, rider.number), before[i]);
            ++i;
        }
    }
}

TEST(InitNames, BuiltInListsGiveVariedNames) {
    SessionManager sessions;
    TeamsScene scene{ScreenContext{&sessions}};
    InitNames(&scene).Start();
    std::set<std::string> names;
    for (const Team& team : scene.teamsData.teams)
        for (const Rider& rider : team.riders) names.insert(rider.name);
    // A loose bound, as no draw is set here and the names may differ from run to run.
    EXPECT_GT(names.size(), 40u) << "80 riders drawn from two lists of 150 names";
}

TEST(InitNames, NoTeamGetsTheSameNameTwice) {
    // Without the rule about one team in twelve gets a repeat: 40 app starts of every team
    // would show several.
    std::mt19937 engine(2026);
    // The engine above has a fixed seed, so each run of the test sees the same names and a failure
    // can be repeated.
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const NameDatabase::Draw previous = NameDatabase::SetDraw([&] { return uniform(engine); });
    SessionManager sessions;
    int teams = 0;
    for (int run = 0; run < 40; ++run) {
        // A new scene for each run begins again with the built-in names, as an app start does.
        TeamsScene scene{ScreenContext{&sessions}};
        InitNames(&scene).Start();
        for (const Team& team : scene.teamsData.teams) {
            std::set<std::string> names;
            for (const Rider& rider : team.riders)
                EXPECT_TRUE(names.insert(rider.name).second) << team.name << " has two riders named " << rider.name;
            ++teams;
        }
    }
    NameDatabase::SetDraw(previous);
    // 40 runs of at least 10 teams. Without this check an empty team list would pass, since the
    // loops above would have nothing to look at.
    EXPECT_GE(teams, 400);
}

// Any two teams may ride the same race, so no full name may come out twice in the whole list.
TEST(InitNames, NoTwoRidersOfTheListShareAFullName) {
    struct Case {
        const char* rule;
        // Odd calls pick the entry in the list, so a case that returns the same value for all of
        // them aims each rider at the same name.
        std::function<double(int call)> draw;  // the n-th draw: even calls pick the gender
    };
    // The first two cases keep to one gender, so a single list has to supply all riders. In the
    // last two the gender alternates with c % 4. A draw of 1.0 is the upper limit and must still
    // land on the last entry, not one past it.
    const Case cases[] = {
        // Every team starts its names at the same entry: a rule kept per team repeats them.
        {"the same male entry drawn for every rider", [](int c) { return c % 2 == 0 ? 0.9 : 0.3; }},
        {"the same female entry drawn for every rider", [](int c) { return c % 2 == 0 ? 0.1 : 0.7; }},
        {"the last entry of each list in turn", [](int c) { return c % 2 == 0 ? (c % 4 == 0 ? 0.9 : 0.1) : 1.0; }},
        {"the first entry of each list in turn", [](int c) { return c % 2 == 0 ? (c % 4 == 0 ? 0.9 : 0.1) : 0.0; }},
    };
    SessionManager sessions;
    for (const Case& c : cases) {
        int call = 0;
        const NameDatabase::Draw previous = NameDatabase::SetDraw([&] { return c.draw(call++); });
        TeamsScene scene{ScreenContext{&sessions}};
        InitNames(&scene).Start();
        // Put back before the checks and before c and call, which the lambda refers to, go out of
        // scope.
        NameDatabase::SetDraw(previous);
        std::map<std::string, std::string> whose;  // name -> "team #number"
        std::size_t riders = 0;
        for (const Team& team : scene.teamsData.teams) {
            for (const Rider& rider : team.riders) {
                ++riders;
                const std::string who = team.name + " #" + std::to_string(rider.number);
                // emplace does not overwrite, so on a repeated name the entry still holds the
                // first rider, and the message can name both.
                const auto [at, fresh] = whose.emplace(rider.name, who);
                EXPECT_TRUE(fresh) << c.rule << ": " << rider.name << " is " << at->second << " and " << who;
            }
        }
        EXPECT_EQ(whose.size(), riders) << c.rule;
        // At least 8 teams of 8 riders, so that an empty or shortened list cannot pass as free of
        // repeats.
        EXPECT_GE(riders, 64u) << c.rule;
    }
}

TEST_F(TeamsSceneTest, ATeamNameOfSpacesOnlyKeepsTheNameItHad) {
    struct Case {
        const char* rule;
        QString typed;
        std::string saved;
    };
    // Blank and empty input differ: a name made of white space only is dropped for the old one,
    // while a field with nothing in it saves an empty name.
    const Case cases[] = {
        {"a new name is taken as typed", QStringLiteral("Harbour Herons"), "Harbour Herons"},
        {"spaces only keep the previous name", QStringLiteral("   "), "Bravo"},
        {"a tab and spaces too", QStringLiteral(" \t "), "Bravo"},
        {"an emptied field is taken as typed", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Starts a new visit for each case, which forgets earlier edits. Otherwise "Harbour
        // Herons" from the first case would be the previous name in the second, not "Bravo".
        scene.RunScene();
        scene.SetFigurinesCount(3);
        Row("1")->ToggleSwitch();
        Row("2")->ToggleSwitch();
        Edit("2");
        scene.teamEdit->teamNameEditInput->setText(c.typed);
        Save();
        EXPECT_EQ(Row("2")->team.name, c.saved);
    }
}

TEST_F(TeamsSceneTest, TheEditorOpensWithNoFieldFocusedSoAStrayKeyChangesNoName) {
    scene.activateWindow();
    // Focus needs an active window; until then QApplication::focusWidget gives null and the checks
    // below would have no widget to look at.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene));
    scene.SetFigurinesCount(3);
    Row("2")->ToggleSwitch();
    // Puts the focus on the button that the click is about to hide. Qt moves the focus on when its
    // widget disappears, and it could then land in a name field of the editor.
    Row("2")->button->setFocus();
    Edit("2");
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    // Sent to whichever widget has the focus. If that were a name field, the letter would change
    // or replace one of the names read next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    EXPECT_EQ(EditRow(20)->riderName->text(), QStringLiteral("Bravo rider 20"));
    EXPECT_EQ(scene.teamEdit->teamNameEditInput->text(), QStringLiteral("Bravo"));
}

// Back from the team list starts the screen over: with teams picked or edited it asks first,
// and STAY keeps them.
TEST(TeamsBack, AsksBeforeThrowingAwayPickedOrEditedTeams) {
    struct Case {
        const char* rule;
        bool tick;
        bool edit;
        // Has no effect in a case where asked is false, since no question is shown to answer.
        bool goBack;  // the answer, when asked
        bool asked;
        bool kept;
    };
    const Case cases[] = {
        {"nothing picked: back at once", false, false, true, false, false},
        {"a ticked team, STAY", true, false, false, true, true},
        {"a ticked team, GO BACK", true, false, true, true, false},
        {"an edited team, STAY", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        QWidget host;
        host.resize(430, 900);
        auto* overlay = new NotificationHandler(&host);
        SessionManager sessions;
        sessions.CreateSession("test");
        // The overlay is handed over in the context because the question appears there. Scene and
        // overlay are both children of host, which deletes them.
        auto* scene = new TeamsScene(ScreenContext{&sessions, nullptr, overlay}, &host);
        scene->teamsData.teams = SharedList<Team>{MakeTeam("1", "Alpha", {1, 2, 3, 4}, {0.9f, 0.1f, 0.1f, 1.0f}),
                                                  MakeTeam("2", "Bravo", {20, 21, 22, 23}, {0.1f, 0.4f, 0.9f, 1.0f})};
        scene->resize(430, 900);
        // A widget counts as visible only when its parents are shown, so without this the
        // visibility checks below would fail in each case.
        host.show();
        scene->RunScene();
        scene->SetFigurinesCount(3);
        if (c.tick) scene->uISelectEditTeamsDic.at("2")->ToggleSwitch();
        // Needs the tick as well, as the edit button is offered for ticked teams only. Saving
        // without a change is enough to make the team count as edited.
        if (c.edit) {
            QTest::mouseClick(scene->uISelectEditTeamsDic.at("2")->button, Qt::LeftButton);
            QTest::mouseClick(scene->teamEdit->saveBtn, Qt::LeftButton);
        }
        QTest::mouseClick(scene->teamsBackBtn, Qt::LeftButton);
        EXPECT_EQ(overlay->isVisible(), c.asked) << c.rule;
        if (c.asked) {
            EXPECT_EQ(overlay->confirmationText->text().toStdString(), TeamsScene::BACK_QUESTION) << c.rule;
            QTest::mouseClick(c.goBack ? overlay->confirmBtn : overlay->denyBtn, Qt::LeftButton);
        }
        // Keeping the choices means staying on the team list. Losing them, whether asked or not,
        // means returning to the figurine count.
        EXPECT_EQ(scene->teamsPanel->isVisible(), c.kept) << c.rule;
        EXPECT_EQ(scene->figurinesCountPanel->isVisible(), !c.kept) << c.rule;
        EXPECT_EQ(scene->HasChoices(), c.kept) << c.rule;
        if (c.edit) {
            EXPECT_EQ(scene->editedTeams.size(), 1u) << c.rule;
        }
    }
}

// A rider row too narrow for a name of some length beside the number and the tick puts the
// name on a line of its own under them, and the row grows to hold both lines.
TEST(TeamEditorRow, ANarrowRowGivesTheNameALineOfItsOwn) {
    struct Case {
        const char* rule;
        // Given in letters and not in pixels, so the cases hold for any font: the 14 characters of
        // the name used below do not fit in the room of 10 and do fit in 20.
        int lettersBeside;  // the room beside the number and the tick, in average letters
        bool ownLine;
    };
    const Case cases[] = {
        {"a small phone's row", 10, true},
        {"a larger phone's row", 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        QWidget list;
        auto* rows = new QVBoxLayout(&list);
        rows->setContentsMargins(0, 0, 0, 0);
        // Keeps the row at its own height at the top. In the 400 high window it would otherwise be
        // stretched, and would hold the name's line without having grown for it.
        rows->setAlignment(Qt::AlignTop);
        auto* row = new UIEditRider(&list);
        rows->addWidget(row);
        row->riderName->setText(QStringLiteral("Alvaro Zabuela"));
        // The row's margins, number, tick and the gaps between them, then the name's room.
        const int around = 12 + 56 + 12 + 12 + 48 + 12;
        // The fixed parts come to 152. With letters 8 wide on average the list is 152 + 80 = 232
        // wide in the first case and 152 + 160 = 312 in the second.
        list.resize(around + c.lettersBeside * QFontMetrics(row->riderName->font()).averageCharWidth(), 400);
        list.show();
        // Several rounds, because the row learns its width in one layout pass, and a change of its
        // height then asks for another.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QRect badge = row->backgroundImage->geometry();
        const QRect name = row->riderName->geometry();
        // On a line of its own the name begins at or below the number's lower edge; beside the
        // number it begins above that edge.
        EXPECT_EQ(name.top() >= badge.bottom(), c.ownLine) << "the name stands under the number";
        EXPECT_TRUE(row->rect().contains(name)) << "the row holds the name's line";
        if (c.ownLine) {
            const QFontMetrics metrics(row->riderName->font());
            // The full text width must fit, so a name that moved to its own line but is still cut
            // off fails here.
            EXPECT_GE(name.width(), metrics.horizontalAdvance(row->riderName->text())) << "the whole name shows";
        }
    }
}
