#pragma once

#include <QLabel>

// A one-line label that ends its text with "…" when the row is too narrow for it, instead of
// cutting letters off. text() stays the whole text; while it is shortened the tooltip shows all
// of it. A label written with the system's colour mark-up (its "markup" property set) shows the
// mark-up's plain text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

    // What the label stands for in full, mark-up removed.
    QString FullText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
