// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "TempDir.h"
#include "app/AppWindow.h"
#include "core/SessionManager.h"
#include "core/StageChain.h"
#include "screens/SceneManager.h"
#include "screens/TimerScene.h"
#include "ui/Theme.h"

// The whole app in a themed window, on the menu, with a data folder of its own.
class AppWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true});
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    // On the new game the menu has just made: two teams of three riders on one stage, then the
    // timer screen.
    TimerScene* StartTwoTeamRace() {
        Session& s = *window->sessionManager().session;
        for (const int team : {1, 2}) {
            SharedList<Rider> riders;
            for (int i = 1; i <= 3; ++i) riders.push_back(Rider{std::to_string(team), "Rider", team * 10 + i});
            s.data.teams.push_back(Team("Team " + std::to_string(team), SharedList<float>{1, 1, 1, 1}, riders,
                                        std::to_string(team)));
            for (const Rider& rider : riders) s.data.riders.push_back(rider);
        }
        s.data.stageChain = std::make_shared<StageChain>();
        s.data.stageChain->AddStage(Stage{"Lisandra – Monte Arvio", 103, 3, 215, 164, 0, 0});
        s.BuildDictionaries();
        window->sceneManager()->StartScene(SceneManager::GAME_TIMER);
        QApplication::processEvents();
        return window->findChild<TimerScene*>(QStringLiteral("TimerScene"));
    }

    TempDir data;
    std::unique_ptr<AppWindow> window;
};
