// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SafeArea.h"

#include <QEvent>
#include <QLayout>

#include "ui/Device.h"

// Turns the device's safe rectangle into fractions of the screen and lays the panel out inside its
// parent by them. The constructor fits once; later a device change goes through Update, which
// reads the rectangle again only on a new orientation. A resize of the parent, or a move to
// another parent, reapplies the stored fractions without asking the device.
SafeArea::SafeArea(QWidget* panel, Device& device)
    : QObject(panel), rectTransform(panel), m_device(device) {
    connect(&m_device, &Device::changed, this, &SafeArea::Update);
    panel->installEventFilter(this);
    m_watchedParent = panel->parentWidget();
    if (m_watchedParent) m_watchedParent->installEventFilter(this);
    SetSafeArea();
}

void SafeArea::SetSafeArea() {
    _orientation = m_device.ScreenOrientation();
    const QRect safe = m_device.SafeArea();
    const QSize screen = m_device.ScreenSize();
    // An empty size would mean dividing by zero below, so the panel then gets its parent's whole
    // area.
    if (screen.isEmpty() || safe.isEmpty()) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
    } else {
        const double width = screen.width();
        const double height = screen.height();
        // On a 1000 x 2000 screen with a safe area of 1000 x 1900 at (0, 100), anchorMin is (0,
        // 0.05) and anchorMax is (1, 1).
        anchorMin = {safe.x() / width, safe.y() / height};
        anchorMax = {(safe.x() + safe.width()) / width, (safe.y() + safe.height()) / height};
    }
    ApplyAnchors();
}

void SafeArea::Update() {
    if (m_device.ScreenOrientation() != _orientation) SetSafeArea();
}

void SafeArea::ApplyAnchors() {
    if (!rectTransform) return;
    QWidget* parent = rectTransform->parentWidget();
    if (!parent) return;
    const QRect area = parent->rect();
    const int left = qRound(anchorMin.x() * area.width());
    const int top = qRound(anchorMin.y() * area.height());
    const int right = qRound(anchorMax.x() * area.width());
    const int bottom = qRound(anchorMax.y() * area.height());
    QLayout* layout = parent->layout();
    if (layout && layout->indexOf(rectTransform) >= 0) {
        // Margins count inward from each side, hence the subtraction: in a 500 x 1000 parent those
        // anchors give a top margin of 50 and 0 elsewhere.
        layout->setContentsMargins(left, top, area.width() - right, area.height() - bottom);
        return;
    }
    rectTransform->setGeometry(QRect(left, top, right - left, bottom - top));
}

bool SafeArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedParent && event->type() == QEvent::Resize) ApplyAnchors();
    // A panel moved to another parent follows the new one.
    if (watched == rectTransform && event->type() == QEvent::ParentChange) {
        if (m_watchedParent) m_watchedParent->removeEventFilter(this);
        m_watchedParent = rectTransform->parentWidget();
        if (m_watchedParent) m_watchedParent->installEventFilter(this);
        ApplyAnchors();
    }
    return QObject::eventFilter(watched, event);
}
