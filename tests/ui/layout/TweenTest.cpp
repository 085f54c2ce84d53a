// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

#include "ui/EnableEvents.h"
#include "ui/Theme.h"
#include "ui/Tween.h"
#include "ui/TweenEffect.h"
#include "ui/TweenMoveIn.h"
#include "ui/TweenPopUp.h"

namespace {

// The tweens these tests hand their components, as the app window hands its own.
Tween& Tweens() {
    // Made on first use and never deleted, so it outlives the widgets of every test and is not
    // torn down at program exit, when the application object may already be gone.
    static Tween* tweens = new Tween();
    return *tweens;
}

// Holds a running animation at `ms` into its timeline, the way a frame would show it.
void Freeze(int id, int ms) {
    QAbstractAnimation* animation = Tweens().Animation(id);
    // A failed ASSERT returns from this helper only, which is why the function has to return void;
    // the calling test carries on.
    ASSERT_NE(animation, nullptr) << "animation " << id << " is not running";
    // Pausing first keeps the event loop from moving the animation on between this call and the
    // checks after it.
    animation->pause();
    // The new value is applied before this returns. A time equal to the full length also finishes
    // the animation, which the tests use to jump to the end.
    animation->setCurrentTime(ms);
}

// A visible window with a hidden panel. A test attaches its tween while the panel is hidden, so
// its own panel->show() is the first showing the tween sees.
struct Shown {
    QWidget window;
    // The window owns the panel and deletes it, so window has to stay declared before this member.
    QWidget* panel = new QWidget(&window);
    Shown() {
        window.resize(300, 300);
        panel->setGeometry(50, 50, 200, 200);
        window.show();
        panel->hide();
    }
    // Showing a widget that is already visible sends no show event, so the hide has to come first
    // for a tween to start again.
    void Reshow() {
        panel->hide();
        panel->show();
    }
};

TEST(Tween, CancelStopsWhereItIsAndFinishedIdsAreGone) {
    QObject target;
    target.setProperty("value", 0.0);
    const int id = Tweens().Start(&target, "value", 0.0, 10.0, 1.0f);
    EXPECT_GT(id, 0);
    Freeze(id, 400);
    // 400 of 1000 ms along a run from 0 to 10 gives 4, so the default easing is linear.
    EXPECT_NEAR(target.property("value").toDouble(), 4.0, 1e-9);
    Tweens().Cancel(id);
    EXPECT_FALSE(Tweens().IsRunning(id));
    EXPECT_NEAR(target.property("value").toDouble(), 4.0, 1e-9) << "cancel does not jump to the end";
    Tweens().Cancel(id);  // twice, and an id never handed out, do nothing
    Tweens().Cancel(0);

    const int next = Tweens().Start(&target, "value", 0.0, 1.0, 0.2f);
    EXPECT_GT(next, id) << "ids are not reused";
    Freeze(next, 200);  // the last frame ends it
    // 200 ms is the whole length of a 0.2 second run. Once finished, the id finds nothing any
    // more, while the property keeps the end value.
    EXPECT_EQ(Tweens().Animation(next), nullptr);
    EXPECT_FALSE(Tweens().IsRunning(next));
    EXPECT_DOUBLE_EQ(target.property("value").toDouble(), 1.0);
}

// The last argument is a delay of 0.5 seconds that lies on the same timeline, ahead of the 1
// second run. The start value 0 replaces the 7 at once and still stands at 400 ms. At 1000 ms the
// run itself is 500 ms in, halfway from 0 to 10, which gives 5.
TEST(Tween, DelayedAnimationShowsItsStartValueWhileWaiting) {
    QObject target;
    target.setProperty("value", 7.0);
    const int id = Tweens().Start(&target, "value", 0.0, 10.0, 1.0f, 0.5f);
    EXPECT_DOUBLE_EQ(target.property("value").toDouble(), 0.0);
    Freeze(id, 400);
    EXPECT_DOUBLE_EQ(target.property("value").toDouble(), 0.0);
    Freeze(id, 1000);
    EXPECT_NEAR(target.property("value").toDouble(), 5.0, 1e-9);
    Tweens().Cancel(id);
}

// Interrupts a pop up halfway. The second showing has to cancel both running animations and begin
// new ones from the start scale and zero opacity; going on from the halfway values would make the
// panel jump in half grown.
TEST(TweenPopUp, ShowingAgainWhileRunningRestartsFromTheStart) {
    Shown s;
    auto* popUp = new TweenPopUp(s.panel, Tweens());
    popUp->duration = 0.3f;
    popUp->startScale = QVector3D(0.5f, 0.5f, 1);
    popUp->easeType = QEasingCurve::Linear;
    s.panel->show();
    auto* effect = qobject_cast<TweenEffect*>(s.panel->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    // Copied now, because the next showing overwrites scaleId and alphaId.
    const int firstScale = popUp->scaleId;
    const int firstAlpha = popUp->alphaId;
    Freeze(firstScale, 150);
    Freeze(firstAlpha, 150);
    // 150 of 300 ms is half the run, so the scale is 0.5 + 0.5 * 0.5 = 0.75 and the opacity, which
    // starts at 0, is 0.5.
    EXPECT_NEAR(effect->Scale().x(), 0.75, 1e-6);
    EXPECT_NEAR(effect->Opacity(), 0.5, 1e-6);

    s.Reshow();
    EXPECT_EQ(popUp->called, 2);
    EXPECT_FALSE(Tweens().IsRunning(firstScale));
    EXPECT_FALSE(Tweens().IsRunning(firstAlpha));
    EXPECT_TRUE(Tweens().IsRunning(popUp->scaleId));
    EXPECT_TRUE(Tweens().IsRunning(popUp->alphaId));
    EXPECT_NE(popUp->scaleId, firstScale);
    EXPECT_EQ(effect->Scale(), QPointF(0.5, 0.5));
    EXPECT_EQ(effect->Opacity(), 0.0);
    EXPECT_TRUE(effect->isEnabled());

    // At the end the panel is drawn as it is, with the effect off.
    Freeze(popUp->scaleId, 300);
    // Scale and opacity are separate animations, so each has to be taken to its own end.
    Freeze(popUp->alphaId, 300);
    EXPECT_EQ(effect->Scale(), QPointF(1, 1));
    EXPECT_FALSE(effect->isEnabled());
}

// Plays the same two showings with once off and on. The slide is an offset in the effect that
// draws the panel, so a layout that places the widget is not disturbed by it.
TEST(TweenMoveIn, SlidesAtEveryShowingUnlessOnce) {
    for (bool once : {false, true}) {
        Shown s;
        auto* move = new TweenMoveIn(s.panel, Tweens());
        move->once = once;
        move->startPosition = QVector3D(0, 300, 0);
        move->endPosition = QVector3D(0, 0, 0);
        s.panel->show();
        auto* effect = qobject_cast<TweenEffect*>(s.panel->graphicsEffect());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Offset(), QPointF(0, 300));
        // No duration is set here, so the check relies on the default run having reached its end
        // by 250 ms.
        Freeze(move->scaleId, 250);
        EXPECT_EQ(effect->Offset(), QPointF(0, 0));
        const int firstId = move->scaleId;

        s.Reshow();
        if (once) {
            EXPECT_EQ(move->called, 1) << "once: only the first showing slides";
            // An unchanged id means that no second animation was started, not merely that one
            // ended quickly.
            EXPECT_EQ(move->scaleId, firstId);
            EXPECT_EQ(effect->Offset(), QPointF(0, 0)) << "once: later showings leave it in place";
        } else {
            EXPECT_EQ(move->called, 2);
            EXPECT_NE(move->scaleId, firstId);
            EXPECT_EQ(effect->Offset(), QPointF(0, 300)) << "slides in again";
        }
        EXPECT_EQ(s.panel->pos(), QPoint(50, 50)) << "the widget itself never moves";
    }
}

// A widget can hold just one graphics effect, and installing another deletes the first. Two tweens
// on one panel therefore have to meet in the same TweenEffect, where the slide sets the offset and
// the pop up the opacity.
TEST(TweenMoveIn, SharesTheEffectWithAPopUpAndLeavesOtherEffectsAlone) {
    Shown s;
    auto* move = new TweenMoveIn(s.panel, Tweens());
    auto* popUp = new TweenPopUp(s.panel, Tweens());
    move->startPosition = QVector3D(-40, 0, 0);
    s.panel->show();
    auto* effect = qobject_cast<TweenEffect*>(s.panel->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Offset(), QPointF(-40, 0));
    EXPECT_EQ(effect->Opacity(), 0.0);
    EXPECT_EQ(popUp->called, 1);

    QWidget other;
    auto* opacity = new QGraphicsOpacityEffect(&other);
    other.setGraphicsEffect(opacity);
    // The widget already carries an effect of another kind, so On returns null instead of
    // replacing it.
    EXPECT_EQ(TweenEffect::On(&other), nullptr);
    EXPECT_EQ(other.graphicsEffect(), opacity);
}

// The second of three enable actions throws, yet each showing adds two to the count, so an
// exception ends its own action and not the rest of the list.
TEST(EnableEvents, RunsItsListsOnShowAndHideAndSurvivesAFailingAction) {
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* events = new EnableEvents(panel);
    int shown = 0;
    int hidden = 0;
    events->EnableEvent = {[&] { ++shown; }, [] { throw std::runtime_error("broken action"); }, [&] { ++shown; }};
    events->DisableEvent = {[&] { ++hidden; }};

    window.show();  // a parent showing shows the panel
    EXPECT_EQ(shown, 2);
    panel->hide();
    EXPECT_EQ(hidden, 1);
    panel->show();
    EXPECT_EQ(shown, 4);
    // The panel is not hidden by a call of its own here: hiding the window sends it a hide event,
    // which has to run the list as well.
    window.hide();
    EXPECT_EQ(hidden, 2);

    auto* quiet = new EnableEvents(new QWidget(&window));  // empty lists do nothing
    EXPECT_TRUE(quiet->EnableEvent.empty());
    window.show();
}

// Builds a small quit dialog over a dimmed window, holds its pop up at the midpoint, and saves the
// picture besides checking it.
TEST(TweenPopUp, ScreenshotHalfwayThroughThePopUp) {
    QWidget window;
    window.setObjectName("AppWindow");
    window.setStyleSheet(Theme::StyleSheet());
    window.resize(420, 640);
    auto* title = new QLabel("Finish", &window);
    Theme::SetRole(title, "title");
    title->setGeometry(24, 20, 372, 50);
    // Siblings are painted in the order they were made, so the fade covers the title and the card,
    // made later, lies above the fade.
    auto* fade = new QWidget(&window);
    Theme::SetRole(fade, "fade");
    fade->setGeometry(window.rect());
    auto* panel = new QFrame(&window);
    Theme::SetRole(panel, "card");
    panel->setGeometry(40, 150, 340, 300);
    auto* layout = new QVBoxLayout(panel);
    auto* heading = new QLabel("Save before quitting?");
    Theme::SetRole(heading, "subtitle");
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* yes = new QPushButton("Yes");
    Theme::SetAccent(yes);
    layout->addWidget(yes);
    layout->addWidget(new QPushButton("No"));
    // Hidden before the window is shown; otherwise the card would appear along with it and the
    // later show call would start no pop up.
    panel->hide();
    window.show();

    auto* popUp = new TweenPopUp(panel, Tweens());
    popUp->duration = 0.25f;
    popUp->startScale = QVector3D(0.6f, 0.6f, 1);
    popUp->easeType = QEasingCurve::Linear;  // halfway in time is halfway in scale: 0.8
    panel->show();
    Freeze(popUp->scaleId, 125);
    Freeze(popUp->alphaId, 125);
    auto* effect = qobject_cast<TweenEffect*>(panel->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->Scale().x(), 0.8, 1e-6);
    EXPECT_NEAR(effect->Opacity(), 0.5, 1e-6);

    // Both animations are paused, so the time the grab takes cannot change the picture.
    const QImage shot = window.grab().toImage();
    // mkpath also succeeds when the folder is already there, so the test can be run again.
    ASSERT_TRUE(QDir().mkpath(PELORAMA_SCREENSHOT_DIR));
    ASSERT_TRUE(shot.save(QString(PELORAMA_SCREENSHOT_DIR) + "/popup-demo-mid.png"));
    // Halfway, the card is drawn smaller than its rectangle: its left edge area shows the fade.
    const QColor nearEdge = shot.pixelColor(panel->x() + 4, panel->y() + panel->height() / 2);
    const QColor centre = shot.pixelColor(panel->geometry().center());
    // At scale 0.8 the 340 pixel wide card is drawn 272 wide, which leaves 34 pixels at each side.
    // The point 4 pixels in lies in that margin, and the centre lies on the card.
    EXPECT_NE(nearEdge, centre);
}

}  // namespace
