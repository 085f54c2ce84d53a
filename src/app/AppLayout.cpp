// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLayout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>

#include "screens/FinishFolded.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"
#include "screens/TimerScene.h"
#include "ui/AudioManager.h"
#include "ui/Device.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/FlexibleGridOrientation.h"
#include "ui/SafeArea.h"
#include "ui/TweenMoveIn.h"
#include "ui/TweenPopUp.h"

namespace {

using FitType = FlexibleGridLayout::FitType;
using Fit = FlexibleGridOrientation::OrientationFit;

// Columns per orientation: a portrait phone has room for fewer columns than a landscape one.
std::vector<Fit> ColumnsByOrientation(int portrait, int landscape) {
    // Both ways up of a shape share one count, so turning the device upside down keeps the
    // columns: (4, 6) gives 4 for either portrait and 6 for either landscape.
    return {{FitType::FIXED_COLUMNS, DeviceOrientation::Portrait, portrait},
            {FitType::FIXED_COLUMNS, DeviceOrientation::PortraitUpsideDown, portrait},
            {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeLeft, landscape},
            {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeRight, landscape}};
}

// Rider buttons stay wider than their 52-pixel minimum even beside the bonus entry on a
// landscape phone.
const std::vector<Fit> RIDER_COLUMNS = ColumnsByOrientation(4, 6);

// Skips a null widget and one whose layout is not a FlexibleGridLayout. The fits come by value, so
// each grid moves from its own copy and RIDER_COLUMNS stays whole for the next one.
void Adapt(QWidget* gridWidget, std::vector<Fit> fits, Device& device) {
    if (!gridWidget || !qobject_cast<FlexibleGridLayout*>(gridWidget->layout())) return;
    auto* orientation = new FlexibleGridOrientation(gridWidget, device);
    orientation->orientationFits = std::move(fits);
}

void SlideIn(QWidget* panel, Tween& tween) {
    if (!panel) return;
    auto* slide = new TweenMoveIn(panel, tween);
    slide->duration = AppLayout::SLIDE_SECONDS;
    slide->easeType = QEasingCurve::OutCubic;
    slide->startPosition = QVector3D(0, 48, 0);
}

// OutBack runs a little past the end scale before it settles, so the box grows from 85% of its
// width and height, overshoots and comes back.
void PopUp(QWidget* box, Tween& tween) {
    if (!box) return;
    auto* pop = new TweenPopUp(box, tween);
    pop->duration = AppLayout::POP_SECONDS;
    pop->easeType = QEasingCurve::OutBack;
    pop->startScale = QVector3D(0.85f, 0.85f, 1);
}

// Call once per timer: a second call would play each sound twice and add another mute toggle. With
// audio as the connections' context, Qt drops them when it is destroyed, so the lambdas never use
// a dead pointer.
void WireSounds(TimerScene* timer, AudioManager* audio) {
    if (timer->endTurnBtn)
        QObject::connect(timer->endTurnBtn, &QPushButton::clicked, audio, [audio] { audio->Play("turn"); });
    if (timer->finish)
        QObject::connect(timer->finish, &FinishFolded::saved, audio, [audio] { audio->Play("saved"); });
    // The mute toggle sits in the timer's top bar, beside its save control.
    timer->AddToTopBar(audio->CreateMuteToggle(timer->timerPanel));
}

}  // namespace

namespace AppLayout {

// Runs whenever an Options is made without its own animate value, so the QGuiApplication must
// exist by then for the platform to be known.
bool Options::Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// Does the window-wide parts itself and leaves each screen to ApplyToScene. A screen listed here
// must not be passed there again, or its helpers are attached twice.
void Apply(const Places& places, const Services& services, const Options& options) {
    if (places.sceneRoot) new SafeArea(places.sceneRoot, services.device);

    for (Scene* scene : places.scenes)
        if (scene) ApplyToScene(scene, services, options);
    // The boxes pop; the fade behind them just appears.
    if (places.overlay && options.animate) {
        PopUp(places.overlay->notificationBox, services.tween);
        PopUp(places.overlay->confirmationBox, services.tween);
    }
}

// The scene must not be null; Apply checks that before calling. The sounds are wired only when the
// cast finds a TimerScene.
void ApplyToScene(Scene* scene, const Services& services, const Options& options) {
    if (auto* timer = qobject_cast<TimerScene*>(scene)) WireSounds(timer, &services.audio);
    for (QWidget* grid : scene->RiderGrids()) Adapt(grid, RIDER_COLUMNS, services.device);
    // Only the slide depends on animate; the grids above adapt and the sounds are wired on the
    // offscreen platform too.
    if (options.animate)
        for (QWidget* panel : scene->FoldOutPanels()) SlideIn(panel, services.tween);
}

}  // namespace AppLayout
