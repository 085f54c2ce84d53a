// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QVariant>

// A one-line plain label that measures a text once for the whole app: a list refilled with
// texts its rows showed before (places, times, gaps, points, back and forth between the stage
// and the general table) lays out without measuring them again. A label that wraps or shows
// rich text measures as QLabel does.
class MeasuredLabel : public QLabel {
    Q_OBJECT
    // The system's mark-up the label was last written with (UITeamRow::SetText), invalid until
    // then. Declared rather than dynamic: a refilled row reads and writes it for every text.
    Q_PROPERTY(QVariant markup READ Markup WRITE SetMarkup)
public:
    explicit MeasuredLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows or hides the label. One set to collapse in place (it sits in a column without
    // spacing, where no height is the same as not there) stays shown at no height instead:
    // a label shown or hidden in a shown list lays out the whole window at once, each time.
    void SetShown(bool shown);
    void SetCollapsesInPlace(bool collapses) { m_collapses = collapses; }
    // Shown and taking its height (whichever way it was put away).
    bool IsShown() const { return !isHidden() && maximumHeight() > 0; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QVariant Markup() const { return m_markup; }
    void SetMarkup(const QVariant& markup) { m_markup = markup; }
    QVariant m_markup;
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
    bool m_collapses = false;
};
