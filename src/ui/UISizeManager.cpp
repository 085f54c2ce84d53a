// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UISizeManager.h"

#include <QLayout>

#include "ui/FlexibleGridLayout.h"

// Fits a list of widgets to the device's screen size, less their padding. The constructor sizes
// them once, and the device's changed signal then leads to Update, which sizes again only if the
// orientation differs from the cached one. UpdateUI can also be called directly to size regardless
// of orientation.
UISizeManager::UISizeManager(std::vector<UIElement> elements, QObject* parent, Device& device)
    : QObject(parent), sizedElements(std::move(elements)), m_device(device) {
    connect(&m_device, &Device::changed, this, &UISizeManager::Update);
    cachedOrientation = m_device.GetDeviceOrientation();
    UpdateUI();
}

void UISizeManager::Update() {
    const DeviceOrientation orientation = m_device.GetDeviceOrientation();
    if (orientation == cachedOrientation) return;
    cachedOrientation = orientation;
    UpdateUI();
}

void UISizeManager::UpdateUI() {
    const QSize screen = m_device.ScreenSize();
    for (const UIElement& element : sizedElements) {
        const bool sizeWidth = element.sizingType == SizingType::WIDTH || element.sizingType == SizingType::BOTH;
        const bool sizeHeight = element.sizingType == SizingType::HEIGHT || element.sizingType == SizingType::BOTH;
        for (const QPointer<QWidget>& rect : element.rects) {
            // The pointers are weak; a widget destroyed since the list was made is skipped.
            if (!rect) continue;
            // Padding counts on both sides: a 400 pixel screen with padding 16 gives 368. A
            // direction that isn't sized keeps its current value.
            const int width = sizeWidth ? qRound(screen.width() - 2.0f * element.padding.x()) : rect->width();
            const int height = sizeHeight ? qRound(screen.height() - 2.0f * element.padding.y()) : rect->height();
            QWidget* parent = rect->parentWidget();
            const bool laidOut = parent && parent->layout() && parent->layout()->indexOf(rect) >= 0;
            if (laidOut) {
                // The parent's layout owns the geometry: pin the size it must give.
                if (sizeWidth) rect->setFixedWidth(width);
                if (sizeHeight) rect->setFixedHeight(height);
            }
            // Takes effect now instead of at the parent's next layout pass.
            rect->resize(width, height);
            if (auto* grid = qobject_cast<FlexibleGridLayout*>(rect->layout())) {
                const QMargins margins = rect->contentsMargins();
                // The grid gets the area inside the margins at once, so its cells fit the new size
                // without waiting for a layout event.
                grid->setGeometry(QRect(0, 0, width, height).marginsRemoved(margins));
            }
        }
    }
}
