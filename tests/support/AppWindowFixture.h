// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "TempDir.h"
#include "app/AppWindow.h"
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

    TempDir data;
    std::unique_ptr<AppWindow> window;
};
