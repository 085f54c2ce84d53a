// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDir.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "screens/StageScene.h"
#include "ui/DestroyChildObjects.h"
#include "ui/RichText.h"
#include "ui/Theme.h"
#include "widgets/UIRaceStage.h"
#include "widgets/UIChainStage.h"
#include "widgets/UIStage.h"
#include "screens/UndoBar.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Flattens a stage list to its ids, so one comparison checks both membership and order, and a
// failure prints plain numbers.
std::vector<int> StageIds(const SharedList<Stage>& stages) {
    std::vector<int> ids;
    for (const Stage& stage : stages) ids.push_back(stage.stageId);
    return ids;
}

// Drives the scene through its buttons and public methods and reads the result back from its
// widgets and its chain. gtest builds a new fixture for each test, so no picks carry over from one
// test to the next.
class StageSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        sessions.CreateSession("test");
        // QTest::mouseClick hits a widget's centre when given no position, so the scene gets a
        // definite size before anything is clicked.
        scene.resize(430, 900);
        scene.RunScene();
    }

    // The rows offered now; the rows picked or cleared are gone once deletions ran.
    std::vector<UIStage*> Offered() {
        // deleteLater only posts an event, and processEvents does not deliver that kind here.
        // Without this explicit flush, rows already given up could still sit in the layout and be
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<UIStage*> rows;
        QLayout* layout = scene.contentStages->layout();
        // Walking the layout rather than the child list gives the order shown on screen. The cast
        // yields null for spacers and other widgets, which are skipped.
        for (int i = 0; i < layout->count(); ++i)
            if (auto* row = qobject_cast<UIStage*>(layout->itemAt(i)->widget())) rows.push_back(row);
        return rows;
    }
    std::vector<int> OfferedIds() {
        std::vector<int> ids;
        for (UIStage* row : Offered()) ids.push_back(row->stage.stageId);
        return ids;
    }
    // Takes the user's path: open the panel, then tap the row. The fatal checks need a void
    // function and leave only this helper, so the calling test carries on after a failed pick.
    void Pick(int stageId) {
        QTest::mouseClick(scene.addStageBtn, Qt::LeftButton);
        ASSERT_TRUE(scene.stagePanel->isVisible());
        // Leaves the loop with the click itself, because picking can delete rows and the collected
        // pointers must not be used afterwards.
        for (UIStage* row : Offered())
            if (row->stage.stageId == stageId) return QTest::mouseClick(row->button, Qt::LeftButton);
        FAIL() << "stage " << stageId << " not offered";
    }
    // The chain container's children in layout order: stage ids, and 0 for the add-stage button.
    std::vector<int> ChainRows() {
        // Flushes pending deletions as Offered() does, so a rebuilt chain is not read together
        // with its old rows. After stage 105 is picked the result is {105, 0}: one row, then the
        // button.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<int> rows;
        QLayout* layout = scene.contentStageChain->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            if (widget == scene.addStageBtn) rows.push_back(0);
            else if (auto* row = qobject_cast<UIChainStage*>(widget)) rows.push_back(row->stage.stageId);
        }
        return rows;
    }
    // The chain row showing the stage.
    UIChainStage* ChainRow(int stageId) {
        // Looks the row up afresh on each call. Tests should call it again after a change instead
        // of keeping the pointer, since the row may have been replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (UIChainStage* row : scene.contentStageChain->findChildren<UIChainStage*>(Qt::FindDirectChildrenOnly))
            if (!row->isHidden() && row->stage.stageId == stageId) return row;
        // ADD_FAILURE records the failure and goes on, where FAIL would not compile in a function
        // that returns a value. The caller then still gets a non-null pointer.
        ADD_FAILURE() << "stage " << stageId << " is not in the chain";
        static UIChainStage none;
        return &none;
    }
    // Returns a reference into the scene's own data, valid only while raceStages is left
    // unchanged. A name that matches no race exactly throws, which gtest reports as a failure of
    // the running test.
    const StageScene::StageRace& Race(const std::string& name) {
        for (const StageScene::StageRace& race : scene.stageData.raceStages)
            if (race.name == name) return race;
        throw std::out_of_range(name);
    }

    // Declared before the scene, which is given its address: members are built in this order and
    // destroyed in reverse, so the manager outlives the scene.
    SessionManager sessions;
    StageScene scene{ScreenContext{&sessions}};
};

}  // namespace

TEST_F(StageSceneTest, CreationListsTheBuiltInStageRaces) {
    const auto rows = scene.contentRaceStages->findChildren<UIRaceStage*>();
    // Fatal, because the next lines index the first row. The cast brings the unsigned vector size
    // to Qt's signed size type for the comparison.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(scene.stageData.raceStages.size()));
    EXPECT_EQ(rows[0]->raceStageName->text().toStdString(), scene.stageData.raceStages[0].name);
    EXPECT_EQ(rows[0]->stagesCount->text(), QStringLiteral("21 stages"));
    EXPECT_EQ(scene.stageDic.size(), scene.stageData.allStages.size());
    // The button shares its parent with the chain rows, so it has to survive when those rows are
    // cleared; ChainRows() counts on finding it in the layout afterwards.
    EXPECT_TRUE(DestroyChildObjects::HasTag(scene.addStageBtn, DestroyChildObjects::IGNORE_DESTROY));
    EXPECT_EQ(scene.addStageBtn->parentWidget(), scene.contentStageChain);
}

TEST_F(StageSceneTest, SingleRaceTakesOneStageAndHidesTheAddButton) {
    QTest::mouseClick(scene.singleRaceBtn, Qt::LeftButton);
    EXPECT_EQ(scene.stageType, StageScene::StageType::SINGLE_DAY);
    // The expected text goes through the same converter as the label, so the check does not depend
    // on the HTML it produces.
    EXPECT_EQ(scene.header_StagesInGame->text(), RichText::ToHtml(QStringLiteral("STAGES IN GAME <color=#FFFF00>[SINGLE RACE]")));
    EXPECT_TRUE(scene.stageChainBuilderPanel->isVisible());
    EXPECT_FALSE(scene.raceTypePanel->isVisible());
    // With no built-in race chosen, the whole stage list is on offer.
    EXPECT_EQ(Offered().size(), scene.stageData.allStages.size());

    Pick(105);
    EXPECT_EQ(StageIds(scene.stageChain->stages), std::vector<int>{105});
    EXPECT_FALSE(scene.addStageBtn->isVisible());
    EXPECT_FALSE(scene.addStageBtn->isEnabled());
    EXPECT_TRUE(scene.nextBtn->isEnabled());
    // A hidden widget keeps its layout item, so the 0 still appears here although the button is no
    // longer visible.
    EXPECT_EQ(ChainRows(), (std::vector<int>{105, 0})) << "the add-stage button stays last";
}

TEST_F(StageSceneTest, StageRaceFromAllStagesRunsUntilTheLastIsPicked) {
    QTest::mouseClick(scene.stageRaceBtn, Qt::LeftButton);
    EXPECT_EQ(scene.header_StagesInGame->text(), RichText::ToHtml(QStringLiteral("STAGES IN GAME <color=#FFFF00>[STAGE RACE]")));
    EXPECT_FALSE(scene.nextBtn->isEnabled());
    std::vector<int> all;
    for (const Stage& stage : scene.stageData.allStages) all.push_back(stage.stageId);
    // Picked from the end, so the order differs from the list's.
    std::vector<int> picked;
    for (auto id = all.rbegin(); id != all.rend(); ++id) {
        // Checked before the pick, so the button must stay visible as long as one stage is left;
        // only after the loop may it be gone.
        ASSERT_TRUE(scene.addStageBtn->isVisible()) << "stages are left before " << *id;
        Pick(*id);
        picked.push_back(*id);
        // One stage is enough to go forward, so this holds from the first pick on and not just at
        // the end.
        ASSERT_TRUE(scene.nextBtn->isEnabled());
        ASSERT_FALSE(scene.stagePanel->isVisible());
    }
    EXPECT_FALSE(scene.addStageBtn->isVisible());
    EXPECT_EQ(StageIds(scene.stageChain->stages), picked);
    std::vector<int> rows = picked;
    rows.push_back(0);
    EXPECT_EQ(ChainRows(), rows);
}

TEST_F(StageSceneTest, ABuiltInStageRaceOffersItsStagesInRaceOrderAndTheChainKeepsThePickingOrder) {
    scene.SetTypeToStageRace();
    scene.SetStageRaces(Race("Coastal Week"));
    // Narrowed to the race's seven stages, in race order.
    EXPECT_EQ(OfferedIds(), (std::vector<int>{201, 202, 203, 204, 205, 206, 207}));
    EXPECT_TRUE(scene.stageChainBuilderPanel->isVisible());
    EXPECT_FALSE(scene.stageRacesPanel->isVisible());
    // Picked out of order on purpose: the chain must read 204, 201, 207, while the four stages
    // left keep their race order.
    for (int id : {204, 201, 207}) Pick(id);
    EXPECT_EQ(OfferedIds(), (std::vector<int>{202, 203, 205, 206}));
    EXPECT_TRUE(scene.addStageBtn->isVisible());

    scene.CompleteScene();
    // Fatal, because the next lines dereference the chain that CompleteScene handed to the
    // session.
    ASSERT_TRUE(sessions.session->data.stageChain);
    EXPECT_EQ(StageIds(sessions.session->data.stageChain->stages), (std::vector<int>{204, 201, 207}));
    // The chain holds its stages in two lists, and both must show the picking order.
    EXPECT_EQ(StageIds(sessions.session->data.stageChain->stageRun), (std::vector<int>{204, 201, 207}));
    EXPECT_FALSE(scene.isVisible());
}

TEST_F(StageSceneTest, ChoosingAgainStartsAnEmptyChainWithTheWholeListOffered) {
    scene.SetTypeToSingleDay();
    Pick(401);
    // Kept to tell a new chain from the same one emptied: had the old object been cleared and
    // reused, the final check would no longer find 401 in it.
    const auto firstChain = scene.stageChain;
    scene.RunScene();
    EXPECT_TRUE(scene.raceTypePanel->isVisible());
    EXPECT_FALSE(scene.nextBtn->isEnabled());
    EXPECT_TRUE(scene.addStageBtn->isEnabled());

    scene.SetStageRaces(Race("Three Days of Zilverberg"));
    EXPECT_NE(scene.stageChain, firstChain);
    EXPECT_TRUE(scene.stageChain->stages.empty());
    // Only the button is left, so the row for 401 was removed and the button was not.
    EXPECT_EQ(ChainRows(), std::vector<int>{0});
    EXPECT_EQ(OfferedIds(), (std::vector<int>{301, 302, 303}));
    EXPECT_EQ(StageIds(firstChain->stages), std::vector<int>{401}) << "the old chain object is left alone";
}

TEST_F(StageSceneTest, BackFromTheAvailableStagesPicksNothing) {
    scene.SetTypeToStageRace();
    QTest::mouseClick(scene.addStageBtn, Qt::LeftButton);
    QTest::mouseClick(scene.stagesBackBtn, Qt::LeftButton);
    EXPECT_TRUE(scene.stageChainBuilderPanel->isVisible());
    EXPECT_FALSE(scene.stagePanel->isVisible());
    EXPECT_TRUE(scene.stageChain->stages.empty());
    // Opening the list and leaving it must not count as a choice, so the way forward stays shut.
    EXPECT_FALSE(scene.nextBtn->isEnabled());
}

TEST_F(StageSceneTest, MaintenanceStoresAndReadsTheStageListsUnderTheirKey) {
    TempDir folder;
    // Set before saving, so the stage file is written to and read from the temporary folder.
    DataHandler::SetDataFolder(folder.Str());
    scene.SaveStages();
    ASSERT_TRUE(DataHandler::SaveExists("stages_data"));
    const auto races = scene.stageData.raceStages.size();
    // A separate copy, to compare against once stageData has been emptied.
    const SharedList<Stage> stages = scene.stageData.allStages.Copy();
    // Emptied first, so the checks below can pass only if LoadStages really brings the data back.
    scene.stageData = {};
    scene.LoadStages();
    EXPECT_EQ(scene.stageData.raceStages.size(), races);
    EXPECT_EQ(scene.stageData.allStages, stages);
    EXPECT_EQ(scene.stageData.raceStages[0].stageIds.size(), 21u);
}

// A stage added by mistake comes out only by its row's own remove control, is offered again in
// its place in the list, and can be put back where it stood; a tap on the row's card takes
// nothing out. The chain keeps the order of the others.
TEST_F(StageSceneTest, AChainRowsRemoveControlTakesItsStageOutWithAnUndoOffer) {
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    scene.SetTypeToStageRace();
    scene.SetStageRaces(Race("Coastal Week"));
    for (int id : {204, 201, 207}) Pick(id);
    // The row has two targets, the card and the remove control; this taps the card first to show
    // that it leaves the chain alone.
    QTest::mouseClick(ChainRow(201)->card->button, Qt::LeftButton);
    EXPECT_EQ(ChainRows(), (std::vector<int>{204, 201, 207, 0})) << "a tap on the card takes nothing out";
    QTest::mouseClick(ChainRow(201)->removeBtn, Qt::LeftButton);
    EXPECT_EQ(ChainRows(), (std::vector<int>{204, 207, 0}));
    EXPECT_EQ(StageIds(scene.stageChain->stages), (std::vector<int>{204, 207}));
    EXPECT_EQ(StageIds(scene.stageChain->stageRun), (std::vector<int>{204, 207}));
    // 201 returns to the front of the offered list, its place in the race, not to the end as the
    // latest one freed.
    EXPECT_EQ(OfferedIds(), (std::vector<int>{201, 202, 203, 205, 206}));
    EXPECT_TRUE(scene.nextBtn->isEnabled());
    // isVisibleTo asks whether the bar would show if the scene did, so the answer does not depend
    // on the scene itself being on screen.
    ASSERT_TRUE(scene.undoBar->isVisibleTo(&scene));
    EXPECT_TRUE(scene.undoBar->text->text().endsWith(QStringLiteral("taken out"))) << scene.undoBar->text->text().toStdString();
    scene.stageChainBuilderPanel->show();
    // Lets pending layout and paint work finish before the picture is taken.
    QApplication::processEvents();
    ASSERT_TRUE(scene.grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/stage-chain-remove.png")));

    // Undo puts it back where it stood and takes it off the offered list.
    QTest::mouseClick(scene.undoBar->undoBtn, Qt::LeftButton);
    // 201 goes back to the second position it was taken from, not to the end behind 207.
    EXPECT_EQ(ChainRows(), (std::vector<int>{204, 201, 207, 0}));
    EXPECT_EQ(StageIds(scene.stageChain->stages), (std::vector<int>{204, 201, 207}));
    EXPECT_EQ(StageIds(scene.stageChain->stageRun), (std::vector<int>{204, 201, 207}));
    EXPECT_EQ(OfferedIds(), (std::vector<int>{202, 203, 205, 206}));
    EXPECT_FALSE(scene.undoBar->isVisibleTo(&scene));

    // A stage picked after a removal makes the removal final.
    QTest::mouseClick(ChainRow(207)->removeBtn, Qt::LeftButton);
    Pick(202);
    EXPECT_FALSE(scene.undoBar->isVisibleTo(&scene));
    // Called directly because the bar is hidden. It must do nothing: 207 stays out and 202 keeps
    // its place at the end.
    scene.UndoRemove();
    EXPECT_EQ(ChainRows(), (std::vector<int>{204, 201, 202, 0}));

    // Emptied, the chain cannot go forward; a single race offers its one pick again.
    for (int id : {204, 201, 202}) QTest::mouseClick(ChainRow(id)->removeBtn, Qt::LeftButton);
    EXPECT_FALSE(scene.nextBtn->isEnabled());
    scene.SetTypeToSingleDay();
    Pick(103);
    EXPECT_FALSE(scene.addStageBtn->isVisible());
    QTest::mouseClick(ChainRow(103)->removeBtn, Qt::LeftButton);
    EXPECT_TRUE(scene.addStageBtn->isVisible()) << "the day's stage can be picked again";
    EXPECT_FALSE(scene.nextBtn->isEnabled());
    Pick(105);
    scene.UndoRemove();
    // With 103 removed and 105 picked, an undo that still worked would leave two stages in a
    // single race; the pick has already dropped it.
    EXPECT_EQ(StageIds(scene.stageChain->stages), std::vector<int>{105}) << "a single race keeps its one stage";
}

// A tap on a row's card chooses its stage; the move controls, which stay in the bar, move that
// stage on however its row travels, and the chain's order follows in both lists.
TEST_F(StageSceneTest, TheChosenStageMovesUpAndDownTheChain) {
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    scene.SetTypeToStageRace();
    scene.SetStageRaces(Race("Coastal Week"));
    for (int id : {201, 202, 203, 204}) Pick(id);
    scene.stageChainBuilderPanel->show();
    QApplication::processEvents();
    EXPECT_FALSE(scene.moveUpBtn->isEnabled()) << "nothing chosen";
    EXPECT_FALSE(scene.moveDownBtn->isEnabled()) << "nothing chosen";
    // The button's position in scene coordinates, taken once the layout has settled. The loop
    // compares it after each step to show that the control does not travel with the row.
    const QPoint upAt = scene.moveUpBtn->mapTo(&scene, QPoint());

    // One tap and the state expected after it. The steps build on one another, each starting from
    // the order the last one left, so they cannot be reordered or run alone.
    struct Step {
        const char* rule;
        // Run only when the step comes up, so ChainRow() finds the row as it stands then and not
        // as it stood when the table was built.
        std::function<void()> tap;
        std::vector<int> order;
        int chosen;  // 0: none
        bool up, down;
    };
    // 204 starts last, so it can only go up. Three taps take it from index 3 to 2, 1 and 0, where
    // up is disabled and down is not. The step after that calls MoveChosen directly, because a
    // click on a disabled button does nothing.
    const Step steps[] = {
        {"the last chosen", [&] { QTest::mouseClick(ChainRow(204)->card->button, Qt::LeftButton); },
         {201, 202, 203, 204}, 204, true, false},
        {"one earlier", [&] { QTest::mouseClick(scene.moveUpBtn, Qt::LeftButton); }, {201, 202, 204, 203}, 204, true, true},
        {"the same stage again", [&] { QTest::mouseClick(scene.moveUpBtn, Qt::LeftButton); }, {201, 204, 202, 203}, 204, true, true},
        {"to the front", [&] { QTest::mouseClick(scene.moveUpBtn, Qt::LeftButton); }, {204, 201, 202, 203}, 204, false, true},
        {"the first goes no earlier", [&] { scene.MoveChosen(-1); }, {204, 201, 202, 203}, 204, false, true},
        {"another chosen", [&] { QTest::mouseClick(ChainRow(201)->card->button, Qt::LeftButton); },
         {204, 201, 202, 203}, 201, true, true},
        {"one later", [&] { QTest::mouseClick(scene.moveDownBtn, Qt::LeftButton); }, {204, 202, 201, 203}, 201, true, true},
        {"chosen again lets it go", [&] { QTest::mouseClick(ChainRow(201)->card->button, Qt::LeftButton); },
         {204, 202, 201, 203}, 0, false, false},
    };
    for (const Step& step : steps) {
        step.tap();
        // Lets the layout catch up with the move before the control's position is read below.
        QApplication::processEvents();
        std::vector<int> rows = step.order;
        rows.push_back(0);
        EXPECT_EQ(ChainRows(), rows) << step.rule;
        EXPECT_EQ(StageIds(scene.stageChain->stages), step.order) << step.rule;
        EXPECT_EQ(StageIds(scene.stageChain->stageRun), step.order) << step.rule;
        // No chosen row reads as 0, matching the table's value for none.
        EXPECT_EQ(scene.ChosenStage() ? scene.ChosenStage()->stage.stageId : 0, step.chosen) << step.rule;
        EXPECT_EQ(scene.moveUpBtn->isEnabled(), step.up) << step.rule;
        EXPECT_EQ(scene.moveDownBtn->isEnabled(), step.down) << step.rule;
        EXPECT_EQ(scene.moveUpBtn->mapTo(&scene, QPoint()), upAt) << step.rule << ": the move control stays put";
        // Pictured at this step because 201 then stands in the middle, chosen, with both move
        // controls enabled.
        if (std::string(step.rule) == "one later") {
            ASSERT_TRUE(scene.grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/stage-chain-move.png")));
        }
    }

    // The chosen stage taken out leaves nothing chosen.
    QTest::mouseClick(ChainRow(203)->card->button, Qt::LeftButton);
    QTest::mouseClick(ChainRow(203)->removeBtn, Qt::LeftButton);
    // The choice must go with its row, or the move controls would act on a stage no longer in the
    // chain.
    EXPECT_EQ(scene.ChosenStage(), nullptr);
    EXPECT_FALSE(scene.moveUpBtn->isEnabled());
    scene.CompleteScene();
    // The session receives the moved order, less the stage taken out, and not the order of
    // picking.
    EXPECT_EQ(StageIds(sessions.session->data.stageChain->stages), (std::vector<int>{204, 202, 201}));
}

// A built-in stage race goes into the chain whole, in its order, with one tap.
TEST_F(StageSceneTest, AStageRaceCanBeAddedWholeInItsOrder) {
    scene.SetTypeToStageRace();
    scene.SetStageRaces(Race("Coastal Week"));
    // Picked ahead of the rest to show that adding all appends only what is missing: 203 stays
    // first, the other six follow in race order, and it is not added twice.
    Pick(203);
    ASSERT_TRUE(scene.addAllStagesBtn->isVisible());
    QTest::mouseClick(scene.addAllStagesBtn, Qt::LeftButton);
    EXPECT_EQ(StageIds(scene.stageChain->stages), (std::vector<int>{203, 201, 202, 204, 205, 206, 207}));
    EXPECT_TRUE(OfferedIds().empty());
    EXPECT_FALSE(scene.addStageBtn->isVisible());
    EXPECT_FALSE(scene.addAllStagesBtn->isVisible());
    EXPECT_TRUE(scene.nextBtn->isEnabled());
    scene.SetTypeToSingleDay();
    // Asserted after the switch to a single race, where adding all would break the limit of one
    // stage.
    EXPECT_FALSE(scene.addAllStagesBtn->isVisible()) << "a single race takes one stage";
}

// The stages on offer open at the top of their list, whatever was scrolled for the last pick.
TEST_F(StageSceneTest, TheStagesOnOfferOpenAtTheTopOfTheirList) {
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // Smaller than the fixture's size, so that the list overflows and has something to scroll.
    scene.resize(360, 640);
    scene.show();
    scene.SetTypeToStageRace();
    QTest::mouseClick(scene.addStageBtn, Qt::LeftButton);
    QApplication::processEvents();
    QScrollArea* list = nullptr;
    // The content widget's direct parent is the scroll area's viewport, so the search climbs until
    // it meets the area itself.
    for (QWidget* up = scene.contentStages->parentWidget(); up && !list; up = up->parentWidget())
        list = qobject_cast<QScrollArea*>(up);
    ASSERT_NE(list, nullptr);
    // Guards the final check: with nothing to scroll, the value would be 0 whether or not the list
    // was reset.
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "every built-in stage is more than a phone shows";
    // Scrolled to the very end, then closed and reopened without a pick, so only the reopening can
    // bring it back to the top.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTest::mouseClick(scene.stagesBackBtn, Qt::LeftButton);
    QTest::mouseClick(scene.addStageBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}
