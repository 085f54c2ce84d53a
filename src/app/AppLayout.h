// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class AudioManager;
class Device;
class NotificationHandler;
class QWidget;
class Scene;
class Tween;

// The app's layout data for the presentation helpers, in one place: the window keeps to the
// safe area; the fold-out panels slide in and the overlay's boxes pop up (its fade does not
// animate); the rider grids adapt to the device's orientation; end of turn and a finish save
// play a sound, which a toggle in the timer's top bar mutes. It fills the places the screens
// name (Scene::FoldOutPanels, Scene::RiderGrids, TimerScene::AddToTopBar) and looks for none.
namespace AppLayout {

// Entrance animations, short enough not to slow the game down.
constexpr float SLIDE_SECONDS = 0.25f;
constexpr float POP_SECONDS = 0.2f;

struct Options {
    // Entrance animations run where someone watches. On the offscreen platform (tests and
    // headless screenshots) panels appear at once, so a capture never shows one half-way in.
    bool animate = !Offscreen();

    static bool Offscreen();
};

// What the layout data is applied to.
struct Places {
    QWidget* window = nullptr;
    QWidget* sceneRoot = nullptr;  // kept to the safe area; none: left as it is
    std::vector<Scene*> scenes;
    NotificationHandler* overlay = nullptr;
};

// The app's services the layout data works with; borrowed, they outlive the screens.
struct Services {
    Device& device;
    Tween& tween;
    AudioManager& audio;
};

// Call before the first screen runs, with the screens built so far (a null one is skipped).
void Apply(const Places& places, const Services& services, const Options& options = Options());
// The part of the layout data that belongs to one screen, for a screen built later.
void ApplyToScene(Scene* scene, const Services& services, const Options& options = Options());

}  // namespace AppLayout
