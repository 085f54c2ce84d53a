// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppWindow.h"

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SaveBin.h"
#include "core/SessionManager.h"
#include "live/LiveShare.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/NotificationHandler.h"
#include "ui/ShareDialog.h"
#include "screens/Scene.h"
#include "screens/SceneManager.h"
#include "screens/ScreenContext.h"
#include "screens/TimerScene.h"
#include "app/AppLayout.h"
#include "app/Recovery.h"
#include "ui/Device.h"
#include "ui/AudioManager.h"
#include "ui/FrameLoop.h"
#include "ui/Tween.h"
#include "ui/Guard.h"
#include "ui/BackKey.h"
#include "ui/FocusRing.h"
#include "ui/KeyCommands.h"
#include "ui/ReadingOrder.h"
#include "ui/ScreenSaverInhibitor.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Every screen fills the whole area; the overlay fits itself.
class SceneRoot : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        for (Scene* scene : findChildren<Scene*>(Qt::FindDirectChildrenOnly)) scene->setGeometry(rect());
    }
    void childEvent(QChildEvent* event) override {
        QWidget::childEvent(event);
        if (event->added())
            if (auto* scene = qobject_cast<Scene*>(event->child())) scene->setGeometry(rect());
    }
};

}  // namespace

AppWindow::AppWindow(const Options& options, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(QStringLiteral("Pelorama"));
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumSize(MINIMUM_SIZE);
    resize(DEFAULT_SIZE);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_sceneRoot = new SceneRoot(this);
    m_sceneRoot->setObjectName(QStringLiteral("sceneRoot"));
    m_sceneRoot->setAttribute(Qt::WA_StyledBackground, true);
    layout->addWidget(m_sceneRoot);

    // The one place the data folder is held: the store, which every writer reads it from.
    DataHandler::SetDataFolder(options.dataFolder);
    if (options.ownsFolder) PurgeDeletedLeftovers();
    m_sessionManager = std::make_unique<SessionManager>();
    // Every entry of the race is kept here too, so that a kill loses none.
    m_sessionManager->SetRecoveryFile(Recovery::File(options.dataFolder));
    m_notificationHandler = new NotificationHandler(m_sceneRoot);
    // The store knows no widgets: its messages ("Game saved!") reach the player here.
    // Guarded: the session manager outlives the overlay by a moment at the window's end.
    m_sessionManager->SetNotifier([overlay = QPointer<NotificationHandler>(m_notificationHandler)](
                                      const std::string& message) {
        if (overlay) overlay->DisplayNotification(message);
    });

    // A failure the player must know about reaches them from any control the same way.
    Guard::SetNotifier([overlay = m_notificationHandler](const std::string& message) {
        overlay->DisplayNotification(message);
    });

    // The share dialog the results are handed to: a test's when given, else the desktop's.
    ShareDialog* shareDialog = options.shareDialog;
    if (!shareDialog) {
        m_desktopShareDialog = std::make_unique<DesktopShareDialog>();
        m_desktopShareDialog->tell = [overlay = m_notificationHandler](const std::string& message) {
            overlay->DisplayNotification(message);
        };
        shareDialog = m_desktopShareDialog.get();
    }

    // The device the layout adapts to: a test's fake when given, else this window's.
    Device* device = options.device ? options.device : new QtDevice(this, this);
    m_frameLoop = new FrameLoop(this);
    m_tween = new Tween(this);
    m_audioManager = new AudioManager(AudioManager::BuiltInSamples(), this);

    // The sequencer exists before the screens so that their context is complete when they are
    // built; it starts (creates the saves folder, runs the menu) only once everything is ready.
    // Each screen is built the first time it is needed, so start-up builds only the menu.
    m_sceneManager = new SceneManager(this);
    m_liveShare = std::make_unique<LiveShare>(*m_sessionManager);
    m_context = ScreenContext{m_sessionManager.get(), m_sceneManager, m_notificationHandler, device,
                              m_frameLoop, shareDialog, options.colorScheme, options.language, m_liveShare.get()};
    m_device = device;
    m_sceneList.scenes.assign(SCENE_COUNT, nullptr);
    AppLayout::Apply({this, m_sceneRoot, {}, m_notificationHandler}, {*device, *m_tween, *m_audioManager});
    // A player on a keyboard sees where Tab took them.
    new FocusRing(this);

    m_sceneManager->sessionManager = m_sessionManager.get();
    m_sceneManager->notificationHandler = m_notificationHandler;
    m_sceneManager->scenes = m_sceneList.scenes;
    m_sceneManager->buildScene = [this](int index) { return BuildScene(index); };
    m_sceneManager->runAtLaunch = options.runAtLaunch;

    // The board game takes minutes between taps: the screen must not blank mid-race.
    m_screenSaverInhibitor = new ScreenSaverInhibitor(options.screenSaverBus.value_or(QDBusConnection::sessionBus()),
                                                      windowTitle(), QStringLiteral("A race is on the timer"), this);
    connect(m_sceneManager, &SceneManager::sceneStarted, m_screenSaverInhibitor,
            [this](int index) { m_screenSaverInhibitor->SetInhibited(index == SceneManager::GAME_TIMER); });
    m_sceneManager->Launch();
    m_notificationHandler->raise();
    Recovery::Offer(*m_sessionManager, *m_notificationHandler, *m_sceneManager);
}

void AppWindow::PurgeDeletedLeftovers() {
    // The player had deleted these; the app stopped before the offer to take it back ended.
    try {
        const int purged = SaveBin::PurgeLeftovers();
        if (purged > 0) Log::Info("Removed " + std::to_string(purged) + " deleted game(s) an earlier run left in " + SaveBin::Folder());
    } catch (const StoreError& e) {
        Log::Error(e.what());
    }
}

Scene* AppWindow::BuildScene(int index) {
    Scene* scene = CreateScene(index, m_sceneRoot, m_context);
    // Shown by the sequencer when it starts the screen, not by the window showing.
    scene->hide();
    Settle(scene);
    m_sceneList.scenes.at(static_cast<std::size_t>(index)) = scene;
    if (auto* menu = qobject_cast<MenuScene*>(scene)) menu->buildLoadScene = [this] { return BuildLoadScene(); };
    if (auto* timer = qobject_cast<TimerScene*>(scene))
        if (auto* load = qobject_cast<LoadScene*>(m_sceneList.loadScene)) load->timerScene = timer;
    return scene;
}

Scene* AppWindow::BuildLoadScene() {
    if (m_sceneList.loadScene) return m_sceneList.loadScene;
    LoadScene* load = CreateLoadScene(m_sceneRoot, m_context);
    // Shown by the menu.
    load->hide();
    Settle(load);
    load->timerScene = qobject_cast<TimerScene*>(m_sceneList.scenes.at(SceneManager::GAME_TIMER));
    m_sceneList.loadScene = load;
    if (auto* menu = qobject_cast<MenuScene*>(m_sceneList.scenes.front())) menu->loadScene = load;
    return load;
}

void AppWindow::Settle(Scene* scene) {
    scene->setGeometry(m_sceneRoot->rect());
    AppLayout::ApplyToScene(scene, {*m_device, *m_tween, *m_audioManager});
    // Above the screens built before it, the overlay stays on top.
    m_notificationHandler->raise();
}

const SceneList& AppWindow::sceneList() {
    for (int index = 0; index < SCENE_COUNT; ++index) m_sceneManager->SceneAt(index);
    BuildLoadScene();
    return m_sceneList;
}

AppWindow::~AppWindow() {
    delete m_screenSaverInhibitor;
    m_screenSaverInhibitor = nullptr;
    // The sequencer first, then the screens and the overlay (children), the session manager last.
    delete m_sceneManager;
    m_sceneManager = nullptr;
    Guard::SetNotifier(nullptr);
    delete m_sceneRoot;
    m_sceneRoot = nullptr;
}

void AppWindow::closeEvent(QCloseEvent* event) {
    auto* timer = m_sceneManager ? qobject_cast<TimerScene*>(m_sceneManager->current) : nullptr;
    if (!timer || !timer->HasUnsavedChanges()) {
        QWidget::closeEvent(event);
        return;
    }
    // Quitting after the answer goes the way the menu's quit goes, so the exit code is 0.
    event->ignore();
    timer->LeaveRace([this] {
        if (m_sceneManager) m_sceneManager->ExitApp();
    });
}

void AppWindow::keyPressEvent(QKeyEvent* event) {
    if (const KeyCommands::Command command = KeyCommands::Of(event); command != KeyCommands::Command::None) {
        event->accept();
        Guard::Run("the keyboard command", [this, command] { RunCommand(command); });
        return;
    }
    if (!BackKey::IsBackKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    GoBack();
}

bool AppWindow::GoBack() {
    NotificationHandler* overlay = m_notificationHandler;
    if (overlay && overlay->isVisible()) return overlay->Back();
    const QList<QAbstractButton*> controls = BackKey::InSight(m_sceneRoot, overlay);
    if (controls.size() != 1) {
        // None on a screen that has no way back (the menu, a stage's results); more than one
        // would be a layout fault, and guessing could throw away the wrong thing.
        if (controls.size() > 1) Log::Error("More than one back control in sight: the back key does nothing");
        return false;
    }
    // The control's own click, so the key does exactly what a tap does.
    controls.front()->click();
    return true;
}

bool AppWindow::RunCommand(KeyCommands::Command command) {
    using Command = KeyCommands::Command;
    // The same way as the window's own close: the timer's question when the race is unsaved.
    if (command == Command::Quit) return close();
    NotificationHandler* overlay = m_notificationHandler;
    // An open box waits for its answer, for keys as for taps.
    if (overlay && overlay->isVisible()) return false;
    if (command == Command::Save) {
        // The game is saved from the timer whichever of its panels is open: saving takes nothing
        // from a panel being filled in.
        auto* timer = m_sceneManager ? qobject_cast<TimerScene*>(m_sceneManager->current) : nullptr;
        if (!timer || !timer->isVisible() || !timer->saveBtn->isEnabled()) return false;
        timer->SaveSession();
        return true;
    }
    // Take-back presses the Undo control in sight, so a panel being filled in is never thrown
    // away by a key; each control in sight does the same.
    const QList<QAbstractButton*> controls = KeyCommands::InSight(m_sceneRoot, command, overlay);
    if (controls.isEmpty()) return false;
    controls.front()->click();
    return true;
}

QWidget* AppWindow::TopLayer() const {
    if (m_notificationHandler && m_notificationHandler->isVisible()) return m_notificationHandler;
    if (m_sceneList.loadScene && m_sceneList.loadScene->isVisible()) return m_sceneList.loadScene;
    if (m_sceneManager && m_sceneManager->current && m_sceneManager->current->isVisible()) return m_sceneManager->current;
    return m_sceneRoot;
}

bool AppWindow::focusNextPrevChild(bool next) {
    return ReadingOrder::MoveFocus(TopLayer(), next) || QWidget::focusNextPrevChild(next);
}
