// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsEffect>
#include <QPointF>

class QWidget;

// Draws a widget (with its children) scaled around its centre, shifted and faded, without
// touching its geometry: layouts keep placing it while it animates, and clicks land on its real
// place. At rest (scale 1, no shift, opaque) the effect switches itself off and the widget paints
// as usual.
class TweenEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(QPointF scale READ Scale WRITE SetScale)
    Q_PROPERTY(qreal opacity READ Opacity WRITE SetOpacity)
    Q_PROPERTY(QPointF offset READ Offset WRITE SetOffset)
public:
    explicit TweenEffect(QObject* parent = nullptr);

    // The widget's tween effect, created on first use. Null when the widget already carries a
    // different effect: that one is left alone and the widget is not animated.
    static TweenEffect* On(QWidget* widget);

    QPointF Scale() const { return m_scale; }
    void SetScale(QPointF scale);
    qreal Opacity() const { return m_opacity; }
    void SetOpacity(qreal opacity);
    QPointF Offset() const { return m_offset; }
    void SetOffset(QPointF offset);

    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QTransform TransformFor(const QRectF& sourceRect) const;
    void Changed();

    QPointF m_scale{1, 1};
    qreal m_opacity = 1;
    QPointF m_offset{0, 0};
};
