// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QWidget>

#include "ui/FrameLoop.h"

// The frame loop the tests hand the screens they build, and one frame stepped everywhere: in
// that loop and in the loop of every app window open (each window makes its own).
namespace TestFrames {

inline FrameLoop& Loop() {
    // Never destroyed before the application: it outlives every screen a test builds.
    static FrameLoop* loop = new FrameLoop();
    return *loop;
}

inline void Run() {
    Loop().RunFrame();
    for (QWidget* window : QApplication::topLevelWidgets())
        for (FrameLoop* loop : window->findChildren<FrameLoop*>(Qt::FindDirectChildrenOnly)) loop->RunFrame();
}

}  // namespace TestFrames
