// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QScrollArea>
#include <QLayout>
#include <QScrollBar>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "CrossingRace.h"
#include "TimerFixture.h"
#include "core/RaceLog.h"
#include "screens/RaceLogFolded.h"

namespace {

class RaceLogSizeTest : public TimerFixture {
protected:
    // A game of `riders` riders in teams of 8 on `stages` stages, loaded and on the timer: a
    // finish entry per rider, two riders now and then level in time, a turn every sixty
    // riders; the last stage under way with a fifth of the field still racing. Returns the
    // number of entries.
    size_t LoadRace(int riders, int stages) {
        Session::Data data;
        data.key = KEY;
        for (int t = 0; t * 8 < riders; ++t) {
            const std::string teamId = std::to_string(t + 1);
            SharedList<Rider> field;
            for (int r = 0; r < 8 && t * 8 + r < riders; ++r) {
                const int number = t * 8 + r + 1;
                field.push_back(Rider{teamId, "Rider " + std::to_string(number), number});
            }
            data.teams.push_back(Team("Team " + teamId, SharedList<float>{0.5f, 0.5f, 0.5f, 1.0f}, field, teamId));
            for (const Rider& rider : field) data.riders.push_back(rider);
        }
        const CrossingRace race = PlayCrossingRace(std::move(data), riders, stages);
        sequencer->StartScene(SceneManager::MENU);
        EXPECT_FALSE(manager->ResumeGameText(race.text, KEY)) << "the game goes on at the timer";
        timer->LoadScene();
        sequencer->StartSceneWithoutRun(SceneManager::GAME_TIMER);
        Settle();
        return race.entries;
    }

    RaceLogFolded* Log() const { return timer->raceLog; }
    int Widgets() const { return static_cast<int>(Log()->contentEntries->findChildren<QWidget*>().size()); }
    QScrollArea* Area() const {
        return Log()->logPage->findChild<QScrollArea*>(QStringLiteral("contentEntriesScroll"));
    }
    void ScrollTo(int value) {
        Area()->verticalScrollBar()->setValue(value);
        Settle();
    }
    // The row drawn at the middle of the list's view.
    QWidget* AtMiddle() const {
        const QWidget* viewport = Area()->viewport();
        const QPoint at =
            Log()->contentEntries->mapFrom(viewport, QPoint(viewport->width() / 3, viewport->height() / 2));
        return Log()->contentEntries->childAt(at);
    }
};

}  // namespace

// The open log holds as many widgets whatever the number of entries, and still shows every
// entry where a full list would: the newest at the top, the oldest at the end, and a row in
// view wherever it is scrolled to.
TEST_F(RaceLogSizeTest, TheOpenLogsWidgetsDoNotGrowWithItsEntries) {
    const struct {
        int riders;
        int stages;
    } cases[] = {{40, 3}, {400, 3}, {1200, 4}};
    std::vector<int> counts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.riders);
        const size_t entries = LoadRace(c.riders, c.stages);
        const std::vector<RaceLog::Played::Line> lines = manager->PlayedEntries().lines;
        Click(timer->raceLogBtn);
        ASSERT_TRUE(Log()->logPage->isVisible());
        counts.push_back(Widgets());
        if (c.riders == 400) Screenshot("race-log-long.png");

        // The newest entry, of the stage being raced, at the top; it opens its correction.
        QPushButton* newest = Log()->EntryRow(entries - 1);
        ASSERT_NE(newest, nullptr);
        EXPECT_TRUE(newest->isVisible());
        EXPECT_EQ(newest->text().toStdString(), lines.back().text);

        // Wherever the list is scrolled, a row is drawn in its view, and no more widgets than
        // rows around two views (the open log built the view and one more below it).
        QScrollBar* bar = Area()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        for (int part = 1; part <= 4; ++part) {
            SCOPED_TRACE(part);
            ScrollTo(bar->maximum() * part / 4);
            QWidget* row = AtMiddle();
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->objectName().startsWith(QStringLiteral("entry")) ||
                        row->objectName().startsWith(QStringLiteral("stageHeading")))
                << row->objectName().toStdString();
            EXPECT_LE(Widgets(), 2 * counts.front());
        }
        // At the end, the oldest entry as it reads, the last row in view.
        QPushButton* oldest = Log()->EntryRow(0);
        ASSERT_NE(oldest, nullptr);
        EXPECT_TRUE(oldest->isVisible());
        EXPECT_EQ(oldest->text().toStdString(), lines.front().text);
        EXPECT_FALSE(oldest->isEnabled());  // an entry of a stage run is not corrected
        const QWidget* viewport = Area()->viewport();
        const QRect inView(oldest->mapTo(viewport, QPoint(0, 0)), oldest->size());
        EXPECT_TRUE(viewport->rect().contains(inView)) << inView.y() << " in " << viewport->height();
        EXPECT_GT(inView.bottom(), viewport->height() - 2 * oldest->height());

        // Back at the top, the newest entry opens its correction.
        ScrollTo(0);
        newest = Log()->EntryRow(entries - 1);
        ASSERT_NE(newest, nullptr);
        Click(newest);
        EXPECT_TRUE(Log()->correctionPage->isVisible());
        EXPECT_EQ(Log()->correctionTitle->text().toStdString(), lines.back().text);
        Click(Log()->closeBtn);
        Click(Log()->closeBtn);
    }
    for (int count : counts) EXPECT_EQ(count, counts.front());
}

// The log open while the text grows: its headings take the new height, and each stage's
// heading stands where a list of every row puts it, under the rows of the later stages.
TEST_F(RaceLogSizeTest, ALogOpenWhileTheTextSizeChangesKeepsEachRowInItsPlace) {
    const int stages = 3;
    LoadRace(400, stages);
    const std::vector<RaceLog::Played::Line> lines = manager->PlayedEntries().lines;
    Click(timer->raceLogBtn);
    QApplication& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const int spacing = Log()->contentEntries->layout()->spacing();
    int headingBefore = 0;
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        Theme::Apply(app, scale);
        Settle();
        ScrollTo(0);
        const auto* heading = Log()->contentEntries->findChild<QWidget*>(QStringLiteral("stageHeading%1").arg(stages));
        const QPushButton* newest = Log()->EntryRow(lines.size() - 1);
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(newest, nullptr);
        // Scrolling lets go of these widgets: their heights are kept.
        const int headingHeight = heading->height();
        const int rowHeight = newest->height();
        EXPECT_GT(headingHeight, headingBefore) << "a larger text makes a taller heading";
        headingBefore = headingHeight;
        // Down the list: the heading of stage s after those of the later stages and their rows.
        int top = 0;
        for (int stage = stages; stage >= 1; --stage) {
            SCOPED_TRACE(stage);
            ScrollTo(top);
            ASSERT_EQ(Area()->verticalScrollBar()->value(), top);
            const auto* at = Log()->contentEntries->findChild<QWidget*>(QStringLiteral("stageHeading%1").arg(stage));
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(at->mapTo(Area()->viewport(), QPoint(0, 0)).y(), 0);
            EXPECT_EQ(at->height(), headingHeight);
            const auto rows =
                std::count_if(lines.begin(), lines.end(), [stage](const auto& l) { return l.stageNumber == stage; });
            top += headingHeight + spacing + static_cast<int>(rows) * (rowHeight + spacing);
        }
    }
    Theme::Apply(app);
}

// How long opening the log takes in a 160-rider game and at the limits (5000 riders, some
// 30,000 entries). A probe run by hand (--gtest_also_run_disabled_tests), not a check.
TEST_F(RaceLogSizeTest, DISABLED_OpeningTimes) {
    for (int riders : {160, 5000}) {
        const size_t entries = LoadRace(riders, 6);
        QElapsedTimer played;
        played.start();
        const size_t lines = manager->PlayedEntries().lines.size();
        const qint64 playMs = played.elapsed();
        QElapsedTimer timer_;
        timer_.start();
        Click(timer->raceLogBtn);
        const qint64 openMs = timer_.elapsed();
        std::cout << riders << " riders, " << entries << " entries (" << lines << " played): opening the log " << openMs
                  << " ms (of which replaying the entries " << playMs << " ms alone), " << Widgets() << " widgets\n";
        EXPECT_TRUE(Log()->isVisible());
        Click(Log()->closeBtn);
        // Again, the timer's own first frames done: the log alone.
        QElapsedTimer again;
        again.start();
        Click(timer->raceLogBtn);
        std::cout << "  opening it again " << again.elapsed() << " ms\n";
        Click(Log()->closeBtn);
    }
}
