/*
 * Attaches the presentation helpers to widgets the screens have already built. Apply comes first:
 * it ties the scene root to the safe area, installs the sound manager, then passes each given
 * screen to ApplyToScene and gives the overlay's boxes their entrance. ApplyToScene can also be
 * called alone for a later screen. It reaches the sound manager through AudioManager::Instance, so
 * a timer screen handled before one is installed gets neither sounds nor a mute toggle.
 */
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
    // Both ways up of an orientation share a count: (4, 6) gives 4, 4, 6, 6.
    return {{FitType::FIXED_COLUMNS, DeviceOrientation::Portrait, portrait},
            {FitType::FIXED_COLUMNS, DeviceOrientation::PortraitUpsideDown, portrait},
            {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeLeft, landscape},
            {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeRight, landscape}};
}

// Rider buttons stay wider than their 52-pixel minimum even beside the bonus entry on a
// landscape phone.
const std::vector<Fit> RIDER_COLUMNS = ColumnsByOrientation(4, 6);

// A null widget, or one whose layout is missing or of another type, is left as it is.
void Adapt(QWidget* gridWidget, std::vector<Fit> fits, Device& device) {
    if (!gridWidget || !qobject_cast<FlexibleGridLayout*>(gridWidget->layout())) return;
    auto* orientation = new FlexibleGridOrientation(gridWidget, &device);
    orientation->orientationFits = std::move(fits);
}

void SlideIn(QWidget* panel) {
    if (!panel) return;
    auto* slide = new TweenMoveIn(panel);
    slide->duration = AppLayout::SLIDE_SECONDS;
    slide->easeType = QEasingCurve::OutCubic;
    slide->startPosition = QVector3D(0, 48, 0);
}

void PopUp(QWidget* box) {
    if (!box) return;
    auto* pop = new TweenPopUp(box);
    pop->duration = AppLayout::POP_SECONDS;
    // OutBack overshoots the end value before settling, so the box grows from 0.85 to slightly
    // past its full size and back.
    pop->easeType = QEasingCurve::OutBack;
    pop->startScale = QVector3D(0.85f, 0.85f, 1);
}

// Passing audio as the context object ends the connections when it is destroyed, so no lambda
// plays on a dead manager. Call this once per timer: a second call would double the sounds and add
// another toggle.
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

// The platform name is set when the QGuiApplication is created, so default Options should be made
// after that.
bool Options::Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

void Apply(const Places& places, Device& device, const Options& options) {
    if (places.sceneRoot) new SafeArea(places.sceneRoot, &device);

    auto* audio = new AudioManager(AudioManager::BuiltInSamples(), places.window);
    // Must come before the loop below, since ApplyToScene looks the manager up there.
    AudioManager::SetInstance(audio);

    for (Scene* scene : places.scenes)
        if (scene) ApplyToScene(scene, device, options);
    // The boxes pop; the fade behind them just appears.
    if (places.overlay && options.animate) {
        PopUp(places.overlay->notificationBox);
        PopUp(places.overlay->confirmationBox);
    }
}

// Unlike Apply, this expects a scene that is not null. Without animation no tween is created at
// all, while sounds and rider grids are still set up.
void ApplyToScene(Scene* scene, Device& device, const Options& options) {
    if (auto* timer = qobject_cast<TimerScene*>(scene))
        if (AudioManager* audio = AudioManager::Instance()) WireSounds(timer, audio);
    for (QWidget* grid : scene->RiderGrids()) Adapt(grid, RIDER_COLUMNS, device);
    if (options.animate)
        for (QWidget* panel : scene->FoldOutPanels()) SlideIn(panel);
}

}  // namespace AppLayout
