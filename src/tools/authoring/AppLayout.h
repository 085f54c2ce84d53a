#pragma once

class QWidget;

// The app's layout data for the presentation helpers, in one place: the window keeps to the
// safe area; the fold-out panels slide in and the overlay's boxes pop up (its fade does not
// animate); the seconds grid and the rider grids adapt to the device's orientation; the seconds
// grid is numbered; end of turn and a finish save play a sound, which a toggle on the timer
// screen mutes.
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

// Call once the screens exist, before the first screen runs. Installs a device for `window`
// unless one is installed already (a test's fake), and the app's sound manager.
void Apply(QWidget* window, QWidget* sceneRoot, const Options& options = Options());

}  // namespace AppLayout
