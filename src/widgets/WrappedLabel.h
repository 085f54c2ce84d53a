// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <utility>
#include <vector>

// A word-wrapped label that remembers its sizes (its hints, and its height at the widths it was
// asked about) for the last few texts it showed: a panel's layout asks its captions again on
// every relayout (a place or a selection changing beside them), a caption that goes back and
// forth between two texts is asked anew each time, and laying a wrapped text out is the costly
// part of that.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    // Everything besides the font and style (whose changes clear them all) that the sizes of a
    // text depend on.
    struct Key {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QMargins margins;
        QSize minimum;
        int alignment = 0;
        int indent = 0;
        int margin = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Measures {
        Key key;
        QSize hint;  // invalid until asked
        QSize minimum;
        QSizePolicy minimumFor;  // QLabel's minimum follows the size policy it had
        std::vector<std::pair<int, int>> heights;
    };
    Key CurrentKey() const;
    // The measures of the label as it stands now, most recent last.
    Measures& Current() const;
    mutable std::vector<Measures> m_measures;
};
