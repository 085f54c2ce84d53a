// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FlexibleGridOrientation.h"

#include <QEvent>
#include <QWidget>

#include "core/Log.h"

// Refits a grid for the way the device is held. Showing the object rebuilds the lookup tables from
// the list of fits and applies the matching entry. After that the device's change signal repeats
// the lookup, but only while the object is visible and the orientation differs from the last one
// recorded.
FlexibleGridOrientation::FlexibleGridOrientation(QWidget* object, Device& device)
    : QObject(object), m_object(object), m_device(device) {
    object->installEventFilter(this);
    connect(&m_device, &Device::changed, this, &FlexibleGridOrientation::Update);
}

void FlexibleGridOrientation::OnShow() {
    // Looked up once and kept; the QPointer turns null if the layout is destroyed, so a later show
    // looks again. Another kind of layout casts to null, and SetFitType then returns false.
    if (!layout && m_object) layout = qobject_cast<FlexibleGridLayout*>(m_object->layout());
    fitTypeDic.clear();
    countDic.clear();
    for (const OrientationFit& fit : orientationFits) {
        fitTypeDic[fit.orientation] = fit.type;
        if (fit.count > 0) countDic[fit.orientation] = fit.count;
    }
    current = m_device.GetDeviceOrientation();
    SetFitType();
}

bool FlexibleGridOrientation::SetFitType() {
    const DeviceOrientation orientation = m_device.GetDeviceOrientation();
    const auto entry = fitTypeDic.find(orientation);
    if (entry == fitTypeDic.end() || !layout) return false;
    layout->fitType = entry->second;
    if (const auto count = countDic.find(orientation); count != countDic.end()) {
        if (entry->second == FlexibleGridLayout::FitType::FIXED_ROWS) layout->rows = count->second;
        if (entry->second == FlexibleGridLayout::FitType::FIXED_COLUMNS) layout->columns = count->second;
    }
    // Refit now rather than at the next geometry change, and let the parents see the new hint.
    layout->CalculateLayoutInputHorizontal();
    layout->invalidate();
    Log::Info(DeviceOrientationName(orientation));
    return true;
}

void FlexibleGridOrientation::Update() {
    if (!m_object || !m_object->isVisible()) return;
    const DeviceOrientation orientation = m_device.GetDeviceOrientation();
    if (orientation == current) return;
    // An orientation without an entry is not recorded: going upright, flat, upright leaves
    // `current` at upright throughout, so the return causes no refit.
    if (SetFitType()) current = orientation;
}

bool FlexibleGridOrientation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_object && event->type() == QEvent::Show && !event->spontaneous()) OnShow();
    return QObject::eventFilter(watched, event);
}
