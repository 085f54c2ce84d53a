#pragma once

#include <vector>

class QWidget;
class Scene;

// The app's screens as the window holds them: `scenes` in the sequencer's order, and the
// saved-games screen, which the menu opens and no index leads to.
struct SceneList {
    std::vector<Scene*> scenes;
    Scene* loadScene = nullptr;
};

// Creates every screen as a child of `host`. The one place where a screen is plugged in.
SceneList CreateScenes(QWidget* host);

// Prepares the built-in content once the screens exist (names for the built-in riders).
void PrepareContent(const SceneList& list);

// A stand-in for a screen that is not built yet: its title and the back and forward buttons
// the flow needs, so the app can be walked through end to end.
Scene* CreatePlaceholderScene(const char* className, const char* title, QWidget* host,
                              bool back = true, bool forward = true);
