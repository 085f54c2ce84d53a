// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <vector>

#include "ui/Device.h"
#include "ui/FlexibleGridLayout.h"

class QWidget;

// Switches a grid's fit type when the device is turned, from a table of fit types per physical
// orientation. An orientation the table does not name (lying flat, say) leaves the fit type as
// it is and is looked up again at the next change.
class FlexibleGridOrientation : public QObject {
    Q_OBJECT
public:
    struct OrientationFit {
        FlexibleGridLayout::FitType type = FlexibleGridLayout::FitType::UNIFORM;
        DeviceOrientation orientation = DeviceOrientation::Unknown;
        // The given count of a fixed mode in this orientation (rows for FIXED_ROWS, columns for
        // FIXED_COLUMNS); 0 keeps the grid's own. Lets a grid of the same fixed mode change
        // shape when turned, which the fit type alone cannot.
        int count = 0;
    };

    // Works on `object`'s grid unless `layout` is set; `device` is borrowed and outlives the
    // component.
    FlexibleGridOrientation(QWidget* object, Device& device);

    QPointer<FlexibleGridLayout> layout;
    std::vector<OrientationFit> orientationFits;  // each orientation at most once
    std::map<DeviceOrientation, FlexibleGridLayout::FitType> fitTypeDic;
    std::map<DeviceOrientation, int> countDic;  // from the fits that give a count
    DeviceOrientation current = DeviceOrientation::Unknown;

    // Runs each time the object is shown: takes the grid, builds the table, fits.
    void OnShow();
    // False (and nothing changed) when the table has no entry for the device orientation.
    bool SetFitType();
    // The per-frame check while the object is shown.
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_object;
    Device& m_device;
};
