// SPDX-License-Identifier: GPL-3.0-or-later
// The back key and Escape go one step back wherever the player is, as the back control in
// sight does; on the timer they ask the quit question.
#include <QKeyEvent>
#include <algorithm>

#include "ScreenTour.h"
#include "ui/BackKey.h"

namespace {

struct Case {
    const char* stop;
    // Where the back key leads: another stop, or "" where there is no way back (the menu, a
    // completed stage's pages, whose results are saved and which only move on).
    const char* backTo;
    Qt::Key key;
};

const Case CASES[] = {
    {"menu", "", Qt::Key_Back},
    {"figurines", "menu", Qt::Key_Escape},
    {"teams", "figurines", Qt::Key_Back},
    {"team editor", "teams", Qt::Key_Escape},
    {"race type", "figurines", Qt::Key_Back},
    {"stage races", "race type", Qt::Key_Escape},
    {"stage chain", "race type", Qt::Key_Back},
    {"available stages", "stage chain", Qt::Key_Escape},
    {"starting list", "race type", Qt::Key_Back},
    {"team order", "starting list", Qt::Key_Escape},
    {"timer", "quit question", Qt::Key_Back},
    {"mountain", "timer", Qt::Key_Escape},
    {"sprint", "timer", Qt::Key_Back},
    {"finish times", "timer", Qt::Key_Escape},
    {"finish riders", "finish times", Qt::Key_Back},
    {"results", "timer", Qt::Key_Escape},
    {"quit question", "timer", Qt::Key_Back},
    {"saved games", "menu", Qt::Key_Escape},
    // A question without a way to stay waits for its answer.
    {"end stage question", "", Qt::Key_Escape},
    {"stage saved message", "stage results", Qt::Key_Back},
    {"stage results", "", Qt::Key_Escape},
    {"stages to come", "", Qt::Key_Back},
    {"next starting list", "", Qt::Key_Escape},
    {"final results", "menu", Qt::Key_Back},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.stop; }

class BackKeyTour : public ScreenTour, public ::testing::WithParamInterface<Case> {
protected:
    // A key press as the platform delivers it: to the widget with the focus, else the window.
    void Press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && target->window() == window.get() ? target : window.get(), key);
        Settle();
    }
    // Where the player is at `stop`, as the tour meets it.
    std::string At(const std::string& stop) {
        std::string where;
        Walk([&](const std::string& at) { if (at == stop) where = Where(); }, stop);
        return where;
    }
};

TEST_F(ScreenTour, EveryStopHasABackKeyCase) {
    std::vector<std::string> cased;
    for (const Case& c : CASES) cased.push_back(c.stop);
    EXPECT_EQ(cased, Stops());
}

TEST_P(BackKeyTour, GoesOneStepBackAsTheBackControlInSightDoes) {
    const Case& c = GetParam();
    const std::string target = c.backTo[0] ? At(c.backTo) : std::string();
    ASSERT_FALSE(HasFatalFailure());
    Walk([](const std::string&) {}, c.stop);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = Where();
    const QList<QAbstractButton*> inSight = BackKey::InSight(window->sceneRoot(), window->notificationHandler());
    EXPECT_LE(inSight.size(), 1) << "one back control at most in sight";
    const bool boxUp = window->notificationHandler()->isVisible();
    if (c.backTo[0] && !boxUp) {
        EXPECT_EQ(inSight.size(), 1) << "a way back the player can see";
    }
    Press(c.key);
    EXPECT_EQ(Where(), c.backTo[0] ? target : before);
}

INSTANTIATE_TEST_SUITE_P(Stops, BackKeyTour, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name = info.param.stop;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

}  // namespace
