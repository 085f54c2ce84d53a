// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QWidget;
class LoadScene;
class Scene;
struct ScreenContext;

// The app's screens as the window holds them: `scenes` in the sequencer's order, and the
// saved-games screen, which the menu opens and no index leads to. A screen not built yet is
// null here.
struct SceneList {
    std::vector<Scene*> scenes;
    Scene* loadScene = nullptr;
};

// The number of screens in the sequencer's list.
constexpr int SCENE_COUNT = 6;

// Creates the screen at `index` of the sequencer's list as a child of `host`, given
// `context`, with the content it needs (names for the built-in riders before the team
// selection first builds its list). The one place where a screen is plugged in.
Scene* CreateScene(int index, QWidget* host, const ScreenContext& context);
// ... and the saved-games screen.
LoadScene* CreateLoadScene(QWidget* host, const ScreenContext& context);
