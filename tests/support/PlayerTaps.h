// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "screens/NotificationHandler.h"
#include "ui/FrameLoop.h"
#include "TestFrames.h"

// Taps as a player makes them on the app's window, for the tests that walk its screens.
namespace PlayerTaps {

// The end of two frames: deletions, events and the frame loop's callbacks.
inline void Settle() {
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        TestFrames::Run();
        QApplication::processEvents();
    }
}

// Taps a control the player can see and use, then lets the frame end.
inline void Tap(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

// Taps the visible control of that name on the screen `scene` (named `screen` in failures).
inline void TapNamed(QWidget* scene, const char* screen, const char* name) {
    ASSERT_TRUE(scene && scene->isVisible()) << screen;
    QAbstractButton* target = nullptr;
    for (auto* candidate : scene->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
        if (candidate->isVisible()) target = candidate;
    ASSERT_NE(target, nullptr) << screen << "." << name;
    Tap(target);
}

// Games that leave a stage's bonuses empty: when the group that ends the stage is asked about
// ("Sprint 2 has no riders. End the stage anyway?"), the player ends it.
inline void EndTheStageWhenAsked(NotificationHandler* overlay) {
    ASSERT_NE(overlay, nullptr);
    if (overlay->confirmationBox->isVisible() &&
        overlay->confirmationText->text().endsWith(QStringLiteral("End the stage anyway?")))
        Tap(overlay->confirmBtn);
}

}  // namespace PlayerTaps
