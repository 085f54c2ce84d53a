// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QVariant>

// A one-line label that ends its text with "…" when the row is too narrow for it, instead of
// cutting letters off. text() stays the whole text; while it is shortened the tooltip shows all
// of it (and any tooltip of its own again once it is not). A label written with the system's
// colour mark-up (its "markup" property set) shows the mark-up's plain text.
class ElidedLabel : public QLabel {
    Q_OBJECT
    // The system's mark-up the label was last written with (UITeamRow::SetText), invalid until
    // then. Declared rather than dynamic: a refilled row reads and writes it for every text.
    Q_PROPERTY(QVariant markup READ Markup WRITE SetMarkup)
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the label stands for in full, mark-up removed.
    QString FullText() const;

    // With a floor set, a text too wide for the label is drawn smaller, down to `pixels`, before
    // it is shortened: a caption that must stay whole with larger text (the sheet's own size
    // as the floor).
    void SetFitFloor(int pixels);
    int FitFloor() const { return m_fitFloor; }
    // Whether the whole text is drawn, at the label's size or a fitted one.
    bool ShowsWhole() const;

    // For a person's name: a name too wide for the label first gives its first name as an
    // initial ("R. van der Berwinkel"), then leaves it out ("van der Berwinkel"), each at the
    // label's size and then drawn smaller down to `floorPixels`, so the family name stays
    // whole; only a family name too wide by itself is shortened with "…". The label's font
    // stays as it is.
    void SetShortensFirstName(bool shortens, int floorPixels = 0);
    // What the label draws at its present width (the text, its short form or a shortened one).
    QString ShownText() const;
    // "R. van der Berwinkel" for "Ruben van der Berwinkel"; a single word stays as it is.
    static QString InitialOfFirstName(const QString& name);

    // Paints the one-line label at the painter's origin as the widget paints itself: the same
    // shortened text in the same font (a list's delegate draws its rows' names with it).
    void PaintOn(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QVariant Markup() const { return m_markup; }
    void SetMarkup(const QVariant& markup) { m_markup = markup; }
    QVariant m_markup;
    // The height of one line in the label's font: what the layout needs of a label that gives
    // up its width. Measured once per font, not per text: a list refilled with new names would
    // otherwise measure every name three times only to throw the widths away.
    int LineHeight() const;
    bool GivesUpWidth() const;
    // The label's font, or the largest smaller one down to the floor that fits the text.
    QFont FittedFont() const;

    int m_fitFloor = 0;
    bool m_shortensFirstName = false;
    int m_nameFloor = 0;
    // The text to draw and the font to draw it in, for the present width.
    struct Shown {
        QString text;
        QFont font;
    };
    Shown Choose() const;

    mutable int m_lineHeight = -1;
    // The last shortened text, for the text and width it was made for: a repaint with nothing
    // changed measures nothing.
    QString m_elidedFrom;
    int m_elidedWidth = -1;
    QString m_elided;
    QFont m_elidedFont;
    QString m_setTip;   // the tooltip this label set last
    QString m_baseTip;  // the tooltip given from outside, shown while the text is whole
};
