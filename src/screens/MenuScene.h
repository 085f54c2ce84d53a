// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "screens/Scene.h"

class MenuSheet;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SceneManager;

// The main menu: new game, saved games, quit. Its two operations are the base ones; the
// buttons are bound here to the sequencer of its context.
class MenuScene : public Scene {
    Q_OBJECT
public:
    explicit MenuScene(const ScreenContext& context, QWidget* parent = nullptr);

    QLabel* titleText = nullptr;
    QPushButton* newGameBtn = nullptr;
    QPushButton* savedGamesBtn = nullptr;
    QPushButton* quitBtn = nullptr;
    // Quiet buttons in a corner of the menu: the settings panel and the About box, built when
    // first opened.
    QWidget* cornerBar = nullptr;
    QPushButton* settingsBtn = nullptr;
    QPushButton* aboutBtn = nullptr;
    MenuSheet* settingsPanel = nullptr;
    MenuSheet* aboutBox = nullptr;

    // The saved-games screen, shown over the menu by `savedGamesBtn` (no index leads to it).
    Scene* loadScene = nullptr;
    // Builds `loadScene` when it is first opened, where the app builds it only then.
    std::function<Scene*()> buildLoadScene;

    void NewGame();
    void OpenSavedGames();
    void Quit();
    void OpenAbout();
    void OpenSettings();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SceneManager* Sequencer() const;
    void UpdateTitleSize();

    QVBoxLayout* m_column = nullptr;
};
