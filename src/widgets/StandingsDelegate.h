// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

class QAbstractItemView;
class StandingsModel;

// Paints the rows of a StandingsModel with the table's row template: one row of widgets, made
// once and kept hidden, is filled with each row's standing and laid out at the row's place; the
// delegate then paints the row's parts itself where the template placed them, in the fonts and
// colours the style sheet gave them (badge, number, names shortened as the labels shorten them,
// texts, the jersey on the badge). No widget paints per row: only what a part's style sheet
// paints under its children (the row's card) is drawn once per size and look and reused. A
// table of any length costs the widgets of one row, and the rows look exactly as the template
// would draw them.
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
    // The row laid out in `row`, painted part by part into a picture of the row.
    QPixmap PaintRow(QWidget* row, qreal ratio) const;
    void PaintChildren(QPainter& painter, QWidget* widget, qreal ratio) const;
    void PaintPart(QPainter& painter, QWidget* part, qreal ratio) const;
    // What `part` paints itself under its children, for its kind, name and size.
    const QPixmap& OwnPicture(QWidget* part, qreal ratio) const;
    struct OwnKey {
        const QMetaObject* kind = nullptr;
        QString name;
        QSize size;
        friend bool operator<(const OwnKey& a, const OwnKey& b) {
            if (a.kind != b.kind) return std::less<const QMetaObject*>()(a.kind, b.kind);
            if (a.name != b.name) return a.name < b.name;
            if (a.size.width() != b.size.width()) return a.size.width() < b.size.width();
            return a.size.height() < b.size.height();
        }
    };
    // For the look and pixel ratio they were drawn for.
    mutable std::map<OwnKey, QPixmap> m_ownPictures;
    mutable quint64 m_ownLook = ~quint64(0);
    mutable qreal m_ownRatio = 0;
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
