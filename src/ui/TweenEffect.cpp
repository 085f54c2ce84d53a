// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TweenEffect.h"

#include <QPainter>
#include <QWidget>

// Paints a widget from a pixmap of itself through a transform and an opacity that animations set
// as properties. Each setter ends in Changed, which turns the effect on or off and asks for a
// repaint. It starts disabled because the initial values are the resting ones.
TweenEffect::TweenEffect(QObject* parent) : QGraphicsEffect(parent) { setEnabled(false); }

TweenEffect* TweenEffect::On(QWidget* widget) {
    if (!widget) return nullptr;
    // Setting a new effect would delete the one in place; the cast gives null for a foreign one.
    if (QGraphicsEffect* existing = widget->graphicsEffect()) return qobject_cast<TweenEffect*>(existing);
    auto* effect = new TweenEffect(widget);
    widget->setGraphicsEffect(effect);  // the widget takes ownership
    return effect;
}

void TweenEffect::SetScale(QPointF scale) {
    m_scale = scale;
    Changed();
}

void TweenEffect::SetOpacity(qreal opacity) {
    // Easing curves may overshoot, so 1.1 becomes 1.
    m_opacity = qBound(0.0, opacity, 1.0);
    Changed();
}

void TweenEffect::SetOffset(QPointF offset) {
    m_offset = offset;
    Changed();
}

void TweenEffect::Changed() {
    const bool atRest = qFuzzyCompare(m_scale.x(), 1.0) && qFuzzyCompare(m_scale.y(), 1.0) &&
                        qFuzzyCompare(m_opacity, 1.0) && qFuzzyIsNull(m_offset.x()) && qFuzzyIsNull(m_offset.y());
    setEnabled(!atRest);
    // The bounds depend on scale and offset, so they are renewed before the repaint.
    updateBoundingRect();
    update();
}

// Applied to a point from the last call up: centre to origin, scale, then back with the shift. For
// a 100 by 40 rect at scale 0.8 and offset (10, 0), corner (0, 0) lands on (20, 4).
QTransform TweenEffect::TransformFor(const QRectF& sourceRect) const {
    const QPointF centre = sourceRect.center();
    QTransform transform;
    transform.translate(centre.x() + m_offset.x(), centre.y() + m_offset.y());
    transform.scale(m_scale.x(), m_scale.y());
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QRectF TweenEffect::boundingRectFor(const QRectF& sourceRect) const {
    return sourceRect.united(TransformFor(sourceRect).mapRect(sourceRect));
}

void TweenEffect::draw(QPainter* painter) {
    if (m_opacity <= 0.0 || qFuzzyIsNull(m_scale.x()) || qFuzzyIsNull(m_scale.y())) return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull()) return;
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Combined with the painter's own transform, not replacing it.
    painter->setTransform(TransformFor(sourceBoundingRect(Qt::LogicalCoordinates)), true);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
