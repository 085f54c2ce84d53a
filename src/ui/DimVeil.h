// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// Dims the widget it covers (its parent), which stands on a background of one colour, by
// painting that colour over it, part transparent: over such a background the pixels are those of
// the widget's picture blended at the opacity. Qt's opacity effect gets them by rendering the
// widget offscreen through QWidget::render, which first walks every widget of the window, hidden
// ones included, on every repaint: once a long field's results have been shown, thousands of
// widgets per dimmed button per frame. The veil shows only while the opacity is below 1.
class DimVeil : public QWidget {
    Q_OBJECT
public:
    // `under`: the colour the owner stands on.
    DimVeil(QWidget* owner, const QColor& under);

    void setOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }

    // The veil on a widget, if it carries one.
    static DimVeil* Of(const QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor m_under;
    qreal m_opacity = 1.0;
};
