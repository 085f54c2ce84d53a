#pragma once

#include <QLabel>

// A one-line plain label that measures a text once for the whole app: a list refilled with
// texts its rows showed before (places, times, gaps, points, back and forth between the stage
// and the general table) lays out without measuring them again. A label that wraps or shows
// rich text measures as QLabel does.
class MeasuredLabel : public QLabel {
    Q_OBJECT
public:
    explicit MeasuredLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Sizes {
        QSize hint;
        QSize minimum;
    };
    const Sizes& Measured() const;

    // The sizes of the text shown, and what they were measured for.
    mutable Sizes m_sizes;
    mutable QString m_measuredText;
    mutable QMargins m_measuredMargins;
    mutable QSize m_measuredMinimum;
    mutable QString m_fontKey;  // empty: not known for the current font
    mutable bool m_valid = false;
};
