// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// An image with a colour: a rounded area filled with one colour (a team colour swatch, a
// row's coloured badge). Child widgets laid out on it are drawn over the colour.
class QPainter;

class ColorImage : public QWidget {
    Q_OBJECT
public:
    explicit ColorImage(QWidget* parent = nullptr, int radius = 8);

    void SetColor(const QColor& color);
    QColor Color() const { return m_color; }

    // A text colour that reads on this colour: dark on light colours, light on dark ones.
    QColor ContrastText() const;
    static QColor ContrastText(const QColor& background);

    // Paints the image at the painter's origin, as the widget paints itself (a list's delegate
    // draws its rows' badges with it).
    void PaintOn(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::transparent};
    int m_radius;
};
