// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppWindowFixture.h"
#include "TouchTargets.h"
#include "app/AppWindow.h"
#include "core/SessionManager.h"
#include "screens/SceneManager.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamsScene.h"
#include "ui/FrameLoop.h"
#include "ui/Theme.h"
#include "TestFrames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>

// The whole app in a window, on the menu, with a data folder of its own. Screens are found by
// class name and controls by object name, as a player's taps reach them.
class SetupFixture : public AppWindowFixture {
protected:
    template <typename T = QWidget>
    T* Scene(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    TeamsScene* Teams() const { return Scene<TeamsScene>("TeamsScene"); }
    StageScene* Stages() const { return Scene<StageScene>("StageScene"); }
    StartingListScene* Starting() const { return Scene<StartingListScene>("StartingListScene"); }
    int Index() const { return window->sceneManager()->sceneIndex; }
    Session& CurrentSession() const { return *window->sessionManager().session; }

    // Taps a control the player can see.
    static void Tap(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Taps the named control on the screen shown now.
    void Tap(const char* screen, const char* button) {
        QWidget* scene = Scene(screen);
        ASSERT_TRUE(scene && scene->isVisible()) << screen;
        QAbstractButton* target = nullptr;
        for (auto* candidate : scene->findChildren<QAbstractButton*>(QString::fromLatin1(button)))
            if (candidate->isVisible()) target = candidate;
        ASSERT_NE(target, nullptr) << screen << "." << button;
        Tap(target);
    }

    // Lets deferred deletions and one frame of the frame loop run.
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        TestFrames::Run();
        QApplication::processEvents();
    }

    // Every screen shot is also checked for fingertip-sized controls.
    void Screenshot(const char* name) {
        Settle();
        ExpectTouchSized(window.get(), name);
        const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
        ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    }
};
