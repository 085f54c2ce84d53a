#pragma once

#include <vector>

class QWidget;
class Scene;
struct ScreenContext;

// The app's screens as the window holds them: `scenes` in the sequencer's order, and the
// saved-games screen, which the menu opens and no index leads to.
struct SceneList {
    std::vector<Scene*> scenes;
    Scene* loadScene = nullptr;
};

// Creates every screen as a child of `host`, each given `context`. The one place where a
// screen is plugged in.
SceneList CreateScenes(QWidget* host, const ScreenContext& context);

// Prepares the built-in content once the screens exist (names for the built-in riders).
void PrepareContent(const SceneList& list);
