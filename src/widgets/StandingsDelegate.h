// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <unordered_map>

class QAbstractItemView;
class StandingsModel;

// Paints the rows of a StandingsModel with the table's row template: one row of widgets, made
// once and kept hidden, is filled with each row's standing, laid out at the row's place and
// drawn there. A table of any length costs the widgets of one row, and the rows look exactly
// as the template lays them out (style sheet, fonts, shortened names, the jersey on the badge).
//
// Rows are `spacing` apart and keep `rightMargin` clear of the view's right edge (its scroll
// bar), as a list of row widgets in a box layout would.
class StandingsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Makes one empty row under `parent`; the row's least height is the row height.
    using NewRow = std::function<QWidget*(QWidget* parent)>;
    // Writes row `row` of `model` into a row made by NewRow.
    using FillRow = std::function<void(QWidget* rowWidget, const StandingsModel& model, int row)>;

    StandingsDelegate(NewRow newRow, FillRow fill, int spacing, int rightMargin, QAbstractItemView* view);
    ~StandingsDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A row of the template, hidden, in the delegate's own window that never shows (it goes
    // with the delegate): what the delegate paints with.
    QWidget* NewRowWidget() const;
    // Fills `rowWidget` with the standing at `index` and lays it out at the size the view gives
    // the row: the row exactly as it is painted.
    void Lay(QWidget* rowWidget, const QModelIndex& index) const;
    // The height of a row, without the spacing.
    int RowHeight() const;
    // Lets go of the rows drawn so far (the model's rows were replaced or let go of).
    void Forget();

private:
    QWidget* Stamp() const;
    QAbstractItemView* m_view;
    NewRow m_newRow;
    FillRow m_fill;
    int m_spacing;
    int m_rightMargin;
    // The window the rows are made in, and the row every standing is painted with.
    mutable std::unique_ptr<QWidget> m_holder;
    mutable QWidget* m_stamp = nullptr;
    // The rows drawn lately, by row, for the model's rows, the rows' size and pixel ratio and
    // the look they were drawn for: a repaint or a scroll draws only the rows it has not drawn.
    // Bounded to a few views' worth of rows.
    struct Drawn {
        const StandingsModel* model = nullptr;
        quint64 generation = 0;
        QSize size;
        qreal ratio = 0;
        quint64 look = 0;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    mutable Drawn m_drawnFor;
    mutable std::unordered_map<int, QPixmap> m_drawn;
    // Changes with the look (the style sheet, the colour scheme, the text size).
    quint64 m_look = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
