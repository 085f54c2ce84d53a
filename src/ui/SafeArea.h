// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class Device;

// Keeps a panel inside the screen's safe area (away from notches and rounded corners). The safe
// area is kept as anchors, fractions of the screen, so the panel follows its parent's size; it
// is read again only when the screen orientation changes (a safe area that changes on its own
// is not picked up).
//
// A panel placed by hand gets the anchored geometry inside its parent; a panel in its parent's
// layout gets the insets as that layout's margins instead, since the layout owns its geometry.
class SafeArea : public QObject {
    Q_OBJECT
public:
    // `device` is borrowed and outlives the component.
    SafeArea(QWidget* panel, Device& device);

    QPointer<QWidget> rectTransform;
    Qt::ScreenOrientation _orientation = Qt::PrimaryOrientation;
    // Top-left and bottom-right corners of the safe area as fractions of the screen
    // (top-left origin).
    QPointF anchorMin{0, 0};
    QPointF anchorMax{1, 1};

    void SetSafeArea();
    // The per-frame check: refits when the screen orientation differs from the last fit.
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyAnchors();

    Device& m_device;
    QPointer<QWidget> m_watchedParent;
};
