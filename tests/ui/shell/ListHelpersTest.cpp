// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CustomContentSizeFitter.h"
#include "ui/DestroyChildObjects.h"
#include "ui/FrameLoop.h"
#include "widgets/UINumber.h"
#include "TestFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests what keeps a list of rows in shape: destroying or clearing rows, fitting a height to the
// number of rows, and tagging a button with a number. AddRows builds the rows, a step changes
// them, and EndOfFrame plays the end of a frame. It deletes what was posted for deletion and then
// runs the shared test frame loop, so the fitter's check finds the doomed rows gone. Many tests
// therefore look twice, once within the frame and once after it.
void EndOfFrame() {
    // A null receiver delivers the posted deletions of all objects, not just one container's.
    // Without this call the rows would still be children when the frame runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestFrames::Run();
}

// Hidden children count too, but widgets nested deeper and children that are not widgets, such as
// the layout, do not.
int ChildWidgets(const QWidget& w) { return static_cast<int>(w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()); }

// Takes the layout the container already has, since a widget holds only one, so a further call
// appends to the same list. The rows belong to the container; the returned pointers dangle once it
// or a row is destroyed.
std::vector<QWidget*> AddRows(QWidget& container, int count) {
    auto* layout = container.layout() ? container.layout() : new QVBoxLayout(&container);
    std::vector<QWidget*> rows;
    for (int i = 0; i < count; ++i) {
        auto* row = new QWidget(&container);
        layout->addWidget(row);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(DestroyChildObjects, KeepsTheIgnoreDestroyChildAndCountsTheRestUntilTheEndOfTheFrame) {
    QWidget container;
    AddRows(container, 3);
    auto* addBtn = new QPushButton(QStringLiteral("+"), &container);
    DestroyChildObjects::SetTag(addBtn, DestroyChildObjects::IGNORE_DESTROY);
    AddRows(container, 1);

    // Five children are 3 rows, the button and 1 row added after it, so the tagged child is kept
    // from the middle and rows on both sides of it go.
    DestroyChildObjects::Destroy(&container);
    EXPECT_EQ(ChildWidgets(container), 5) << "the rows still count during the same frame";

    EndOfFrame();
    const auto left = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front(), addBtn);
}

TEST(DestroyChildObjects, ClearTakesTheRowsOutOfTheListAtOnceAndDestroysThemAtTheEndOfTheFrame) {
    QWidget container;
    const std::vector<QWidget*> old = AddRows(container, 3);
    auto* addBtn = new QPushButton(QStringLiteral("+"), &container);
    container.layout()->addWidget(addBtn);
    DestroyChildObjects::SetTag(addBtn, DestroyChildObjects::IGNORE_DESTROY);
    // Showing the container shows its children as well. A widget never shown already reports
    // itself hidden, so without this the check on the old rows would prove nothing and the one on
    // the button would fail.
    container.show();

    DestroyChildObjects::Clear(&container);
    const std::vector<QWidget*> fresh = AddRows(container, 2);
    QLayout* layout = container.layout();
    // The three old rows have left the layout but are still children at this point. The kept
    // button moves up to index 0 and the fresh rows follow at 1 and 2.
    ASSERT_EQ(layout->count(), 3) << "the kept button and the new rows alone are in the list";
    EXPECT_EQ(layout->itemAt(0)->widget(), addBtn);
    EXPECT_EQ(layout->itemAt(1)->widget(), fresh[0]);
    for (QWidget* row : old) EXPECT_TRUE(row->isHidden());
    EXPECT_FALSE(addBtn->isHidden());

    EndOfFrame();
    EXPECT_EQ(ChildWidgets(container), 3);
}

TEST(DestroyChildObjects, AnEmptyContainerStaysEmpty) {
    // There is no child and no layout either, so both calls must cope with a null layout().
    QWidget container;
    DestroyChildObjects::Destroy(&container);
    DestroyChildObjects::Clear(&container);
    EndOfFrame();
    EXPECT_EQ(ChildWidgets(container), 0);
}

TEST(CustomContentSizeFitter, FourRowsOf100Then300AfterDeletingOne) {
    QWidget content;
    std::vector<QWidget*> rows = AddRows(content, 4);
    // The constructor fits at once, without waiting for a frame: 4 rows x 100 = 400.
    auto* fitter = new CustomContentSizeFitter(&content, 100.0f, &TestFrames::Loop());
    EXPECT_FLOAT_EQ(fitter->current, 400.0f);
    EXPECT_EQ(content.height(), 400);

    // The caller about to destroy a row corrects by one: the row counts until the end of the frame.
    fitter->FitContent(-1);
    rows[1]->deleteLater();
    EXPECT_EQ(content.height(), 300);

    // The correction of -1 must not outlast the call. The check after the deletion counts 3 real
    // rows, giving 300 and not 200.
    EndOfFrame();
    EXPECT_EQ(ChildWidgets(content), 3);
    EXPECT_EQ(content.height(), 300) << "once the row is gone";
    EXPECT_FLOAT_EQ(fitter->current, 300.0f);
}

TEST(CustomContentSizeFitter, CheckFollowsAddedRowsAndSetsOnlyTheHeight) {
    QWidget content;
    content.resize(250, 10);
    AddRows(content, 2);
    auto* fitter = new CustomContentSizeFitter(&content, 60.0f, &TestFrames::Loop());
    // The height of 10 gives way to 2 x 60 = 120. A third row makes it 180, but only when the
    // frame runs.
    EXPECT_EQ(content.height(), 120);
    AddRows(content, 1);
    TestFrames::Run();
    EXPECT_EQ(content.height(), 180);
    EXPECT_EQ(content.width(), 250);

    // With the check on, the fourth row would raise the height to 240.
    fitter->onUpdate = false;
    AddRows(content, 1);
    TestFrames::Run();
    EXPECT_EQ(content.height(), 180) << "no check when onUpdate is off";
}

TEST(CustomContentSizeFitter, AnInactiveRowIsLeftOutAndOnlyAChangeOfRowsAsksForACheck) {
    FrameLoop loop;  // outlives the fitter
    QWidget content;
    std::vector<QWidget*> rows = AddRows(content, 4);
    // None of the rows was ever shown, yet only the one with an explicit hide() is left out: 3 x
    // 100 = 300.
    rows[2]->hide();
    auto* fitter = new CustomContentSizeFitter(&content, 100.0f, &loop);
    EXPECT_EQ(content.height(), 300);
    EXPECT_FALSE(loop.IsTicking()) << "nothing changed, no frame asked for";

    struct Step {
        const char* what;
        std::function<void()> change;
        float height;
    };
    // The steps build on each other, with rows[2] hidden throughout: 5 rows count as 4, then 7 as
    // 6, then 5 as 4 again.
    const Step steps[] = {
        {"a row added, the inactive one still left out", [&] { AddRows(content, 1); }, 400.0f},
        {"two rows added in one frame", [&] { AddRows(content, 2); }, 600.0f},
        {"two rows destroyed",
         [&] {
             delete rows[0];
             delete rows[1];
         },
         400.0f},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(loop.IsTicking()) << step.what;
        loop.RunFrame();
        EXPECT_FLOAT_EQ(fitter->current, step.height) << step.what;
        EXPECT_EQ(content.height(), static_cast<int>(step.height)) << step.what;
        EXPECT_FALSE(loop.IsTicking()) << step.what << ": the loop stops once the check ran";
    }

    // A frame someone else asked for checks nothing: the rows did not change.
    QObject other;
    // Zero serves as a marker: a check would overwrite it with 400.
    fitter->current = 0;
    loop.AtEndOfFrame(&other, [] {});
    loop.RunFrame();
    EXPECT_FLOAT_EQ(fitter->current, 0.0f);
}

TEST(CustomContentSizeFitter, CanSetTheHeightOfAnotherWidget) {
    QWidget outer;
    QWidget rowsHolder;
    AddRows(rowsHolder, 2);
    // The rows are counted in one widget and the height is set on the other, 2 x 50 = 100. Of()
    // finds the fitter on the widget that holds the rows.
    auto* fitter = new CustomContentSizeFitter(&rowsHolder, 50.0f, nullptr, &outer);
    EXPECT_EQ(outer.height(), 100);
    EXPECT_EQ(CustomContentSizeFitter::Of(&rowsHolder), fitter);

    // Given no frame loop, it fits only when asked.
    AddRows(rowsHolder, 1);
    TestFrames::Run();
    EXPECT_EQ(outer.height(), 100);
    fitter->FitContent(0);
    EXPECT_EQ(outer.height(), 150);
}

TEST(UINumber, TagsAButtonWithItsNumber) {
    QPushButton button;
    // Of() only looks and gives null for an untagged button, while On() creates the tag on first
    // use and afterwards returns the same one.
    EXPECT_EQ(UINumber::Of(&button), nullptr);
    UINumber::On(&button)->number = 14;
    EXPECT_EQ(UINumber::Of(&button)->number, 14);
    EXPECT_EQ(UINumber::On(&button), UINumber::Of(&button)) << "one tag per button";
}
