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
    raise();
    // The overlay stays above every screen: a message shown just before a screen change
    // ("Game saved!" at the end of a stage) must stay readable.
    NotificationHandler* overlay = m_context.overlay;
    if (overlay && overlay->parentWidget() == parentWidget()) overlay->raise();
}

TimedSequence* Scene::NewSequence() { return new TimedSequence(this, m_context.frameLoop); }

void Scene::StopTimedSequences() {
    for (TimedSequence* sequence : findChildren<TimedSequence*>()) sequence->Stop();
}

void Scene::setVisible(bool visible) {
    // Also when the screen was never shown on a real window (no hide event then).
    if (!visible) StopTimedSequences();
    QWidget::setVisible(visible);
}
