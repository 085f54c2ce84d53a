#pragma once

#include <QLabel>

// A one-line label that ends its text with "…" when the row is too narrow for it, instead of
// cutting letters off. text() stays the whole text; the tooltip shows it too.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
