// SPDX-License-Identifier: GPL-3.0-or-later
// While a race-day panel is up, the controls a player may tap next stay where they are: an
// offer to take an entry back, a message, a selection, a saved group or a taken-back entry
// never moves one. Walked at a small phone, a common one, and a phone on its side.
#include <QScrollArea>
#include <QScrollBar>
#include <map>
#include <sstream>

#include "PanelProbes.h"
#include "TimerFixture.h"
#include "screens/RaceLogFolded.h"
#include "screens/ResultsFolded.h"
#include "screens/UndoBar.h"
#include "ui/ScrollList.h"

namespace {

struct Size {
    const char* name;
    QSize size;
};

const Size SIZES[] = {{"320x480", {320, 480}}, {"360x640", {360, 640}}, {"900x420", {900, 420}}};

// A control's name in the walk: a rider button by its rider, others by their object name.
std::string Name(const QAbstractButton* button) {
    if (auto* rider = qobject_cast<const UIRider*>(button)) return "rider " + std::to_string(rider->rider.number);
    const QString name = button->objectName();
    return (name.isEmpty() ? button->accessibleName() : name).toStdString();
}

}  // namespace

class SteadyPlacesTest : public TimerFixture {
protected:
    using Places = std::map<std::string, QRect>;

    void Resize(QSize size) {
        window->resize(size);
        for (Scene* scene : scenes) scene->setGeometry(0, 0, size.width(), size.height());
        Settle();
    }

    // Where every control of `panel` in sight lies in the window; a grid is looked at from its
    // top (a scroll is the player's own move), and the undo offer's own control is left out.
    Places PlacesOf(QWidget* panel) {
        for (QScrollArea* area : panel->findChildren<QScrollArea*>())
            if (area->objectName() != QStringLiteral("groupScroll")) ScrollList::ToTop(area);
        Settle();
        Places places;
        const QWidget* offer = timer->undoBar;
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->visibleRegion().isEmpty()) continue;
            if (offer->isAncestorOf(button)) continue;
            std::string name = Name(button);
            while (places.count(name)) name += "'";
            places[name] = QRect(button->mapTo(window.get(), QPoint()), button->size());
        }
        return places;
    }

    // Says which controls moved, came or went between two looks.
    static std::string Moves(const Places& before, const Places& after) {
        std::ostringstream out;
        for (const auto& [name, at] : before) {
            const auto now = after.find(name);
            if (now == after.end())
                out << name << " went; ";
            else if (now->second != at)
                out << name << " moved from " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height()
                    << " to " << now->second.x() << "," << now->second.y() << " " << now->second.width() << "x"
                    << now->second.height() << "; ";
        }
        for (const auto& [name, at] : after)
            if (!before.count(name)) out << name << " came; ";
        return out.str();
    }

    void OpenFinishAt(int seconds) {
        Click(timer->finishBtn);
        Click(TimeButton(timer->finish, seconds));
    }
};

TEST_F(SteadyPlacesTest, NoChangeMovesAControlOnTheRaceDayPanels) {
    for (const Size& s : SIZES) {
        SCOPED_TRACE(s.name);
        NewGame();
        sequencer->StartScene(SceneManager::GAME_TIMER);
        Resize(s.size);
        QWidget* const timerPanel = timer->timerPanel;
        UndoBar* const bar = timer->undoBar;

        // The timer panel: the undo offer, the note that an entry was taken back, the message
        // that the game was saved, and the offer gone again.
        bar->Withdraw();
        const Places timerBase = PlacesOf(timerPanel);
        ASSERT_FALSE(timerBase.empty());
        const auto expectTimer = [&](const char* change) {
            EXPECT_EQ(Moves(timerBase, PlacesOf(timerPanel)), "") << change;
        };
        // The texts of the race state the offer lies over are not drawn while it is up.
        const auto expectCovered = [&](const char* when) {
            const QRect offer = bar->isVisible() ? QRect(bar->mapTo(window.get(), QPoint()), bar->size()) : QRect();
            for (QLabel* label : {timer->stageNumberText, timer->stageIdHeader}) {
                const QRect at(label->mapTo(window.get(), QPoint()), label->size());
                const bool under = label->isVisible() && offer.intersects(at);
                EXPECT_EQ(label->property("covered").toBool(), under) << when << ": " << label->objectName().toStdString();
            }
        };
        Click(timer->endTurnBtn);
        ASSERT_TRUE(bar->isVisible());
        expectTimer("the undo offer");
        expectCovered("the undo offer");
        if (s.size == QSize(320, 480)) Screenshot("steady-timer-undo-bar-320x480.png");
        Click(bar->undoBtn);
        ASSERT_TRUE(bar->isVisible());
        ASSERT_TRUE(bar->text->text().endsWith(QStringLiteral("taken back"))) << bar->text->text().toStdString();
        expectTimer("the taken-back note");
        bar->Withdraw();
        expectTimer("the note gone");
        expectCovered("the note gone");
        Click(timer->saveBtn);
        ASSERT_TRUE(overlay->notificationBox->isVisible());
        expectTimer("the saved message");
        overlay->Hide();

        // The finish panel's seconds, and its riders: a large selection, a saved group, a
        // taken-back group.
        FinishFolded* const finish = timer->finish;
        Click(timer->finishBtn);
        const Places timesBase = PlacesOf(finish);
        Click(TimeButton(finish, 20));
        const Places ridersBase = PlacesOf(finish);
        const int stripHeight = finish->groupStrip->height();
        const auto expectRiders = [&](const char* change) {
            EXPECT_EQ(Moves(ridersBase, PlacesOf(finish)), "") << change;
            EXPECT_EQ(finish->groupStrip->height(), stripHeight) << change;
        };
        TapRiders(finish->contentRiders, {1, 2, 3, 4, 11, 12, 13, 14, 31, 32, 33, 34, 51, 52});
        ASSERT_EQ(finish->selectedRiders.size(), 14u);
        expectRiders("fourteen riders picked");
        if (s.size == QSize(900, 420)) {
            // The last rider picked is in view at the strip's end.
            auto* groupScroll = finish->findChild<QScrollArea*>(QStringLiteral("groupScroll"));
            ASSERT_NE(groupScroll, nullptr);
            EXPECT_GT(groupScroll->horizontalScrollBar()->maximum(), 0) << "fourteen numbers are wider than the strip";
            Settle();
            Screenshot("steady-finish-large-group-900x420.png");
        }
        Click(finish->clearBtn);
        expectRiders("the selection cleared");
        TapRiders(finish->contentRiders, {12, 3, 33});
        Click(finish->saveBtn);
        ASSERT_TRUE(timerPanel->isVisible());
        ASSERT_TRUE(bar->isVisible());
        expectTimer("the offer of the saved group");
        Click(timer->finishBtn);
        EXPECT_EQ(Moves(timesBase, PlacesOf(finish)), "") << "the seconds after a group saved";
        Click(TimeButton(finish, 20));
        expectRiders("a group saved");
        EXPECT_EQ(Placed(finish->contentRiders),
                  (std::vector<std::pair<int, std::string>>{{3, "2nd"}, {12, "1st"}, {33, "3rd"}}));
        if (s.size == QSize(360, 640)) Screenshot("steady-finish-placed-riders.png");
        Click(finish->closeBtn);
        Click(finish->closeBtn);
        Click(timer->undoBtn);
        OpenFinishAt(20);
        expectRiders("the group taken back");
        EXPECT_TRUE(Placed(finish->contentRiders).empty());
        Click(finish->closeBtn);
        Click(finish->closeBtn);

        // The mountain and sprint panels: a selection, a saved crossing order, a taken-back one.
        for (BonusFolded* bonus : {timer->mountain, timer->sprint}) {
            SCOPED_TRACE(bonus->objectName().toStdString());
            QPushButton* opener = bonus == timer->mountain ? timer->mountainBtn : timer->sprintBtn;
            Click(opener);
            const Places bonusBase = PlacesOf(bonus);
            const auto expectBonus = [&](const char* change) {
                EXPECT_EQ(Moves(bonusBase, PlacesOf(bonus)), "") << change;
            };
            TapRiders(bonus->contentRiders, {31, 4});
            expectBonus("two riders picked");
            Click(bonus->saveBtn);
            expectTimer("the offer of the crossing order");
            Click(opener);
            expectBonus("a crossing order saved");
            EXPECT_EQ(Placed(bonus->contentRiders), (std::vector<std::pair<int, std::string>>{{4, "2nd"}, {31, "1st"}}));
            Click(bonus->closeBtn);
            Click(timer->undoBtn);
            expectTimer("the crossing order taken back");
            Click(opener);
            expectBonus("the crossing order taken back");
            EXPECT_TRUE(Placed(bonus->contentRiders).empty());
            Click(bonus->closeBtn);
        }
        bar->Withdraw();
    }
}

// A panel opens at its top, whatever was scrolled when it last closed: the riders left after a
// group are never out of sight above an empty stretch.
TEST_F(SteadyPlacesTest, EveryPanelOpensScrolledToItsTop) {
    Resize({320, 480});
    OpenFinishAt(10);
    auto* grid = timer->finish->findChild<QScrollArea*>(QStringLiteral("contentRidersScroll"));
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0) << "the grid scrolls on a small phone";
    TapRiders(timer->finish->contentRiders, {54});
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);
    Click(timer->finish->saveBtn);
    OpenFinishAt(10);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0) << "the finish riders";
    Click(timer->finish->closeBtn);

    auto* times = timer->finish->findChild<QScrollArea*>(QStringLiteral("timesScroll"));
    ASSERT_NE(times, nullptr);
    times->verticalScrollBar()->setValue(times->verticalScrollBar()->maximum());
    Click(timer->finish->closeBtn);
    Click(timer->finishBtn);
    EXPECT_EQ(times->verticalScrollBar()->value(), 0) << "the finish seconds";
    Click(timer->finish->closeBtn);

    // The results and the race log, each scrolled to its end in every list it has.
    for (int i = 0; i < 8; ++i) Click(timer->endTurnBtn);
    manager->Enter(RaceEntry::Finish(30, {"1", "2", "3", "4", "11", "12", "13", "14", "31", "32"}));
    timer->Init();
    Settle();
    for (QPushButton* opener : {timer->resultsBtn, timer->raceLogBtn}) {
        SCOPED_TRACE(opener->objectName().toStdString());
        Click(opener);
        QWidget* panel = opener == timer->resultsBtn ? static_cast<QWidget*>(timer->results) : timer->raceLog;
        std::vector<QAbstractScrollArea*> scrolled;
        for (QAbstractScrollArea* area : panel->findChildren<QAbstractScrollArea*>()) {
            QScrollBar* bar = area->verticalScrollBar();
            if (!area->isVisible() || bar->maximum() == 0) continue;
            bar->setValue(bar->maximum());
            scrolled.push_back(area);
        }
        ASSERT_FALSE(scrolled.empty()) << "a list of the panel scrolls on a small phone";
        timer->ClosePanels();
        Settle();
        Click(opener);
        for (QAbstractScrollArea* area : scrolled)
            EXPECT_EQ(area->verticalScrollBar()->value(), 0) << area->objectName().toStdString();
        timer->ClosePanels();
        Settle();
    }

    for (BonusFolded* bonus : {timer->mountain, timer->sprint}) {
        Click(bonus == timer->mountain ? timer->mountainBtn : timer->sprintBtn);
        auto* riders = bonus->findChild<QScrollArea*>(QStringLiteral("contentRidersScroll"));
        ASSERT_NE(riders, nullptr);
        riders->verticalScrollBar()->setValue(riders->verticalScrollBar()->maximum());
        ASSERT_GT(riders->verticalScrollBar()->value(), 0);
        Click(bonus->closeBtn);
        Click(bonus == timer->mountain ? timer->mountainBtn : timer->sprintBtn);
        EXPECT_EQ(riders->verticalScrollBar()->value(), 0) << bonus->objectName().toStdString();
        Click(bonus->closeBtn);
    }
}

// A placed rider's button: its place in words, no tap, dimmed; usable again, it drops the mark.
TEST(UIRider, APlacedButtonShowsItsPlaceAndTakesNoTap) {
    const struct {
        int place;
        const char* words;
    } ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},  {12, "12th"},
                    {13, "13th"}, {21, "21st"}, {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {112, "112th"}};
    for (const auto& o : ordinals) EXPECT_EQ(UIRider::Ordinal(o.place).toStdString(), o.words) << o.place;

    UIRider button;
    int taps = 0;
    button.Set(Rider{"1", "Rider 7", 7}, [&](UIRider*) { ++taps; });
    button.resize(60, 56);
    button.show();
    button.ShowPlaced(UIRider::Ordinal(3));
    EXPECT_EQ(button.PlacedMark().toStdString(), "3rd");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.posText->isVisible());
    EXPECT_EQ(button.accessibleDescription().toStdString(), "Placed 3rd") << "read out as it shows";
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(taps, 0) << "a placed rider takes no tap";
    button.SetUsable(true);
    EXPECT_TRUE(button.PlacedMark().isEmpty());
    EXPECT_FALSE(button.posText->isVisible());
    EXPECT_TRUE(button.accessibleDescription().isEmpty());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}
