// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBoxLayout>

// A row of controls that stands them one above the other when their captions do not fit side
// by side (a narrow phone, or larger text), and back in a row when they do.
class FitBoxLayout : public QBoxLayout {
    Q_OBJECT
public:
    FitBoxLayout();

    // Whether the shown items, in equal shares no narrower than the widest one wants, fit a
    // row `width` wide.
    bool RowFits(int width) const;

    void setGeometry(const QRect& rect) override;
};
