// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/Screens.h"
#include "screens/ScreenContext.h"
#include "ui/KeyCommands.h"

class AudioManager;
class ColorScheme;
class Language;
class LiveShare;
class Device;
class FrameLoop;
class Tween;
class DesktopShareDialog;
class NotificationHandler;
class SceneManager;
class ScreenSaverInhibitor;
class SessionManager;
class ShareDialog;

// The one window: the screens stacked in one screen area, the overlay above them, and the
// start-up wiring. Creation order: the session manager and the overlay (shared instances),
// the device and the screen sequencer (not started), the screens with their context, the
// content they need, then the sequencer starts: it creates the saves folder and runs its start
// screen. Destruction runs the other way round.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::string dataFolder;   // the app's private data folder; "saves" goes inside
        bool runAtLaunch = true;  // start the sequencer's start screen at once
        // Where the desktop's screen-saver service is asked to keep the screen on during a
        // race; the session bus when not given.
        std::optional<QDBusConnection> screenSaverBus = std::nullopt;
        // The share dialog the screens hand files to, borrowed for the window's life; the
        // desktop's (reveal the file, copy its path) when not given.
        ShareDialog* shareDialog = nullptr;
        // This app alone uses the data folder (it holds FolderLock): what an app killed before
        // it left half done is finished at start-up (a deletion whose offer was still up).
        bool ownsFolder = false;
        // The device the layout adapts to, borrowed for the window's life (a test's fake); the
        // window's own (its screen and sensors) when not given.
        Device* device = nullptr;
        // The player's light or dark choice, borrowed for the window's life; none: the settings
        // offer no choice.
        ColorScheme* colorScheme = nullptr;
        // The language the texts are in, borrowed for the window's life; none: the settings
        // offer no choice of language (the texts follow whatever translator is installed).
        Language* language = nullptr;
    };

    static constexpr QSize DEFAULT_SIZE{430, 900};  // a portrait phone
    static constexpr QSize MINIMUM_SIZE{320, 320};

    explicit AppWindow(const Options& options, QWidget* parent = nullptr);
    ~AppWindow() override;

    SessionManager& sessionManager() const { return *m_sessionManager; }
    NotificationHandler* notificationHandler() const { return m_notificationHandler; }
    SceneManager* sceneManager() const { return m_sceneManager; }
    // Every screen, built now where it was not yet.
    const SceneList& sceneList();
    // The area the screens and the overlay fill.
    QWidget* sceneRoot() const { return m_sceneRoot; }
    // Holds the screen saver off while the game timer is the current screen.
    ScreenSaverInhibitor* screenSaverInhibitor() const { return m_screenSaverInhibitor; }
    // The services the window made for its screens and hands them in their context.
    FrameLoop& frameLoop() const { return *m_frameLoop; }
    Tween& tween() const { return *m_tween; }
    AudioManager& audioManager() const { return *m_audioManager; }

    // One step back, as the back control in sight does (the back key and Escape come here):
    // an open message closes, an open question is left unanswered when it lets the player
    // stay. Returns whether anything was pressed.
    bool GoBack();
    // A keyboard command (Ctrl+Z, Ctrl+S, Ctrl+Q): take back the last entry as the Undo control
    // in sight does, save the game on the timer, or quit as closing the window does. Nothing
    // while a box of the overlay is open, except quitting. Returns whether anything was done.
    bool RunCommand(KeyCommands::Command command);
    // What the player sees on top: the overlay while a box is open, else the saved games when
    // open, else the current screen.
    QWidget* TopLayer() const;

protected:
    // Closing the window (window manager, Alt+F4, a phone's close gesture) during a race that
    // is not saved asks the timer's question first; a saved game, or none, closes at once.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move in reading order through the layer on top (an open box, the saved
    // games, or the current screen), never to controls covered by it.
    bool focusNextPrevChild(bool next) override;

private:
    // Builds a screen the first time it is needed, with the app's layout data.
    Scene* BuildScene(int index);
    Scene* BuildLoadScene();
    void Settle(Scene* scene);
    void PurgeDeletedLeftovers();

    std::unique_ptr<SessionManager> m_sessionManager;
    // Sharing the race live; after the screens (which show its panel), before the manager.
    std::unique_ptr<LiveShare> m_liveShare;
    ScreenContext m_context;
    Device* m_device = nullptr;
    QWidget* m_sceneRoot = nullptr;
    NotificationHandler* m_notificationHandler = nullptr;
    SceneList m_sceneList;
    SceneManager* m_sceneManager = nullptr;
    // Children of the window: they go after the screens (deleted before them, in the destructor).
    FrameLoop* m_frameLoop = nullptr;
    Tween* m_tween = nullptr;
    AudioManager* m_audioManager = nullptr;
    ScreenSaverInhibitor* m_screenSaverInhibitor = nullptr;
    // The window's own share dialog, when none was given; outlives the screens.
    std::unique_ptr<DesktopShareDialog> m_desktopShareDialog;
};
