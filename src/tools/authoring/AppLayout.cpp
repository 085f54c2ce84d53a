/*
 * Attaches sounds, animations and orientation handling to screens that are already built, without
 * the screens knowing about it. Apply first makes sure a device and an audio manager exist,
 * because the later steps pass them on, then searches the window for each kind of screen and adds
 * the matching helpers. Screens created after that search get nothing.
 */
#include "tools/authoring/AppLayout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>

#include "screens/BonusFolded.h"
#include "screens/FinishFolded.h"
#include "screens/NotificationHandler.h"
#include "screens/ResultsFolded.h"
#include "screens/TeamEditFolded.h"
#include "screens/TimerScene.h"
#include "tools/authoring/AssignNumber.h"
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
    return {{FitType::FIXED_COLUMNS, DeviceOrientation::Portrait, portrait},
            {FitType::FIXED_COLUMNS, DeviceOrientation::PortraitUpsideDown, portrait},
            {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeLeft, landscape},
            {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeRight, landscape}};
}

// Rider buttons stay wider than their 52-pixel minimum even beside the bonus entry on a
// landscape phone.
const std::vector<Fit> RIDER_COLUMNS = ColumnsByOrientation(4, 6);

// Does nothing for a missing widget or one laid out by something other than a FlexibleGridLayout,
// so callers need not check first. The column rules are moved in after construction.
void Adapt(QWidget* gridWidget, std::vector<Fit> fits, Device& device) {
    if (!gridWidget || !qobject_cast<FlexibleGridLayout*>(gridWidget->layout())) return;
    auto* orientation = new FlexibleGridOrientation(gridWidget, &device);
    orientation->orientationFits = std::move(fits);
}

// Starts the panel at an offset of 48 on the y axis and eases out without overshoot.
void SlideIn(QWidget* panel) {
    if (!panel) return;
    auto* slide = new TweenMoveIn(panel);
    slide->duration = AppLayout::SLIDE_SECONDS;
    slide->easeType = QEasingCurve::OutCubic;
    slide->startPosition = QVector3D(0, 48, 0);
}

// Starts the box at 85 % of its size; the OutBack curve overshoots slightly before settling, which
// gives the pop.
void PopUp(QWidget* box) {
    if (!box) return;
    auto* pop = new TweenPopUp(box);
    pop->duration = AppLayout::POP_SECONDS;
    pop->easeType = QEasingCurve::OutBack;
    pop->startScale = QVector3D(0.85f, 0.85f, 1);
}

// The box layout (at any depth below `layout`) that holds `widget`.
QBoxLayout* BoxHolding(QLayout* layout, QWidget* widget) {
    // Items that are plain widgets or spacers have no layout, so the recursion passes null for
    // them and ends here.
    if (!layout) return nullptr;
    // indexOf looks only at a layout's direct items, which is why nested layouts need the search
    // below. Layouts set on child widgets are not entered.
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0) return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = BoxHolding(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

// `audio` is also the context object of both connections, so Qt drops them when it is destroyed
// and the captured pointer is not used afterwards. Each call adds new connections and another mute
// toggle, so running it twice for a timer would play its sounds twice.
void WireSounds(TimerScene* timer, AudioManager* audio) {
    if (timer->endTurnBtn)
        QObject::connect(timer->endTurnBtn, &QPushButton::clicked, audio, [audio] { audio->Play("turn"); });
    if (timer->finish)
        QObject::connect(timer->finish, &FinishFolded::saved, audio, [audio] { audio->Play("saved"); });
    // The mute toggle sits in the timer's top bar, beside its save control.
    if (timer->saveBtn && timer->timerPanel)
        if (QBoxLayout* bar = BoxHolding(timer->timerPanel->layout(), timer->saveBtn))
            bar->insertWidget(bar->indexOf(timer->saveBtn), audio->CreateMuteToggle(timer->timerPanel));
}

}  // namespace

namespace AppLayout {

// The platform name is known only once the QGuiApplication exists, so default Options must not be
// built before it.
bool Options::Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

void Apply(QWidget* window, QWidget* sceneRoot, const Options& options) {
    Device* device = Device::Installed();
    // A device already installed is kept and used for everything below; otherwise one is made for
    // this window and becomes the installed one.
    if (!device) {
        device = new QtDevice(window, window);
        Device::SetInstance(device);
    }
    if (sceneRoot) new SafeArea(sceneRoot, device);

    auto* audio = new AudioManager(AudioManager::BuiltInSamples(), window);
    AudioManager::SetInstance(audio);

    // Has to follow the creation of the audio manager, which the connections and the toggle are
    // built on.
    for (TimerScene* timer : window->findChildren<TimerScene*>()) WireSounds(timer, audio);

    // The animation choice is checked in these two wrappers alone; numbering, grid columns and
    // sounds are set up even when nothing animates.
    const auto slideIn = [&](QWidget* panel) {
        if (options.animate) SlideIn(panel);
    };
    const auto popUp = [&](QWidget* box) {
        if (options.animate) PopUp(box);
    };
    for (FinishFolded* finish : window->findChildren<FinishFolded*>()) {
        slideIn(finish);
        // The panel gives its seconds grid ten columns whenever it is wider than tall.
        if (auto* seconds = finish->findChild<QWidget*>(QStringLiteral("secondsGrid")))
            (new AssignNumber(seconds))->Assign();
        // The rider grid changes between four columns in portrait and six in landscape.
        Adapt(finish->contentRiders, RIDER_COLUMNS, *device);
    }
    for (BonusFolded* bonus : window->findChildren<BonusFolded*>()) {
        slideIn(bonus);
        Adapt(bonus->contentRiders, RIDER_COLUMNS, *device);
    }
    for (ResultsFolded* results : window->findChildren<ResultsFolded*>()) slideIn(results);
    for (TeamEditFolded* editor : window->findChildren<TeamEditFolded*>()) slideIn(editor);
    // The boxes pop; the fade behind them just appears.
    for (NotificationHandler* overlay : window->findChildren<NotificationHandler*>()) {
        // The two boxes are animated separately, not the overlay that holds them, since that would
        // move the fade as well.
        popUp(overlay->notificationBox);
        popUp(overlay->confirmationBox);
    }
}

}  // namespace AppLayout
