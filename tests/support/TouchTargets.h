// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <string>

#include "ui/Theme.h"

// No visible control under `root` is smaller than a fingertip in its short side. `where`, when
// given, names the screen in a failure.
inline void ExpectTouchSized(const QWidget* root, const std::string& where = std::string()) {
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_GE(std::min(button->width(), button->height()), Theme::TOUCH_TARGET)
            << where << (where.empty() ? "" : ": ") << button->objectName().toStdString();
    }
}
