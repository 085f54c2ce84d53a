// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include "widgets/MeasuredLabel.h"

// A one-line label (measured once per text) whose text takes a colour only known at run time (a race number that stays
// readable on its team's colour). The colour is painted, not set as a style sheet: a list that
// refills its rows with other riders would re-style every number it changes. The rest of the
// look (font, alignment) still comes from the app's style sheet.
class TintedLabel : public MeasuredLabel {
    Q_OBJECT
public:
    explicit TintedLabel(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    QColor Color() const { return m_color; }

    // Paints the label at the painter's origin as the widget paints its text in its own colour
    // (set with SetColor).
    void PaintOn(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;  // invalid: the style sheet's colour
};
