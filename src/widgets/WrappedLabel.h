#pragma once

#include <QLabel>
#include <QString>
#include <utility>
#include <vector>

// A word-wrapped label that remembers its height at the widths it was asked about: a
// panel's layout asks its captions again on every relayout (a place or a selection changing
// beside them), and laying a wrapped text out is the costly part of that.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    // The heights, and the text, its format and the margins they were measured for.
    mutable std::vector<std::pair<int, int>> m_heights;
    mutable QString m_measuredText;
    mutable Qt::TextFormat m_measuredFormat = Qt::AutoText;
    mutable QMargins m_measuredMargins;
};
