// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Scene.h"

#include "screens/NotificationHandler.h"
#include "ui/TimedSequence.h"
#include "ui/TapSettle.h"

Scene::Scene(const QString& className, const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(className);
    setProperty("role", QStringLiteral("screen"));
    setAttribute(Qt::WA_StyledBackground, true);
    TapSettle::Watch(this);
}

Scene::~Scene() = default;

void Scene::CompleteScene() { hide(); }

void Scene::RunScene() { BringToFront(); }

void Scene::BringToFront() {
    show();
    NotificationHandler* overlay = m_context.overlay;
    const bool overlayHere = overlay && overlay->parentWidget() == parentWidget();
    // Already above every other screen, with only the overlay over it: raising it and the
    // overlay again would change nothing but repaint the whole window.
    if (InFront(overlayHere ? overlay : nullptr)) return;
    raise();
    // The overlay stays above every screen: a message shown just before a screen change
    // ("Game saved!" at the end of a stage) must stay readable.
    if (overlayHere) overlay->raise();
}

bool Scene::InFront(const QWidget* overlay) const {
    const QWidget* parent = parentWidget();
    if (!parent) return false;
    // The sibling widgets from the top down; other children (components, timers) are not drawn.
    const QObjectList& siblings = parent->children();
    bool overlaySeen = overlay == nullptr;
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        if (*it == this) return overlaySeen;
        if (*it != overlay || overlaySeen) return false;
        overlaySeen = true;
    }
    return false;
}

TimedSequence* Scene::NewSequence() { return new TimedSequence(this, m_context.frameLoop); }

void Scene::StopTimedSequences() {
    TimedSequence::StopAllUnder(this);
}

void Scene::setVisible(bool visible) {
    // Also when the screen was never shown on a real window (no hide event then).
    if (!visible) StopTimedSequences();
    QWidget::setVisible(visible);
}
