// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QPointer>
#include <QTest>

#include <vector>

#include "PanelProbes.h"
#include "TimerFixture.h"
#include "app/AppWindow.h"
#include "core/RaceActions.h"
#include "app/AppLayout.h"
#include "ui/AudioManager.h"
#include "ui/Device.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/Tween.h"
#include "ui/TweenEffect.h"
#include "ui/TweenMoveIn.h"
#include "ui/TweenPopUp.h"
#include "widgets/UINumber.h"

namespace {

// The timer screen and its panels with the app's layout data applied, on a phone that can be
// turned.
class AppLayoutTest : public TimerFixture {
protected:
    // The base fixture comes first because the window, scenes and overlay it provides are handed
    // to Apply. The audio manager must also exist by then, as Apply takes it by reference; the
    // window is its parent and deletes it.
    void SetUp() override {
        TimerFixture::SetUp();
        AppLayout::Options options;
        options.animate = true;
        audio = new AudioManager(AudioManager::BuiltInSamples(), window.get());
        AppLayout::Apply({window.get(), nullptr, scenes, overlay}, {device, tweens, *audio}, options);
        Settle();  // the mute toggle joins the shown timer panel
        // Records the name of each sound in order, so tests can compare the whole sequence.
        QObject::connect(audio, &AudioManager::played, [this](const QString& name) { played.push_back(name); });
    }
    void TearDown() override { TimerFixture::TearDown(); }

    // Lets every entrance animation end.
    static void AnimationsDone() {
        // SLIDE_SECONDS is turned into milliseconds, with 100 ms to spare. qWait keeps the event
        // loop running, which the animations need in order to advance.
        QTest::qWait(static_cast<int>(1000 * AppLayout::SLIDE_SECONDS) + 100);
        Settle();
    }

    // The window and scenes take their new size before the device reports the turn, so anything
    // that reacts to the turn already finds the new geometry.
    void Turn(DeviceOrientation orientation, QSize size) {
        window->resize(size);
        for (Scene* scene : scenes) scene->setGeometry(QRect(QPoint(0, 0), size));
        device.Turn(orientation);
        Settle();
    }

    // Gives null for a null widget, a widget without a layout or one with another kind of layout,
    // so callers assert on the result before using it.
    static FlexibleGridLayout* Grid(QWidget* widget) {
        return widget ? qobject_cast<FlexibleGridLayout*>(widget->layout()) : nullptr;
    }

    FakeDevice device{QSize(WIDTH, HEIGHT)};
    Tween tweens;
    AudioManager* audio = nullptr;
    std::vector<QString> played;
};

TEST_F(AppLayoutTest, EndOfTurnAndFinishSavePlaySoundsUntilMuted) {
    Click(timer->endTurnBtn);
    EXPECT_EQ(played, (std::vector<QString>{"turn"}));

    Click(timer->finishBtn);
    Click(TimeButton(timer->finish, 20));
    TapRiders(timer->finish->contentRiders, {1, 11});
    Click(timer->finish->saveBtn);
    // The whole list is compared, so this also shows that opening the finish panel, picking a time
    // and tapping riders add no sound of their own.
    EXPECT_EQ(played, (std::vector<QString>{"turn", "saved"}));

    auto* mute = Find<QPushButton>(timer->timerPanel, "muteBtn");
    ASSERT_NE(mute, nullptr);
    EXPECT_GE(mute->width(), 44);
    EXPECT_GE(mute->height(), 44);
    Click(mute);
    EXPECT_TRUE(audio->IsMuted());
    Click(timer->endTurnBtn);
    // The count stays at the two sounds heard before muting, although the same button played
    // "turn" at the start.
    EXPECT_EQ(played.size(), 2u) << "muted: no sound";
}

TEST_F(AppLayoutTest, SecondsGridIsNumberedAndTurnsWithTheDevice) {
    QWidget* seconds = timer->finish->findChild<QWidget*>(QStringLiteral("secondsGrid"));
    FlexibleGridLayout* grid = Grid(seconds);
    ASSERT_NE(grid, nullptr);
    // Even seconds from 0 to 58 make 30 buttons, which fill both the 5 by 6 grid and the 10 by 3
    // grid checked below.
    for (int value = 0; value < 60; value += 2) {
        QPushButton* button = TimeButton(timer->finish, value);
        ASSERT_NE(button, nullptr) << value;
        // Padded to two digits: 4 reads "04".
        EXPECT_EQ(button->text(), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(UINumber::Of(button)->number, value);
    }
    // The abandon button lies outside the loop's values and carries the ABANDON constant as its
    // number.
    EXPECT_EQ(UINumber::Of(TimeButton(timer->finish, RaceActions::ABANDON))->number, RaceActions::ABANDON);

    Click(timer->finishBtn);
    AnimationsDone();
    EXPECT_EQ(grid->columns, 5);
    EXPECT_EQ(grid->rows, 6);
    // The button for 58, the highest value, must still be at least 44 high, here and after the
    // turn.
    EXPECT_GE(TimeButton(timer->finish, 58)->height(), 44);
    Screenshot("finish-times-portrait.png");

    Turn(DeviceOrientation::LandscapeLeft, QSize(HEIGHT, WIDTH));
    EXPECT_EQ(grid->columns, 10);
    EXPECT_EQ(grid->rows, 3);
    EXPECT_GE(TimeButton(timer->finish, 58)->height(), 44);
    Screenshot("finish-times-landscape.png");
}

// All three rider panels must have a flexible grid, but only the mountain one is opened and
// followed through the turn.
TEST_F(AppLayoutTest, RiderGridsTurnWithTheDevice) {
    FlexibleGridLayout* grid = Grid(timer->mountain->contentRiders);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(Grid(timer->sprint->contentRiders), nullptr);
    ASSERT_NE(Grid(timer->finish->contentRiders), nullptr);
    Click(timer->mountainBtn);
    AnimationsDone();
    EXPECT_EQ(grid->columns, 4);
    EXPECT_EQ(grid->rows, 4) << "16 riders";
    Screenshot("bonus-riders-portrait.png");

    Turn(DeviceOrientation::LandscapeRight, QSize(HEIGHT, WIDTH));
    EXPECT_EQ(grid->columns, 6);
    // 16 riders in 6 columns take two full rows and a third with 4.
    EXPECT_EQ(grid->rows, 3);
    Screenshot("bonus-riders-landscape.png");
}

TEST_F(AppLayoutTest, PanelsSlideInAndOverlayBoxesPopWithoutAnimatingTheFade) {
    Click(timer->finishBtn);
    auto* slide = timer->finish->findChild<TweenMoveIn*>();
    ASSERT_NE(slide, nullptr);
    // Checked before any wait for the animations: the entrance must have been started once and its
    // tween must still be running.
    EXPECT_EQ(slide->called, 1);
    EXPECT_TRUE(tweens.IsRunning(slide->scaleId));
    EXPECT_LE(slide->duration, 0.3f);
    EXPECT_GE(slide->duration, 0.2f);

    overlay->DisplayNotification("Game saved!");
    // Only direct children are searched, so a pop-up tween deeper inside the box cannot be
    // mistaken for the box's own.
    auto* pop = overlay->notificationBox->findChild<TweenPopUp*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->called, 1);
    EXPECT_EQ(overlay->interactionFade->graphicsEffect(), nullptr) << "the fade does not animate";
    AnimationsDone();
    EXPECT_FALSE(qobject_cast<TweenEffect*>(overlay->notificationBox->graphicsEffect())->isEnabled())
        << "at rest the box paints as it is";
}

TEST_F(AppLayoutTest, ScreenshotOfTheQuestionHalfwayThroughItsPopUp) {
    overlay->DisplayConfirmation("Save before quitting?", "YES", "NO");
    auto* pop = overlay->confirmationBox->findChild<TweenPopUp*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(pop, nullptr);
    // The duration is in seconds, so 500 times it is half of it in milliseconds: 0.2 s gives 100.
    const int half = static_cast<int>(500 * pop->duration);
    for (int id : {pop->scaleId, pop->alphaId}) {
        QAbstractAnimation* animation = tweens.Animation(id);
        ASSERT_NE(animation, nullptr);
        // Pausing first keeps the clock from moving the animation on, so scale and opacity both
        // stay at the halfway point for the checks and the screenshot.
        animation->pause();
        animation->setCurrentTime(half);
    }
    auto* effect = qobject_cast<TweenEffect*>(overlay->confirmationBox->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->Opacity(), 0.5, 1e-6);
    EXPECT_GT(effect->Scale().x(), pop->startScale.x()) << "growing from its start scale";
    const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/popup-mid.png");
    ASSERT_TRUE(window->grab().save(path));
}

TEST(AppLayoutInTheApp, WindowKeepsItsScreensInsideTheSafeArea) {
    TempDir data;
    FakeDevice phone(AppWindow::DEFAULT_SIZE);
    // The area leaves out 40 at the top and 70 of the height in all, so 30 remain at the bottom.
    // In the 430 by 900 window that makes the 830 expected below.
    phone.SetSafeArea(QRect(0, 40, AppWindow::DEFAULT_SIZE.width(), AppWindow::DEFAULT_SIZE.height() - 70));
    // Declared outside the block so that it can be read after the window is gone; a QPointer turns
    // null when its object is destroyed. The phone is outside too, since the window's options hold
    // a pointer to it.
    QPointer<AudioManager> audio;
    {
        AppWindow::Options options{data.Str(), true};
        options.device = &phone;
        AppWindow window(options);
        window.resize(AppWindow::DEFAULT_SIZE);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.sceneRoot()->geometry(), QRect(0, 40, 430, 830)) << "clear of the notch and the home bar";
        audio = window.findChild<AudioManager*>();
        EXPECT_EQ(audio.data(), &window.audioManager());
        EXPECT_NE(audio, nullptr);

        // Turned, the safe area is read again.
        phone.Turn(DeviceOrientation::LandscapeLeft);
        window.resize(900, 430);
        QApplication::processEvents();
        // After the turn the scene root is expected to fill the whole window, so the upright
        // margins must no longer apply.
        EXPECT_EQ(window.sceneRoot()->geometry(), window.rect());
    }
    // The closing brace above destroyed the window, and the null pointer shows that its audio
    // manager was deleted too.
    EXPECT_EQ(audio, nullptr) << "the window's sound manager went with it";
}

}  // namespace
