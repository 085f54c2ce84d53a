// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector2D>
#include <QWidget>

#include <vector>

#include "ui/Device.h"

// Stretches chosen elements to the screen's width or height, again whenever the device is
// turned. An element with a FlexibleGridLayout refits its grid at once.
class UISizeManager : public QObject {
    Q_OBJECT
public:
    enum class SizingType { NONE = 0, WIDTH = 1, HEIGHT = 2, BOTH = 3 };

    struct UIElement {
        QString name;  // for whoever lays out the screens; not used here
        std::vector<QPointer<QWidget>> rects;
        SizingType sizingType = SizingType::NONE;
        QVector2D padding;  // x off the width, y off the height, once per side
    };

    // Sizes the elements at once. `device` is borrowed and outlives the manager.
    UISizeManager(std::vector<UIElement> elements, QObject* parent, Device& device);

    std::vector<UIElement> sizedElements;
    DeviceOrientation cachedOrientation = DeviceOrientation::Unknown;

    void UpdateUI();
    // The per-frame check: resizes when the device orientation differs from the last sizing.
    void Update();

private:
    Device& m_device;
};
